#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

// The texts of the texture and texture image enumerations (VORNVisualizationTexture
// and VORNVisualizationTextureInMemoryImage), keyed by the enumeration's number.
// Each returns null for a value without a text; the writer then leaves the
// element out. The tables are constant data, set up when the library is loaded,
// and safe to read from any thread.
class KVOXML_EXPORT VORNKvoVizTextureTypesUtil {
 public:
  static const char* MethodAsString(int value);
  static const char* WrapModeAsString(int value);
  static const char* MappingModeAsString(int value);
  static const char* FilterAsString(int value);

  static const char* PixelFormatAsString(int value);
  static const char* PixelDataTypeAsString(int value);
  static const char* DimensionAsString(int value);
  static const char* RowAlignmentAsString(int value);
};
