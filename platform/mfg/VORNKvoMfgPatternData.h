#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/mfg/VORNKvoMfgValue.h>

// Base of the three pattern data classes: the pattern's name and its anchor point.
// Getters leave their out-parameters unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgPatternData {
 public:
  VORNKvoMfgPatternData() = default;
  virtual ~VORNKvoMfgPatternData();

  bool GetPatternName(VORNString& name) const { return name_.Get(name); }
  void SetPatternName(const VORNString& name) { name_.Set(name); }

  bool GetAnchorPoint(double* const xyz) const { return anchor_.Get(xyz); }
  void SetAnchorPoint(double x, double y, double z) { anchor_.Set(x, y, z); }

 private:
  VORNKvoMfgValue<VORNString> name_;
  VORNKvoMfgTriple anchor_;
};
