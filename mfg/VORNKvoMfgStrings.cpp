/*
 * Holds the vocabulary of the "MfgData" document: element names, attribute names and the texts of
 * enumeration values. There is no logic here; NUVXmlGeneratorMfg builds the document, and these
 * constants supply the spellings. Each one is a constant pointer to a string literal, so it is set
 * before any dynamic initialization runs, lasts for the whole program and needs no release. The
 * name of a constant and its text usually agree, but the enumeration values drop their prefix, so
 * a search through a document has to use the text on the right-hand side.
 */
#include <kvoxml/mfg/VORNKvoMfgStrings.h>

// These names are written to documents and must not change.
const char* const VORNKvoMfgStrings::MfgDataMainNodeName = "MfgData";
// The texts follow a pattern that the feature sections below repeat: the plural names the
// container, the singular names one item, and the singular plus "Count" names the number of items.
// Container and item differ by one final letter, and swapping the two constants would still
// compile.
const char* const VORNKvoMfgStrings::TechnologicalResults = "TechnologicalResults";
const char* const VORNKvoMfgStrings::TechnologicalResultCount = "TechnologicalResultCount";
const char* const VORNKvoMfgStrings::TechnologicalResult = "TechnologicalResult";
const char* const VORNKvoMfgStrings::OriginalFeatureName = "OriginalFeatureName";
const char* const VORNKvoMfgStrings::TechnologicalResultName = "TechnologicalResultName";
const char* const VORNKvoMfgStrings::TechnologicalResultType = "TechnologicalResultType";
const char* const VORNKvoMfgStrings::TechnologicalResultID = "TechnologicalResultID";
const char* const VORNKvoMfgStrings::TechnologicalResultLinkedElements =
    "TechnologicalResultLinkedElements";
// The shortened "TechnoResult" breaks the rule the other link lists keep, where the count is the
// list name plus "Count". Code that built this name from the list name would look for an attribute
// that does not exist.
const char* const VORNKvoMfgStrings::TechnoResultLinkedElementsCount =
    "TechnoResultLinkedElementsCount";
const char* const VORNKvoMfgStrings::FeatureName = "FeatureName";
const char* const VORNKvoMfgStrings::FeatureID = "FeatureID";
// The element that encloses a feature's link lists. The names that follow come in pairs of list
// and count; AddCountedLinks takes the two as separate arguments, so the caller has to keep a pair
// together.
const char* const VORNKvoMfgStrings::LinkedElements = "LinkedElements";
const char* const VORNKvoMfgStrings::FeatureLinkedElements = "FeatureLinkedElements";
const char* const VORNKvoMfgStrings::FeatureLinkedElementsCount = "FeatureLinkedElementsCount";
// A hole feature tells its links apart by top limiting and defining elements. With three
// identifiers in one group the list holds three entries and its count is 3; with none the list is
// left out and only the count of 0 remains.
const char* const VORNKvoMfgStrings::HoleFeatureTopLimitingLinkedElements =
    "HoleFeatureTopLimitingLinkedElements";
const char* const VORNKvoMfgStrings::HoleFeatureTopLimitingLinkedElementsCount =
    "HoleFeatureTopLimitingLinkedElementsCount";
const char* const VORNKvoMfgStrings::HoleFeatureDefiningLinkedElements =
    "HoleFeatureDefiningLinkedElements";
const char* const VORNKvoMfgStrings::HoleFeatureDefiningLinkedElementsCount =
    "HoleFeatureDefiningLinkedElementsCount";
// A thread feature has three groups of its own, lateral, top and bottom limiting, and no defining
// group as a hole has.
const char* const VORNKvoMfgStrings::ThreadFeatureLateralLimitingLinkedElements =
    "ThreadFeatureLateralLimitingLinkedElements";
const char* const VORNKvoMfgStrings::ThreadFeatureLateralLimitingLinkedElementsCount =
    "ThreadFeatureLateralLimitingLinkedElementsCount";
const char* const VORNKvoMfgStrings::ThreadFeatureTopLimitingLinkedElements =
    "ThreadFeatureTopLimitingLinkedElements";
const char* const VORNKvoMfgStrings::ThreadFeatureTopLimitingLinkedElementsCount =
    "ThreadFeatureTopLimitingLinkedElementsCount";
const char* const VORNKvoMfgStrings::ThreadFeatureBottomLimitingLinkedElements =
    "ThreadFeatureBottomLimitingLinkedElements";
