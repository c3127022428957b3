#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgValue.h>

// The countersink at the exit of a hole: diameter and taper angle (degrees), each
// with its tolerances. Getters leave their out-parameter unchanged and return
// false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgHoleExitCounterSinkInfo {
 public:
  bool GetDiameter(double& v) const { return diameter_.Get(v); }
  bool GetDiameterMaxTolerance(double& v) const { return diameterMax_.Get(v); }
  bool GetDiameterMinTolerance(double& v) const { return diameterMin_.Get(v); }
  bool GetTaperAngleDegrees(double& v) const { return angle_.Get(v); }
  bool GetTaperAngleDegreesMaxTolerance(double& v) const { return angleMax_.Get(v); }
  bool GetTaperAngleDegreesMinTolerance(double& v) const { return angleMin_.Get(v); }

  void SetDiameter(double v) { diameter_.Set(v); }
  void SetDiameterMaxTolerance(double v) { diameterMax_.Set(v); }
  void SetDiameterMinTolerance(double v) { diameterMin_.Set(v); }
  void SetTaperAngleDegrees(double v) { angle_.Set(v); }
  void SetTaperAngleDegreesMaxTolerance(double v) { angleMax_.Set(v); }
  void SetTaperAngleDegreesMinTolerance(double v) { angleMin_.Set(v); }

 private:
  VORNKvoMfgValue<double> diameter_, diameterMax_, diameterMin_;
  VORNKvoMfgValue<double> angle_, angleMax_, angleMin_;
};
