#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypes.h>

// Names of the misc enumerations, one table per enumeration (listed in
// docs/misc-tables.md).
//
// AsString gives the name of a value; a value outside its table gives the name of
// kUnknown. The texts for property types, value types and layer-filter types are
// constants that the caller must not release. The text for a symmetry transform
// mode is a copy made with malloc that the caller releases with free.
//
// FromString always fills its output: it returns true and sets the value for a
// name of the table (the layer-filter type also takes its decimal number, which is
// how documents carry it), and returns false with kUnknown for any other text,
// empty or null text included.
class KVOXML_EXPORT VORNKvoMiscTypesUtil {
 public:
  static const char* AsString(VORNKvoMiscPropertyType type);
  static const char* AsString(VORNKvoMiscPropertyValueType type);
  static char* AsString(VORNKvoMiscSymmetryTransformMode mode);
  static const char* AsString(VORNKvoMiscLayerFilterType type);

  static bool FromString(const char* text, VORNKvoMiscPropertyType& type);
  static bool FromString(const char* text, VORNKvoMiscPropertyValueType& type);
  static bool FromString(const char* text, VORNKvoMiscSymmetryTransformMode& mode);
  static bool FromString(const char* text, VORNKvoMiscLayerFilterType& type);
};
