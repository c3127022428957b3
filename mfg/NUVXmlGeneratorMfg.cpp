/*
 * Turns manufacturing data into XML: Generate walks nine groups of features and results and hands
 * each to a writer that fills one container with an element per record. A record's writer adds its
 * own element, then attributes and children, as a rule only for values whose getters answer true.
 * Outcomes travel upwards as VORNResult, so a failed part does not stop its siblings, while a
 * writer whose own element cannot be made returns at once. The shared state is the two data
 * holders; the mapping is read only when links are written.
 */
#include <limits>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/mfg/NUVXmlGeneratorMfg.h>
#include <kvoxml/mfg/VORNKvoMfgStrings.h>

using S = VORNKvoMfgStrings;

namespace {

// Every double handed to a getter starts here, so that a value written without its
// getter's answer being consulted shows as the largest finite double.
constexpr double kUnset = std::numeric_limits<double>::max();

// Pairs an enumeration value with the address of a string member and not with its text, so the
// member is read when a lookup runs and not when the table is built.
struct EnumName {
  int value;
  const char* const* name;
};

// Looks value up in a table of names; "Unknown" for values not listed.
template <std::size_t N>
const char* NameOf(const EnumName (&table)[N], int value) {
  // The scan is linear and stops at the first match, so a value listed twice would give its first
  // name. N is deduced from the array, so a new row needs no size to be kept in step. Example:
  // kMfgThreadOrientationLeftHanded fails on the first row of its table, matches the second and
  // gives S::ThreadOrientationLeftHanded.
  for (const EnumName& entry : table) {
    if (entry.value == value) return *entry.name;
  }
  // Reached for the "Unknown" enumerators that callers use as start values, since no table lists
  // them, and for an enumerator that has no row yet. The result is therefore a usable text even
  // when the value is not recognised.
  return "Unknown";
}

// The name tables of the enumerations (see docs/mfg-tables.md).
const EnumName kHoleBottomExtentNames[] = {
    {kMfgHoleBottomExtentBlind, &S::HoleExtentTypeBlind},
    {kMfgHoleBottomExtentUpToLast, &S::HoleExtentTypeUpToLast},
    {kMfgHoleBottomExtentUpToPlane, &S::HoleExtentTypeUpToPlane},
    {kMfgHoleBottomExtentUpToSurface, &S::HoleExtentTypeUpToSurface},
    {kMfgHoleBottomExtentUpToNext, &S::HoleExtentTypeUpToNext},
};
const EnumName kThreadOrientationNames[] = {
    {kMfgThreadOrientationRightHanded, &S::ThreadOrientationRightHanded},
    {kMfgThreadOrientationLeftHanded, &S::ThreadOrientationLeftHanded},
};
// A thread that reports a designation but no system arrives here with
// kMfgThreadDesignationSystemUnknown, which has no row, and so is written as "Unknown".
const EnumName kDesignationSystemNames[] = {
    {kMfgThreadDesignationSystemMetric, &S::DesignationSystemMetric},
    {kMfgThreadDesignationSystemAmerican, &S::DesignationSystemAmerican},
    {kMfgThreadDesignationSystemBritish, &S::DesignationSystemBritish},
};
const EnumName kThreadBottomNames[] = {
    {kMfgThreadBottomDimension, &S::ThreadBottomTypeDimension},
    {kMfgThreadBottomSupportDepth, &S::ThreadBottomTypeSupportDepth},
    {kMfgThreadBottomSupportUpToPlane, &S::ThreadBottomTypeSupportUpToPlane},
};
// The row for kMfgPatternNone is not reached from AddFeaturePattern, which returns before asking
// for a name when the type is none.
const EnumName kPatternTypeNames[] = {
    {kMfgPatternNone, &S::PatternTypeNone},
    {kMfgPatternRectangular, &S::PatternTypeRectangular},
    {kMfgPatternCircular, &S::PatternTypeCircular},
    {kMfgPatternUserDefined, &S::PatternTypeUserDefined},
};

}  // namespace

// The names that tell the rectangular and circular kinds apart.
struct NUVXmlGeneratorMfg::IndexedPatternNames {
  // Name of the element that holds the counts, the spacing, the base instance and the instance
  // lists of one pattern.
  const char* instancing;
  // The six names from here on are attribute names in pairs. The first of a pair labels the first
  // number a getter hands back and the second labels the second, so swapping a pair swaps the
  // labels and leaves the numbers where they are.
  const char* firstCount;
  const char* secondCount;
  const char* firstSpacing;
  const char* secondSpacing;
  const char* firstIndex;
  const char* secondIndex;
  bool angularSpacing;  // the spacing element carries "AngularUnits"
};

// Nothing is tested here because both holders are tested where they are used: Generate returns
// early when mfg_ yields null, and AddLinksData leaves out the original ids when mapping_ yields
// null.
NUVXmlGeneratorMfg::NUVXmlGeneratorMfg(VORNKvoMfgDataImpl* mfg, VORNKvoMappingDataImpl* mapping)
    : mfg_(mfg), mapping_(mapping) {}
NUVXmlGeneratorMfg::NUVXmlGeneratorMfg(const NUVXmlGeneratorMfg& other) = default;
NUVXmlGeneratorMfg& NUVXmlGeneratorMfg::operator=(const NUVXmlGeneratorMfg& other) = default;
NUVXmlGeneratorMfg::~NUVXmlGeneratorMfg() = default;

// Generate does not use this name itself; it fills an element that it is given.
MOLUnicodeString NUVXmlGeneratorMfg::GetMainNodeName() const { return S::MfgDataMainNodeName; }

// Fills mainElement in nine fixed steps. A section that fails does not stop the next one: its
// outcome is folded into the result and its count is still written. When there is no manufacturing
// data the result is returned with its start value and mainElement stays untouched.
VORNResult NUVXmlGeneratorMfg::Generate(MOLIDOMElement_var& mainElement) {
  // Constructed before anything is written and destroyed when the method returns, so its scope
  // spans all the sections. It must stay a named local: an unnamed temporary would be gone at the
  // end of its own statement.
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  const VORNKvoMfgDataImpl* mfg = mfg_.GetImpl();
  if (!mfg) return result;

  // Each section's count stands again on "MfgData".
  const auto section = [&](auto iter, auto writer, const char* countName) {
    // The iterator is a by-value parameter, which makes the object returned by the getter a named
    // one that the writers can take by non-const reference and advance. The count is fresh in each
    // call, so a section whose container cannot be made reports 0 and not the number of the
    // section before it.
    int count = 0;
    // The writer has to run before the count is added, because it is the writer that sets count.
    // Example: three simple holes leave count at 3, and S::SimpleHoleFeatureCount is then written
    // on mainElement with that 3.
    result |= (this->*writer)(mainElement, iter, count);
    result |= AddIntAttribute(mainElement, countName, count);
  };
  section(mfg->GetMfgFeatureSimpleHoleDataIterator(), &NUVXmlGeneratorMfg::AddSimpleHoleFeatures,
          S::SimpleHoleFeatureCount);
  section(mfg->GetMfgFeatureTaperHoleDataIterator(), &NUVXmlGeneratorMfg::AddTaperHoleFeatures,
          S::TaperHoleFeatureCount);
  section(mfg->GetMfgFeatureCounterBoreHoleDataIterator(),
          &NUVXmlGeneratorMfg::AddCounterBoreHoleFeatures, S::CounterBoreHoleFeatureCount);
  section(mfg->GetMfgFeatureCounterDrillHoleDataIterator(),
          &NUVXmlGeneratorMfg::AddCounterDrillHoleFeatures, S::CounterDrillHoleFeatureCount);
  section(mfg->GetMfgFeatureCounterSinkHoleDataIterator(),
          &NUVXmlGeneratorMfg::AddCounterSinkHoleFeatures, S::CounterSinkHoleFeatureCount);
  section(mfg->GetMfgFeatureInternalThreadDataIterator(),
          &NUVXmlGeneratorMfg::AddInternalThreadFeatures, S::InternalThreadFeatureCount);
  section(mfg->GetMfgFeatureExternalThreadDataIterator(),
          &NUVXmlGeneratorMfg::AddExternalThreadFeatures, S::ExternalThreadFeatureCount);
  section(mfg->GetMfgFeatureUnclassifiedDataIterator(),
          &NUVXmlGeneratorMfg::AddUnclassifiedFeatures, S::UnclassifiedFeatureCount);
  section(mfg->GetMfgTechnologicalResultDataIterator(),
          &NUVXmlGeneratorMfg::AddTechnologicalResults, S::TechnologicalResultCount);
  return result;
}

// ---------------------------------------------------------------------------
// Sections

template <typename Iter, typename Writer>
VORNResult NUVXmlGeneratorMfg::AddSection(const MOLIDOMElement_var& mainElement,
                                          const char* containerName, const char* countName,
                                          Iter& iter, int& count, Writer writeItem) {
  // The shared path of the nine groups: make the container, pass each record to writeItem together
  // with the container element, then close. The count is cleared first, so the early return below
  // leaves a defined 0 in the caller's variable.
  count = 0;
  // The list is made without asking whether the iterator has anything to give, unlike AddLinks,
  // which returns before making one. An empty group thus runs through the same steps as a filled
  // one.
  NUVXmlCountedList section = NUVXmlCountedList::Make(*this, mainElement, containerName, countName);
  if (section.HasFailed()) return section.GetResult();
  while (iter.Next()) section.Add(writeItem(section.GetElement(), iter.Current()));
  // Read after the loop, once the items have been added; the caller repeats this number on the
  // main element.
  count = section.GetCount();
  return section.Close();
}

