#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/mfg/VORNKvoMfgObjectData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternCircularData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternRectangularData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternUserDefinedData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTypes.h>

// Base of every manufacturing feature: its name and the pattern it is repeated in.
// A feature holds the data of each pattern kind; the pattern type says which one
// applies. Getters returning bool leave their out-parameter unchanged when they
// return false.
//
// The writer needs a feature name or an identifier (SetFeatureName, SetID): a
// feature with neither is written but reported as VORN_NO_DATA. Every other value is
// optional.
class KVOXML_EXPORT VORNKvoMfgFeatureData : public VORNKvoMfgObjectData {
 public:
  VORNKvoMfgFeatureData() = default;
  ~VORNKvoMfgFeatureData() override;

  bool GetFeatureName(VORNString& name) const;
  void SetFeatureName(const VORNString& name);

  // True with the pattern type once SetPattern was called (kMfgPatternNone says the
  // feature is known not to be patterned).
  bool HasPattern(VORNKvoMfgPatternType& type) const;
  void SetPattern(VORNKvoMfgPatternType type);

  const VORNKvoMfgPatternRectangularData& GetRectangularPatternData() const { return rectangular_; }
  const VORNKvoMfgPatternCircularData& GetCircularPatternData() const { return circular_; }
  const VORNKvoMfgPatternUserDefinedData& GetUserDefinedPatternData() const { return userDefined_; }
  void SetRectangularPatternData(const VORNKvoMfgPatternRectangularData& data) {
    rectangular_ = data;
  }
  void SetCircularPatternData(const VORNKvoMfgPatternCircularData& data) { circular_ = data; }
  void SetUserDefinedPatternData(const VORNKvoMfgPatternUserDefinedData& data) {
    userDefined_ = data;
  }

 private:
  VORNString name_;
  bool hasName_ = false;
  VORNKvoMfgPatternType patternType_ = kMfgPatternUnknown;
  bool hasPattern_ = false;
  VORNKvoMfgPatternRectangularData rectangular_;
  VORNKvoMfgPatternCircularData circular_;
  VORNKvoMfgPatternUserDefinedData userDefined_;
};
