/*
 * Reads the list of identifier pairs and fills the mapping container through one of two routes. If
 * the document reader holds the list as text, the parts are parsed into separate buffers, possibly
 * on several threads, and moved into the container afterwards; otherwise the pairs are read from
 * the nodes and added one by one. The text route is all or nothing and reports no details, while
 * the node route keeps damaged pairs and reports them. Either way the container is initialized
 * with a size before its first pair arrives.
 */
#include <climits>
#include <utility>
#include <vector>

#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

using S = VORNKvoMappingStrings;

const NUVXmlLongLists::Kind NUVXmlRestoratorMapping::kLongLists[kLongListKinds] = {
    {S::MappingToOriginal, S::Mapping, "MappingData"}};

void NUVXmlRestoratorMapping::KeepLongListsOut(NUVXmlDocReader& reader) {
  reader.SetLongLists(kLongLists, kLongListKinds, kLongListBytes, "MappingData");
}

NUVXmlRestoratorMapping::NUVXmlRestoratorMapping(VORNKvoMappingDataImpl& mapping)
    : mapping_(&mapping) {}
NUVXmlRestoratorMapping::NUVXmlRestoratorMapping(const NUVXmlRestoratorMapping& other) = default;
NUVXmlRestoratorMapping::~NUVXmlRestoratorMapping() = default;

MOLUnicodeString NUVXmlRestoratorMapping::GetMainNodeName() const { return "MappingData"; }

VORNResult NUVXmlRestoratorMapping::Restore(const MOLIDOMElement_var& mainElement) {
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  MOLIDOMElement_var list;
  // A document without the list skips this step, and the container is then not even initialized.
  if (GetNode(mainElement, S::MappingToOriginal, list)) result &= RestoreMappingToOriginal(list);
  return result;
}

VORNResult NUVXmlRestoratorMapping::RestoreMappingToOriginal(const MOLIDOMElement_var& element) {
  // Both lookups have to succeed for the text route; a reader without long lists, or one that kept
  // this element as nodes, goes on to the counted list below.
  if (const NUVXmlLongLists* lists = GetLongLists()) {
    if (const NUVXmlLongLists::List* text = lists->Find(element)) {
      return RestoreFromParts(*lists, *text);
    }
  }
  NUVXmlCountedListReader pairs(*this, element, S::Count, S::Mapping);
  mapping_->InitializeMappingData(pairs.GetPresize());
  VORNResult result;
  while (pairs.Next()) result |= RestoreMapping(pairs.Current());
  return result;
}

VORNResult NUVXmlRestoratorMapping::RestoreFromParts(const NUVXmlLongLists& lists,
                                                     const NUVXmlLongLists::List& list) {
  // Each part's pairs are made on the thread that parses it; the mapping takes them
  // in the document's order only once all have read, so a list that goes back to
  // the whole document has added nothing.
  struct Pair {
    VORNPersistentID original, id;
  };
  // There is one buffer per part, all made before parsing starts. Each call of readPart fills only
  // its own, so the threads need no lock and the part index preserves the document's order.
  std::vector<std::vector<Pair>> parts(NUVXmlLongLists::GetPartCount(list));
  const auto readPart = [&](std::size_t part, const MOLIDOMElement_var& items) {
    // Taken inside the lambda, so that every part is parsed under a bracket made on the thread
    // that runs it.
    const NUVXmlLocaleBracket bracket;
    std::vector<Pair>& pairs = parts[part];
    NUVXmlChildIterator it(items, S::Mapping);
    while (it.Next()) {
      Pair& pair = pairs.emplace_back();
      // The first unreadable identifier ends the part. The half-filled pair it leaves does no
      // harm, since a failed run discards all buffers.
      if (!GetModelerPersistentIDNode(*this, it.Current(), pair.id) ||
          !GetOriginalPersistentIDNode(*this, it.Current(), pair.original)) {
        return false;
      }
    }
    return true;
  };
  // What is reported is told by the whole document, with its lines.
  const int threads = threads_ == 1 ? 1 : lists.GetThreads();
  // Diagnostics are tested first, so with them attached no part is parsed at all. On this path
  // mapping_ has not been touched yet.
  if (GetDiagnostics() || !lists.ForEachPart(list, threads, readPart)) {
    lists.AskForFullDocument();
    return VORN_NO_DATA;
  }
  std::size_t count = 0;
  for (const std::vector<Pair>& pairs : parts) count += pairs.size();
  // The sum is a size_t but the container takes an int, so a larger count is capped at INT_MAX
  // instead of wrapping to a negative number.
  mapping_->InitializeMappingData(count > INT_MAX ? INT_MAX : static_cast<int>(count));
  for (std::vector<Pair>& pairs : parts) {
    for (Pair& pair : pairs) mapping_->AddIdMapping(std::move(pair.original), std::move(pair.id));
    // Swapping with an empty temporary releases the buffer's memory now, which clear() need not
    // do, so the buffers shrink away as the container grows.
    std::vector<Pair>().swap(pairs);
  }
  return VORN_SUCCESS;
}

// Adds the pair even when one or both sides are unreadable, with an empty identifier in the gap,
// and reports it afterwards.
VORNResult NUVXmlRestoratorMapping::RestoreMapping(const MOLIDOMElement_var& element) {
  VORNPersistentID id;
  VORNPersistentID original;
  const bool hasId = GetModelerPersistentIDNode(*this, element, id);
  const bool hasOriginal = GetOriginalPersistentIDNode(*this, element, original);
  // A false return does not mean id is still empty: an instance element "A" without a child stores
  // A around an empty identifier and returns false. The reset keeps such a partial identifier out
  // of the container.
  if (!hasId) id = VORNPersistentID();
  if (!hasOriginal) original = VORNPersistentID();
  mapping_->AddIdMapping(std::move(original), std::move(id));
  if (hasId && hasOriginal) return VORN_SUCCESS;
  // Both sides were read before this point, unlike in readPart, so that the message can name
  // exactly what is missing.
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
  // The name is passed along because nested instance levels are looked up as children of the same
  // name.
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