VORNResult NUVXmlGeneratorMfg::AddSimpleHoleFeatures(const MOLIDOMElement_var& mainElement,
                                                     VORNKvoMfgFeatureSimpleHoleDataIter& iter,
                                                     int& count) {
  // The lambda only forwards: AddSection supplies the container as c and the current record as f,
  // and the item writer adds one element for it. The other groups have the same form and differ in
  // their names and item writer, so a change to the container belongs in AddSection and a change
  // to an item in its writer.
  return AddSection(mainElement, S::SimpleHoleFeatures, S::SimpleHoleFeatureCount, iter, count,
                    [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureSimpleHoleData& f) {
                      return AddSimpleHoleFeature(c, f);
                    });
}

VORNResult NUVXmlGeneratorMfg::AddTaperHoleFeatures(const MOLIDOMElement_var& mainElement,
                                                    VORNKvoMfgFeatureTaperHoleDataIter& iter,
                                                    int& count) {
  return AddSection(mainElement, S::TaperHoleFeatures, S::TaperHoleFeatureCount, iter, count,
                    [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureTaperHoleData& f) {
                      return AddTaperHoleFeature(c, f);
                    });
}

VORNResult NUVXmlGeneratorMfg::AddCounterBoreHoleFeatures(
    const MOLIDOMElement_var& mainElement, VORNKvoMfgFeatureCounterBoreHoleDataIter& iter,
    int& count) {
  return AddSection(
      mainElement, S::CounterBoreHoleFeatures, S::CounterBoreHoleFeatureCount, iter, count,
      [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureCounterBoreHoleData& f) {
        return AddCounterBoreHoleFeature(c, f);
      });
}

VORNResult NUVXmlGeneratorMfg::AddCounterDrillHoleFeatures(
    const MOLIDOMElement_var& mainElement, VORNKvoMfgFeatureCounterDrillHoleDataIter& iter,
    int& count) {
  return AddSection(
      mainElement, S::CounterDrillHoleFeatures, S::CounterDrillHoleFeatureCount, iter, count,
      [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureCounterDrillHoleData& f) {
        return AddCounterDrillHoleFeature(c, f);
      });
}

VORNResult NUVXmlGeneratorMfg::AddCounterSinkHoleFeatures(
    const MOLIDOMElement_var& mainElement, VORNKvoMfgFeatureCounterSinkHoleDataIter& iter,
    int& count) {
  return AddSection(
      mainElement, S::CounterSinkHoleFeatures, S::CounterSinkHoleFeatureCount, iter, count,
      [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureCounterSinkHoleData& f) {
        return AddCounterSinkHoleFeature(c, f);
      });
}

VORNResult NUVXmlGeneratorMfg::AddInternalThreadFeatures(const MOLIDOMElement_var& mainElement,
                                                         VORNKvoMfgFeatureThreadDataIter& iter,
                                                         int& count) {
  // Internal and external threads share the iterator type, the record type and the item writer.
  // The container name, the count name and the item name are what differs between the two methods,
  // so a change to the content of a thread belongs in AddThreadFeature and takes effect for both.
  return AddSection(mainElement, S::InternalThreadFeatures, S::InternalThreadFeatureCount, iter,
                    count,
                    [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureThreadData& f) {
                      return AddThreadFeature(c, f, S::InternalThreadFeature);
                    });
}

VORNResult NUVXmlGeneratorMfg::AddExternalThreadFeatures(const MOLIDOMElement_var& mainElement,
                                                         VORNKvoMfgFeatureThreadDataIter& iter,
                                                         int& count) {
  return AddSection(mainElement, S::ExternalThreadFeatures, S::ExternalThreadFeatureCount, iter,
                    count,
                    [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureThreadData& f) {
                      return AddThreadFeature(c, f, S::ExternalThreadFeature);
                    });
}

VORNResult NUVXmlGeneratorMfg::AddUnclassifiedFeatures(const MOLIDOMElement_var& mainElement,
                                                       VORNKvoMfgFeatureUnclassifiedDataIter& iter,
                                                       int& count) {
  return AddSection(
      mainElement, S::UnclassifiedFeatures, S::UnclassifiedFeatureCount, iter, count,
      [this](const MOLIDOMElement_var& c, const VORNKvoMfgFeatureUnclassifiedData& f) {
        return AddUnclassifiedFeature(c, f);
      });
}

VORNResult NUVXmlGeneratorMfg::AddTechnologicalResults(const MOLIDOMElement_var& mainElement,
                                                       VORNKvoMfgTechnologicalResultDataIter& iter,
                                                       int& count) {
  // Technological results use the same counted container as the features, but their items have no
  // pattern and choose their content by a type value in AddTechnologicalResult.
  return AddSection(
      mainElement, S::TechnologicalResults, S::TechnologicalResultCount, iter, count,
      [this](const MOLIDOMElement_var& c, const VORNKvoMfgTechnologicalResultData& r) {
        return AddTechnologicalResult(c, r);
      });
}

// ---------------------------------------------------------------------------
// Feature identification and hole features

VORNResult NUVXmlGeneratorMfg::AddFeatureIdentification(const MOLIDOMElement_var& featureElement,
                                                        const VORNKvoMfgFeatureData& feature) {
  // Without a name and an identifier the feature cannot be told apart: VORN_NO_DATA.
  // A failed attribute is kept even when a later one succeeds.
  VORNResult result;
  // Set when a getter answers and not when the attribute is written. A failed write is therefore
  // reported as that failure and is not replaced by the no-data outcome at the end.
  bool identified = false;
  VORNString text;
  // The same text variable serves both values, so the name has to be written before GetID runs.
  // One value is enough: a feature with an identifier and no name gets S::FeatureID alone and does
  // not end in VORN_NO_DATA.
  if (feature.GetFeatureName(text)) {
    result &= AddNodeAttribute(featureElement, S::FeatureName, text);
    identified = true;
  }
  if (feature.GetID(text)) {
    result &= AddNodeAttribute(featureElement, S::FeatureID, text);
    identified = true;
  }
  // Plain assignment loses nothing here: with identified false no attribute was attempted, so the
  // result still has its start value.
  if (!identified) result = VORN_NO_DATA;
  return result;
}

// The common frame of the five hole features. It makes the item element and then adds
// identification, hole, pattern and links in that order; writeHole gets the new element and
// supplies the one part that differs by kind. Feature has to be usable both as
// VORNKvoMfgFeatureData and as VORNKvoMfgFeatureHoleData, because the called methods take it by
// those types.
template <typename Feature, typename HoleWriter>
VORNResult NUVXmlGeneratorMfg::AddHoleFeatureItem(const MOLIDOMElement_var& container,
                                                  const char* itemName, const Feature& feature,
                                                  HoleWriter writeHole) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, itemName, element);
  // The only early return: without the element there is nothing to attach the parts to. Failures
  // further down are folded into the result and the remaining parts are still attempted.
  if (result.IsFailure()) return result;
  // A feature without name and identifier still gets its hole, pattern and links, since the
  // outcome is folded in and not acted on.
  result &= AddFeatureIdentification(element, feature);
  result &= writeHole(element);
  result &= AddFeaturePattern(element, feature);
  result &= AddHoleLinks(element, feature);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddSimpleHoleFeature(
    const MOLIDOMElement_var& container, const VORNKvoMfgFeatureSimpleHoleData& feature) {
  // The lambda captures by reference, which holds because AddHoleFeatureItem calls it before
  // returning and does not keep it. The hole data is fetched inside the lambda, so it is not asked
  // for when the item element could not be made.
  return AddHoleFeatureItem(container, S::SimpleHoleFeature, feature,
                            [&](const MOLIDOMElement_var& e) {
                              return AddSimpleHoleData(e, feature.GetSimpleHoleData());
                            });
}

VORNResult NUVXmlGeneratorMfg::AddTaperHoleFeature(const MOLIDOMElement_var& container,
                                                   const VORNKvoMfgFeatureTaperHoleData& feature) {
  return AddHoleFeatureItem(
      container, S::TaperHoleFeature, feature,
      [&](const MOLIDOMElement_var& e) { return AddTaperHoleData(e, feature.GetTaperHoleData()); });
}

VORNResult NUVXmlGeneratorMfg::AddCounterBoreHoleFeature(
    const MOLIDOMElement_var& container, const VORNKvoMfgFeatureCounterBoreHoleData& feature) {
  return AddHoleFeatureItem(container, S::CounterBoreHoleFeature, feature,
                            [&](const MOLIDOMElement_var& e) {
                              return AddCounterBoreHoleData(e, feature.GetCounterBoreHoleData());
                            });
}

VORNResult NUVXmlGeneratorMfg::AddCounterDrillHoleFeature(
    const MOLIDOMElement_var& container, const VORNKvoMfgFeatureCounterDrillHoleData& feature) {
  return AddHoleFeatureItem(container, S::CounterDrillHoleFeature, feature,
                            [&](const MOLIDOMElement_var& e) {
                              return AddCounterDrillHoleData(e, feature.GetCounterDrillHoleData());
                            });
}

