#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>

// Base of every pattern instance record: whether it is the pattern's base
// (original) instance, and the entities that limit it at its top and define it.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgPatternInstanceData {
 public:
  VORNKvoMfgPatternInstanceData() = default;
  virtual ~VORNKvoMfgPatternInstanceData();

  bool IsOriginalInstance() const { return original_; }
  void SetOriginalInstance(bool original) { original_ = original; }

  VORNKvoEntityPIDIter GetTopLimitingLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&topLimiting_);
  }
  VORNKvoEntityPIDIter GetDefiningLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&defining_);
  }
  void AddTopLimitingLinkedElement(const VORNPersistentID& id) { topLimiting_.push_back(id); }
  void AddDefiningLinkedElement(const VORNPersistentID& id) { defining_.push_back(id); }

 private:
  bool original_ = false;
  std::vector<VORNPersistentID> topLimiting_;
  std::vector<VORNPersistentID> defining_;
};
