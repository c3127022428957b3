/*
 * Turns a persistent identifier into an element and back. Writing picks a form by the identifier's
 * kind; the instance form goes down one element per instance name and hands the innermost
 * identifier to the part form. Reading fetches the attribute texts of an element in one request,
 * lets the presence of an instance name choose the form, and rebuilds nested identifiers from the
 * inside out. The enumeration, the name array and the fetched texts share one index order, which
 * has to stay in step.
 */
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
      // The gate is asked once and its answer holds for every nested level. A refusal drops
      // attributes only; the elements are still created.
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
  // AddPart can be called with any kind, and AddInstanceForm ends here with whatever its innermost
  // identifier is, so both kinds have to be turned away before an element is made.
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
    // Both text kinds use the same attribute, so its name does not tell a reader which of the two
    // was written.
    case kPIDString:
    case kPIDStringSecondKind: {
      VORNString text;
      id.GetPIDString(text);
      result &= g.AddNodeAttribute(element, S::String, text);
      break;
    }
    // PartFrom looks for no attribute of this name, so an element written here reads back as
    // false.
    default:
      result &= g.AddNodeAttribute(element, S::Undefined, "");
      break;
  }
  return result;
}

// Each level becomes the parent of the next. For instance "A" around instance "B" around tag 7,
// the result is an element with Instance "A", in it one with Instance "B", and in that the part
// form of 7, all three under the same name.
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
    // On the first pass this leaves parent untouched; on a later one the outer elements already
    // written stay.
    if (!current.GetInstanceNamePID(instanceName, nested)) return result;
    MOLIDOMElement_var element;
    // The creation result is kept apart from the running one: a failed attribute is only recorded
    // and the walk goes on, while a failed element ends it because the next level would have no
    // parent.
    const VORNResult created = g.AddNode(owner, name, element);
    result &= created;
    if (created.IsFailure()) return result;
    if (attributes) result &= g.AddNodeAttribute(element, S::Instance, instanceName);
    owner = element;
    current = nested;
  }
  // An empty innermost identifier adds nothing here, so the last instance element stays without a
  // child, and Get then returns false for it.
  result &= AddPartForm(g, owner, name, current, attributes);
  return result;
}

namespace {

// The attributes an identifier element may hold, read in one pass: each element
// is asked for all of them, so one walk over its attributes replaces one per name.
enum Field { kDescription, kUInt, kULongLong, kString, kPart, kClass, kIdentifier, kInstance };
// This works as a count only while kInstance is the last enumerator: the seven fields before it
// are the part form's, and adding one gives all eight.
constexpr int kPartFields = kInstance;
constexpr int kAllFields = kInstance + 1;

// The names come from another file's constants, so they are gathered at the call,
// not in a table of this file that might be made before them.
struct FieldNames {
  // The order must be that of Field, because the text fetched for names[i] is later looked up as
  // fields[i].
  const char* const names[kAllFields] = {S::Description, S::UInt,  S::ULongLong,  S::String,
                                         S::Part,        S::Class, S::Identifier, S::Instance};
};

template <typename T>
bool Number(const std::string_view& text, T& value) {
  // A null data pointer marks an absent attribute. Absent and unparsable texts both give false, so
  // callers cannot tell them apart.
  return text.data() && NUVNumberText::Parse(text, value);
}

// The first value attribute that applies decides, and id is assigned only on the paths that return
// true.
bool PartFrom(const std::string_view* fields, VORNPersistentID& id) {
  // The description is only compared, or copied by the identifier made from it.
  const std::string_view description = fields[kDescription];
  int tag = 0;
  // The text is parsed as a signed int and cast back, undoing the writer's cast: tag 3000000000 is
  // written as -1294967296 and becomes 3000000000 again. A text that does not parse falls through
  // to the next attributes, but a parsed one with another description ends the search.
  if (Number(fields[kUInt], tag)) {
    if (description != VORNPersistentIDNuv::kDescription) return false;
    id = VORNPersistentID(new VORNPersistentIDNuv(static_cast<unsigned int>(tag)));
    return true;
  }
  if (fields[kULongLong].data()) {
    unsigned long long longTag = 0;
    // Unlike UInt, a present but unparsable value fails at once, without trying the attributes
    // after it.
    if (!NUVNumberText::Parse(fields[kULongLong], longTag)) return false;
    id = VORNPersistentID(new VORNPersistentIDRuxo(longTag));
    return true;
  }
  if (fields[kString].data()) {
    // A string_view need not end in a null character, so a terminated copy is made; it lives until
    // the whole statement is done.
    id = VORNPersistentID(new VORNPersistentIDSource(std::string(description).c_str(),
                                                     VORNString::FromUtf8(fields[kString])));
    return true;
  }
  int part = 0, klass = 0, identifier = 0;
  if (Number(fields[kPart], part) && Number(fields[kClass], klass) &&
      Number(fields[kIdentifier], identifier)) {
    id = VORNPersistentID(new VORNPersistentIDParasolid(part, klass, identifier));
    return true;
  }
  return false;
}

}  // namespace

bool NUVXmlIdentifierElement::Get(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                                  const char* name, VORNPersistentID& id) {
  const FieldNames field;
  std::string_view fields[kAllFields];
  r.GetNodeAttributeTexts(element, field.names, kAllFields, fields);
  if (!fields[kInstance].data()) return PartFrom(fields, id);
  // The instance names from the outside in; the innermost identifier is built
  // first and wrapped level by level.
  std::vector<VORNString> names;
  // The name is converted before the loop below reuses fields for the next element.
  names.push_back(VORNString::FromUtf8(fields[kInstance]));
  VORNPersistentID innermost;
  bool complete = false;
  MOLIDOMElement_var current = element;
  // A hostile document may nest instance elements without end; stop where a
  // recursive reader would have to.
  while (static_cast<int>(names.size()) < NUVXmlLimits::kMaxNestingDepth) {
    MOLIDOMElement_var child;
    // A missing child leaves complete false and innermost empty, and the names gathered so far are
    // still wrapped around it.
    if (!r.GetNode(current, name, child)) break;
    r.GetNodeAttributeTexts(child, field.names, kAllFields, fields);
    if (!fields[kInstance].data()) {
      complete = PartFrom(fields, innermost);
      break;
    }
    names.push_back(VORNString::FromUtf8(fields[kInstance]));
    current = child;
  }
  // With names "A", "B" and part P, the first pass makes B around P and the second makes A around
  // that, restoring the document's nesting.
  for (auto level = names.rbegin(); level != names.rend(); ++level) {
    innermost = VORNPersistentID(new VORNKvoPersistentIDInstanceName(*level, innermost));
  }
  id = innermost;
  return complete;
}

bool NUVXmlIdentifierElement::GetPart(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                                      VORNPersistentID& id) {
  const FieldNames field;
  std::string_view fields[kPartFields];
  // Instance is not among the names asked for, so an element holding only that attribute gives
  // false.
  r.GetNodeAttributeTexts(element, field.names, kPartFields, fields);
  return PartFrom(fields, id);
}
