#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes the manufacturing features of a part as the main element "MfgData" of a
// document that the caller owns: hand the generator to an NUVXmlDocWriter, which
// creates "MfgData" and calls Generate.
//
// "MfgData" holds nine sections in a fixed order (the five hole kinds, internal and
// external threads, unclassified features, technological results); each section's
// count stands on its own container and again on "MfgData". A failed element stops
// the writing below it only: items of a list fold in with |=, attributes and single
// children with &=. The only code produced here is VORN_NO_DATA (a feature or
// technological result without any identification); the others come from the XML
// layer.
class KVOXML_EXPORT NUVXmlGeneratorMfg : public NUVXmlGeneratorA {
 public:
  // Takes a use of mfg (required for any output) and of mapping (may be null; when
  // given, every linked element also carries its original identifier).
  NUVXmlGeneratorMfg(VORNKvoMfgDataImpl* mfg, VORNKvoMappingDataImpl* mapping);
  NUVXmlGeneratorMfg(const NUVXmlGeneratorMfg& other);
  NUVXmlGeneratorMfg& operator=(const NUVXmlGeneratorMfg& other);
  ~NUVXmlGeneratorMfg() override;

  // "MfgData".
  MOLUnicodeString GetMainNodeName() const override;
  // Writes the nine sections under mainElement. Without mfg data it writes nothing
  // and succeeds.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

  // Section writers: create the container under mainElement, write one item per
  // record of the iterator, put the count on the container and hand it back in
  // count (0 when the container could not be created). Every item is counted,
  // whatever its writer returned.
  VORNResult AddSimpleHoleFeatures(const MOLIDOMElement_var& mainElement,
                                   VORNKvoMfgFeatureSimpleHoleDataIter& iter, int& count);
  VORNResult AddTaperHoleFeatures(const MOLIDOMElement_var& mainElement,
                                  VORNKvoMfgFeatureTaperHoleDataIter& iter, int& count);
  VORNResult AddCounterBoreHoleFeatures(const MOLIDOMElement_var& mainElement,
                                        VORNKvoMfgFeatureCounterBoreHoleDataIter& iter, int& count);
  VORNResult AddCounterDrillHoleFeatures(const MOLIDOMElement_var& mainElement,
                                         VORNKvoMfgFeatureCounterDrillHoleDataIter& iter,
                                         int& count);
  VORNResult AddCounterSinkHoleFeatures(const MOLIDOMElement_var& mainElement,
                                        VORNKvoMfgFeatureCounterSinkHoleDataIter& iter, int& count);
  VORNResult AddInternalThreadFeatures(const MOLIDOMElement_var& mainElement,
                                       VORNKvoMfgFeatureThreadDataIter& iter, int& count);
  VORNResult AddExternalThreadFeatures(const MOLIDOMElement_var& mainElement,
                                       VORNKvoMfgFeatureThreadDataIter& iter, int& count);
  VORNResult AddUnclassifiedFeatures(const MOLIDOMElement_var& mainElement,
                                     VORNKvoMfgFeatureUnclassifiedDataIter& iter, int& count);
  VORNResult AddTechnologicalResults(const MOLIDOMElement_var& mainElement,
                                     VORNKvoMfgTechnologicalResultDataIter& iter, int& count);

  // Hole feature writers: one item element under container with the feature's
  // identification, its hole element, its pattern block and "LinkedElements".
  VORNResult AddSimpleHoleFeature(const MOLIDOMElement_var& container,
                                  const VORNKvoMfgFeatureSimpleHoleData& feature);
  VORNResult AddTaperHoleFeature(const MOLIDOMElement_var& container,
                                 const VORNKvoMfgFeatureTaperHoleData& feature);
  VORNResult AddCounterBoreHoleFeature(const MOLIDOMElement_var& container,
                                       const VORNKvoMfgFeatureCounterBoreHoleData& feature);
  VORNResult AddCounterDrillHoleFeature(const MOLIDOMElement_var& container,
                                        const VORNKvoMfgFeatureCounterDrillHoleData& feature);
  VORNResult AddCounterSinkHoleFeature(const MOLIDOMElement_var& container,
                                       const VORNKvoMfgFeatureCounterSinkHoleData& feature);