VORNResult NUVXmlGeneratorMfg::AddCounterSinkHoleFeature(
    const MOLIDOMElement_var& container, const VORNKvoMfgFeatureCounterSinkHoleData& feature) {
  return AddHoleFeatureItem(container, S::CounterSinkHoleFeature, feature,
                            [&](const MOLIDOMElement_var& e) {
                              return AddCounterSinkHoleData(e, feature.GetCounterSinkHoleData());
                            });
}

// ---------------------------------------------------------------------------
// Hole data

VORNResult NUVXmlGeneratorMfg::AddSimpleHoleData(const MOLIDOMElement_var& parent,
                                                 const VORNKvoMfgSimpleHoleData& hole) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::SimpleHole, element);
  if (result.IsFailure()) return result;
  // The values common to all holes come first, then those of the kind, and the threading last. The
  // other hole writers keep the same sequence.
  result &= AddBasicHoleData(element, hole);
  // The element is written only when the getter answers true and also sets the pointer. The
  // pointer is read within this call and is not freed here, so the hole data keeps the object it
  // refers to.
  const VORNKvoMfgHoleExitCounterSinkInfo* exit = nullptr;
  if (hole.GetHoleExitCounterSinkInformation(exit) && exit) {
    result |= AddHoleExitCounterSink(element, *exit);
  }
  result &= AddHoleThreading(element, hole);
  return result;
}

// Serves both the taper hole features and the technological results of that type, so a change here
// shows in both places. The same holds for the other hole writers.
VORNResult NUVXmlGeneratorMfg::AddTaperHoleData(const MOLIDOMElement_var& parent,
                                                const VORNKvoMfgTaperHoleData& hole) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::TaperHole, element);
  if (result.IsFailure()) return result;
  result &= AddBasicHoleData(element, hole);
  double angle = kUnset;
  // The getter delivers degrees, so the unit flag is true; the number is passed on unconverted.
  if (hole.GetHoleTaperAngleDegrees(angle)) result |= AddAngle(element, S::TaperAngle, angle, true);
  result |= AddHoleThreading(element, hole);
  return result;
}

// Adds bore diameter and bore depth to the common hole values. The two are tested separately, so a
// hole that reports only the depth gets the depth element and no diameter element.
VORNResult NUVXmlGeneratorMfg::AddCounterBoreHoleData(const MOLIDOMElement_var& parent,
                                                      const VORNKvoMfgCounterBoreHoleData& hole) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::CounterBoreHole, element);
  if (result.IsFailure()) return result;
  result &= AddBasicHoleData(element, hole);
  double diameter = kUnset;
  if (hole.GetHoleCounterBoreDiameter(diameter)) {
    // The tolerances are asked for only once the diameter is known, since they become attributes
    // of its element. The flags carry the getters' answers, so an unreported tolerance is left out
    // and its start value is not written. Example: diameter 12 with a maximum tolerance of 0.2 and
    // no minimum gives S::Diameter 12 and S::MaxTolerance 0.2 alone.
    double maxTolerance = kUnset, minTolerance = kUnset;
    const bool hasMax = hole.GetHoleCounterBoreDiameterMaxTolerance(maxTolerance);
    const bool hasMin = hole.GetHoleCounterBoreDiameterMinTolerance(minTolerance);
    result |= AddDiameterWithTolerance(element, S::BoreDiameter, diameter, maxTolerance, hasMax,
                                       minTolerance, hasMin);
  }
  double depth = kUnset;
  if (hole.GetHoleCounterBoreDepth(depth)) result |= AddDepth(element, S::BoreDepth, depth);
  const VORNKvoMfgHoleExitCounterSinkInfo* exit = nullptr;
  if (hole.GetHoleExitCounterSinkInformation(exit) && exit) {
    result |= AddHoleExitCounterSink(element, *exit);
  }
  result |= AddHoleThreading(element, hole);
  return result;
}

// The counterdrilled hole has the most values of its own: drill diameter, drill depth, sink
// diameter and taper angle. Each has its own element and its own test, and of the four only the
// drill diameter can carry tolerances.
VORNResult NUVXmlGeneratorMfg::AddCounterDrillHoleData(const MOLIDOMElement_var& parent,
                                                       const VORNKvoMfgCounterDrillHoleData& hole) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::CounterDrillHole, element);
  if (result.IsFailure()) return result;
  result &= AddBasicHoleData(element, hole);
  double diameter = kUnset;
  if (hole.GetHoleCounterDrillDiameter(diameter)) {
    double maxTolerance = kUnset, minTolerance = kUnset;
    const bool hasMax = hole.GetHoleCounterDrillDiameterMaxTolerance(maxTolerance);
    const bool hasMin = hole.GetHoleCounterDrillDiameterMinTolerance(minTolerance);
    result |= AddDiameterWithTolerance(element, S::DrillDiameter, diameter, maxTolerance, hasMax,
                                       minTolerance, hasMin);
  }
  double depth = kUnset;
  if (hole.GetHoleCounterDrillDepth(depth)) result |= AddDepth(element, S::DrillDepth, depth);
  // The sink diameter goes under a name of its own beside S::DrillDiameter. Both elements hold
  // their number in S::Diameter, so the element name is what tells them apart.
  double sink = kUnset;
  if (hole.GetHoleCounterDrillSinkDiameter(sink)) {
    result |= AddDiameter(element, S::DrillSinkDiameter, sink);
  }
  double angle = kUnset;
  if (hole.GetHoleCounterDrillTaperAngleDegrees(angle)) {
    result |= AddAngle(element, S::DrillTaperAngle, angle, true);
  }
  result |= AddHoleThreading(element, hole);
  return result;
}

// The countersink of the hole and the countersink at its exit are separate sets of values: the
// first comes from the hole's own getters and the second from the exit information, which may be
// absent.
VORNResult NUVXmlGeneratorMfg::AddCounterSinkHoleData(const MOLIDOMElement_var& parent,
                                                      const VORNKvoMfgCounterSinkHoleData& hole) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::CounterSinkHole, element);
  if (result.IsFailure()) return result;
  result &= AddBasicHoleData(element, hole);
  double diameter = kUnset;
  if (hole.GetHoleCounterSinkDiameter(diameter)) {
    double maxTolerance = kUnset, minTolerance = kUnset;
    const bool hasMax = hole.GetHoleCounterSinkDiameterMaxTolerance(maxTolerance);
    const bool hasMin = hole.GetHoleCounterSinkDiameterMinTolerance(minTolerance);
    result |= AddDiameterWithTolerance(element, S::SinkDiameter, diameter, maxTolerance, hasMax,
                                       minTolerance, hasMin);
  }
  double angle = kUnset;
  if (hole.GetHoleCounterSinkTaperAngleDegrees(angle)) {
    result |= AddAngle(element, S::SinkTaperAngle, angle, true);
  }
  // Exit information is asked for on simple, counterbored and countersunk holes; the writers for
  // taper and counterdrilled holes do not ask for it.
  const VORNKvoMfgHoleExitCounterSinkInfo* exit = nullptr;
  if (hole.GetHoleExitCounterSinkInformation(exit) && exit) {
    result |= AddHoleExitCounterSink(element, *exit);
  }
  result |= AddHoleThreading(element, hole);
  return result;
}

// Adds two elements directly to the hole element, one for the diameter and one for the taper
// angle, without an element around the pair. The distinct names keep them apart from the hole's
// own sink values.
VORNResult NUVXmlGeneratorMfg::AddHoleExitCounterSink(
    const MOLIDOMElement_var& holeElement, const VORNKvoMfgHoleExitCounterSinkInfo& info) {
  // The six values are written whether or not reported: an unreported one keeps
  // its start value, the largest finite double.
  double diameter = kUnset, diameterMax = kUnset, diameterMin = kUnset;
  double angle = kUnset, angleMax = kUnset, angleMin = kUnset;
  info.GetDiameter(diameter);
  info.GetDiameterMaxTolerance(diameterMax);
  info.GetDiameterMinTolerance(diameterMin);
  info.GetTaperAngleDegrees(angle);
  info.GetTaperAngleDegreesMaxTolerance(angleMax);
  info.GetTaperAngleDegreesMinTolerance(angleMin);
  VORNResult result;
  // Both flags are passed as true, so the tolerance attributes appear in every case. Example: if
  // only a diameter of 10 is reported, S::Diameter is 10, while its two tolerances and the three
  // numbers of the angle element show the largest finite double.
  result |= AddDiameterWithTolerance(holeElement, S::ExitCounterSinkDiameter, diameter, diameterMax,
                                     true, diameterMin, true);
  result |= AddAngleWithTolerance(holeElement, S::ExitCounterSinkTaperAngle, angle, true, angleMax,
                                  true, angleMin, true);
  return result;
}

