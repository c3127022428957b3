#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/assembly/VORNKvoVizPSDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>

// Writes "VisuPSData", the main element of an assembly visualization document:
// the placements of the product structure's sub-assembly instances ("PSInstances")
// and one "PSReference" per reference of the data, into which the part
// visualization writer writes that reference's visualization.
class KVOXML_EXPORT NUVXmlGeneratorVizAsm : public NUVXmlGeneratorA {
 public:
  // Shares data; keeps productStructure without owning it (it must outlive the
  // generator). Either may be null. Generation mode 0.
  NUVXmlGeneratorVizAsm(VORNKvoVizPSDataImpl* data,
                        const VORNKvoInputProductStructure* productStructure);
  NUVXmlGeneratorVizAsm(const NUVXmlGeneratorVizAsm& other);
  NUVXmlGeneratorVizAsm& operator=(const NUVXmlGeneratorVizAsm& other);
  ~NUVXmlGeneratorVizAsm() override;

  MOLUnicodeString GetMainNodeName() const override;
  // Without a product structure no "PSInstances" is written and every
  // "PSReference" stays empty. A product structure whose sub-assemblies contain
  // themselves (a damaged model) is written up to the repeated sub-assembly and
  // gives VORN_NO_DATA. A reference whose name cannot be looked up because the
  // modeler's error frame cannot be entered is written with an empty name and
  // gives VORN_NO_DATA; no exception leaves the writer.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

  // Returns the mode it replaces.
  XMLGenerationMode SetGenerationMode(XMLGenerationMode mode);

 protected:
  // Replaces the data (null removes it).
  void SetData(VORNKvoVizPSDataImpl* data) { data_.Reset(data); }

 private:
  // Writes one "PSInstance" under list for instance and for each sub-assembly
  // instance below it, in depth-first pre-order; nothing for instances of parts.
  VORNResult AddPSInstances(const VORNKvoInputPSReference& reference,
                            const VORNKvoInputPSInstance& instance, MOLIDOMElement_var& list);
  VORNResult AddPSInstance(const VORNKvoInputPSReference& reference,
                           const VORNKvoInputPSInstance& instance, MOLIDOMElement_var& list);
  VORNResult AddPSReference(MOLIDOMElement_var& list, VORNKvoVizPSReferenceImpl* reference,
                            int index);
  // The name written for a reference, looked up in the product structure; a
  // failure when the modeler's error frame cannot be entered (name then empty).
  VORNResult GetReferenceName(const VORNKvoVizPSReferenceImpl& reference, VORNString& name) const;
  VORNResult AddTransformNode(MOLIDOMElement_var& element, const double& x, const double& y,
                              const double& z);

  VORNResult AddGatedInt(const MOLIDOMElement_var& element, const char* name, int value,
                         XMLGenerationMode level) const;
  VORNResult AddGatedText(const MOLIDOMElement_var& element, const char* name,
                          const VORNString& value, XMLGenerationMode level) const;

  VORNUseCountedHolder<VORNKvoVizPSDataImpl> data_;
  const VORNKvoInputProductStructure* productStructure_ = nullptr;
  XMLGenerationMode generationMode_ = 0;
};
