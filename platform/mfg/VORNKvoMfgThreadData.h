#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgThreadingData.h>

// The thread of a thread feature: the threading data with the thread's bottom
// type and its support depth and diameter.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgThreadData : public VORNKvoMfgThreadingData {
 public:
  VORNKvoMfgThreadData() = default;
  ~VORNKvoMfgThreadData() override;

  bool GetThreadBottomType(VORNKvoMfgThreadBottomType& v) const { return bottomType_.Get(v); }
  bool GetSupportDepth(double& v) const { return supportDepth_.Get(v); }
  bool GetSupportDiameter(double& v) const { return supportDiameter_.Get(v); }

  void SetThreadBottomType(VORNKvoMfgThreadBottomType v) { bottomType_.Set(v); }
  void SetSupportDepth(double v) { supportDepth_.Set(v); }
  void SetSupportDiameter(double v) { supportDiameter_.Set(v); }

 private:
  VORNKvoMfgValue<VORNKvoMfgThreadBottomType> bottomType_;
  VORNKvoMfgValue<double> supportDepth_, supportDiameter_;
};
