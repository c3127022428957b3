#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads "MappingData" back into a mapping container. Also offers the identifier
// element reader (NUVXmlIdentifierElement) to every other restorator.
class KVOXML_EXPORT NUVXmlRestoratorMapping : public NUVXmlRestoratorA {
 public:
  explicit NUVXmlRestoratorMapping(VORNKvoMappingDataImpl& mapping);
  NUVXmlRestoratorMapping(const NUVXmlRestoratorMapping& other);
  ~NUVXmlRestoratorMapping() override;

  MOLUnicodeString GetMainNodeName() const override;
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

  // Reads the child "PersistentID" of parent, in the part or the instance form.
  // False when the child is missing or unreadable; an instance identifier whose
  // nested part is unreadable is still stored, and false returned.
  static bool GetModelerPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                         const MOLIDOMElement_var& parent, VORNPersistentID& id);
  // Reads element itself as a modeler identifier element ("PersistentID"), in the
  // part or the instance form; the same outcome as GetModelerPersistentIDNode on its
  // parent. For lists of identifier elements under one parent.
  static bool GetModelerPersistentIDElement(const NUVXmlRestoratorA& restorator,
                                            const MOLIDOMElement_var& element,
                                            VORNPersistentID& id);
  // Reads the child "OriginalID" of parent, in the part form only.
  static bool GetOriginalPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                          const MOLIDOMElement_var& parent, VORNPersistentID& id);

 private:
  static bool GetPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                  const MOLIDOMElement_var& element, const char* name,
                                  VORNPersistentID& id);
  static bool GetPartPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                      const MOLIDOMElement_var& element, VORNPersistentID& id);
  VORNResult RestoreMappingToOriginal(const MOLIDOMElement_var& element);
  VORNResult RestoreMapping(const MOLIDOMElement_var& element);

  VORNKvoMappingDataImpl* mapping_;
};
