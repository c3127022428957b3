#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>

// Text forms of the PMI enumerations, one name table per enumeration (listed in
// docs/pmi-tables.md). AsString gives the table's name of a value, or the value's
// decimal number when the table has no entry for it; FromString reads either form
// back. FromString returns false, leaving value unchanged, for any other text.
class KVOXML_EXPORT VORNKvoPMITypesUtil {
 public:
  static MOLUnicodeString AsString(NUVPMICameraType value);
  static MOLUnicodeString AsString(NUVPMIOrientation value);
  static MOLUnicodeString AsString(NUVPMIDimensionMainType value);
  static MOLUnicodeString AsString(NUVPMIDimensionSubType value);
  static MOLUnicodeString AsString(NUVPMICalloutFeatureAnnotationType value);
  static MOLUnicodeString AsString(NUVPMIUnit value);
  static MOLUnicodeString AsString(NUVPMIArrowSymbol value);
  static MOLUnicodeString AsString(NUVPMIToleranceType value);
  static MOLUnicodeString AsString(NUVPMIToleranceValueType value);
  static MOLUnicodeString AsString(NUVPMIToleranceModifier value);
  static MOLUnicodeString AsString(NUVPMIDatumTargetType value);
  static MOLUnicodeString AsString(NUVPMIRoughnessObtentionType value);
  static MOLUnicodeString AsString(NUVPMIRoughnessApplicabilityType value);
  static MOLUnicodeString AsString(NUVPMIFont value);
  static MOLUnicodeString AsString(NUVPMIDimensionFakeType value);

  static bool FromString(const char* text, NUVPMICameraType& value);
  static bool FromString(const char* text, NUVPMIOrientation& value);
  static bool FromString(const char* text, NUVPMIDimensionMainType& value);
  static bool FromString(const char* text, NUVPMIDimensionSubType& value);
  static bool FromString(const char* text, NUVPMICalloutFeatureAnnotationType& value);
  static bool FromString(const char* text, NUVPMIUnit& value);
  static bool FromString(const char* text, NUVPMIArrowSymbol& value);
  static bool FromString(const char* text, NUVPMIToleranceType& value);
  static bool FromString(const char* text, NUVPMIToleranceValueType& value);
  static bool FromString(const char* text, NUVPMIToleranceModifier& value);
  static bool FromString(const char* text, NUVPMIDatumTargetType& value);
  static bool FromString(const char* text, NUVPMIRoughnessObtentionType& value);
  static bool FromString(const char* text, NUVPMIRoughnessApplicabilityType& value);
  static bool FromString(const char* text, NUVPMIFont& value);
  static bool FromString(const char* text, NUVPMIDimensionFakeType& value);
};
