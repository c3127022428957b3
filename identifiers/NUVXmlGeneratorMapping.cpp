/*
 * Writes the mapping container as a list of pairs, walking the targets, asking the container for
 * each one's original and turning every hit into one child element. The list object made in
 * Generate supplies the parent for the pairs, takes in each pair's result and is closed last, and
 * its closing result is what the caller gets. The identifiers themselves are encoded by
 * NUVXmlIdentifierElement, which the static methods here forward to.
 */
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>

using S = VORNKvoMappingStrings;

NUVXmlGeneratorMapping::NUVXmlGeneratorMapping(VORNKvoMappingDataImpl* mapping)
    : mapping_(mapping) {}
NUVXmlGeneratorMapping::NUVXmlGeneratorMapping(const NUVXmlGeneratorMapping& other) = default;
NUVXmlGeneratorMapping::~NUVXmlGeneratorMapping() = default;

MOLUnicodeString NUVXmlGeneratorMapping::GetMainNodeName() const { return "MappingData"; }

VORNResult NUVXmlGeneratorMapping::Generate(MOLIDOMElement_var& mainElement) {
  const VORNKvoMappingDataImpl* mapping = mapping_.GetImpl();
  // Tested before the bracket and the list are made, so a generator without a container leaves
  // mainElement untouched.
  if (!mapping) return VORN_NO_DATA;
  NUVXmlLocaleBracket bracket;

  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, mainElement, S::MappingToOriginal, S::Count);
  if (list.IsWritable()) {
    VORNKvoPIDIter targets = mapping->GetMappingTargetIterator();
    while (targets.Next()) {
      const VORNPersistentID& target = targets.Current();
      VORNPersistentID original;
      // A target without an original is left out whole, so three targets of which one has no
      // original hand two pairs to the list.
      if (!mapping->FindOriginalId(target, original)) continue;
      list.Add(AddMappingNode(list.GetElement(), target, original));
    }
  }
  // Close also runs when the list was not writable, since its result is the only one this method
  // reads back from the list.
  const VORNResult listResult = list.Close();
  VORNResult result;
  result &= listResult;
  return result;
}

VORNResult NUVXmlGeneratorMapping::AddMappingNode(const MOLIDOMElement_var& parent,
                                                  const VORNPersistentID& id,
                                                  const VORNPersistentID& original) const {
  MOLIDOMElement_var pair;
  VORNResult result = AddNode(parent, S::Mapping, pair);
  // Without the pair element there is no parent for the identifiers, so neither is attempted.
  if (result.IsFailure()) return result;
  // The two identifiers are tested separately, so a pair with one empty identifier still writes
  // the other.
  if (id.GetPIDType() != kPIDNone) result &= AddModelerPersistentIDNode(*this, pair, id);
  if (original.GetPIDType() != kPIDNone)
    result &= AddOriginalPersistentIDNode(*this, pair, original);
  return result;
}

VORNResult NUVXmlGeneratorMapping::AddPersistentIDNode(const NUVXmlGeneratorA& generator,
                                                       const MOLIDOMElement_var& parent,
                                                       const char* name,
                                                       const VORNPersistentID& id) {
  return NUVXmlIdentifierElement::Add(generator, parent, name, id);
}

VORNResult NUVXmlGeneratorMapping::AddPartPersistentID(const NUVXmlGeneratorA& generator,
                                                       const MOLIDOMElement_var& parent,
                                                       const char* name,
                                                       const VORNPersistentID& id) {
  return NUVXmlIdentifierElement::AddPart(generator, parent, name, id);
}

VORNResult NUVXmlGeneratorMapping::AddInstancePersistentID(const NUVXmlGeneratorA& generator,
                                                           const MOLIDOMElement_var& parent,
                                                           const char* name,
                                                           const VORNPersistentID& id) {
  return NUVXmlIdentifierElement::AddInstance(generator, parent, name, id);
}