// Writes what all kinds of hole have in common into the element that the caller has made. Each
// value is optional and tested alone: a hole that reports nothing but its diameter gets that one
// child and no placeholder for the rest.
VORNResult NUVXmlGeneratorMfg::AddBasicHoleData(const MOLIDOMElement_var& holeElement,
                                                const VORNKvoMfgHoleData& hole) {
  VORNResult result;
  VORNString name;
  if (hole.GetHoleName(name)) result |= AddNodeAttribute(holeElement, S::HoleName, name);
  double diameter = kUnset;
  if (hole.GetHolePrimaryDiameter(diameter)) {
    double maxTolerance = kUnset, minTolerance = kUnset;
    const bool hasMax = hole.GetHolePrimaryDiameterMaxTolerance(maxTolerance);
    const bool hasMin = hole.GetHolePrimaryDiameterMinTolerance(minTolerance);
    result |= AddDiameterWithTolerance(holeElement, S::PrimaryDiameter, diameter, maxTolerance,
                                       hasMax, minTolerance, hasMin);
  }
  double depth = kUnset;
  if (hole.GetHolePrimaryDepth(depth)) result |= AddDepth(holeElement, S::PrimaryDepth, depth);
  // One answer of the getter covers all three components, so a direction is either written with
  // its three numbers or not written at all. The hole center below works in the same way.
  double direction[3] = {kUnset, kUnset, kUnset};
  if (hole.GetHolePrimaryDirection(direction)) {
    result |= AddCoord3D(holeElement, S::PrimaryDirection, direction);
  }
  double center[3] = {kUnset, kUnset, kUnset};
  if (hole.GetHoleCenterPosition(center)) result |= AddCoord3D(holeElement, S::HoleCenter, center);
  double tipAngle = kUnset;
  if (hole.GetHoleTipAngleDegrees(tipAngle)) {
    result |= AddAngle(holeElement, S::TipAngle, tipAngle, true);
  }
  // An answer of true with the value left at its start gives an element with the text "Unknown";
  // an answer of false gives no element. The two cases can be told apart in the document.
  VORNKvoMfgHoleBottomExtentType extent = kMfgHoleBottomExtentUnknown;
  if (hole.GetHoleBottomExtentType(extent)) result |= AddHoleBottomExtentType(holeElement, extent);
  return result;
}

// S::IsThreaded is written for threaded and plain holes alike, so it need not be inferred from a
// missing child. The thread element appears only for threaded holes.
VORNResult NUVXmlGeneratorMfg::AddHoleThreading(const MOLIDOMElement_var& holeElement,
                                                const VORNKvoMfgHoleData& hole) {
  VORNResult result;
  const bool threaded = hole.IsThreaded();
  if (threaded) {
    MOLIDOMElement_var thread;
    result &= AddNode(holeElement, S::HoleThread, thread);
    // At this point the result holds nothing but the outcome of AddNode, so the test tells whether
    // the thread element exists. The thread data is fetched only here, after IsThreaded has
    // answered true.
    if (result.IsSuccess()) result |= AddHoleThreadData(thread, hole.GetMfgHoleThreadData());
  }
  // Stands outside the branch, so the attribute is also attempted when the thread element could
  // not be made.
  result &= AddBoolAttribute(holeElement, S::IsThreaded, threaded);
  return result;
}

// Fills an element that the caller has already made, whereas AddThreadData makes its own. The
// thread of a hole can have a standard and diameter tolerances; the bottom type and the support
// values are written only by AddThreadData.
VORNResult NUVXmlGeneratorMfg::AddHoleThreadData(const MOLIDOMElement_var& threadElement,
                                                 const VORNKvoMfgHoleThreadData& thread) {
  VORNResult result;
  VORNString standard;
  if (thread.GetThreadStandard(standard)) {
    result |= AddNodeAttribute(threadElement, S::ThreadStandard, standard);
  }
  double diameter = kUnset;
  if (thread.GetThreadDiameter(diameter)) {
    double maxTolerance = kUnset, minTolerance = kUnset;
    const bool hasMax = thread.GetThreadDiameterMaxTolerance(maxTolerance);
    const bool hasMin = thread.GetThreadDiameterMinTolerance(minTolerance);
    result |= AddDiameterWithTolerance(threadElement, S::ThreadDiameter, diameter, maxTolerance,
                                       hasMax, minTolerance, hasMin);
  }
  double depth = kUnset;
  if (thread.GetThreadDepth(depth)) result |= AddDepth(threadElement, S::ThreadDepth, depth);
  double pitch = kUnset;
  if (thread.GetThreadPitch(pitch)) result |= AddPitch(threadElement, pitch);
  VORNKvoMfgThreadOrientationType orientation = kMfgThreadOrientationUnknown;
  if (thread.GetThreadOrientationType(orientation)) {
    result |= AddThreadOrientation(threadElement, orientation);
  }
  // The step takes the type VORNKvoMfgThreadingData, which lets the thread of a hole and the
  // thread of a feature share it.
  result |= AddThreadDesignationIfReported(threadElement, thread);
  return result;
}

// Designation and system are attributes of one element, so one reported value is enough to write
// both. Example: a metric system without a designation gives the start text and
// S::DesignationSystemMetric; a designation without a system gives that designation and "Unknown".
VORNResult NUVXmlGeneratorMfg::AddThreadDesignationIfReported(
    const MOLIDOMElement_var& parent, const VORNKvoMfgThreadingData& thread) {
  VORNString designation;
  VORNKvoMfgThreadDesignationSystem system = kMfgThreadDesignationSystemUnknown;
  // Both getters are called before the test. Joining the two calls with || would skip the second
  // one whenever a designation is present and leave the system at its start value.
  const bool hasDesignation = thread.GetThreadDesignation(designation);
  const bool hasSystem = thread.GetThreadDesignationSystem(system);
  // Absence is not an error: nothing is written and the caller receives success.
  if (!hasDesignation && !hasSystem) return VORN_SUCCESS;
  return AddThreadDesignation(parent, designation, system);
}

// ---------------------------------------------------------------------------
// Value elements

VORNResult NUVXmlGeneratorMfg::AddDiameter(const MOLIDOMElement_var& parent, const char* name,
                                           double diameter) {
  // The value writers from here on share one form: make a child under the given name, return if
  // that fails, then add the attributes with &=, so that an early failure is not hidden by a later
  // success. The element name says which measure it is, and the attribute name is the same for
  // each diameter.
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(element, S::Diameter, diameter);
  return result;
}

// The flags alone decide whether a tolerance appears; the numbers are not inspected. A caller that
// passes true together with an unfilled value gets the largest finite double in the document.
VORNResult NUVXmlGeneratorMfg::AddDiameterWithTolerance(const MOLIDOMElement_var& parent,
                                                        const char* name, double diameter,
                                                        double maxTolerance, bool hasMax,
                                                        double minTolerance, bool hasMin) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(element, S::Diameter, diameter);
  if (hasMax) result &= AddDoubleAttribute(element, S::MaxTolerance, maxTolerance);
  if (hasMin) result &= AddDoubleAttribute(element, S::MinTolerance, minTolerance);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddDepth(const MOLIDOMElement_var& parent, const char* name,
                                        double depth) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(element, S::Depth, depth);
  return result;
}

// The flag only chooses the unit text and does not convert the number. Example: 118 with true
// gives S::Angle 118 and S::Degrees, while the same 118 with false would be marked S::Radians. The
// caller has to pass the flag that fits its value.
VORNResult NUVXmlGeneratorMfg::AddAngle(const MOLIDOMElement_var& parent, const char* name,
                                        double angle, bool degrees) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(element, S::Angle, angle);
  result &= AddNodeAttribute(element, S::AngularUnits, degrees ? S::Degrees : S::Radians);
  return result;
}

// One unit attribute covers the angle and both tolerances, so the three numbers must be given in
// the same unit.
VORNResult NUVXmlGeneratorMfg::AddAngleWithTolerance(const MOLIDOMElement_var& parent,
                                                     const char* name, double angle, bool degrees,
                                                     double maxTolerance, bool hasMax,
                                                     double minTolerance, bool hasMin) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(element, S::Angle, angle);
  result &= AddNodeAttribute(element, S::AngularUnits, degrees ? S::Degrees : S::Radians);
  if (hasMax) result &= AddDoubleAttribute(element, S::MaxTolerance, maxTolerance);
  if (hasMin) result &= AddDoubleAttribute(element, S::MinTolerance, minTolerance);
  return result;
}

// The element name is fixed, so the parent alone tells whether the pitch belongs to the thread of
// a hole or to a thread feature.
VORNResult NUVXmlGeneratorMfg::AddPitch(const MOLIDOMElement_var& parent, double pitch) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::ThreadPitch, element);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(element, S::Pitch, pitch);
  return result;
}

// A type without a row in the name table still gets its element, with "Unknown" as the text.
// Whether there is an element at all is decided by the caller, from the getter's answer.
VORNResult NUVXmlGeneratorMfg::AddHoleBottomExtentType(const MOLIDOMElement_var& parent,
                                                       VORNKvoMfgHoleBottomExtentType type) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::BottomExtentType, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Type, HoleBottomExtentTypeName(type));
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddThreadOrientation(const MOLIDOMElement_var& parent,
                                                    VORNKvoMfgThreadOrientationType orientation) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::ThreadOrientation, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Orientation, ThreadOrientationName(orientation));
  return result;
}

// Writes both attributes whatever the values hold. The decision whether the element is wanted is
// made in AddThreadDesignationIfReported, so a direct call with two start values would still add
// an element.
VORNResult NUVXmlGeneratorMfg::AddThreadDesignation(const MOLIDOMElement_var& parent,
                                                    const VORNString& designation,
                                                    VORNKvoMfgThreadDesignationSystem system) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::ThreadDesignation, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Designation, designation);
  result &= AddNodeAttribute(element, S::DesignationSystem, ThreadDesignationSystemName(system));
  return result;
}

