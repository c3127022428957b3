#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleExitCounterSinkInfo.h>

// A countersunk hole: the sink's diameter with its tolerances and its taper
// angle in degrees, and possibly a countersink at the exit. Getters leave their
// out-parameter unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgCounterSinkHoleData : public VORNKvoMfgHoleData {
 public:
  VORNKvoMfgCounterSinkHoleData() = default;
  ~VORNKvoMfgCounterSinkHoleData() override;

  bool GetHoleCounterSinkDiameter(double& v) const { return diameter_.Get(v); }
  bool GetHoleCounterSinkDiameterMaxTolerance(double& v) const { return diameterMax_.Get(v); }
  bool GetHoleCounterSinkDiameterMinTolerance(double& v) const { return diameterMin_.Get(v); }
  bool GetHoleCounterSinkTaperAngleDegrees(double& v) const { return taperAngle_.Get(v); }
  void SetHoleCounterSinkDiameter(double v) { diameter_.Set(v); }
  void SetHoleCounterSinkDiameterMaxTolerance(double v) { diameterMax_.Set(v); }
  void SetHoleCounterSinkDiameterMinTolerance(double v) { diameterMin_.Set(v); }
  void SetHoleCounterSinkTaperAngleDegrees(double v) { taperAngle_.Set(v); }

  // The exit countersink, owned by this record: true with a pointer to it once
  // SetHoleExitCounterSinkInformation was called; false (info unchanged) otherwise.
  bool GetHoleExitCounterSinkInformation(const VORNKvoMfgHoleExitCounterSinkInfo*& info) const {
    if (!hasExitCounterSink_) return false;
    info = &exitCounterSinkInfo_;
    return true;
  }
  void SetHoleExitCounterSinkInformation(const VORNKvoMfgHoleExitCounterSinkInfo& info) {
    exitCounterSinkInfo_ = info;
    hasExitCounterSink_ = true;
  }

 private:
  VORNKvoMfgValue<double> diameter_, diameterMax_, diameterMin_, taperAngle_;
  VORNKvoMfgHoleExitCounterSinkInfo exitCounterSinkInfo_;
  bool hasExitCounterSink_ = false;
};
