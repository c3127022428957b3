#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTypes.h>
#include <kvoxml/platform/mfg/VORNKvoMfgValue.h>

// Base of the thread data of holes and of thread features: diameter, depth,
// pitch, hand and designation. Getters leave their out-parameter unchanged and
// return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgThreadingData {
 public:
  VORNKvoMfgThreadingData() = default;
  virtual ~VORNKvoMfgThreadingData();

  bool GetThreadDiameter(double& v) const { return diameter_.Get(v); }
  bool GetThreadDepth(double& v) const { return depth_.Get(v); }
  bool GetThreadPitch(double& v) const { return pitch_.Get(v); }
  bool GetThreadOrientationType(VORNKvoMfgThreadOrientationType& v) const {
    return orientation_.Get(v);
  }
  bool GetThreadDesignation(VORNString& v) const { return designation_.Get(v); }
  bool GetThreadDesignationSystem(VORNKvoMfgThreadDesignationSystem& v) const {
    return designationSystem_.Get(v);
  }

  void SetThreadDiameter(double v) { diameter_.Set(v); }
  void SetThreadDepth(double v) { depth_.Set(v); }
  void SetThreadPitch(double v) { pitch_.Set(v); }
  void SetThreadOrientationType(VORNKvoMfgThreadOrientationType v) { orientation_.Set(v); }
  void SetThreadDesignation(const VORNString& v) { designation_.Set(v); }
  void SetThreadDesignationSystem(VORNKvoMfgThreadDesignationSystem v) {
    designationSystem_.Set(v);
  }

 private:
  VORNKvoMfgValue<double> diameter_, depth_, pitch_;
  VORNKvoMfgValue<VORNKvoMfgThreadOrientationType> orientation_;
  VORNKvoMfgValue<VORNString> designation_;
  VORNKvoMfgValue<VORNKvoMfgThreadDesignationSystem> designationSystem_;
};