// The form in which coordinates are written is settled in NUVXmlEncodings, which is handed this
// generator. The callers in this code pass arrays of three doubles for points and directions
// alike.
VORNResult NUVXmlGeneratorMfg::AddCoord3D(const MOLIDOMElement_var& parent, const char* name,
                                          const double* xyz) {
  return NUVXmlEncodings::AddCoord3D(*this, parent, name, xyz);
}

VORNResult NUVXmlGeneratorMfg::AddCoord2D(const MOLIDOMElement_var& parent, const char* name,
                                          const double* uv) {
  return NUVXmlEncodings::AddCoord2D(*this, parent, name, uv);
}

VORNResult NUVXmlGeneratorMfg::AddPlane(const MOLIDOMElement_var& parent, const char* name,
                                        const double* origin, const double* u, const double* v) {
  return NUVXmlEncodings::AddPlane(*this, parent, name, origin, u, v);
}

// The enumeration converts to int for the lookup. The returned pointer is a string constant or the
// literal "Unknown", so the caller must not free it. The four name methods below work in the same
// way.
const char* NUVXmlGeneratorMfg::HoleBottomExtentTypeName(VORNKvoMfgHoleBottomExtentType type) {
  return NameOf(kHoleBottomExtentNames, type);
}
const char* NUVXmlGeneratorMfg::ThreadOrientationName(VORNKvoMfgThreadOrientationType orientation) {
  return NameOf(kThreadOrientationNames, orientation);
}
const char* NUVXmlGeneratorMfg::ThreadDesignationSystemName(
    VORNKvoMfgThreadDesignationSystem system) {
  return NameOf(kDesignationSystemNames, system);
}
const char* NUVXmlGeneratorMfg::ThreadBottomTypeName(VORNKvoMfgThreadBottomType type) {
  return NameOf(kThreadBottomNames, type);
}
const char* NUVXmlGeneratorMfg::PatternTypeName(VORNKvoMfgPatternType type) {
  return NameOf(kPatternTypeNames, type);
}

// ---------------------------------------------------------------------------
// Thread and unclassified features

VORNResult NUVXmlGeneratorMfg::AddThreadFeature(const MOLIDOMElement_var& container,
                                                const VORNKvoMfgFeatureThreadData& feature,
                                                const char* itemName) {
  // The counterpart of AddHoleFeatureItem for both thread groups. itemName is the only input that
  // separates internal from external; the thread values go into a child element, and the pattern
  // and the links are added beside that child.
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, itemName, element);
  if (result.IsFailure()) return result;
  result &= AddFeatureIdentification(element, feature);
  result &= AddThreadData(element, feature.GetThreadData());
  result &= AddFeaturePattern(element, feature);
  result &= AddThreadLinks(element, feature);
  return result;
}

// Makes its own S::Thread element below the one it is given. In a technological result the thread
// therefore lies one level deeper: S::ExternalThread or S::InternalThread holds S::Thread, and
// that holds the values. The diameters are written without tolerances.
VORNResult NUVXmlGeneratorMfg::AddThreadData(const MOLIDOMElement_var& featureElement,
                                             const VORNKvoMfgThreadData& thread) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(featureElement, S::Thread, element);
  if (result.IsFailure()) return result;
  double diameter = kUnset;
  if (thread.GetThreadDiameter(diameter))
    result |= AddDiameter(element, S::ThreadDiameter, diameter);
  double depth = kUnset;
  if (thread.GetThreadDepth(depth)) result |= AddDepth(element, S::ThreadDepth, depth);
  double pitch = kUnset;
  if (thread.GetThreadPitch(pitch)) result |= AddPitch(element, pitch);
  VORNKvoMfgThreadOrientationType orientation = kMfgThreadOrientationUnknown;
  if (thread.GetThreadOrientationType(orientation)) {
    result |= AddThreadOrientation(element, orientation);
  }
  VORNKvoMfgThreadBottomType bottom = kMfgThreadBottomUnknown;
  if (thread.GetThreadBottomType(bottom)) result |= AddThreadBottomType(element, bottom);
  // The support values are tested on their own and do not depend on the bottom type, so a thread
  // can have a support depth in the document without an S::ThreadBottomType element.
  double supportDepth = kUnset;
  if (thread.GetSupportDepth(supportDepth)) {
    result |= AddDepth(element, S::ThreadSupportDepth, supportDepth);
  }
  double supportDiameter = kUnset;
  if (thread.GetSupportDiameter(supportDiameter)) {
    result |= AddDiameter(element, S::ThreadSupportDiameter, supportDiameter);
  }
  result |= AddThreadDesignationIfReported(element, thread);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddThreadBottomType(const MOLIDOMElement_var& parent,
                                                   VORNKvoMfgThreadBottomType type) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::ThreadBottomType, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, S::Type, ThreadBottomTypeName(type));
  return result;
}

// An unclassified feature has only its identification and its links. AddFeaturePattern is not
// called for it, so it has no S::HasPattern attribute, and a reader must not take the missing
// attribute for an error.
VORNResult NUVXmlGeneratorMfg::AddUnclassifiedFeature(
    const MOLIDOMElement_var& container, const VORNKvoMfgFeatureUnclassifiedData& feature) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::UnclassifiedFeature, element);
  if (result.IsFailure()) return result;
  result &= AddFeatureIdentification(element, feature);
  result &= AddUnclassifiedLinks(element, feature);
  return result;
}

// ---------------------------------------------------------------------------
// Linked elements

VORNResult NUVXmlGeneratorMfg::AddHoleLinks(const MOLIDOMElement_var& featureElement,
                                            const VORNKvoMfgFeatureHoleData& feature) {
  // Puts the link lists of a hole feature under one child: first the lists particular to holes,
  // then the general one. The child is made without looking at the lists, so a feature without
  // links still has it, with the counts written as 0.
  MOLIDOMElement_var links;
  VORNResult result = AddNode(featureElement, S::LinkedElements, links);
  if (result.IsFailure()) return result;
  result &= AddHoleFeatureLinks(links, feature);
  result &= AddFeatureLinks(links, feature);
  return result;
}

// The same layout as for holes, with the three thread lists in place of the two hole lists.
VORNResult NUVXmlGeneratorMfg::AddThreadLinks(const MOLIDOMElement_var& featureElement,
                                              const VORNKvoMfgFeatureThreadData& feature) {
  MOLIDOMElement_var links;
  VORNResult result = AddNode(featureElement, S::LinkedElements, links);
  if (result.IsFailure()) return result;
  result &= AddThreadFeatureLinks(links, feature);
  result &= AddFeatureLinks(links, feature);
  return result;
}

// Only the general list applies here, but it is still wrapped in S::LinkedElements, which puts the
// links at the same place as in the other features.
VORNResult NUVXmlGeneratorMfg::AddUnclassifiedLinks(
    const MOLIDOMElement_var& featureElement, const VORNKvoMfgFeatureUnclassifiedData& feature) {
  MOLIDOMElement_var links;
  VORNResult result = AddNode(featureElement, S::LinkedElements, links);
  if (result.IsFailure()) return result;
  result &= AddFeatureLinks(links, feature);
  return result;
}

// Writes a list and puts its count on the parent as well, outside the list element. The iterator
// is taken by value because the callers pass the object returned by a getter, and AddLinks needs a
// named iterator that it can advance.
VORNResult NUVXmlGeneratorMfg::AddCountedLinks(const MOLIDOMElement_var& parent,
                                               VORNKvoEntityPIDIter iter, const char* listName,
                                               const char* countName) {
  int count = 0;
  // AddLinks sets the count, so it has to run before the attribute is added. Example: two ids give
  // a list element with two entries and countName 2 on the parent; no ids give countName 0 on the
  // parent and no list element.
  VORNResult result = AddLinks(parent, iter, listName, countName, count);
  result |= AddIntAttribute(parent, countName, count);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddHoleFeatureLinks(const MOLIDOMElement_var& linksElement,
                                                   const VORNKvoMfgFeatureHoleData& feature) {
  VORNResult result = AddCountedLinks(
      linksElement, feature.GetTopLimitingLinkedElementPIDIterator(),
      S::HoleFeatureTopLimitingLinkedElements, S::HoleFeatureTopLimitingLinkedElementsCount);
  result |= AddCountedLinks(linksElement, feature.GetDefiningLinkedElementPIDIterator(),
                            S::HoleFeatureDefiningLinkedElements,
                            S::HoleFeatureDefiningLinkedElementsCount);
  return result;
}

// Three lists whose counts all stand on the same links element. Their count names must stay
// distinct, because an XML element cannot have two attributes with the same name.
VORNResult NUVXmlGeneratorMfg::AddThreadFeatureLinks(const MOLIDOMElement_var& linksElement,
                                                     const VORNKvoMfgFeatureThreadData& feature) {
  VORNResult result =
      AddCountedLinks(linksElement, feature.GetLateralLimitingLinkedElementPIDIterator(),
                      S::ThreadFeatureLateralLimitingLinkedElements,
                      S::ThreadFeatureLateralLimitingLinkedElementsCount);
  result |= AddCountedLinks(linksElement, feature.GetTopLimitingLinkedElementPIDIterator(),
                            S::ThreadFeatureTopLimitingLinkedElements,
                            S::ThreadFeatureTopLimitingLinkedElementsCount);
  result |= AddCountedLinks(linksElement, feature.GetBottomLimitingLinkedElementPIDIterator(),
                            S::ThreadFeatureBottomLimitingLinkedElements,
                            S::ThreadFeatureBottomLimitingLinkedElementsCount);
  return result;
}

// Takes the type VORNKvoMfgObjectData, so that hole, thread and unclassified features can all pass
// through this one method.
VORNResult NUVXmlGeneratorMfg::AddFeatureLinks(const MOLIDOMElement_var& linksElement,
                                               const VORNKvoMfgObjectData& feature) {
  return AddCountedLinks(linksElement, feature.GetLinkedElementPIDIterator(),
                         S::FeatureLinkedElements, S::FeatureLinkedElementsCount);
}

// Returns success with a count of 0 before a list is made, so an empty iterator leaves no element
// behind. What remains visible is the 0 that AddCountedLinks writes on the parent.
VORNResult NUVXmlGeneratorMfg::AddLinks(const MOLIDOMElement_var& parent,
                                        VORNKvoEntityPIDIter& iter, const char* listName,
                                        const char* countName, int& count) {
  count = 0;
  if (iter.GetCount() <= 0) return VORN_SUCCESS;
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, parent, listName, countName);
  // If the list cannot be written, the entries are skipped and the count stays 0, while Close
  // still supplies the outcome to return.
  if (list.IsWritable()) {
    list.Fold(AddLinksData(list.GetElement(), iter, count));
    // Has to follow AddLinksData, which sets the count. It is written explicitly because the
    // entries were added to the separate list object inside AddLinksData and not to this one.
    list.AddCount(count);
  }
  return list.Close();
}

