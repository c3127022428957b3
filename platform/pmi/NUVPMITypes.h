#pragma once

// The enumerations of the PMI data model. Their numbers are the data model's; the
// documents carry the names that VORNKvoPMITypesUtil gives them.

enum NUVPMICameraType : int {
  kPMICameraUnknown = 0,
  kPMICameraOrthographic = 1,
  kPMICameraPerspective = 2,
};

enum NUVPMIOrientation : int {
  kPMIOrientationUndefined = 0,
  kPMIOrientationHorizontal = 1,
  kPMIOrientationVertical = 2,
  kPMIOrientationInclined = 3,
};

enum NUVPMIDimensionMainType : int {
  kPMIDimensionUnknown = 0,
  kPMIDimensionDistance = 1,
  kPMIDimensionLength = 2,
  kPMIDimensionAngle = 3,
  // A coordinate dimension carries three coordinates in place of one value.
  kPMIDimensionCoordinate = 4,
  kPMIDimensionRadius = 5,
  kPMIDimensionDiameter = 6,
  kPMIDimensionChamfer = 7,
  kPMIDimensionSlope = 8,
};

enum NUVPMIDimensionSubType : int {
  kPMIDimensionSubUnknown = 0,
  kPMIDimensionSubLinear = 1,
  kPMIDimensionSubCurvilinear = 2,
  kPMIDimensionSubOffset = 3,
  kPMIDimensionSubCumulated = 4,
  kPMIDimensionSubChained = 5,
  kPMIDimensionSubTangent = 6,
  kPMIDimensionSubCylindrical = 7,
};

enum NUVPMICalloutFeatureAnnotationType : int {
  // The dimension is no callout of a feature (all bits set).
  kPMICalloutNone = -1,
  kPMICalloutHole = 0,
  kPMICalloutThread = 1,
  kPMICalloutChamfer = 2,
  kPMICalloutCounterbore = 3,
  kPMICalloutCountersink = 4,
};

enum NUVPMIUnit : int {
  kPMIUnitUnknown = 0,
  kPMIUnitMillimeter = 1,
  kPMIUnitCentimeter = 2,
  kPMIUnitMeter = 3,
  kPMIUnitInch = 4,
  kPMIUnitFoot = 5,
  kPMIUnitDegree = 6,
  kPMIUnitRadian = 7,
};

enum NUVPMIArrowSymbol : int {
  kPMIArrowNone = 0,
  kPMIArrowOpen = 1,
  kPMIArrowClosed = 2,
  kPMIArrowFilled = 3,
  kPMIArrowDot = 4,
  kPMIArrowSlash = 5,
  kPMIArrowCross = 6,
  kPMIArrowCircle = 7,
};

enum NUVPMIToleranceType : int {
  kPMIToleranceUnknown = 0,
  kPMIToleranceStraightness = 1,
  kPMIToleranceFlatness = 2,
  kPMIToleranceCircularity = 3,
  kPMIToleranceCylindricity = 4,
  kPMIToleranceLineProfile = 5,
  kPMIToleranceSurfaceProfile = 6,
  kPMIToleranceAngularity = 7,
  kPMITolerancePerpendicularity = 8,
  kPMIToleranceParallelism = 9,
  kPMITolerancePosition = 10,
  kPMIToleranceConcentricity = 11,
  kPMIToleranceSymmetry = 12,
  kPMIToleranceCircularRunout = 13,
  kPMIToleranceTotalRunout = 14,
};

enum NUVPMIToleranceValueType : int {
  kPMIToleranceValueNone = 0,
  kPMIToleranceValueDiameter = 1,
  kPMIToleranceValueSpherical = 2,
  kPMIToleranceValueSquare = 3,
};

enum NUVPMIToleranceModifier : int {
  kPMIModifierNone = 0,
  kPMIModifierMaximumMaterial = 1,
  kPMIModifierLeastMaterial = 2,
  kPMIModifierRegardlessOfFeatureSize = 3,
  kPMIModifierProjectedZone = 4,
  kPMIModifierTangentPlane = 5,
  kPMIModifierFreeState = 6,
  kPMIModifierStatistical = 7,
  kPMIModifierUnequalBilateral = 8,
};

enum NUVPMIDatumTargetType : int {
  kPMIDatumTargetUnknown = 0,
  kPMIDatumTargetPoint = 1,
  kPMIDatumTargetLine = 2,
  kPMIDatumTargetRectangle = 3,
  kPMIDatumTargetCircle = 4,
  kPMIDatumTargetArea = 5,
};

enum NUVPMIRoughnessObtentionType : int {
  kPMIObtentionNotDefined = 0,
  kPMIObtentionMachiningMandatory = 1,
  kPMIObtentionMachiningForbidden = 2,
  kPMIObtentionMachiningAllowed = 3,
};

enum NUVPMIRoughnessApplicabilityType : int {
  kPMIApplicabilityNotDefined = 0,
  kPMIApplicabilitySpecifiedSurface = 1,
  kPMIApplicabilitySurroundingSurfaces = 2,
  kPMIApplicabilityBasicSurface = 3,
};

enum NUVPMIFont : int {
  kPMIFontUnknown = 0,
  kPMIFontTrueType = 1,
  kPMIFontStroke = 2,
  kPMIFontBitmap = 3,
};

// Which kind of fake (overriding) value a dimension shows. Held by the data model
// only; the documents tell the kinds apart by their attributes.
enum NUVPMIDimensionFakeType : int {
  kPMIFakeNone = 0,
  kPMIFakeNumerical = 1,
  kPMIFakeAlphanumerical = 2,
};
