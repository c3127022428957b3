#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleData.h>

// A tapered hole: the hole data with its taper angle in degrees. The getter leaves
// its out-parameter unchanged and returns false when the angle is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgTaperHoleData : public VORNKvoMfgHoleData {
 public:
  VORNKvoMfgTaperHoleData() = default;
  ~VORNKvoMfgTaperHoleData() override;

  bool GetHoleTaperAngleDegrees(double& v) const { return taperAngle_.Get(v); }
  void SetHoleTaperAngleDegrees(double v) { taperAngle_.Set(v); }

 private:
  VORNKvoMfgValue<double> taperAngle_;
};
