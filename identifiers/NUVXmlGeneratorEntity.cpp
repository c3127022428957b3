/*
 * Writes entity inspectors as XML elements in two lists, topological entities first and
 * untranslated ones second, and puts the count of each list on the main element. Both lists go
 * through AddInspectorList, which calls AddInspector per entity; that one asks the entity for its
 * optional properties and writes a node only when the getter reports a value. Lists are built with
 * NUVXmlCountedList, which takes in the results of the items and supplies the count. Generate
 * brackets the numeric locale once for everything beneath it.
 */
#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorEntity.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/identifiers/VORNKvoEntityStrings.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

using S = VORNKvoEntityStrings;

namespace {

// The colour-inheritance texts by mode; modes past the end are written as the last
// entry. Mode 0 has no text and is not written.
constexpr const char* kColorInheritanceTexts[] = {
    nullptr,
    "ColorInheritanceMode_FromInstance",
    "ColorInheritanceMode_AlwaysOwn",
    "ColorInheritanceMode_Unknown",
};
// Index of the last entry above. It has to move with the table, since ColorInheritanceModeAsString
// uses it both as upper bound and as fallback.
constexpr int kUnknownColorInheritance = 3;

}  // namespace

NUVXmlGeneratorEntity::NUVXmlGeneratorEntity(VORNKvoEntityDataImpl* entities)
    : entities_(entities) {}
NUVXmlGeneratorEntity::NUVXmlGeneratorEntity(const NUVXmlGeneratorEntity& other) = default;
NUVXmlGeneratorEntity& NUVXmlGeneratorEntity::operator=(const NUVXmlGeneratorEntity& other) =
    default;
NUVXmlGeneratorEntity::~NUVXmlGeneratorEntity() = default;

MOLUnicodeString NUVXmlGeneratorEntity::GetMainNodeName() const { return "EntityData"; }

VORNResult NUVXmlGeneratorEntity::Generate(MOLIDOMElement_var& mainElement) {
  const VORNKvoEntityDataImpl* entities = entities_.GetImpl();
  if (!entities) return VORN_NO_DATA;
  NUVXmlLocaleBracket bracket;

  VORNResult result;
  int count = 0;
  VORNKvoTopologicalEntityInspectorDataIter topological =
      entities->GetTopologicalEntityInspectorIterator();
  result |= AddTopologicalEntityInspectors(mainElement, topological, count);
  // A list that could not be started leaves count at 0, and that 0 is still written.
  result |= AddIntAttribute(mainElement, S::TopologicalEntityCount, count);

  count = 0;
  VORNKvoTopologicalEntityInspectorDataIter untranslated =
      entities->GetUntranslatedEntityInspectorIterator();
  result |= AddUntranslatedEntityInspectors(mainElement, untranslated, count);
  result |= AddIntAttribute(mainElement, S::UntranslatedEntityCount, count);
  return result;
}

VORNResult NUVXmlGeneratorEntity::AddTopologicalEntityInspectors(
    const MOLIDOMElement_var& parent, VORNKvoTopologicalEntityInspectorDataIter& entities,
    int& count) {
  return AddInspectorList(parent, S::TopologicalEntities, S::TopologicalEntityCount, entities,
                          count);
}

VORNResult NUVXmlGeneratorEntity::AddUntranslatedEntityInspectors(
    const MOLIDOMElement_var& parent, VORNKvoTopologicalEntityInspectorDataIter& entities,
    int& count) {
  return AddInspectorList(parent, S::UntranslatedEntities, S::UntranslatedEntityCount, entities,
                          count);
}

// count is zeroed first and gets its value before Close, so the caller has a usable number whether
// the list fails to start or Close reports an error. The result of each inspector goes into the
// list through Add, and the loop carries on with the next entity after a failed one.
VORNResult NUVXmlGeneratorEntity::AddInspectorList(
    const MOLIDOMElement_var& parent, const char* listName, const char* countName,
    VORNKvoTopologicalEntityInspectorDataIter& entities, int& count) {
  count = 0;
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, parent, listName, countName);
  if (list.HasFailed()) return list.GetResult();
  while (entities.Next()) list.Add(AddInspector(list.GetElement(), entities.Current()));
  count = list.GetCount();
  return list.Close();
}