VORNResult NUVXmlGeneratorMfg::AddLinksData(const MOLIDOMElement_var& listElement,
                                            VORNKvoEntityPIDIter& iter, int& count) {
  // The items alone: the caller writes the count where its list wants it.
  NUVXmlCountedList items(*this, listElement, nullptr);
  // Fetched once for the whole loop. Null is accepted and means that the entries hold the
  // modeler's id alone; with a mapping each entry gets a node for the original id too.
  const VORNKvoMappingDataImpl* mapping = mapping_.GetImpl();
  while (iter.Next()) {
    // A reference to what the iterator currently stands on, so it is used within this pass and not
    // kept past the next call of Next.
    const VORNPersistentID& id = iter.Current();
    MOLIDOMElement_var entry;
    // Gathers the outcome of one entry with all its nodes. It is handed to the list in a single
    // Add, so an entry is added once, whether it holds one id node or two.
    VORNResult item = AddNode(listElement, S::ID, entry);
    item |= NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, entry, id);
    if (mapping) {
      VORNPersistentID original;
      mapping->FindOriginalId(id, original);
      item |= NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(*this, entry, original);
    }
    items.Add(item);
  }
  count = items.GetCount();
  return items.Close();
}

// ---------------------------------------------------------------------------
// Patterns

const NUVXmlGeneratorMfg::IndexedPatternNames& NUVXmlGeneratorMfg::RectangularNames() {
  // The initialiser is positional and has to follow the field order of IndexedPatternNames. All
  // fields but the last have the same type, so two swapped names would still compile and mislabel
  // the output. The table is built on the first call and lives until the program ends, so the
  // returned reference can be kept.
  static const IndexedPatternNames names{S::RectangularPatternInstances, S::FirstDirectionCount,
                                         S::SecondDirectionCount,        S::FirstDirectionSpacing,
                                         S::SecondDirectionSpacing,      S::FirstDirectionIndex,
                                         S::SecondDirectionIndex,        false};
  return names;
}

// The first of each pair is the axial value and the second the radial one. Example: counts of 6
// and 2 with spacings of 60 and 15 are written as S::AxialCount 6, S::RadialCount 2,
// S::AxialAngularSpacing 60 and S::RadialSpacing 15. The closing true makes the spacing element
// carry the unit.
const NUVXmlGeneratorMfg::IndexedPatternNames& NUVXmlGeneratorMfg::CircularNames() {
  static const IndexedPatternNames names{S::CircularPatternInstances,
                                         S::AxialCount,
                                         S::RadialCount,
                                         S::AxialAngularSpacing,
                                         S::RadialSpacing,
                                         S::AxialIndex,
                                         S::RadialIndex,
                                         true};
  return names;
}

// Writes S::HasPattern in either case; the pattern element and S::PatternType follow only when
// there is a pattern. Example: an answer of true with kMfgPatternCircular gives true, a circular
// pattern element and the circular type name, whereas an answer of false gives the attribute
// alone.
VORNResult NUVXmlGeneratorMfg::AddFeaturePattern(const MOLIDOMElement_var& featureElement,
                                                 const VORNKvoMfgFeatureData& feature) {
  VORNKvoMfgPatternType type = kMfgPatternUnknown;
  // HasPattern fills type, so it has to stand to the left of &&; the other way round, the
  // comparison would see the start value. An answer of true together with kMfgPatternNone counts
  // as having no pattern.
  const bool patterned = feature.HasPattern(type) && type != kMfgPatternNone;
  VORNResult result = AddBoolAttribute(featureElement, S::HasPattern, patterned);
  if (!patterned) return result;
  switch (type) {
    case kMfgPatternRectangular:
      result &= AddRectangularPattern(featureElement, feature.GetRectangularPatternData());
      break;
    case kMfgPatternCircular:
      result &= AddCircularPattern(featureElement, feature.GetCircularPatternData());
      break;
    case kMfgPatternUserDefined:
      result &= AddUserDefinedPattern(featureElement, feature.GetUserDefinedPatternData());
      break;
    // A type without a case of its own adds no pattern element and no failure. S::PatternType is
    // still written after the switch, as "Unknown" when the name table does not list the type.
    default:
      break;
  }
  result &= AddNodeAttribute(featureElement, S::PatternType, PatternTypeName(type));
  return result;
}

// Splits the pattern into two children: the layout says where and along which directions it lies,
// and the instancing says how many instances there are and which. The second is attempted even
// when the first fails.
VORNResult NUVXmlGeneratorMfg::AddRectangularPattern(
    const MOLIDOMElement_var& featureElement, const VORNKvoMfgPatternRectangularData& pattern) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(featureElement, S::RectangularPattern, element);
  if (result.IsFailure()) return result;
  VORNString name;
  if (pattern.GetPatternName(name)) result |= AddNodeAttribute(element, S::PatternName, name);
  result &= AddRectangularPatternLayout(element, pattern);
  result &= AddRectangularPatternInstancing(element, pattern);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddCircularPattern(const MOLIDOMElement_var& featureElement,
                                                  const VORNKvoMfgPatternCircularData& pattern) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(featureElement, S::CircularPattern, element);
  if (result.IsFailure()) return result;
  VORNString name;
  if (pattern.GetPatternName(name)) result |= AddNodeAttribute(element, S::PatternName, name);
  result &= AddCircularPatternLayout(element, pattern);
  result &= AddCircularPatternInstancing(element, pattern);
  return result;
}

