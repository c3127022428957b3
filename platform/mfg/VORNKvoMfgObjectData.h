#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>

// Base of every manufacturing object (features and technological results): an
// identifier text and the identifiers of the model entities the object is linked
// to. Getters returning bool leave their out-parameter unchanged when they return false.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgObjectData {
 public:
  VORNKvoMfgObjectData() = default;
  virtual ~VORNKvoMfgObjectData();

  bool GetID(VORNString& id) const;
  void SetID(const VORNString& id);

  // The general linked elements, in the order they were added. The iterator refers
  // into this record.
  VORNKvoEntityPIDIter GetLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&linkedElements_);
  }
  void AddLinkedElement(const VORNPersistentID& id) { linkedElements_.push_back(id); }

 private:
  VORNString id_;
  bool hasID_ = false;
  std::vector<VORNPersistentID> linkedElements_;
};
