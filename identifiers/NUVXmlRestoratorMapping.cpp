#include <utility>

#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>

using S = VORNKvoMappingStrings;

NUVXmlRestoratorMapping::NUVXmlRestoratorMapping(VORNKvoMappingDataImpl& mapping)
    : mapping_(&mapping) {}
NUVXmlRestoratorMapping::NUVXmlRestoratorMapping(const NUVXmlRestoratorMapping& other) = default;
NUVXmlRestoratorMapping::~NUVXmlRestoratorMapping() = default;

MOLUnicodeString NUVXmlRestoratorMapping::GetMainNodeName() const { return "MappingData"; }

VORNResult NUVXmlRestoratorMapping::Restore(const MOLIDOMElement_var& mainElement) {
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  MOLIDOMElement_var list;
  if (GetNode(mainElement, S::MappingToOriginal, list)) result &= RestoreMappingToOriginal(list);
  return result;
}

VORNResult NUVXmlRestoratorMapping::RestoreMappingToOriginal(const MOLIDOMElement_var& element) {
  NUVXmlCountedListReader pairs(*this, element, S::Count, S::Mapping);
  mapping_->InitializeMappingData(pairs.GetPresize());
  VORNResult result;
  while (pairs.Next()) result |= RestoreMapping(pairs.Current());
  return result;
}

VORNResult NUVXmlRestoratorMapping::RestoreMapping(const MOLIDOMElement_var& element) {
  VORNPersistentID id;
  VORNPersistentID original;
  const bool hasId = GetModelerPersistentIDNode(*this, element, id);
  const bool hasOriginal = GetOriginalPersistentIDNode(*this, element, original);
  if (!hasId) id = VORNPersistentID();
  if (!hasOriginal) original = VORNPersistentID();
  mapping_->AddIdMapping(std::move(original), std::move(id));
  if (hasId && hasOriginal) return VORN_SUCCESS;
  return Report(element, VORN_NO_DATA,
                !hasId ? (hasOriginal ? "Mapping has no readable PersistentID"
                                      : "Mapping has no readable PersistentID nor OriginalID")
                       : "Mapping has no readable OriginalID");
}

bool NUVXmlRestoratorMapping::GetModelerPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                         const MOLIDOMElement_var& parent,
                                                         VORNPersistentID& id) {
  MOLIDOMElement_var element;
  if (!restorator.GetNode(parent, S::PersistentID, element)) return false;
  return NUVXmlIdentifierElement::Get(restorator, element, S::PersistentID, id);
}

bool NUVXmlRestoratorMapping::GetModelerPersistentIDElement(const NUVXmlRestoratorA& restorator,
                                                            const MOLIDOMElement_var& element,
                                                            VORNPersistentID& id) {
  return NUVXmlIdentifierElement::Get(restorator, element, S::PersistentID, id);
}

bool NUVXmlRestoratorMapping::GetOriginalPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                          const MOLIDOMElement_var& parent,
                                                          VORNPersistentID& id) {
  MOLIDOMElement_var element;
  if (!restorator.GetNode(parent, S::OriginalID, element)) return false;
  return NUVXmlIdentifierElement::GetPart(restorator, element, id);
}

bool NUVXmlRestoratorMapping::GetPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                  const MOLIDOMElement_var& element,
                                                  const char* name, VORNPersistentID& id) {
  return NUVXmlIdentifierElement::Get(restorator, element, name, id);
}

bool NUVXmlRestoratorMapping::GetPartPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                      const MOLIDOMElement_var& element,
                                                      VORNPersistentID& id) {
  return NUVXmlIdentifierElement::GetPart(restorator, element, id);
}