// The instances of a user-defined pattern are located by position and not by a pair of indices, so
// its instancing has neither array counts nor spacing.
VORNResult NUVXmlGeneratorMfg::AddUserDefinedPattern(
    const MOLIDOMElement_var& featureElement, const VORNKvoMfgPatternUserDefinedData& pattern) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(featureElement, S::UserDefinedPattern, element);
  if (result.IsFailure()) return result;
  VORNString name;
  if (pattern.GetPatternName(name)) result &= AddNodeAttribute(element, S::PatternName, name);
  result &= AddUserDefinedPatternLayout(element, pattern);
  result &= AddUserDefinedPatternInstancing(element, pattern);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddRectangularPatternLayout(
    const MOLIDOMElement_var& patternElement, const VORNKvoMfgPatternRectangularData& pattern) {
  MOLIDOMElement_var layout;
  VORNResult result = AddNode(patternElement, S::RectangularLayout, layout);
  if (result.IsFailure()) return result;
  double anchor[3] = {kUnset, kUnset, kUnset};
  if (pattern.GetAnchorPoint(anchor)) result &= AddCoord3D(layout, S::AnchorPoint, anchor);
  // Both directions come from one getter call with one answer, so the code writes them as a pair
  // or leaves both out.
  double first[3] = {kUnset, kUnset, kUnset}, second[3] = {kUnset, kUnset, kUnset};
  if (pattern.GetAlignmentParameters(first, second)) {
    result &= AddCoord3D(layout, S::FirstDirection, first);
    result &= AddCoord3D(layout, S::SecondDirection, second);
  }
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddCircularPatternLayout(
    const MOLIDOMElement_var& patternElement, const VORNKvoMfgPatternCircularData& pattern) {
  MOLIDOMElement_var layout;
  VORNResult result = AddNode(patternElement, S::CircularLayout, layout);
  if (result.IsFailure()) return result;
  double anchor[3] = {kUnset, kUnset, kUnset};
  if (pattern.GetAnchorPoint(anchor)) result &= AddCoord3D(layout, S::AnchorPoint, anchor);
  // The center is a point and the axis a direction, but both go through the same three-number
  // form. Only the element names tell them apart, so the order of the arguments in the getter call
  // matters.
  double center[3] = {kUnset, kUnset, kUnset}, axis[3] = {kUnset, kUnset, kUnset};
  if (pattern.GetAlignmentParameters(center, axis)) {
    result &= AddCoord3D(layout, S::CenterOfRotation, center);
    result &= AddCoord3D(layout, S::AxisOfRotation, axis);
  }
  // The getter returns the value itself and no sign of whether it was found, so the attribute is
  // written even when anchor and alignment are missing.
  result &=
      AddBoolAttribute(layout, S::FixedRotationOrientation, pattern.IsFixedRotationOrientation());
  return result;
}

// The anchor is the only layout value here; where the instances lie is told by the position of
// each one in the instancing part.
VORNResult NUVXmlGeneratorMfg::AddUserDefinedPatternLayout(
    const MOLIDOMElement_var& patternElement, const VORNKvoMfgPatternUserDefinedData& pattern) {
  MOLIDOMElement_var layout;
  VORNResult result = AddNode(patternElement, S::UserDefinedLayout, layout);
  if (result.IsFailure()) return result;
  double anchor[3] = {kUnset, kUnset, kUnset};
  if (pattern.GetAnchorPoint(anchor)) result &= AddCoord3D(layout, S::AnchorPoint, anchor);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddRectangularPatternInstancing(
    const MOLIDOMElement_var& patternElement, const VORNKvoMfgPatternRectangularData& pattern) {
  // The names have to fit the pattern type. The template accepts either set of names with either
  // pattern, so a wrong pairing would compile and mislabel the numbers.
  return AddIndexedPatternInstancing(patternElement, pattern, RectangularNames());
}

VORNResult NUVXmlGeneratorMfg::AddCircularPatternInstancing(
    const MOLIDOMElement_var& patternElement, const VORNKvoMfgPatternCircularData& pattern) {
  return AddIndexedPatternInstancing(patternElement, pattern, CircularNames());
}

// Shared by rectangular and circular patterns. Pattern has to offer the getters used below and a
// nested InstanceRecord type. The parts are added in a fixed order: array counts, spacing, base
// instance, the simplified flag and three instance lists. The definition stands in this source
// file, so other source files cannot instantiate it implicitly.
template <typename Pattern>
VORNResult NUVXmlGeneratorMfg::AddIndexedPatternInstancing(const MOLIDOMElement_var& patternElement,
                                                           const Pattern& pattern,
                                                           const IndexedPatternNames& names) {
  MOLIDOMElement_var instancing;
  VORNResult result = AddNode(patternElement, names.instancing, instancing);
  if (result.IsFailure()) return result;

  int firstCount = 0, secondCount = 0;
  // The answer governs the spacing as well as the counts: a spacing reported without counts is
  // read but not written.
  const bool hasCount = pattern.GetInstanceCount(firstCount, secondCount);
  // A count without a spacing still writes the spacing, as the largest finite double.
  double firstSpacing = kUnset, secondSpacing = kUnset;
  pattern.GetInstanceSpacing(firstSpacing, secondSpacing);
  if (hasCount) {
    // Example: counts 3 and 2 with spacings 10 and 25 on a rectangular pattern give one element
    // with S::FirstDirectionCount 3 and S::SecondDirectionCount 2, and another with
    // S::FirstDirectionSpacing 10 and S::SecondDirectionSpacing 25.
    result &= AddPatternInstanceArray(instancing, names.firstCount, names.secondCount, firstCount,
                                      secondCount);
    // Filled by the call below through its reference parameter, so that the unit can be added to
    // the same element afterwards. That happens only for names with angularSpacing set, which are
    // the circular ones.
    MOLIDOMElement_var spacing;
    result &= AddPatternInstanceSpacing(instancing, names.firstSpacing, names.secondSpacing,
                                        firstSpacing, secondSpacing, spacing);
    if (names.angularSpacing) result &= AddNodeAttribute(spacing, S::AngularUnits, S::Degrees);
  }

  // The base instance's outcome is kept apart from the instancing's result.
  typename Pattern::InstanceRecord base;
  // When the pattern names no original instance, the S::BaseInstance element is left out
  // altogether and the instance lists are written as usual.
  if (pattern.GetOriginalInstanceIndex(base)) {
    MOLIDOMElement_var baseElement;
    VORNResult baseResult = AddNode(instancing, S::BaseInstance, baseElement);
    if (baseResult.IsSuccess()) {
      // "IsBaseInstance" is written once, by AddPatternInstanceLinks.
      int first = 0, second = 0;
      // Without an index only the index element is missing; the links and the base flag are still
      // added.
      if (base.GetInstanceIndex(first, second)) {
        baseResult &= AddPatternInstanceIndex(baseElement, S::InstanceIndex, names.firstIndex,
                                              names.secondIndex, first, second);
      }
      baseResult &= AddPatternInstanceLinks(baseElement, base);
    }
  }

  // Written in either case. The list of visible simplified instances is left out when it is empty,
  // so its absence does not tell whether the pattern is simplified.
  result &= AddBoolAttribute(instancing, S::IsSimplified, pattern.IsSimplified());

  // The list writer demands a place for its count, but the number is not needed here, because the
  // count name S::InstanceCount goes with each list. The writer clears the variable on entry, so
  // one serves all three calls.
  int count = 0;
  auto instances = pattern.GetInstanceIndexIterator();
  result &= AddIndexedPatternInstances(instancing, instances, S::PatternInstances, names, count);
  auto visible = pattern.GetVisibleSimplifiedInstanceIndexIterator();
  result &=
      AddIndexedPatternInstances(instancing, visible, S::VisibleSimplifiedInstances, names, count);
  auto deactivated = pattern.GetDeactivatedInstanceIndexIterator();
  result &=
      AddIndexedPatternInstances(instancing, deactivated, S::DeactivatedInstances, names, count);
  return result;
}

// Ties the rectangular iterator type to the rectangular names, so a caller of this method cannot
// pair it with the circular ones.
VORNResult NUVXmlGeneratorMfg::AddRectangularPatternInstances(
    const MOLIDOMElement_var& instancingElement,
    VORNKvoMfgPatternRectangularInstanceIndexDataIter& iter, const char* listName, int& count) {
  return AddIndexedPatternInstances(instancingElement, iter, listName, RectangularNames(), count);
}

VORNResult NUVXmlGeneratorMfg::AddCircularPatternInstances(
    const MOLIDOMElement_var& instancingElement,
    VORNKvoMfgPatternCircularInstanceIndexDataIter& iter, const char* listName, int& count) {
  return AddIndexedPatternInstances(instancingElement, iter, listName, CircularNames(), count);
}

// Adds one S::PatternInstance per record. The normal, visible simplified and deactivated lists
// differ only in listName, so a change here affects all three for both pattern kinds. An empty
// iterator gives a count of 0 and no list element.
template <typename Iter>
VORNResult NUVXmlGeneratorMfg::AddIndexedPatternInstances(
    const MOLIDOMElement_var& instancingElement, Iter& iter, const char* listName,
    const IndexedPatternNames& names, int& count) {
  count = 0;
  if (iter.GetCount() < 1) return VORN_SUCCESS;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, instancingElement, listName, S::InstanceCount);
  if (list.IsWritable()) {
    while (iter.Next()) {
      // The record type follows from the iterator, rectangular or circular; both have to offer
      // GetInstanceIndex and be accepted by AddPatternInstanceLinks.
      const auto& record = iter.Current();
      MOLIDOMElement_var instance;
      VORNResult item = AddNode(list.GetElement(), S::PatternInstance, instance);
      // An earlier failure of the list does not strip this instance of its data.
      if (item.IsSuccess()) {
        // The start values are never written by themselves: when the getter answers false the
        // index element is left out, so an index of 0, 0 in the document is one that was reported.
        int first = 0, second = 0;
        if (record.GetInstanceIndex(first, second)) {
          item &= AddPatternInstanceIndex(instance, S::InstanceIndex, names.firstIndex,
                                          names.secondIndex, first, second);
        }
        item &= AddPatternInstanceLinks(instance, record);
      }
      // The item is added even when its element could not be made, so that the list receives the
      // failure as well.
      list.Add(item);
    }
  }
  count = list.GetCount();
  return list.Close();
}

// Has the same frame as AddIndexedPatternInstancing, without the array, the spacing and the
// simplified flag. The base instance is located by its coordinates.
VORNResult NUVXmlGeneratorMfg::AddUserDefinedPatternInstancing(
    const MOLIDOMElement_var& patternElement, const VORNKvoMfgPatternUserDefinedData& pattern) {
  MOLIDOMElement_var instancing;
  VORNResult result = AddNode(patternElement, S::UserDefinedPatternInstances, instancing);
  if (result.IsFailure()) return result;

  // The base instance's outcome is kept apart from the instancing's result.
  VORNKvoMfgPatternInstancePositionData base;
  if (pattern.GetOriginalInstancePosition(base)) {
    MOLIDOMElement_var baseElement;
    VORNResult baseResult = AddNode(instancing, S::BaseInstance, baseElement);
    if (baseResult.IsSuccess()) {
      // "IsBaseInstance" is written once, by AddPatternInstanceLinks.
      double position[3] = {kUnset, kUnset, kUnset};
      // A base instance without a position still gets its flag and its links. With one, for
      // example 0, 25, 0, the three numbers are written together under S::InstancePosition.
      if (base.GetPosition(position)) {
        baseResult &= AddCoord3D(baseElement, S::InstancePosition, position);
      }
      baseResult &= AddPatternInstanceLinks(baseElement, base);
    }
  }

  // There are two lists here, active and deactivated. As with the indexed patterns, the count is
  // required by the callee and not used afterwards.
  int count = 0;
  auto instances = pattern.GetMfgPatternInstancePositionIterator();
  result &= AddUserDefinedPatternInstances(instancing, instances, S::PatternInstances, count);
  auto deactivated = pattern.GetMfgPatternInstancePositionDeactivatedIterator();
  result &= AddUserDefinedPatternInstances(instancing, deactivated, S::DeactivatedInstances, count);
  return result;
}

// Follows the same flow as AddIndexedPatternInstances, with a coordinate element in place of the
// pair of indices. A change to the form of an instance item has to be made in both methods to keep
// the pattern kinds alike.
VORNResult NUVXmlGeneratorMfg::AddUserDefinedPatternInstances(
    const MOLIDOMElement_var& instancingElement, VORNKvoMfgPatternInstancePositionDataIter& iter,
    const char* listName, int& count) {
  count = 0;
  if (iter.GetCount() < 1) return VORN_SUCCESS;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, instancingElement, listName, S::InstanceCount);
  if (list.IsWritable()) {
    while (iter.Next()) {
      const VORNKvoMfgPatternInstancePositionData& record = iter.Current();
      MOLIDOMElement_var instance;
      VORNResult item = AddNode(list.GetElement(), S::PatternInstance, instance);
      if (item.IsSuccess()) {
        double position[3] = {kUnset, kUnset, kUnset};
        if (record.GetPosition(position)) {
          item &= AddCoord3D(instance, S::InstancePosition, position);
        }
        item &= AddPatternInstanceLinks(instance, record);
      }
      list.Add(item);
    }
  }
  count = list.GetCount();
  return list.Close();
}