  // Hole data writers: the hole element ("SimpleHole", ...) under parent (a hole
  // feature or a technological result) with the basic hole data, the kind's own
  // values and the threading.
  VORNResult AddSimpleHoleData(const MOLIDOMElement_var& parent,
                               const VORNKvoMfgSimpleHoleData& hole);
  VORNResult AddTaperHoleData(const MOLIDOMElement_var& parent,
                              const VORNKvoMfgTaperHoleData& hole);
  VORNResult AddCounterBoreHoleData(const MOLIDOMElement_var& parent,
                                    const VORNKvoMfgCounterBoreHoleData& hole);
  VORNResult AddCounterDrillHoleData(const MOLIDOMElement_var& parent,
                                     const VORNKvoMfgCounterDrillHoleData& hole);
  VORNResult AddCounterSinkHoleData(const MOLIDOMElement_var& parent,
                                    const VORNKvoMfgCounterSinkHoleData& hole);
  // What every hole has, on the hole element: "HoleName", then "PrimaryDiameter",
  // "PrimaryDepth", "PrimaryDirection", "HoleCenter", "TipAngle", "BottomExtentType",
  // each only when reported.
  VORNResult AddBasicHoleData(const MOLIDOMElement_var& holeElement,
                              const VORNKvoMfgHoleData& hole);
  // "HoleThread" for a threaded hole, then "IsThreaded" on the hole element.
  VORNResult AddHoleThreading(const MOLIDOMElement_var& holeElement,
                              const VORNKvoMfgHoleData& hole);
  // The values of a hole's thread, under "HoleThread".
  VORNResult AddHoleThreadData(const MOLIDOMElement_var& threadElement,
                               const VORNKvoMfgHoleThreadData& thread);

  // Value writers: each creates one element under parent (named by name unless
  // stated) and adds its attributes; nothing more when the creation fails.
  VORNResult AddDiameter(const MOLIDOMElement_var& parent, const char* name, double diameter);
  VORNResult AddDiameterWithTolerance(const MOLIDOMElement_var& parent, const char* name,
                                      double diameter, double maxTolerance, bool hasMax,
                                      double minTolerance, bool hasMin);
  VORNResult AddDepth(const MOLIDOMElement_var& parent, const char* name, double depth);
  VORNResult AddAngle(const MOLIDOMElement_var& parent, const char* name, double angle,
                      bool degrees);
  VORNResult AddAngleWithTolerance(const MOLIDOMElement_var& parent, const char* name, double angle,
                                   bool degrees, double maxTolerance, bool hasMax,
                                   double minTolerance, bool hasMin);
  // "ThreadPitch" with "Pitch".
  VORNResult AddPitch(const MOLIDOMElement_var& parent, double pitch);
  // "BottomExtentType" with "Type".
  VORNResult AddHoleBottomExtentType(const MOLIDOMElement_var& parent,
                                     VORNKvoMfgHoleBottomExtentType type);
  // "ThreadOrientation" with "Orientation".
  VORNResult AddThreadOrientation(const MOLIDOMElement_var& parent,
                                  VORNKvoMfgThreadOrientationType orientation);
  // "ThreadDesignation" with "Designation" and "System".
  VORNResult AddThreadDesignation(const MOLIDOMElement_var& parent, const VORNString& designation,
                                  VORNKvoMfgThreadDesignationSystem system);
  // Coordinate elements ("X", "Y", "Z" or "U", "V") and the plane element
  // ("Origin", "UVector", "VVector"); a null pointer gives VORN_NULL_ARGUMENT.
  VORNResult AddCoord3D(const MOLIDOMElement_var& parent, const char* name, const double* xyz);
  VORNResult AddCoord3D(const MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                        const double* xyz) {
    return AddCoord3D(parent, name.c_str(), xyz);
  }
  VORNResult AddCoord2D(const MOLIDOMElement_var& parent, const char* name, const double* uv);
  VORNResult AddPlane(const MOLIDOMElement_var& parent, const char* name, const double* origin,
                      const double* u, const double* v);

