#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/entity/VORNKvoEntityDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes the entity inspector document's main element "EntityData": one
// "EntityInspector" per topological entity and per untranslated entity, into a
// document the caller owns:
//   NUVXmlGeneratorEntity generator(entities);
//   writer.Generate(generator);
class KVOXML_EXPORT NUVXmlGeneratorEntity : public NUVXmlGeneratorA {
 public:
  // Shares entities (which may be null: Generate then writes nothing).
  explicit NUVXmlGeneratorEntity(VORNKvoEntityDataImpl* entities);
  NUVXmlGeneratorEntity(const NUVXmlGeneratorEntity& other);
  NUVXmlGeneratorEntity& operator=(const NUVXmlGeneratorEntity& other);
  ~NUVXmlGeneratorEntity() override;

  MOLUnicodeString GetMainNodeName() const override;
  // VORN_NO_DATA, writing nothing, when there is no entity data. A failed element
  // stops its own branch; the other entities and lists are still written.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

 private:
  VORNResult AddTopologicalEntityInspectors(const MOLIDOMElement_var& parent,
                                            VORNKvoTopologicalEntityInspectorDataIter& entities,
                                            int& count);
  VORNResult AddUntranslatedEntityInspectors(const MOLIDOMElement_var& parent,
                                             VORNKvoTopologicalEntityInspectorDataIter& entities,
                                             int& count);
  VORNResult AddInspectorList(const MOLIDOMElement_var& parent, const char* listName,
                              const char* countName,
                              VORNKvoTopologicalEntityInspectorDataIter& entities, int& count);
  VORNResult AddInspector(const MOLIDOMElement_var& parent,
                          const VORNKvoTopologicalEntityInspectorData& entity);
  VORNResult AddPersistentNames(const MOLIDOMElement_var& parent, VORNKvoPersistentNameIter& names,
                                int& count);
  VORNResult AddDoubleValueNode(const MOLIDOMElement_var& parent, const char* name,
                                double value) const;
  // The colour-inheritance text of mode, from the one table of these texts; null for
  // mode 0, which is not written. A static text, so no string is built per entity.
  static const char* ColorInheritanceModeAsString(
      VORNKvoTopologicalEntityColorInheritanceModeType mode);

  VORNUseCountedHolder<VORNKvoEntityDataImpl> entities_;
};
