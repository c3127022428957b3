#pragma once

#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes "MappingData": one "Mapping" pair per target identifier that has an
// original. Also offers the identifier element (NUVXmlIdentifierElement) to every
// other generator.
class KVOXML_EXPORT NUVXmlGeneratorMapping : public NUVXmlGeneratorA {
 public:
  explicit NUVXmlGeneratorMapping(VORNKvoMappingDataImpl* mapping);
  NUVXmlGeneratorMapping(const NUVXmlGeneratorMapping& other);
  ~NUVXmlGeneratorMapping() override;

  MOLUnicodeString GetMainNodeName() const override;
  // VORN_NO_DATA, writing nothing, when there is no mapping container.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

  // Writes id as a child "PersistentID" (resp. "OriginalID") of parent: the part
  // form ("Description" and one value attribute) or, for instance identifiers, the
  // instance form. An identifier of kind 0 writes nothing and succeeds.
  // Inline, so that the writers of every document reach the element directly.
  static VORNResult AddModelerPersistentIDNode(const NUVXmlGeneratorA& generator,
                                               const MOLIDOMElement_var& parent,
                                               const VORNPersistentID& id) {
    return NUVXmlIdentifierElement::Add(generator, parent, NUVXmlIdentifierElement::kModeler, id);
  }
  static VORNResult AddOriginalPersistentIDNode(const NUVXmlGeneratorA& generator,
                                                const MOLIDOMElement_var& parent,
                                                const VORNPersistentID& id) {
    return NUVXmlIdentifierElement::Add(generator, parent, NUVXmlIdentifierElement::kOriginal, id);
  }

 private:
  static VORNResult AddPersistentIDNode(const NUVXmlGeneratorA& generator,
                                        const MOLIDOMElement_var& parent, const char* name,
                                        const VORNPersistentID& id);
  static VORNResult AddPartPersistentID(const NUVXmlGeneratorA& generator,
                                        const MOLIDOMElement_var& parent, const char* name,
                                        const VORNPersistentID& id);
  static VORNResult AddInstancePersistentID(const NUVXmlGeneratorA& generator,
                                            const MOLIDOMElement_var& parent, const char* name,
                                            const VORNPersistentID& id);
  VORNResult AddMappingNode(const MOLIDOMElement_var& parent, const VORNPersistentID& id,
                            const VORNPersistentID& original) const;

  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping_;
};
