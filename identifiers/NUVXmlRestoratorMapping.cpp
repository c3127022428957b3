#include <string>
#include <string_view>

#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDParasolid.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>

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
  NUVXmlChildIterator pairs(element, S::Mapping);
  mapping_->InitializeMappingData(
      NUVXmlEncodings::PresizeCount(*this, element, S::Count, S::Mapping));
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
  mapping_->AddIdMapping(original, id);
  return hasId && hasOriginal ? VORN_SUCCESS : VORN_NO_DATA;
}

bool NUVXmlRestoratorMapping::GetModelerPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                         const MOLIDOMElement_var& parent,
                                                         VORNPersistentID& id) {
  MOLIDOMElement_var element;
  if (!restorator.GetNode(parent, S::PersistentID, element)) return false;
  return GetPersistentIDNode(restorator, element, S::PersistentID, id);
}

bool NUVXmlRestoratorMapping::GetModelerPersistentIDElement(const NUVXmlRestoratorA& restorator,
                                                            const MOLIDOMElement_var& element,
                                                            VORNPersistentID& id) {
  return GetPersistentIDNode(restorator, element, S::PersistentID, id);
}

bool NUVXmlRestoratorMapping::GetOriginalPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                          const MOLIDOMElement_var& parent,
                                                          VORNPersistentID& id) {
  MOLIDOMElement_var element;
  if (!restorator.GetNode(parent, S::OriginalID, element)) return false;
  return GetPartPersistentIDNode(restorator, element, id);
}

bool NUVXmlRestoratorMapping::GetPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                  const MOLIDOMElement_var& element,
                                                  const char* name, VORNPersistentID& id,
                                                  int depth) {
  // A hostile document may nest instance elements without end; stop well before the
  // stack would.
  if (depth >= NUVXmlLimits::kMaxNestingDepth) return false;
  VORNString instanceName;
  if (!restorator.GetNodeAttribute(element, S::Instance, instanceName)) {
    return GetPartPersistentIDNode(restorator, element, id);
  }
  VORNPersistentID nested;
  bool complete = false;
  MOLIDOMElement_var child;
  if (restorator.GetNode(element, name, child)) {
    complete = GetPersistentIDNode(restorator, child, name, nested, depth + 1);
  }
  id = VORNPersistentID(new VORNKvoPersistentIDInstanceName(instanceName, nested));
  return complete;
}

bool NUVXmlRestoratorMapping::GetPartPersistentIDNode(const NUVXmlRestoratorA& restorator,
                                                      const MOLIDOMElement_var& element,
                                                      VORNPersistentID& id) {
  // The description is only compared, or copied by the identifier made from it:
  // reading it as a view spares a string per identifier.
  std::string_view description;
  restorator.GetNodeAttributeText(element, S::Description, description);

  int tag = 0;
  if (restorator.GetNodeAttribute(element, S::UInt, tag)) {
    if (description != VORNPersistentIDNuv::kDescription) return false;
    id = VORNPersistentID(new VORNPersistentIDNuv(static_cast<unsigned int>(tag)));
    return true;
  }
  std::string_view longTagText;
  if (restorator.GetNodeAttributeText(element, S::ULongLong, longTagText)) {
    unsigned long long longTag = 0;
    if (!NUVNumberText::Parse(longTagText, longTag)) return false;
    id = VORNPersistentID(new VORNPersistentIDRuxo(longTag));
    return true;
  }
  VORNString text;
  if (restorator.GetNodeAttribute(element, S::String, text)) {
    id = VORNPersistentID(new VORNPersistentIDSource(std::string(description).c_str(), text));
    return true;
  }
  int part = 0, klass = 0, identifier = 0;
  if (restorator.GetNodeAttribute(element, S::Part, part) &&
      restorator.GetNodeAttribute(element, S::Class, klass) &&
      restorator.GetNodeAttribute(element, S::Identifier, identifier)) {
    id = VORNPersistentID(new VORNPersistentIDParasolid(part, klass, identifier));
    return true;
  }
  return false;
}
