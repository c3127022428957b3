#pragma once

#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/assembly/VORNKvoPSInstanceMiscDataImpl.h>
#include <kvoxml/platform/assembly/VORNKvoPSReferenceMiscDataImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes "MiscDataAsm", the misc data of an assembly's product structure. Every
// element stands directly under the main element, in depth-first order:
// "RootReferenceData" (the product), then for each root instance its
// "InstanceData" followed, when it places a sub-assembly, by that sub-assembly's
// "ReferenceData" and, in the same way, by the sub-assembly's instances. Parts get
// no "ReferenceData". A sub-assembly placed several times is written once per use;
// the order of the elements is the only trace of the nesting.
//
// Instances carry name, persistent name, colour, visibility, suppression (each
// only when the structure reports it) and the position as children "U", "V", "W"
// (the columns of the rotation) and "T" (the translation). The product,
// sub-assemblies and instances with misc data carry their user and BIM property
// sets, written as in the part misc document.
//
// A failed element stops the writing below it, never that of its siblings; its
// failure reaches the returned result. A sub-assembly placed inside itself
// (directly or through others) is not walked into again: the instance that
// closes the cycle is written, the walk goes on with its siblings and the result
// is VORN_NO_DATA. Misc data of an instance that gives no configuration name
// writes no "ConfigName" and also makes the result VORN_NO_DATA; a
// "UserProperties" or "BimProperties" container that cannot be created makes it
// VORN_INCOMPLETE unless an earlier failure came first.
class KVOXML_EXPORT NUVXmlGeneratorMiscAsm : public NUVXmlGeneratorA {
 public:
  // Keeps its own copy of the structure handle (which shares the structure), so
  // the caller keeps what it passed; productStructure may be null.
  explicit NUVXmlGeneratorMiscAsm(const VORNKvoInputProductStructure* productStructure);
  NUVXmlGeneratorMiscAsm(const NUVXmlGeneratorMiscAsm& other);
  NUVXmlGeneratorMiscAsm& operator=(const NUVXmlGeneratorMiscAsm& other);
  ~NUVXmlGeneratorMiscAsm() override;

  MOLUnicodeString GetMainNodeName() const override;
  // VORN_NO_DATA, writing nothing and leaving the numeric locale alone, without a
  // product structure or with one that has no implementation.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

 private:
  // The walk below reference: nothing for a part; otherwise its "ReferenceData",
  // then each of its instances followed by the walk below the instance's
  // reference. The walk keeps its own stack, so a deep structure cannot exhaust
  // the call stack, and it refuses to enter a sub-assembly already on the path
  // from reference down.
  VORNResult ProcessProductStructure(const MOLIDOMElement_var& mainElement,
                                     const VORNKvoInputPSReference& reference);
  // One "InstanceData" under parent.
  VORNResult AddInstance(const MOLIDOMElement_var& parent, const VORNKvoInputPSInstance& instance);
  // One "ReferenceData" under parent.
  VORNResult AddReference(const MOLIDOMElement_var& parent,
                          const VORNKvoInputPSReference& reference);
  // The property block on owner: "ConfigName" (instances only), then
  // "UserProperties" and "BimProperties", each with one "Properties" per set and
  // "Count". A container that cannot be created adds a result of code 1.
  VORNResult AddInstanceData(const MOLIDOMElement_var& owner,
                             const VORNKvoPSInstanceMiscDataImpl* miscData);
  VORNResult AddReferenceData(const MOLIDOMElement_var& owner,
                              const VORNKvoPSReferenceMiscDataImpl* miscData);
  // "UserProperties" and "BimProperties" with their sets, folded into result.
  template <typename MiscData>
  VORNResult AddPropertySets(const MOLIDOMElement_var& owner, const MiscData& miscData,
                             VORNResult result);
  // "Red", "Green", "Blue".
  VORNResult AddRGBColorAttribute(const MOLIDOMElement_var& element, unsigned short red,
                                  unsigned short green, unsigned short blue);
  // "Alpha".
  VORNResult AddAlphaColorAttribute(const MOLIDOMElement_var& element, unsigned short alpha);
  // "X", "Y", "Z" on element, under a numeric locale override of its own.
  VORNResult AddTransformNode(const MOLIDOMElement_var& element, const double& x, const double& y,
                              const double& z);
  // One "Properties" element under container.
  VORNResult AddUserProperties(const MOLIDOMElement_var& container,
                               const VORNKvoMiscUserPropertiesData& set);
  VORNResult AddBimProperties(const MOLIDOMElement_var& container,
                              const VORNKvoMiscBimPropertiesData& set);

  VORNUseCountedHolder<VORNKvoInputProductStructure> productStructure_;
};
