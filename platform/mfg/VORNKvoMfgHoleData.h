#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/mfg/VORNKvoMfgHoleThreadData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTypes.h>
#include <kvoxml/platform/mfg/VORNKvoMfgValue.h>

// Base of the five hole data classes: what every hole has. Directions and
// positions are three doubles; angles are in degrees. Getters leave their
// out-parameter unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgHoleData {
 public:
  VORNKvoMfgHoleData() = default;
  virtual ~VORNKvoMfgHoleData();

  bool GetHoleName(VORNString& v) const { return name_.Get(v); }
  bool GetHolePrimaryDiameter(double& v) const { return diameter_.Get(v); }
  bool GetHolePrimaryDiameterMaxTolerance(double& v) const { return diameterMax_.Get(v); }
  bool GetHolePrimaryDiameterMinTolerance(double& v) const { return diameterMin_.Get(v); }
  bool GetHolePrimaryDepth(double& v) const { return depth_.Get(v); }
  bool GetHolePrimaryDirection(double* xyz) const { return direction_.Get(xyz); }
  bool GetHoleCenterPosition(double* xyz) const { return center_.Get(xyz); }
  bool GetHoleTipAngleDegrees(double& v) const { return tipAngle_.Get(v); }
  bool GetHoleBottomExtentType(VORNKvoMfgHoleBottomExtentType& v) const {
    return bottomExtent_.Get(v);
  }
  bool IsThreaded() const { return threaded_; }
  // The thread of the hole; meaningful when IsThreaded.
  const VORNKvoMfgHoleThreadData& GetMfgHoleThreadData() const { return thread_; }

  void SetHoleName(const VORNString& v) { name_.Set(v); }
  void SetHolePrimaryDiameter(double v) { diameter_.Set(v); }
  void SetHolePrimaryDiameterMaxTolerance(double v) { diameterMax_.Set(v); }
  void SetHolePrimaryDiameterMinTolerance(double v) { diameterMin_.Set(v); }
  void SetHolePrimaryDepth(double v) { depth_.Set(v); }
  void SetHolePrimaryDirection(double x, double y, double z) { direction_.Set(x, y, z); }
  void SetHoleCenterPosition(double x, double y, double z) { center_.Set(x, y, z); }
  void SetHoleTipAngleDegrees(double v) { tipAngle_.Set(v); }
  void SetHoleBottomExtentType(VORNKvoMfgHoleBottomExtentType v) { bottomExtent_.Set(v); }
  void SetThreaded(bool threaded) { threaded_ = threaded; }
  // Sets the thread and marks the hole threaded.
  void SetMfgHoleThreadData(const VORNKvoMfgHoleThreadData& thread) {
    thread_ = thread;
    threaded_ = true;
  }

 private:
  VORNKvoMfgValue<VORNString> name_;
  VORNKvoMfgValue<double> diameter_, diameterMax_, diameterMin_, depth_, tipAngle_;
  VORNKvoMfgTriple direction_, center_;
  VORNKvoMfgValue<VORNKvoMfgHoleBottomExtentType> bottomExtent_;
  bool threaded_ = false;
  VORNKvoMfgHoleThreadData thread_;
};