  // Names of the enumeration values as written; "Unknown" for values not listed.
  static const char* HoleBottomExtentTypeName(VORNKvoMfgHoleBottomExtentType type);
  static const char* ThreadOrientationName(VORNKvoMfgThreadOrientationType orientation);
  static const char* ThreadDesignationSystemName(VORNKvoMfgThreadDesignationSystem system);
  static const char* ThreadBottomTypeName(VORNKvoMfgThreadBottomType type);
  // "Rectangular", "Circular", "UserDefined", "None" or "Unknown".
  static const char* PatternTypeName(VORNKvoMfgPatternType type);

 private:
  VORNResult AddFeatureIdentification(const MOLIDOMElement_var& featureElement,
                                      const VORNKvoMfgFeatureData& feature);
  VORNResult AddHoleExitCounterSink(const MOLIDOMElement_var& holeElement,
                                    const VORNKvoMfgHoleExitCounterSinkInfo& info);
  VORNResult AddThreadDesignationIfReported(const MOLIDOMElement_var& parent,
                                            const VORNKvoMfgThreadingData& thread);

  // Threads and unclassified features.
  VORNResult AddThreadFeature(const MOLIDOMElement_var& container,
                              const VORNKvoMfgFeatureThreadData& feature, const char* itemName);
  VORNResult AddThreadData(const MOLIDOMElement_var& featureElement,
                           const VORNKvoMfgThreadData& thread);
  VORNResult AddThreadBottomType(const MOLIDOMElement_var& parent, VORNKvoMfgThreadBottomType type);
  VORNResult AddUnclassifiedFeature(const MOLIDOMElement_var& container,
                                    const VORNKvoMfgFeatureUnclassifiedData& feature);

  // Linked elements. The groups write into "LinkedElements" one list per kind of
  // link and, for each, its count on "LinkedElements"; the *Links writers create
  // "LinkedElements" under the feature element and fill it with the kind's groups.
  VORNResult AddHoleFeatureLinks(const MOLIDOMElement_var& linksElement,
                                 const VORNKvoMfgFeatureHoleData& feature);
  VORNResult AddThreadFeatureLinks(const MOLIDOMElement_var& linksElement,
                                   const VORNKvoMfgFeatureThreadData& feature);
  VORNResult AddFeatureLinks(const MOLIDOMElement_var& linksElement,
                             const VORNKvoMfgObjectData& feature);
  VORNResult AddHoleLinks(const MOLIDOMElement_var& featureElement,
                          const VORNKvoMfgFeatureHoleData& feature);
  VORNResult AddThreadLinks(const MOLIDOMElement_var& featureElement,
                            const VORNKvoMfgFeatureThreadData& feature);
  VORNResult AddUnclassifiedLinks(const MOLIDOMElement_var& featureElement,
                                  const VORNKvoMfgFeatureUnclassifiedData& feature);
  // One list: written only when the iterator holds identifiers; the number written
  // is handed back in count.
  VORNResult AddLinks(const MOLIDOMElement_var& parent, VORNKvoEntityPIDIter& iter,
                      const char* listName, const char* countName, int& count);
  VORNResult AddLinksData(const MOLIDOMElement_var& listElement, VORNKvoEntityPIDIter& iter,
                          int& count);
  // AddLinks followed by the count attribute on parent, folded with |=.
  VORNResult AddCountedLinks(const MOLIDOMElement_var& parent, VORNKvoEntityPIDIter iter,
                             const char* listName, const char* countName);

