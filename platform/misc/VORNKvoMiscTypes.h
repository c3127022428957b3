#pragma once

// Enumerations of the misc data. The numbers are stored by the data model (the
// layer-filter type is written into documents as its number) and must not be
// changed; VORNKvoMiscTypesUtil names them.

// The type of a user property, BIM property or note parameter value.
enum class VORNKvoMiscPropertyType : int {
  kUnknown = 0,
  kString = 1,
  kInteger = 2,
  kDouble = 3,
  kBoolean = 4,
  kDate = 5,
};

// The physical meaning of a BIM property's value.
enum class VORNKvoMiscPropertyValueType : int {
  kUnknown = 0,
  kText = 1,
  kLength = 2,
  kArea = 3,
  kVolume = 4,
  kAngle = 5,
  kMass = 6,
  kCount = 7,
  kRatio = 8,
};

// How a symmetry definition maps the part onto itself.
enum class VORNKvoMiscSymmetryTransformMode : int {
  kUnknown = 0,
  kMirror = 1,
  kRotation = 2,
  kTranslation = 3,
  kGeneral = 4,
};

// How a layer filter selects its layers.
enum class VORNKvoMiscLayerFilterType : int {
  kUnknown = 0,
  kInclude = 1,
  kExclude = 2,
  kVisible = 3,
  kSelectable = 4,
};