// The element name is fixed, and the attribute names say what the two numbers count. Example: 4
// and 3 become S::FirstDirectionCount and S::SecondDirectionCount for a rectangular pattern, and
// S::AxialCount and S::RadialCount for a circular one.
VORNResult NUVXmlGeneratorMfg::AddPatternInstanceArray(const MOLIDOMElement_var& parent,
                                                       const char* firstName,
                                                       const char* secondName, int first,
                                                       int second) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::InstanceArray, element);
  if (result.IsFailure()) return result;
  result &= AddIntAttribute(element, firstName, first);
  result &= AddIntAttribute(element, secondName, second);
  return result;
}

// Returns the new element through spacingElement, because the caller adds the angular unit to it
// for circular patterns. This method writes no unit itself.
VORNResult NUVXmlGeneratorMfg::AddPatternInstanceSpacing(const MOLIDOMElement_var& parent,
                                                         const char* firstName,
                                                         const char* secondName, double first,
                                                         double second,
                                                         MOLIDOMElement_var& spacingElement) {
  VORNResult result = AddNode(parent, S::InstanceSpacing, spacingElement);
  if (result.IsFailure()) return result;
  result &= AddDoubleAttribute(spacingElement, firstName, first);
  result &= AddDoubleAttribute(spacingElement, secondName, second);
  return result;
}

// The indices are written as reported, without a shift to another starting number, so the document
// has the same numbering as the pattern data.
VORNResult NUVXmlGeneratorMfg::AddPatternInstanceIndex(const MOLIDOMElement_var& parent,
                                                       const char* elementName,
                                                       const char* firstName,
                                                       const char* secondName, int first,
                                                       int second) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, elementName, element);
  if (result.IsFailure()) return result;
  result &= AddIntAttribute(element, firstName, first);
  result &= AddIntAttribute(element, secondName, second);
  return result;
}

// Completes base instances and listed instances of all three pattern kinds, which works because it
// takes the type VORNKvoMfgPatternInstanceData. The base flag comes from the record and not from
// the list it stands in. Lists and counts are put directly on the instance, without an
// S::LinkedElements child around them.
VORNResult NUVXmlGeneratorMfg::AddPatternInstanceLinks(
    const MOLIDOMElement_var& instanceElement, const VORNKvoMfgPatternInstanceData& instance) {
  VORNResult result =
      AddBoolAttribute(instanceElement, S::IsBaseInstance, instance.IsOriginalInstance());
  result |= AddCountedLinks(instanceElement, instance.GetTopLimitingLinkedElementPIDIterator(),
                            S::PatternInstanceTopLimitingLinkedElements,
                            S::PatternInstanceTopLimitingLinkedElementsCount);
  result |= AddCountedLinks(instanceElement, instance.GetDefiningLinkedElementPIDIterator(),
                            S::PatternInstanceDefiningLinkedElements,
                            S::PatternInstanceDefiningLinkedElementsCount);
  return result;
}

// ---------------------------------------------------------------------------
// Technological results

VORNResult NUVXmlGeneratorMfg::AddTechnologicalResult(
    const MOLIDOMElement_var& container, const VORNKvoMfgTechnologicalResultData& data) {
  // Writes identification, then at most one shape element chosen by the type, then the links. The
  // hole types reuse the writers of the hole features, so a hole has the same content in a result
  // as in a feature, but lies directly in the result element.
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::TechnologicalResult, element);
  if (result.IsFailure()) return result;
  result &= AddTechnologicalResultData(element, data);

  VORNKvoMfgTechnologicalResultType type = kMfgTechnologicalResultUnknown;
  // A result that reports no type gets no shape element; its identification and links are written
  // all the same.
  if (data.HasTechnologicalResult(type)) {
    // The outcome of the thread and unclassified elements is kept apart from the
    // result's own.
    const auto addThread = [&](const char* name) {
      MOLIDOMElement_var threadElement;
      VORNResult threadResult = AddNode(element, name, threadElement);
      // AddThreadData puts its S::Thread element inside the named one, so it is called only once
      // that element exists.
      if (threadResult.IsSuccess()) {
        threadResult &= AddThreadData(threadElement, data.GetExternalThreadData());
      }
    };
    switch (type) {
      case kMfgTechnologicalResultSimpleHole:
        result &= AddSimpleHoleData(element, data.GetSimpleHoleData());
        break;
      case kMfgTechnologicalResultTaperHole:
        result &= AddTaperHoleData(element, data.GetTaperHoleData());
        break;
      case kMfgTechnologicalResultCounterBoreHole:
        result &= AddCounterBoreHoleData(element, data.GetCounterBoreHoleData());
        break;
      case kMfgTechnologicalResultCounterDrillHole:
        result &= AddCounterDrillHoleData(element, data.GetCounterDrillHoleData());
        break;
      case kMfgTechnologicalResultCounterSinkHole:
        result &= AddCounterSinkHoleData(element, data.GetCounterSinkHoleData());
        break;
      case kMfgTechnologicalResultExternalThread:
        addThread(S::ExternalThread);
        break;
      case kMfgTechnologicalResultInternalThread:
        addThread(S::InternalThread);
        break;
      case kMfgTechnologicalResultUnclassified: {
        // The element is a bare marker: its presence tells the type, and nothing is put inside.
        MOLIDOMElement_var unclassified;
        AddNode(element, S::Unclassified, unclassified);
        break;
      }
      // A type without a case of its own adds no shape element and does not change the result.
      default:
        break;
    }
  }
  // Stands outside the type test, because the links belong to the result itself and not to the
  // shape chosen above.
  result &= AddTechnologicalResultLinks(element, data);
  return result;
}

VORNResult NUVXmlGeneratorMfg::AddTechnologicalResultData(
    const MOLIDOMElement_var& resultElement, const VORNKvoMfgTechnologicalResultData& data) {
  // As the feature identification: VORN_NO_DATA when none of the three is present,
  // and a failed attribute is kept even when a later one succeeds.
  VORNResult result;
  // Any one of the three values is enough. Example: a result that has only the name of its
  // original feature gets S::OriginalFeatureName, and the method returns the outcome of that
  // attribute and not VORN_NO_DATA.
  bool identified = false;
  VORNString text;
  if (data.GetTechnologicalResultName(text)) {
    result &= AddNodeAttribute(resultElement, S::TechnologicalResultName, text);
    identified = true;
  }
  if (data.GetID(text)) {
    result &= AddNodeAttribute(resultElement, S::TechnologicalResultID, text);
    identified = true;
  }
  if (data.GetOriginalFeatureName(text)) {
    result &= AddNodeAttribute(resultElement, S::OriginalFeatureName, text);
    identified = true;
  }
  if (!identified) result = VORN_NO_DATA;
  return result;
}

// The list is added straight to the result element, without the S::LinkedElements child that
// features have, so the path to the links differs between the two. The count is put on the result
// element even when it is 0.
VORNResult NUVXmlGeneratorMfg::AddTechnologicalResultLinks(
    const MOLIDOMElement_var& resultElement, const VORNKvoMfgTechnologicalResultData& data) {
  return AddCountedLinks(resultElement, data.GetLinkedElementPIDIterator(),
                         S::TechnologicalResultLinkedElements, S::TechnoResultLinkedElementsCount);
}
