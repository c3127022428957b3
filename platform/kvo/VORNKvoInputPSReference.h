#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNString.h"

// A reference of an assembly's product structure, as the PMI of a part names the
// assembly reference it belongs to.
class KVOXML_EXPORT VORNKvoInputPSReference {
 public:
  VORNKvoInputPSReference() = default;
  explicit VORNKvoInputPSReference(const VORNString& name) : name_(name) {}

  const VORNString& GetReferenceName() const { return name_; }
  void SetReferenceName(const VORNString& name) { name_ = name; }

 private:
  VORNString name_;
};