VORNResult NUVXmlGeneratorEntity::AddInspector(
    const MOLIDOMElement_var& parent, const VORNKvoTopologicalEntityInspectorData& entity) {
  MOLIDOMElement_var inspector;
  VORNResult result = AddNode(parent, S::EntityInspector, inspector);
  // Without the inspector element there is no parent for the properties, so this is the one
  // failure that returns early. Later ones are folded into result and the next property is still
  // tried.
  if (result.IsFailure()) return result;
  MOLIDOMElement_var child;

  result &= NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, inspector,
                                                               entity.GetPersistentID());
  VORNString text;
  if (entity.GetName(text)) result &= AddValueNode(inspector, S::EntityName, text, child);
  // Cleared so that the name cannot carry over into the alias.
  text = VORNString();
  if (entity.GetAlias(text)) result &= AddValueNode(inspector, S::Alias, text, child);

  // The document says whether an entity is shown; the data says whether it is hidden.
  bool hidden = false;
  // An entity without the flag gets no IsShow node, which keeps it distinct from one reported as
  // shown.
  if (entity.GetIsHidden(hidden)) {
    result &= AddValueNode(inspector, S::IsShow, AsString(!hidden), child);
  }

  VORN_Attribute_Line_Font lineType = VORN_Line_Font_Unknown;
  if (entity.GetLineType(lineType)) {
    result &= AddValueNode(inspector, S::LineType, S::LineTypeToString(lineType), child);
  }
  double thickness = -1.0;
  if (entity.GetLineThickness(thickness)) {
    result &= AddDoubleValueNode(inspector, S::LineThickness, thickness);
  }
  // Reset so that the line thickness does not linger in the shared variable.
  thickness = -1.0;
  if (entity.GetSheetMetalThickness(thickness)) {
    result &= AddDoubleValueNode(inspector, S::SheetMetalThickness, thickness);
  }

  int nameCount = 0;
  VORNKvoPersistentNameIter names = entity.GetPersistentNameIterator();
  result |= AddPersistentNames(inspector, names, nameCount);

  VORNKvoTopologicalEntityColorInheritanceModeType mode = VORNKvoColorInheritanceMode_None;
  if (entity.GetColorInheritanceFlag(mode)) {
    // Mode 0 yields null and is left out even though the getter reported a flag.
    if (const char* modeText = ColorInheritanceModeAsString(mode)) {
      result &= AddValueNode(inspector, S::ColorInheritanceFlag, modeText, child);
    }
  }
  return result;
}

// Follows the scheme of AddInspectorList with one value node per name. child is reused for each
// node and not read here.
VORNResult NUVXmlGeneratorEntity::AddPersistentNames(const MOLIDOMElement_var& parent,
                                                     VORNKvoPersistentNameIter& names, int& count) {
  count = 0;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, S::PersistentNames, S::PersistentNameCount);
  if (list.HasFailed()) return list.GetResult();
  MOLIDOMElement_var child;
  while (names.Next()) {
    list.Add(AddValueNode(list.GetElement(), S::PersistentName, names.Current().GetManagedString(),
                          child));
  }
  count = list.GetCount();
  return list.Close();
}

// The text of AsString(double), formatted in place rather than in a new string.
VORNResult NUVXmlGeneratorEntity::AddDoubleValueNode(const MOLIDOMElement_var& parent,
                                                     const char* name, double value) const {
  char text[NUVNumberText::kBufferSize];
  NUVNumberText::Format(text, value);
  MOLIDOMElement_var child;
  return AddValueNode(parent, name, text, child);
}

const char* NUVXmlGeneratorEntity::ColorInheritanceModeAsString(
    VORNKvoTopologicalEntityColorInheritanceModeType mode) {
  const int value = static_cast<int>(mode);
  // Negative modes count as unknown too: -1 and 4 both give entry 3, while 1 gives
  // "ColorInheritanceMode_FromInstance".
  if (value < 0 || value > kUnknownColorInheritance) {
    return kColorInheritanceTexts[kUnknownColorInheritance];
  }
  return kColorInheritanceTexts[value];
}