const char* const VORNKvoMfgStrings::ThreadFeatureBottomLimitingLinkedElementsCount =
    "ThreadFeatureBottomLimitingLinkedElementsCount";
// The same two groups as for a hole feature, under another prefix, so that the links of one
// pattern instance cannot be mistaken for those of the whole feature.
const char* const VORNKvoMfgStrings::PatternInstanceTopLimitingLinkedElements =
    "PatternInstanceTopLimitingLinkedElements";
const char* const VORNKvoMfgStrings::PatternInstanceTopLimitingLinkedElementsCount =
    "PatternInstanceTopLimitingLinkedElementsCount";
const char* const VORNKvoMfgStrings::PatternInstanceDefiningLinkedElements =
    "PatternInstanceDefiningLinkedElements";
const char* const VORNKvoMfgStrings::PatternInstanceDefiningLinkedElementsCount =
    "PatternInstanceDefiningLinkedElementsCount";
// Each hole kind has four names: container, item, count and hole element. The count carries the
// kind in its name because it is repeated on "MfgData", where the counts of all sections stand
// side by side and an element can hold only one attribute of a given name. Two simple holes give
// SimpleHoleFeatureCount 2 in both places.
const char* const VORNKvoMfgStrings::SimpleHoleFeatures = "SimpleHoleFeatures";
const char* const VORNKvoMfgStrings::SimpleHoleFeature = "SimpleHoleFeature";
const char* const VORNKvoMfgStrings::SimpleHoleFeatureCount = "SimpleHoleFeatureCount";
// The hole element is named apart from the feature item because it can also stand under a
// technological result, where there is no feature item around it.
const char* const VORNKvoMfgStrings::SimpleHole = "SimpleHole";
const char* const VORNKvoMfgStrings::TaperHoleFeatures = "TaperHoleFeatures";
const char* const VORNKvoMfgStrings::TaperHoleFeature = "TaperHoleFeature";
const char* const VORNKvoMfgStrings::TaperHoleFeatureCount = "TaperHoleFeatureCount";
const char* const VORNKvoMfgStrings::TaperHole = "TaperHole";
const char* const VORNKvoMfgStrings::CounterBoreHoleFeatures = "CounterBoreHoleFeatures";
const char* const VORNKvoMfgStrings::CounterBoreHoleFeature = "CounterBoreHoleFeature";
const char* const VORNKvoMfgStrings::CounterBoreHoleFeatureCount = "CounterBoreHoleFeatureCount";
const char* const VORNKvoMfgStrings::CounterBoreHole = "CounterBoreHole";
const char* const VORNKvoMfgStrings::CounterDrillHoleFeatures = "CounterDrillHoleFeatures";
const char* const VORNKvoMfgStrings::CounterDrillHoleFeature = "CounterDrillHoleFeature";
const char* const VORNKvoMfgStrings::CounterDrillHoleFeatureCount = "CounterDrillHoleFeatureCount";
const char* const VORNKvoMfgStrings::CounterDrillHole = "CounterDrillHole";
const char* const VORNKvoMfgStrings::CounterSinkHoleFeatures = "CounterSinkHoleFeatures";
const char* const VORNKvoMfgStrings::CounterSinkHoleFeature = "CounterSinkHoleFeature";
const char* const VORNKvoMfgStrings::CounterSinkHoleFeatureCount = "CounterSinkHoleFeatureCount";
const char* const VORNKvoMfgStrings::CounterSinkHole = "CounterSinkHole";
// Internal and external threads share one record type and one item writer, which receives the item
// name as an argument. Only these names tell the two kinds apart in the document.
const char* const VORNKvoMfgStrings::InternalThreadFeatures = "InternalThreadFeatures";
const char* const VORNKvoMfgStrings::InternalThreadFeature = "InternalThreadFeature";
const char* const VORNKvoMfgStrings::InternalThreadFeatureCount = "InternalThreadFeatureCount";
const char* const VORNKvoMfgStrings::InternalThread = "InternalThread";
const char* const VORNKvoMfgStrings::Thread = "Thread";
const char* const VORNKvoMfgStrings::ExternalThreadFeatures = "ExternalThreadFeatures";
const char* const VORNKvoMfgStrings::ExternalThreadFeature = "ExternalThreadFeature";
const char* const VORNKvoMfgStrings::ExternalThreadFeatureCount = "ExternalThreadFeatureCount";
const char* const VORNKvoMfgStrings::ExternalThread = "ExternalThread";
const char* const VORNKvoMfgStrings::UnclassifiedFeatures = "UnclassifiedFeatures";
const char* const VORNKvoMfgStrings::UnclassifiedFeature = "UnclassifiedFeature";
const char* const VORNKvoMfgStrings::UnclassifiedFeatureCount = "UnclassifiedFeatureCount";
const char* const VORNKvoMfgStrings::Unclassified = "Unclassified";
// The names from here to BottomExtentType belong to the data common to every hole kind. A value
// that the hole does not report has no element, so a reader must take absence as not known and not
// as zero.
const char* const VORNKvoMfgStrings::HoleName = "HoleName";
const char* const VORNKvoMfgStrings::PrimaryDiameter = "PrimaryDiameter";
const char* const VORNKvoMfgStrings::PrimaryDepth = "PrimaryDepth";
const char* const VORNKvoMfgStrings::PrimaryDirection = "PrimaryDirection";
const char* const VORNKvoMfgStrings::HoleCenter = "HoleCenter";
const char* const VORNKvoMfgStrings::TipAngle = "TipAngle";
const char* const VORNKvoMfgStrings::BottomExtentType = "BottomExtentType";
// Values that belong to single hole kinds. They stand on the same hole element as the primary
// diameter and depth, which is why each text carries its own prefix instead of a plain "Diameter"
// or "Depth".
const char* const VORNKvoMfgStrings::TaperAngle = "TaperAngle";
const char* const VORNKvoMfgStrings::BoreDiameter = "BoreDiameter";
const char* const VORNKvoMfgStrings::BoreDepth = "BoreDepth";
const char* const VORNKvoMfgStrings::DrillDiameter = "DrillDiameter";
const char* const VORNKvoMfgStrings::DrillDepth = "DrillDepth";
const char* const VORNKvoMfgStrings::DrillSinkDiameter = "DrillSinkDiameter";
const char* const VORNKvoMfgStrings::DrillTaperAngle = "DrillTaperAngle";
const char* const VORNKvoMfgStrings::SinkDiameter = "SinkDiameter";
const char* const VORNKvoMfgStrings::SinkTaperAngle = "SinkTaperAngle";
// The long prefix keeps these two apart from SinkDiameter and SinkTaperAngle, since both pairs
// describe values placed on a hole element.
const char* const VORNKvoMfgStrings::ExitCounterSinkDiameter = "ExitCounterSinkDiameter";
const char* const VORNKvoMfgStrings::ExitCounterSinkTaperAngle = "ExitCounterSinkTaperAngle";
// Answers for the hole itself whether it has a thread; the thread's values go into the separate
// "HoleThread" element, which an unthreaded hole does not get.
const char* const VORNKvoMfgStrings::IsThreaded = "IsThreaded";
const char* const VORNKvoMfgStrings::HoleThread = "HoleThread";
const char* const VORNKvoMfgStrings::ThreadStandard = "ThreadStandard";
const char* const VORNKvoMfgStrings::ThreadDiameter = "ThreadDiameter";
const char* const VORNKvoMfgStrings::ThreadDepth = "ThreadDepth";
// The element name; the number inside it is held by the shorter "Pitch" attribute further down.
// Orientation and designation are split into element and attribute in the same way.
const char* const VORNKvoMfgStrings::ThreadPitch = "ThreadPitch";
const char* const VORNKvoMfgStrings::ThreadOrientation = "ThreadOrientation";
const char* const VORNKvoMfgStrings::ThreadBottomType = "ThreadBottomType";
const char* const VORNKvoMfgStrings::ThreadSupportDepth = "ThreadSupportDepth";
const char* const VORNKvoMfgStrings::ThreadSupportDiameter = "ThreadSupportDiameter";
const char* const VORNKvoMfgStrings::ThreadDesignation = "ThreadDesignation";
// Values for the "Type" attribute of "BottomExtentType". The prefix exists only in the constant's
// name: a blind hole is written as "Blind".
const char* const VORNKvoMfgStrings::HoleExtentTypeBlind = "Blind";
const char* const VORNKvoMfgStrings::HoleExtentTypeUpToLast = "UpToLast";
const char* const VORNKvoMfgStrings::HoleExtentTypeUpToNext = "UpToNext";
const char* const VORNKvoMfgStrings::HoleExtentTypeUpToPlane = "UpToPlane";
const char* const VORNKvoMfgStrings::HoleExtentTypeUpToSurface = "UpToSurface";
// Five enumerations in this table have the text "Unknown", each through its own constant. A reader
// can tell them apart only by the element or attribute they stand in, and code must compare the
// characters, since equal literals may or may not share an address.
const char* const VORNKvoMfgStrings::HoleExtentTypeUnknown = "Unknown";
const char* const VORNKvoMfgStrings::ThreadOrientationLeftHanded = "LeftHanded";
const char* const VORNKvoMfgStrings::ThreadOrientationRightHanded = "RightHanded";
const char* const VORNKvoMfgStrings::ThreadOrientationUnknown = "Unknown";
const char* const VORNKvoMfgStrings::Designation = "Designation";
// The text is just "System", unlike the constant's name. It stands beside "Designation" on the
// "ThreadDesignation" element, which supplies the context.
const char* const VORNKvoMfgStrings::DesignationSystem = "System";
const char* const VORNKvoMfgStrings::DesignationSystemMetric = "Metric";
const char* const VORNKvoMfgStrings::DesignationSystemAmerican = "American";
const char* const VORNKvoMfgStrings::DesignationSystemBritish = "British";
const char* const VORNKvoMfgStrings::DesignationSystemUnknown = "Unknown";
// These are values, not element names: "SupportDepth" here is a kind of thread bottom, while
// "ThreadSupportDepth" above names a measured value.
const char* const VORNKvoMfgStrings::ThreadBottomTypeDimension = "Dimension";
const char* const VORNKvoMfgStrings::ThreadBottomTypeSupportDepth = "SupportDepth";
const char* const VORNKvoMfgStrings::ThreadBottomTypeSupportUpToPlane = "SupportUpToPlane";
const char* const VORNKvoMfgStrings::ThreadBottomTypeUnknown = "Unknown";
const char* const VORNKvoMfgStrings::CircularPattern = "CircularPattern";
const char* const VORNKvoMfgStrings::RectangularPattern = "RectangularPattern";
const char* const VORNKvoMfgStrings::UserDefinedPattern = "UserDefinedPattern";
// The short texts are values of the pattern type; the longer "CircularPattern" and its neighbours
// above are names of elements.
const char* const VORNKvoMfgStrings::PatternTypeCircular = "Circular";
const char* const VORNKvoMfgStrings::PatternTypeRectangular = "Rectangular";
const char* const VORNKvoMfgStrings::PatternTypeUserDefined = "UserDefined";
// "None" is a definite answer, whereas "Unknown" is the fallback for an enumeration value that the
// name function does not list. They must stay distinct.
const char* const VORNKvoMfgStrings::PatternTypeNone = "None";
const char* const VORNKvoMfgStrings::PatternTypeUnknown = "Unknown";
const char* const VORNKvoMfgStrings::HasPattern = "HasPattern";
const char* const VORNKvoMfgStrings::PatternType = "PatternType";
const char* const VORNKvoMfgStrings::PatternName = "PatternName";
const char* const VORNKvoMfgStrings::AnchorPoint = "AnchorPoint";
// Each pattern kind has its own layout name, because the kinds describe their geometry with
// different values: a center and axis of rotation here, directions for the rectangular kind.
const char* const VORNKvoMfgStrings::CircularLayout = "CircularLayout";
const char* const VORNKvoMfgStrings::CenterOfRotation = "CenterOfRotation";
const char* const VORNKvoMfgStrings::AxisOfRotation = "AxisOfRotation";
const char* const VORNKvoMfgStrings::FixedRotationOrientation = "FixedRotationOrientation";
const char* const VORNKvoMfgStrings::RectangularLayout = "RectangularLayout";
const char* const VORNKvoMfgStrings::FirstDirection = "FirstDirection";
const char* const VORNKvoMfgStrings::SecondDirection = "SecondDirection";
const char* const VORNKvoMfgStrings::UserDefinedLayout = "UserDefinedLayout";
const char* const VORNKvoMfgStrings::CircularPatternInstances = "CircularPatternInstances";
const char* const VORNKvoMfgStrings::RectangularPatternInstances = "RectangularPatternInstances";
const char* const VORNKvoMfgStrings::UserDefinedPatternInstances = "UserDefinedPatternInstances";
const char* const VORNKvoMfgStrings::InstanceCount = "InstanceCount";
const char* const VORNKvoMfgStrings::InstanceArray = "InstanceArray";
const char* const VORNKvoMfgStrings::BaseInstance = "BaseInstance";
const char* const VORNKvoMfgStrings::IsBaseInstance = "IsBaseInstance";
const char* const VORNKvoMfgStrings::IsSimplified = "IsSimplified";
// The instance writers take the list name as an argument, so lists with the same item form can be
// told apart by the name of the enclosing element alone.
const char* const VORNKvoMfgStrings::PatternInstances = "PatternInstances";
const char* const VORNKvoMfgStrings::VisibleSimplifiedInstances = "VisibleSimplifiedInstances";
const char* const VORNKvoMfgStrings::DeactivatedInstances = "DeactivatedInstances";
// The rectangular and circular kinds share their templates and differ only in pairs of names such
// as these. Counts, indices and spacings each need a complete pair for both kinds, so a new pair
// for one calls for its counterpart in the other.
const char* const VORNKvoMfgStrings::AxialCount = "AxialCount";
const char* const VORNKvoMfgStrings::RadialCount = "RadialCount";
const char* const VORNKvoMfgStrings::FirstDirectionCount = "FirstDirectionCount";
const char* const VORNKvoMfgStrings::SecondDirectionCount = "SecondDirectionCount";
const char* const VORNKvoMfgStrings::PatternInstance = "PatternInstance";
const char* const VORNKvoMfgStrings::InstanceIndex = "InstanceIndex";
const char* const VORNKvoMfgStrings::InstancePosition = "InstancePosition";
const char* const VORNKvoMfgStrings::FirstDirectionIndex = "FirstDirectionIndex";
const char* const VORNKvoMfgStrings::SecondDirectionIndex = "SecondDirectionIndex";
const char* const VORNKvoMfgStrings::AxialIndex = "AxialIndex";
const char* const VORNKvoMfgStrings::RadialIndex = "RadialIndex";
const char* const VORNKvoMfgStrings::InstanceSpacing = "InstanceSpacing";
const char* const VORNKvoMfgStrings::FirstDirectionSpacing = "FirstDirectionSpacing";
const char* const VORNKvoMfgStrings::SecondDirectionSpacing = "SecondDirectionSpacing";
// The only one of the four spacings that is an angle, as its text says; the remaining three are
// distances.
const char* const VORNKvoMfgStrings::AxialAngularSpacing = "AxialAngularSpacing";
const char* const VORNKvoMfgStrings::RadialSpacing = "RadialSpacing";
const char* const VORNKvoMfgStrings::ID = "ID";
const char* const VORNKvoMfgStrings::Angle = "Angle";
// Tells how to read the number in "Angle": 180 with "Degrees" and about 3.14159 with "Radians" are
// the same angle, so neither attribute is enough alone.
const char* const VORNKvoMfgStrings::AngularUnits = "AngularUnits";
const char* const VORNKvoMfgStrings::Degrees = "Degrees";
const char* const VORNKvoMfgStrings::Radians = "Radians";
const char* const VORNKvoMfgStrings::Depth = "Depth";
const char* const VORNKvoMfgStrings::Diameter = "Diameter";
// The two limits are independent, as the writers take a separate flag for each. A missing limit
// means that none was given, which differs from a tolerance of 0.
const char* const VORNKvoMfgStrings::MaxTolerance = "MaxTolerance";
const char* const VORNKvoMfgStrings::MinTolerance = "MinTolerance";
const char* const VORNKvoMfgStrings::Orientation = "Orientation";
const char* const VORNKvoMfgStrings::Type = "Type";
const char* const VORNKvoMfgStrings::Pitch = "Pitch";
const char* const VORNKvoMfgStrings::ViewPlane = "ViewPlane";
// A plane is described by a point and two vectors. There is no name for a normal, so a reader has
// to derive it from the two vectors.
const char* const VORNKvoMfgStrings::Origin = "Origin";
const char* const VORNKvoMfgStrings::UVector = "UVector";
const char* const VORNKvoMfgStrings::VVector = "VVector";
const char* const VORNKvoMfgStrings::X = "X";
const char* const VORNKvoMfgStrings::Y = "Y";
const char* const VORNKvoMfgStrings::Z = "Z";
const char* const VORNKvoMfgStrings::U = "U";
const char* const VORNKvoMfgStrings::V = "V";
