#pragma once

#include <unordered_map>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMIAnnotationDisplay.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads "PMIData" back into a PMI container: annotation sets, views, captures and
// every annotation kind, in both the current and the earlier document form.
//
// Captures and datum references name annotations by their "ID". The restorator
// keeps a map from each annotation's "ID" to the annotation, filled in document
// order (the first annotation with an identifier keeps it) and kept for the whole
// document, so a link resolves to an annotation read before it; a link to a later
// or unknown annotation, or an empty "ID", resolves to null with VORN_NO_DATA.
// Likewise an earlier-form linked element whose tag or source text is missing or
// empty gives no such identifier and reports VORN_NO_DATA.
//
// Counts read from the document only reserve room: every list is filled from the
// children actually present.
class KVOXML_EXPORT NUVXmlRestoratorPMI : public NUVXmlRestoratorA {
 public:
  NUVXmlRestoratorPMI(VORNKvoPMIDataImpl& pmi, VORNKvoMappingDataImpl& mapping);
  // mapping may be null: identifier pairs of the earlier linked-element form are
  // then not registered anywhere.
  NUVXmlRestoratorPMI(VORNKvoPMIDataImpl& pmi, VORNKvoMappingDataImpl* mapping);
  NUVXmlRestoratorPMI(const NUVXmlRestoratorPMI& other);
  ~NUVXmlRestoratorPMI() override;

  MOLUnicodeString GetMainNodeName() const override;
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

  // The threads, the calling one among them, that may read a view's notes,
  // roughnesses, datums and datum targets, which name no other annotation: 1, the
  // default, reads everything on the calling thread. They are read in runs, each
  // by a reader of its own, and what the runs registered is taken in the
  // document's order, so the containers, the identifiers registered and the
  // result are those of a read on one thread. With diagnostics attached every
  // annotation is read on the calling thread, so that reports keep their order.
  void SetReadThreads(int threads) { threads_ = threads < 1 ? 1 : threads; }

 private:
  // An annotation of a view to read: its element, its kind (the order of the
  // kinds a view reads) and what it is read into.
  struct Pending {
    MOLIDOMElement_var element;
    int kind;
    VORNKvoPMIAnnotationData* annotation;
    VORNResult result;
  };
  // Reads each of annotations into its own, on the read's threads when there are
  // enough of them, and returns their results folded in their order.
  VORNResult RestoreIndependent(std::vector<Pending>& annotations);
  VORNResult RestorePending(Pending& annotation);

  VORNResult RestoreAnnotationSet(const MOLIDOMElement_var& element,
                                  VORNKvoPMIAnnotationSetData& set);
  VORNResult RestoreAnnotationView(const MOLIDOMElement_var& element,
                                   VORNKvoPMIAnnotationViewData& view);
  VORNResult RestoreCapture(const MOLIDOMElement_var& element, VORNKvoPMICaptureData& capture);
  VORNResult RestoreAnnotationData(const MOLIDOMElement_var& element,
                                   VORNKvoPMIAnnotationData& annotation);
  VORNResult RestoreAnnotationPosition(const MOLIDOMElement_var& element,
                                       VORNKvoPMIAnnotationDisplay& display);
  VORNResult RestoreAnnotationLeader(const MOLIDOMElement_var& element,
                                     VORNKvoPMILeaderData& leader);
  VORNResult RestoreAnnotationLinks(const MOLIDOMElement_var& element,
                                    VORNKvoPMIAnnotationData& annotation);

  VORNResult RestoreNote(const MOLIDOMElement_var& element, VORNKvoPMINoteData& note);
  VORNResult RestoreRoughness(const MOLIDOMElement_var& element,
                              VORNKvoPMIRoughnessData& roughness);
  VORNResult RestoreDatum(const MOLIDOMElement_var& element, VORNKvoPMIDatumData& datum);
  VORNResult RestoreDatumTarget(const MOLIDOMElement_var& element,
                                VORNKvoPMIDatumTargetData& target);
  VORNResult RestoreDimension(const MOLIDOMElement_var& element,
                              VORNKvoPMIDimensionData& dimension);
  // The sub-elements of a dimension, as the writer writes them. The value reader
  // returns false when a value attribute is missing; the others report nothing.
  bool RestoreDimensionValue(const MOLIDOMElement_var& value, VORNKvoPMIDimensionData& dimension);
  void RestoreDimensionTolerance(const MOLIDOMElement_var& value,
                                 VORNKvoPMIDimensionData& dimension);
  void RestoreDimensionFakeValue(const MOLIDOMElement_var& value,
                                 VORNKvoPMIDimensionData& dimension);
  void RestoreDimensionTexts(const MOLIDOMElement_var& element, VORNKvoPMIDimensionData& dimension);
  void RestoreDimensionLine(const MOLIDOMElement_var& element, VORNKvoPMIDimensionData& dimension);
  VORNResult RestoreGDT(const MOLIDOMElement_var& element, VORNKvoPMIGDTData& gdt);
  VORNResult RestoreGDTRefFrame(const MOLIDOMElement_var& element,
                                VORNKvoPMIGDTRefFrameData& frame);
  VORNResult RestoreDatumRef(const MOLIDOMElement_var& element, VORNKvoPMIDatumRefData& reference);

  // Tolerance rows of the current form; complete is cleared for a missing value.
  VORNResult RestoreGDTRows(const MOLIDOMElement_var& element, VORNKvoPMIGDTData& gdt,
                            bool& complete);
  // The single-row tolerance of the earlier form.
  VORNResult RestoreEarlierGDT(const MOLIDOMElement_var& element, VORNKvoPMIGDTData& gdt,
                               NUVPMIToleranceType type, bool allAround, const VORNString& note,
                               bool& complete);

  VORNResult GetCoord2D(const MOLIDOMElement_var& parent, const char* name,
                        float* components) const;
  VORNResult GetCoord3D(const MOLIDOMElement_var& parent, const char* name,
                        float* components) const;
  VORNResult GetPlane(const MOLIDOMElement_var& parent, float* origin, float* u, float* v) const;

  // Registers annotation under id unless id is empty or already taken.
  void Register(const VORNString& id, VORNKvoPMIAnnotationData& annotation);
  // The annotation registered under id; null for an empty or unknown id.
  VORNKvoPMIAnnotationData* Find(const VORNString& id) const;

  VORNKvoPMIDataImpl* pmi_;
  VORNKvoMappingDataImpl* mapping_;
  std::unordered_map<VORNString, VORNKvoPMIAnnotationData*> annotationsById_;
  int threads_ = 1;
};