  // Patterns.
  VORNResult AddFeaturePattern(const MOLIDOMElement_var& featureElement,
                               const VORNKvoMfgFeatureData& feature);
  VORNResult AddRectangularPattern(const MOLIDOMElement_var& featureElement,
                                   const VORNKvoMfgPatternRectangularData& pattern);
  VORNResult AddCircularPattern(const MOLIDOMElement_var& featureElement,
                                const VORNKvoMfgPatternCircularData& pattern);
  VORNResult AddUserDefinedPattern(const MOLIDOMElement_var& featureElement,
                                   const VORNKvoMfgPatternUserDefinedData& pattern);
  VORNResult AddRectangularPatternLayout(const MOLIDOMElement_var& patternElement,
                                         const VORNKvoMfgPatternRectangularData& pattern);
  VORNResult AddCircularPatternLayout(const MOLIDOMElement_var& patternElement,
                                      const VORNKvoMfgPatternCircularData& pattern);
  VORNResult AddUserDefinedPatternLayout(const MOLIDOMElement_var& patternElement,
                                         const VORNKvoMfgPatternUserDefinedData& pattern);
  VORNResult AddRectangularPatternInstancing(const MOLIDOMElement_var& patternElement,
                                             const VORNKvoMfgPatternRectangularData& pattern);
  VORNResult AddCircularPatternInstancing(const MOLIDOMElement_var& patternElement,
                                          const VORNKvoMfgPatternCircularData& pattern);
  VORNResult AddUserDefinedPatternInstancing(const MOLIDOMElement_var& patternElement,
                                             const VORNKvoMfgPatternUserDefinedData& pattern);
  VORNResult AddRectangularPatternInstances(const MOLIDOMElement_var& instancingElement,
                                            VORNKvoMfgPatternRectangularInstanceIndexDataIter& iter,
                                            const char* listName, int& count);
  VORNResult AddCircularPatternInstances(const MOLIDOMElement_var& instancingElement,
                                         VORNKvoMfgPatternCircularInstanceIndexDataIter& iter,
                                         const char* listName, int& count);
  VORNResult AddUserDefinedPatternInstances(const MOLIDOMElement_var& instancingElement,
                                            VORNKvoMfgPatternInstancePositionDataIter& iter,
                                            const char* listName, int& count);
  VORNResult AddPatternInstanceArray(const MOLIDOMElement_var& parent, const char* firstName,
                                     const char* secondName, int first, int second);
  VORNResult AddPatternInstanceSpacing(const MOLIDOMElement_var& parent, const char* firstName,
                                       const char* secondName, double first, double second,
                                       MOLIDOMElement_var& spacingElement);
  VORNResult AddPatternInstanceIndex(const MOLIDOMElement_var& parent, const char* elementName,
                                     const char* firstName, const char* secondName, int first,
                                     int second);
  VORNResult AddPatternInstanceLinks(const MOLIDOMElement_var& instanceElement,
                                     const VORNKvoMfgPatternInstanceData& instance);

  // Shared by the rectangular and circular kinds, which differ only in names.
  struct IndexedPatternNames;
  static const IndexedPatternNames& RectangularNames();
  static const IndexedPatternNames& CircularNames();
  template <typename Pattern>
  VORNResult AddIndexedPatternInstancing(const MOLIDOMElement_var& patternElement,
                                         const Pattern& pattern, const IndexedPatternNames& names);
  template <typename Iter>
  VORNResult AddIndexedPatternInstances(const MOLIDOMElement_var& instancingElement, Iter& iter,
                                        const char* listName, const IndexedPatternNames& names,
                                        int& count);
  template <typename Iter, typename Writer>
  VORNResult AddSection(const MOLIDOMElement_var& mainElement, const char* containerName,
                        const char* countName, Iter& iter, int& count, Writer writeItem);
  template <typename Feature, typename HoleWriter>
  VORNResult AddHoleFeatureItem(const MOLIDOMElement_var& container, const char* itemName,
                                const Feature& feature, HoleWriter writeHole);

  // Technological results.
  VORNResult AddTechnologicalResult(const MOLIDOMElement_var& container,
                                    const VORNKvoMfgTechnologicalResultData& result);
  VORNResult AddTechnologicalResultData(const MOLIDOMElement_var& resultElement,
                                        const VORNKvoMfgTechnologicalResultData& result);
  VORNResult AddTechnologicalResultLinks(const MOLIDOMElement_var& resultElement,
                                         const VORNKvoMfgTechnologicalResultData& result);

  VORNUseCountedHolder<VORNKvoMfgDataImpl> mfg_;
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping_;
};
