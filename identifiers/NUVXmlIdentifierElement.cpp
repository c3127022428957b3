#include <string>
#include <string_view>
#include <vector>

#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDParasolid.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

using S = VORNKvoMappingStrings;

VORNResult NUVXmlIdentifierElement::Add(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                        const char* name, const VORNPersistentID& id,
                                        const NUVXmlGate& gate, int level) {
  switch (id.GetPIDType()) {
    case kPIDNone:
      return VORN_SUCCESS;
    case kPIDInstance:
      return AddInstanceForm(g, parent, name, id, gate.Admits(level));
    default:
      return AddPartForm(g, parent, name, id, gate.Admits(level));
  }
}

VORNResult NUVXmlIdentifierElement::Add(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& parent,
                                        const char* name, const VORNPersistentID& id) {
  switch (id.GetPIDType()) {
    case kPIDNone:
      return VORN_SUCCESS;
    case kPIDInstance:
      return AddInstanceForm(g, parent, name, id, true);
    default:
      return AddPartForm(g, parent, name, id, true);
  }
}

VORNResult NUVXmlIdentifierElement::AddPart(const NUVXmlGeneratorA& g,
                                            const MOLIDOMElement_var& parent, const char* name,
                                            const VORNPersistentID& id, const NUVXmlGate& gate,
                                            int level) {
  return AddPartForm(g, parent, name, id, gate.Admits(level));
}

VORNResult NUVXmlIdentifierElement::AddInstance(const NUVXmlGeneratorA& g,
                                                const MOLIDOMElement_var& parent, const char* name,
                                                const VORNPersistentID& id, const NUVXmlGate& gate,
                                                int level) {
  return AddInstanceForm(g, parent, name, id, gate.Admits(level));
}

VORNResult NUVXmlIdentifierElement::AddPartForm(const NUVXmlGeneratorA& g,
                                                const MOLIDOMElement_var& parent, const char* name,
                                                const VORNPersistentID& id, bool attributes) {
  const int kind = id.GetPIDType();
  if (kind == kPIDNone || kind == kPIDInstance) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = g.AddNode(parent, name, element);
  if (result.IsFailure() || !attributes) return result;
  result &= g.AddNodeAttribute(element, S::Description, id.GetDescription());
  switch (kind) {
    case kPIDUInt: {
      unsigned int tag = 0;
      id.GetPIDUInt(tag);
      // Tags are written as int, so tags above 2147483647 appear as negative numbers.
      result &= g.AddIntAttribute(element, S::UInt, static_cast<int>(tag));
      break;
    }
    case kPIDULongLong: {
      unsigned long long tag = 0;
      id.GetPIDULongLong(tag);
      result &= g.AddULongLongAttribute(element, S::ULongLong, tag);
      break;
    }
    case kPIDString:
    case kPIDStringSecondKind: {
      VORNString text;
      id.GetPIDString(text);
      result &= g.AddNodeAttribute(element, S::String, text);
      break;
    }
    default:
      result &= g.AddNodeAttribute(element, S::Undefined, "");
      break;
  }
  return result;
}

VORNResult NUVXmlIdentifierElement::AddInstanceForm(const NUVXmlGeneratorA& g,
                                                    const MOLIDOMElement_var& parent,
                                                    const char* name, const VORNPersistentID& id,
                                                    bool attributes) {
  VORNResult result;
  MOLIDOMElement_var owner = parent;
  VORNPersistentID current = id;
  while (current.GetPIDType() == kPIDInstance) {
    VORNString instanceName;
    VORNPersistentID nested;
    if (!current.GetInstanceNamePID(instanceName, nested)) return result;
    MOLIDOMElement_var element;
    const VORNResult created = g.AddNode(owner, name, element);
    result &= created;
    if (created.IsFailure()) return result;
    if (attributes) result &= g.AddNodeAttribute(element, S::Instance, instanceName);
    owner = element;
    current = nested;
  }
  result &= AddPartForm(g, owner, name, current, attributes);
  return result;
}

bool NUVXmlIdentifierElement::Get(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                                  const char* name, VORNPersistentID& id) {
  VORNString instanceName;
  if (!r.GetNodeAttribute(element, S::Instance, instanceName)) return GetPart(r, element, id);
  // The instance names from the outside in; the innermost identifier is built
  // first and wrapped level by level.
  std::vector<VORNString> names;
  names.push_back(instanceName);
  VORNPersistentID innermost;
  bool complete = false;
  MOLIDOMElement_var current = element;
  // A hostile document may nest instance elements without end; stop where a
  // recursive reader would have to.
  while (static_cast<int>(names.size()) < NUVXmlLimits::kMaxNestingDepth) {
    MOLIDOMElement_var child;
    if (!r.GetNode(current, name, child)) break;
    instanceName = VORNString();
    if (!r.GetNodeAttribute(child, S::Instance, instanceName)) {
      complete = GetPart(r, child, innermost);
      break;
    }
    names.push_back(instanceName);
    current = child;
  }
  for (auto level = names.rbegin(); level != names.rend(); ++level) {
    innermost = VORNPersistentID(new VORNKvoPersistentIDInstanceName(*level, innermost));
  }
  id = innermost;
  return complete;
}

bool NUVXmlIdentifierElement::GetPart(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                                      VORNPersistentID& id) {
  // The description is only compared, or copied by the identifier made from it:
  // reading it as a view spares a string per identifier.
  std::string_view description;
  r.GetNodeAttributeText(element, S::Description, description);

  int tag = 0;
  if (r.GetNodeAttribute(element, S::UInt, tag)) {
    if (description != VORNPersistentIDNuv::kDescription) return false;
    id = VORNPersistentID(new VORNPersistentIDNuv(static_cast<unsigned int>(tag)));
    return true;
  }
  std::string_view longTagText;
  if (r.GetNodeAttributeText(element, S::ULongLong, longTagText)) {
    unsigned long long longTag = 0;
    if (!NUVNumberText::Parse(longTagText, longTag)) return false;
    id = VORNPersistentID(new VORNPersistentIDRuxo(longTag));
    return true;
  }
  VORNString text;
  if (r.GetNodeAttribute(element, S::String, text)) {
    id = VORNPersistentID(new VORNPersistentIDSource(std::string(description).c_str(), text));
    return true;
  }
  int part = 0, klass = 0, identifier = 0;
  if (r.GetNodeAttribute(element, S::Part, part) && r.GetNodeAttribute(element, S::Class, klass) &&
      r.GetNodeAttribute(element, S::Identifier, identifier)) {
    id = VORNPersistentID(new VORNPersistentIDParasolid(part, klass, identifier));
    return true;
  }
  return false;
}
