#pragma once

// Enumerations of the manufacturing-feature data. The underlying type is int and
// a record may hold any int value: writers give the name "Unknown" to values that
// are not listed here.

// How a hole ends at its bottom.
enum VORNKvoMfgHoleBottomExtentType : int {
  kMfgHoleBottomExtentUnknown = 0,
  kMfgHoleBottomExtentBlind = 1,
  kMfgHoleBottomExtentUpToLast = 2,
  kMfgHoleBottomExtentUpToPlane = 3,
  kMfgHoleBottomExtentUpToSurface = 4,
  kMfgHoleBottomExtentUpToNext = 5,
};

// The hand of a thread.
enum VORNKvoMfgThreadOrientationType : int {
  kMfgThreadOrientationUnknown = 0,
  kMfgThreadOrientationRightHanded = 1,
  kMfgThreadOrientationLeftHanded = 2,
};

// The standard system a thread designation belongs to.
enum VORNKvoMfgThreadDesignationSystem : int {
  kMfgThreadDesignationSystemUnknown = 0,
  kMfgThreadDesignationSystemMetric = 1,
  kMfgThreadDesignationSystemAmerican = 2,
  kMfgThreadDesignationSystemBritish = 3,
};

// How the bottom of a thread feature is defined.
enum VORNKvoMfgThreadBottomType : int {
  kMfgThreadBottomUnknown = 0,
  kMfgThreadBottomDimension = 1,
  kMfgThreadBottomSupportDepth = 2,
  kMfgThreadBottomSupportUpToPlane = 3,
};

// The pattern a feature is repeated in. kMfgPatternNone marks a feature that is
// not patterned.
enum VORNKvoMfgPatternType : int {
  kMfgPatternUnknown = 0,
  kMfgPatternNone = 1,
  kMfgPatternRectangular = 2,
  kMfgPatternCircular = 3,
  kMfgPatternUserDefined = 4,
};

// What a technological result stands for.
enum VORNKvoMfgTechnologicalResultType : int {
  kMfgTechnologicalResultUnknown = 0,
  kMfgTechnologicalResultSimpleHole = 2,
  kMfgTechnologicalResultTaperHole = 3,
  kMfgTechnologicalResultCounterBoreHole = 4,
  kMfgTechnologicalResultCounterDrillHole = 5,
  kMfgTechnologicalResultCounterSinkHole = 6,
  kMfgTechnologicalResultExternalThread = 7,
  kMfgTechnologicalResultInternalThread = 8,
  kMfgTechnologicalResultUnclassified = 9,
};
