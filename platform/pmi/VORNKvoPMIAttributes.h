#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/pmi/VORNKvoPMIObjectData.h>

// Sets the common attributes of a PMI object (view, capture or annotation). Built
// on an object that must outlive it; it owns nothing.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIAttributes {
 public:
  explicit VORNKvoPMIAttributes(VORNKvoPMIObjectData& object) : object_(object) {}

  void SetHiddenFlag(bool hidden) { object_.SetHiddenFlag(hidden); }
  void SetName(const VORNString& name, const VORNString& secondName) {
    object_.SetName(name, secondName);
  }
  void SetID(const VORNString& id) { object_.SetID(id); }

 private:
  VORNKvoPMIObjectData& object_;
};
