#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes "PMIData": the annotation sets of a PMI container with their views,
// captures and every annotation kind.
//
// A failed element stops the writing below it, never that of its siblings. The
// positions, leaders and linked elements of an annotation are written on a best
// effort: their failures do not reach the annotation's result.
class KVOXML_EXPORT NUVXmlGeneratorPMI : public NUVXmlGeneratorA {
 public:
  explicit NUVXmlGeneratorPMI(VORNKvoPMIDataImpl* pmi);
  NUVXmlGeneratorPMI(const NUVXmlGeneratorPMI& other);
  NUVXmlGeneratorPMI& operator=(const NUVXmlGeneratorPMI& other);
  ~NUVXmlGeneratorPMI() override;

  MOLUnicodeString GetMainNodeName() const override;
  // Success, writing nothing, when there is no PMI container.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

 private:
  VORNResult AddAnnotationSet(const MOLIDOMElement_var& parent,
                              const VORNKvoPMIAnnotationSetData& set);
  VORNResult AddAnnotationView(const MOLIDOMElement_var& parent,
                               const VORNKvoPMIAnnotationViewData& view);
  VORNResult AddCapture(const MOLIDOMElement_var& parent, const VORNKvoPMICaptureData& capture);
  VORNResult AddAnnotationData(const MOLIDOMElement_var& parent,
                               const VORNKvoPMIAnnotationData& annotation);
  VORNResult AddAnnotationPosition(const MOLIDOMElement_var& element,
                                   const VORNKvoPMIAnnotationData& annotation);
  VORNResult AddAnnotationLeader(const MOLIDOMElement_var& parent,
                                 const VORNKvoPMILeaderData& leader);
  VORNResult AddAnnotationLinks(const MOLIDOMElement_var& parent,
                                const VORNKvoPMIAnnotationData& annotation);

  VORNResult AddDimension(const MOLIDOMElement_var& parent,
                          const VORNKvoPMIDimensionData& dimension, bool viewHasPlane);
  // The sub-elements of a dimension: "Value" with its "Tolerance" and "FakeValue",
  // "Texts" and "DimensionLine".
  VORNResult AddDimensionValue(const MOLIDOMElement_var& element,
                               const VORNKvoPMIDimensionData& dimension,
                               NUVPMIDimensionMainType mainType);
  VORNResult AddDimensionTolerance(const MOLIDOMElement_var& value,
                                   const VORNKvoPMIDimensionData& dimension);
  VORNResult AddDimensionFakeValue(const MOLIDOMElement_var& value,
                                   const VORNKvoPMIDimensionData& dimension);
  VORNResult AddDimensionTexts(const MOLIDOMElement_var& element,
                               const VORNKvoPMIDimensionData& dimension);
  VORNResult AddDimensionLine(const MOLIDOMElement_var& element,
                              const VORNKvoPMIDimensionData& dimension);
  VORNResult AddGDT(const MOLIDOMElement_var& parent, const VORNKvoPMIGDTData& gdt);
  VORNResult AddDatumReference(const MOLIDOMElement_var& parent,
                               const VORNKvoPMIDatumRefData& reference);
  VORNResult AddDatum(const MOLIDOMElement_var& parent, const VORNKvoPMIDatumData& datum);
  VORNResult AddDatumTarget(const MOLIDOMElement_var& parent,
                            const VORNKvoPMIDatumTargetData& target);
  VORNResult AddRoughness(const MOLIDOMElement_var& parent,
                          const VORNKvoPMIRoughnessData& roughness);
  VORNResult AddNote(const MOLIDOMElement_var& parent, const VORNKvoPMINoteData& note);

  // One attribute of a note's "Text", by the type of its field.
  VORNResult AddTextField(const MOLIDOMElement_var& text, const char* name,
                          const VORNString& value) const;
  VORNResult AddTextField(const MOLIDOMElement_var& text, const char* name, NUVPMIFont value) const;
  VORNResult AddTextField(const MOLIDOMElement_var& text, const char* name, bool value) const;
  VORNResult AddTextField(const MOLIDOMElement_var& text, const char* name, double value) const;

  VORNResult AddCoord2D(const MOLIDOMElement_var& parent, const char* name,
                        const float* components) const;
  VORNResult AddCoord3D(const MOLIDOMElement_var& parent, const char* name,
                        const float* components) const;
  VORNResult AddPlane(const MOLIDOMElement_var& parent, const char* name, const float* origin,
                      const float* u, const float* v) const;

  VORNUseCountedHolder<VORNKvoPMIDataImpl> pmi_;
};
