#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>

using S = VORNKvoMappingStrings;

NUVXmlGeneratorMapping::NUVXmlGeneratorMapping(VORNKvoMappingDataImpl* mapping)
    : mapping_(mapping) {}
NUVXmlGeneratorMapping::NUVXmlGeneratorMapping(const NUVXmlGeneratorMapping& other) = default;
NUVXmlGeneratorMapping::~NUVXmlGeneratorMapping() = default;

MOLUnicodeString NUVXmlGeneratorMapping::GetMainNodeName() const { return "MappingData"; }

VORNResult NUVXmlGeneratorMapping::Generate(MOLIDOMElement_var& mainElement) {
  const VORNKvoMappingDataImpl* mapping = mapping_.GetImpl();
  if (!mapping) return VORN_NO_DATA;
  NUVXmlLocaleBracket bracket;

  MOLIDOMElement_var list;
  VORNResult listResult = AddNode(mainElement, S::MappingToOriginal, list);
  if (listResult.IsSuccess()) {
    int count = 0;
    VORNKvoPIDIter targets = mapping->GetMappingTargetIterator();
    while (targets.Next()) {
      const VORNPersistentID& target = targets.Current();
      VORNPersistentID original;
      if (!mapping->FindOriginalId(target, original)) continue;
      listResult |= AddMappingNode(list, target, original);
      ++count;
    }
    listResult &= AddIntAttribute(list, S::Count, count);
  }
  VORNResult result;
  result &= listResult;
  return result;
}

VORNResult NUVXmlGeneratorMapping::AddMappingNode(const MOLIDOMElement_var& parent,
                                                  const VORNPersistentID& id,
                                                  const VORNPersistentID& original) const {
  MOLIDOMElement_var pair;
  VORNResult result = AddNode(parent, S::Mapping, pair);
  if (result.IsFailure()) return result;
  if (id.GetPIDType() != kPIDNone) result &= AddPersistentIDNode(*this, pair, S::PersistentID, id);
  if (original.GetPIDType() != kPIDNone) {
    result &= AddPersistentIDNode(*this, pair, S::OriginalID, original);
  }
  return result;
}

VORNResult NUVXmlGeneratorMapping::AddModelerPersistentIDNode(const NUVXmlGeneratorA& generator,
                                                              const MOLIDOMElement_var& parent,
                                                              const VORNPersistentID& id) {
  return AddPersistentIDNode(generator, parent, S::PersistentID, id);
}

VORNResult NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(const NUVXmlGeneratorA& generator,
                                                               const MOLIDOMElement_var& parent,
                                                               const VORNPersistentID& id) {
  return AddPersistentIDNode(generator, parent, S::OriginalID, id);
}

VORNResult NUVXmlGeneratorMapping::AddPersistentIDNode(const NUVXmlGeneratorA& generator,
                                                       const MOLIDOMElement_var& parent,
                                                       const char* name,
                                                       const VORNPersistentID& id) {
  switch (id.GetPIDType()) {
    case kPIDNone:
      return VORN_SUCCESS;
    case kPIDInstance:
      return AddInstancePersistentID(generator, parent, name, id);
    default:
      return AddPartPersistentID(generator, parent, name, id);
  }
}

VORNResult NUVXmlGeneratorMapping::AddPartPersistentID(const NUVXmlGeneratorA& generator,
                                                       const MOLIDOMElement_var& parent,
                                                       const char* name,
                                                       const VORNPersistentID& id) {
  const int kind = id.GetPIDType();
  if (kind == kPIDNone || kind == kPIDInstance) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = generator.AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= generator.AddNodeAttribute(element, S::Description, id.GetDescription());
  switch (kind) {
    case kPIDUInt: {
      unsigned int tag = 0;
      id.GetPIDUInt(tag);
      // Tags are written as int, so tags above 2147483647 appear as negative numbers.
      result &= generator.AddIntAttribute(element, S::UInt, static_cast<int>(tag));
      break;
    }
    case kPIDULongLong: {
      unsigned long long tag = 0;
      id.GetPIDULongLong(tag);
      result &= generator.AddULongLongAttribute(element, S::ULongLong, tag);
      break;
    }
    case kPIDString:
    case kPIDStringSecondKind: {
      VORNString text;
      id.GetPIDString(text);
      result &= generator.AddNodeAttribute(element, S::String, text);
      break;
    }
    default:
      result &= generator.AddNodeAttribute(element, S::Undefined, "");
      break;
  }
  return result;
}

// The instance form nests one element per instance level. Written as a loop so that
// an identifier nested arbitrarily deep cannot exhaust the stack.
VORNResult NUVXmlGeneratorMapping::AddInstancePersistentID(const NUVXmlGeneratorA& generator,
                                                           const MOLIDOMElement_var& parent,
                                                           const char* name,
                                                           const VORNPersistentID& id) {
  VORNResult result;
  MOLIDOMElement_var owner = parent;
  VORNPersistentID current = id;
  while (current.GetPIDType() == kPIDInstance) {
    VORNString instanceName;
    VORNPersistentID nested;
    if (!current.GetInstanceNamePID(instanceName, nested)) return result;
    MOLIDOMElement_var element;
    const VORNResult created = generator.AddNode(owner, name, element);
    result &= created;
    if (created.IsFailure()) return result;
    result &= generator.AddNodeAttribute(element, S::Instance, instanceName);
    owner = element;
    current = nested;
  }
  result &= AddPartPersistentID(generator, owner, name, current);
  return result;
}
