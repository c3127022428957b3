/*
 * Stores a feature's name and pattern type, each with a flag, so that an empty name or an unknown
 * pattern still counts as set.
 */
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureData.h>

VORNKvoMfgFeatureData::~VORNKvoMfgFeatureData() = default;

bool VORNKvoMfgFeatureData::GetFeatureName(VORNString& name) const {
  if (!hasName_) return false;
  name = name_;
  return true;
}

void VORNKvoMfgFeatureData::SetFeatureName(const VORNString& name) {
  name_ = name;
  hasName_ = true;
}

bool VORNKvoMfgFeatureData::HasPattern(VORNKvoMfgPatternType& type) const {
  if (!hasPattern_) return false;
  type = patternType_;
  return true;
}

// Sets the type alone; the matching pattern data has its own setter.
void VORNKvoMfgFeatureData::SetPattern(VORNKvoMfgPatternType type) {
  patternType_ = type;
  hasPattern_ = true;
}
