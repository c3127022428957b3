#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleExitCounterSinkInfo.h>

// A counterbored hole: the bore's diameter with its tolerances and its depth,
// and possibly a countersink at the exit. Getters leave their out-parameter
// unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgCounterBoreHoleData : public VORNKvoMfgHoleData {
 public:
  VORNKvoMfgCounterBoreHoleData() = default;
  ~VORNKvoMfgCounterBoreHoleData() override;

  bool GetHoleCounterBoreDiameter(double& v) const { return diameter_.Get(v); }
  bool GetHoleCounterBoreDiameterMaxTolerance(double& v) const { return diameterMax_.Get(v); }
  bool GetHoleCounterBoreDiameterMinTolerance(double& v) const { return diameterMin_.Get(v); }
  bool GetHoleCounterBoreDepth(double& v) const { return depth_.Get(v); }
  void SetHoleCounterBoreDiameter(double v) { diameter_.Set(v); }
  void SetHoleCounterBoreDiameterMaxTolerance(double v) { diameterMax_.Set(v); }
  void SetHoleCounterBoreDiameterMinTolerance(double v) { diameterMin_.Set(v); }
  void SetHoleCounterBoreDepth(double v) { depth_.Set(v); }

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
  VORNKvoMfgValue<double> diameter_, diameterMax_, diameterMin_, depth_;
  VORNKvoMfgHoleExitCounterSinkInfo exitCounterSinkInfo_;
  bool hasExitCounterSink_ = false;
};
