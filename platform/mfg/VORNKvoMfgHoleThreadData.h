#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgThreadingData.h>

// The thread of a threaded hole: the threading data with the thread's standard
// and the tolerances of its diameter.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgHoleThreadData : public VORNKvoMfgThreadingData {
 public:
  VORNKvoMfgHoleThreadData() = default;
  ~VORNKvoMfgHoleThreadData() override;

  bool GetThreadStandard(VORNString& v) const { return standard_.Get(v); }
  bool GetThreadDiameterMaxTolerance(double& v) const { return diameterMax_.Get(v); }
  bool GetThreadDiameterMinTolerance(double& v) const { return diameterMin_.Get(v); }

  void SetThreadStandard(const VORNString& v) { standard_.Set(v); }
  void SetThreadDiameterMaxTolerance(double v) { diameterMax_.Set(v); }
  void SetThreadDiameterMinTolerance(double v) { diameterMin_.Set(v); }

 private:
  VORNKvoMfgValue<VORNString> standard_;
  VORNKvoMfgValue<double> diameterMax_, diameterMin_;
};
