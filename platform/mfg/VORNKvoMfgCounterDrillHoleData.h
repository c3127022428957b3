#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleData.h>

// A counterdrilled hole: the drill's diameter with its tolerances, its depth,
// the diameter of its sink and its taper angle in degrees. Getters leave their
// out-parameter unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgCounterDrillHoleData : public VORNKvoMfgHoleData {
 public:
  VORNKvoMfgCounterDrillHoleData() = default;
  ~VORNKvoMfgCounterDrillHoleData() override;

  bool GetHoleCounterDrillDiameter(double& v) const { return diameter_.Get(v); }
  bool GetHoleCounterDrillDiameterMaxTolerance(double& v) const { return diameterMax_.Get(v); }
  bool GetHoleCounterDrillDiameterMinTolerance(double& v) const { return diameterMin_.Get(v); }
  bool GetHoleCounterDrillDepth(double& v) const { return depth_.Get(v); }
  bool GetHoleCounterDrillSinkDiameter(double& v) const { return sinkDiameter_.Get(v); }
  bool GetHoleCounterDrillTaperAngleDegrees(double& v) const { return taperAngle_.Get(v); }
  void SetHoleCounterDrillDiameter(double v) { diameter_.Set(v); }
  void SetHoleCounterDrillDiameterMaxTolerance(double v) { diameterMax_.Set(v); }
  void SetHoleCounterDrillDiameterMinTolerance(double v) { diameterMin_.Set(v); }
  void SetHoleCounterDrillDepth(double v) { depth_.Set(v); }
  void SetHoleCounterDrillSinkDiameter(double v) { sinkDiameter_.Set(v); }
  void SetHoleCounterDrillTaperAngleDegrees(double v) { taperAngle_.Set(v); }

 private:
  VORNKvoMfgValue<double> diameter_, diameterMax_, diameterMin_, depth_, sinkDiameter_, taperAngle_;
};
