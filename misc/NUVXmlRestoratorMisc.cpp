/*
 * Reads a "MiscData" element back into the data object given to the constructor. Restore looks up
 * the sections under the main element and passes those it finds to section readers, which size the
 * matching list in misc_, obtain an object for each item and let an item reader fill it. Reading
 * is lenient: a coordinate system, layer filter, selection set or property with missing attributes
 * is reported and still stored with fallback values. Node and attribute access and the reporting
 * come from NUVXmlRestoratorA, and misc_ is the one state the section readers share.
 */
#include <cstring>

#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlRestoratorMapping.h>
#include <kvoxml/misc/NUVXmlMiscMaterialProperties.h>
#include <kvoxml/misc/NUVXmlRestoratorMisc.h>
#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/base/Gk_ROString.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypesUtil.h>
#include <kvoxml/platform/misc/VORNValue.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>

using S = VORNKvoMiscStrings;
using Holds = NUVXmlRestoratorA::Holds;

// Takes the address of misc rather than a copy, so what Restore reads lands directly in the
// caller's object.
NUVXmlRestoratorMisc::NUVXmlRestoratorMisc(VORNKvoMiscDataImpl& misc) : misc_(&misc) {}
NUVXmlRestoratorMisc::NUVXmlRestoratorMisc(const NUVXmlRestoratorMisc& other) = default;
NUVXmlRestoratorMisc::~NUVXmlRestoratorMisc() = default;

MOLUnicodeString NUVXmlRestoratorMisc::GetMainNodeName() const { return "MiscData"; }

// An absent section is passed over without a report, and a failure in one section does not keep
// the following ones from being read. The section handle is refilled by each successful GetNode,
// so it belongs only to the reader called right after it.
VORNResult NUVXmlRestoratorMisc::Restore(const MOLIDOMElement_var& mainElement) {
  // Declared before anything is read and alive until the return, so the numbers in all sections
  // are parsed under the same locale setting.
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  MOLIDOMElement_var section;
  if (GetNode(mainElement, S::WCSs, section)) result &= RestoreWCSs(section);
  if (GetNode(mainElement, S::Layers, section)) result &= RestoreLayers(section);
  if (GetNode(mainElement, S::LayerFilters, section)) result &= RestoreLayerFilters(section);
  if (GetNode(mainElement, S::SelectionSets, section)) result &= RestoreSelectionSets(section);
  if (GetNode(mainElement, S::Groups, section)) result &= RestoreGroups(section);
  if (GetNode(mainElement, S::UserProperties, section)) result &= RestoreUserProperties(section);
  if (GetNode(mainElement, S::NoteParameters, section)) result &= RestoreNotes(section);
  // Documents without materials carry parameter sets in their place.
  if (GetNode(mainElement, S::Materials, section)) {
    result &= RestoreMaterials(section);
  } else if (GetNode(mainElement, S::ParameterSets, section)) {
    // Reached only when there is no "Materials" element. In a document that has both, the
    // parameter sets are not read.
    result &= RestoreParameterSets(section);
  }
  return result;
}

namespace {

// The pattern of every section: presize from "Count" (bounded by the children
// present), then read each item child into the object at its running position.
// Item results fold with |=, or with &= when andFold is set.
template <typename SetCount, typename Create, typename Read>
VORNResult RestoreSection(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& section,
                          const char* itemName, bool andFold, SetCount setCount, Create create,
                          Read read) {
  VORNResult result;
  // The stated count is only a sizing hint: with a "Count" of 1000 over three item children the
  // list is presized to no more than 3. The loop below follows the children themselves, not the
  // count.
  NUVXmlCountedListReader items(r, section, S::Count, itemName);
  setCount(items.GetPresize());
  int index = 0;
  while (items.Next()) {
    // The position advances even when create returns null, so later items keep the position they
    // have in the document. With a null for the second of three items, the third is still created
    // at index 2.
    auto* item = create(index++);
    if (!item) continue;
    const VORNResult itemResult = read(items.Current(), *item);
    if (andFold) {
      result &= itemResult;
    } else {
      result |= itemResult;
    }
  }
  return result;
}

}  // namespace

// Sections.

VORNResult NUVXmlRestoratorMisc::RestoreWCSs(const MOLIDOMElement_var& section) {
  // The callables capture this and run only while RestoreSection is active. The remaining section
  // readers built on it follow the same pattern: size the list, get the object at a position, fill
  // it.
  return RestoreSection(
      *this, section, S::WCS, false, [this](int n) { misc_->SetWCSCount(n); },
      [this](int i) { return misc_->GetOrCreateWCS(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscWCS& w) { return RestoreWCS(e, w); });
}

VORNResult NUVXmlRestoratorMisc::RestoreLayers(const MOLIDOMElement_var& section) {
  // Layers do not go through RestoreSection because GetOrCreateLayer needs the layer number, which
  // has to be read from the element before the object can be obtained.
  VORNResult result;
  NUVXmlCountedListReader items(*this, section, S::Count, S::Layer);
  misc_->SetLayerCount(items.GetPresize());
  // A layer without a number is skipped and leaves its position to the next one.
  int index = 0;
  while (items.Next()) {
    int number = 0;
    if (!GetNodeAttribute(items.Current(), S::LayerId, number)) {
      ReportAttribute(items.Current(), VORN_NO_DATA, S::LayerId);
      continue;
    }
    // The index moves only here, after the number has been read. Of three layers numbered 5, none
    // and 7, layer 5 takes position 0 and layer 7 takes position 1.
    VORNKvoMiscLayerData* layer = misc_->GetOrCreateLayer(index++, number, true);
    if (layer) result |= RestoreLayer(items.Current(), *layer);
  }
  return result;
}

VORNResult NUVXmlRestoratorMisc::RestoreLayerFilters(const MOLIDOMElement_var& section) {
  return RestoreSection(
      *this, section, S::LayerFilter, false, [this](int n) { misc_->SetLayerFilterCount(n); },
      [this](int i) { return misc_->GetOrCreateLayerFilter(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscLayerFilter& f) {
        return RestoreLayerFilter(e, f);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreSelectionSets(const MOLIDOMElement_var& section) {
  return RestoreSection(
      *this, section, S::SelectionSet, false, [this](int n) { misc_->SetSelectionSetCount(n); },
      [this](int i) { return misc_->GetOrCreateSelectionSet(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscSelectionSet& s) {
        return RestoreSelectionSet(e, s);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreGroups(const MOLIDOMElement_var& section) {
  return RestoreSection(
      *this, section, S::Group, false, [this](int n) { misc_->SetGroupCount(n); },
      [this](int i) { return misc_->GetOrCreateGroup(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscGroup& g) { return RestoreGroup(e, g); });
}

VORNResult NUVXmlRestoratorMisc::RestoreUserProperties(const MOLIDOMElement_var& section) {
  return RestoreSection(
      *this, section, S::Properties, false, [this](int n) { misc_->SetUserPropertiesCount(n); },
      [this](int i) { return misc_->GetOrCreateUserProperties(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscUserProperties& p) {
        return RestoreProperties(e, p);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreNotes(const MOLIDOMElement_var& section) {
  return RestoreSection(
      *this, section, S::NParameters, false, [this](int n) { misc_->SetNoteParametersCount(n); },
      [this](int i) { return misc_->GetOrCreateNoteParameters(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscNoteParameters& p) {
        return RestoreNoteParameters(e, p);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreMaterials(const MOLIDOMElement_var& section) {
  // Materials are the one section whose item results are folded with &= instead of |=.
  return RestoreSection(
      *this, section, S::Material, true, [this](int n) { misc_->SetMaterialsCount(n); },
      [this](int i) { return misc_->GetOrCreateMaterial(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscMaterial& m) {
        return RestoreMaterial(e, m);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreParameterSets(const MOLIDOMElement_var& section) {
  // Parameter sets are stored as user properties, using the same count and the same positions from
  // 0 as RestoreUserProperties. Only the element names differ, "ParameterSet" holding its own kind
  // of child.
  return RestoreSection(
      *this, section, S::ParameterSet, false, [this](int n) { misc_->SetUserPropertiesCount(n); },
      [this](int i) { return misc_->GetOrCreateUserProperties(i); },
      [this](const MOLIDOMElement_var& e, VORNKvoMiscUserProperties& p) {
        return RestoreParameters(e, p);
      });
}

// Coordinate systems.

VORNResult NUVXmlRestoratorMisc::RestoreWCS(const MOLIDOMElement_var& element,
                                            VORNKvoMiscWCS& wcs) {
  // A coordinate system is stored whether or not it is complete, so the locals start with the
  // values that stand in for missing attributes: not active, not shown, no colour and layer -1.
  VORNResult result;
  bool active = false, shown = false, hasColor = false;
  int layer = -1;
  VORNString identifier, name;
  MOLUnicodeString color;
  // The &= on a bool does not short-circuit, so each attribute is read even when an earlier one
  // was missing. Chaining the calls with && would leave the later values at their defaults after
  // the first gap.
  bool complete = GetNodeAttribute(element, S::IsActive, active);
  complete &= GetNodeAttribute(element, S::IsShow, shown);
  if (!GetNodeAttribute(element, S::Layer, layer)) {
    // Set again so that the fallback of -1 holds whatever the failed read left in the variable.
    layer = -1;
    complete = false;
  }
  complete &= GetNodeAttribute(element, S::Identifier, identifier);
  complete &= GetNodeAttribute(element, S::Name, name);
  complete &= GetNodeAttribute(element, S::HasColor, hasColor);
  // The colour text counts towards completeness even when "HasColor" is false, although it is
  // decoded only when that flag is true.
  complete &= GetNodeAttribute(element, S::Color, color);
  if (!complete) {
    result = ReportAttributes(element, VORN_NO_DATA,
                              {{S::IsActive, Holds::kFlag},
                               {S::IsShow, Holds::kFlag},
                               {S::Layer, Holds::kInteger},
                               {S::Identifier, Holds::kText},
                               {S::Name, Holds::kText},
                               {S::HasColor, Holds::kFlag},
                               {S::Color, Holds::kText}},
                              "incomplete coordinate system");
  }

  // Zeroed up front so that SetAxis receives defined numbers even for parts GetAxis could not
  // read. The axes are handed over after a failure too, with the failure kept in result.
  double origin[3] = {0, 0, 0}, x[3] = {0, 0, 0}, y[3] = {0, 0, 0}, z[3] = {0, 0, 0};
  result &= GetAxis(element, origin, x, y, z);
  wcs.SetAxis(origin, x, y, z);
  wcs.SetActiveState(active);
  wcs.SetAttributes(identifier, name, shown, layer);
  if (hasColor) {
    int r = 0, g = 0, b = 0, a = 0;
    // A colour text that does not decode is reported under its attribute name. The four components
    // start at 0 and are passed on in either case.
    const VORNResult read = ColorFromString(color, r, g, b, a);
    if (read.IsFailure()) result &= ReportAttribute(element, read, S::Color);
    wcs.SetColor(static_cast<unsigned int>(r), static_cast<unsigned int>(g),
                 static_cast<unsigned int>(b), static_cast<unsigned int>(a));
  }
  return result;
}

// Layers, layer filters, selection sets, groups.

VORNResult NUVXmlRestoratorMisc::RestoreLayer(const MOLIDOMElement_var& element,
                                              VORNKvoMiscLayerData& layer) {
  // Each attribute of a layer is optional here. A setter is called only when its attribute was
  // read, so a missing one leaves the layer object's existing value alone and is not reported.
  // Colour and alpha are read independently of each other.
  VORNString name;
  if (GetNodeAttribute(element, S::Name, name)) layer.SetName(name);
  bool current = false;
  if (GetNodeAttribute(element, S::IsCurrent, current)) layer.SetIsCurrent(current);
  unsigned short red = 0, green = 0, blue = 0, alpha = 0;
  if (NUVXmlEncodings::GetColor(*this, element, red, green, blue)) {
    layer.SetRGBColor(red, green, blue);
  }
  if (GetNodeAttribute(element, S::Alpha, alpha)) layer.SetAlpha(alpha);
  return VORN_SUCCESS;
}

VORNResult NUVXmlRestoratorMisc::RestoreLayerFilter(const MOLIDOMElement_var& element,
                                                    VORNKvoMiscLayerFilter& filter) {
  VORNResult result;
  VORNString name;
  Gk_ROString typeText;
  bool active = false;
  bool complete = GetNodeAttribute(element, S::Name, name);
  complete &= GetNodeAttribute(element, S::Type, typeText);
  complete &= GetNodeAttribute(element, S::IsActive, active);
  if (!complete) {
    result = ReportAttributes(
        element, VORN_NO_DATA,
        {{S::Name, Holds::kText}, {S::Type, Holds::kText}, {S::IsActive, Holds::kFlag}},
        "incomplete layer filter");
  }
  // Starts as kUnknown so that SetAttributes gets a defined type even if FromString leaves the
  // variable untouched.
  VORNKvoMiscLayerFilterType type = VORNKvoMiscLayerFilterType::kUnknown;
  VORNKvoMiscTypesUtil::FromString(typeText.c_str(), type);
  filter.SetAttributes(name, type, active);

  MOLIDOMElement_var list;
  if (GetNode(element, S::LayerIds, list)) {
    // A filter without a "LayerIds" list is accepted as it is. Within the list, a number that does
    // not read is reported and skipped while the walk goes on, and a later report replaces an
    // earlier one before the single fold into result.
    VORNResult listResult;
    NUVXmlChildIterator ids(list, S::LayerId);
    while (ids.Next()) {
      int number = 0;
      if (GetValueNode(ids.Current(), number)) {
        filter.AddLayer(number);
      } else {
        listResult = Report(ids.Current(), VORN_NO_DATA, "layer number is not an integer");
      }
    }
    result &= listResult;
  }
  return result;
}

VORNResult NUVXmlRestoratorMisc::RestoreSelectionSet(const MOLIDOMElement_var& element,
                                                     VORNKvoMiscSelectionSet& set) {
  VORNResult result;
  VORNString name;
  bool active = false;
  bool complete = GetNodeAttribute(element, S::Name, name);
  complete &= GetNodeAttribute(element, S::IsActive, active);
  if (!complete) {
    result = ReportAttributes(element, VORN_NO_DATA,
                              {{S::Name, Holds::kText}, {S::IsActive, Holds::kFlag}},
                              "incomplete selection set");
  }
  // Name, active flag and tags are stored even after an incomplete set was reported. The name then
  // stays empty or the flag false, depending on what was missing.
  set.SetName(name);
  set.SetActive(active);
  VORNDynamicArray<VORNPersistentID> ids;
  result &= RestoreIds(element, ids);
  set.AddEntityTags(ids);
  return result;
}

VORNResult NUVXmlRestoratorMisc::RestoreGroup(const MOLIDOMElement_var& element,
                                              VORNKvoMiscGroup& group) {
  VORNResult result;
  // A group consists only of its entity tags, so unlike a selection set it has no attributes to
  // check. RestoreIds adds to this local array first, and the group takes the tags that could be
  // read even if others failed.
  VORNDynamicArray<VORNPersistentID> ids;
  result &= RestoreIds(element, ids);
  group.AddEntityTags(ids);
  return result;
}

VORNResult NUVXmlRestoratorMisc::RestoreIds(const MOLIDOMElement_var& element,
                                            VORNDynamicArray<VORNPersistentID>& ids) {
  VORNResult result;
  MOLIDOMElement_var list;
  // A missing "Entities" list is not an error: ids stays as the caller passed it and nothing is
  // reported.
  if (!GetNode(element, S::Entities, list)) return result;
  // Tags as value nodes, and the identifier elements this library writes, in
  // document order; other children are ignored.
  VORNResult listResult;
  NUVXmlChildIterator children(list, "");
  while (children.Next()) {
    const MOLIDOMElement_var& child = children.Current();
    const char* name = child.GetName();
    if (std::strcmp(name, S::NUVTagID) == 0) {
      // Tags are unsigned; older files also spell those above 2147483647 as negative
      // numbers, which stand for the same bit pattern.
      MOLUnicodeString text;
      // An unsigned parse is tried first and a signed one only after it has failed, so tags up to
      // 4294967295 take the first branch.
      unsigned int tag = 0;
      int signedTag = 0;
      if (GetValueNode(child, text) && NUVNumberText::Parse(text.GetText(), tag)) {
        ids.Add(VORNPersistentID(new VORNPersistentIDNuv(tag)));
      } else if (NUVNumberText::Parse(text.GetText(), signedTag)) {
        // The cast wraps modulo 2 to the power of 32, which keeps the bit pattern: a stored -1
        // becomes tag 4294967295 and -2147483648 becomes 2147483648.
        ids.Add(VORNPersistentID(new VORNPersistentIDNuv(static_cast<unsigned int>(signedTag))));
      } else {
        listResult = Report(child, VORN_NO_DATA, "tag is not a number");
      }
    } else if (std::strcmp(name, S::PersistentID) == 0) {
      VORNPersistentID id;
      // These elements are decoded by the shared identifier mapping rather than as numbers. One
      // that does not read is reported and left out, and the walk continues with the next child.
      if (NUVXmlRestoratorMapping::GetModelerPersistentIDElement(*this, child, id)) {
        ids.Add(id);
      } else {
        listResult = Report(child, VORN_NO_DATA, "identifier element does not read");
      }
    }
  }
  result &= listResult;
  return result;
}

// Property sets.

template <typename Set, typename SetCount, typename SetItem>
VORNResult NUVXmlRestoratorMisc::RestorePropertyList(const MOLIDOMElement_var& element,
                                                     const char* propertyName, Set& set,
                                                     SetCount setCount, SetItem setItem) {
  // Common reader for user properties, parameter sets and note parameters. The callers supply the
  // child element name and two callables, because the set types name their count and item setters
  // differently.
  VORNResult result;
  VORNString name;
  int count = -1;
  const bool hasName = GetNodeAttribute(element, S::Name, name);
  // The value in count is not used further. This read only checks that the attribute is there and
  // holds an integer, while the sizing below relies on the list reader.
  const bool hasCount = GetNodeAttribute(element, S::Count, count);
  if (!hasName || !hasCount) {
    result = ReportAttributes(element, VORN_NO_DATA,
                              {{S::Name, Holds::kText}, {S::Count, Holds::kInteger}},
                              "incomplete property set");
  }
  set.SetName(name);
  NUVXmlCountedListReader properties(*this, element, S::Count, propertyName);
  setCount(set, properties.GetPresize());
  int index = 0;
  while (properties.Next()) {
    VORNString propertyNameText, value;
    Gk_ROString typeText;
    bool complete = GetNodeAttribute(properties.Current(), S::Name, propertyNameText);
    complete &= GetNodeAttribute(properties.Current(), S::Type, typeText);
    complete &= GetNodeAttribute(properties.Current(), S::Value, value);
    if (!complete) {
      // Reporting does not skip the property: it is still stored with empty text or an unknown
      // type in place of what is missing. If the second of three has no "Type", it still takes
      // index 1 and the third index 2.
      result |= ReportAttributes(
          properties.Current(), VORN_NO_DATA,
          {{S::Name, Holds::kText}, {S::Type, Holds::kText}, {S::Value, Holds::kText}},
          "incomplete property");
    }
    VORNKvoMiscPropertyType type = VORNKvoMiscPropertyType::kUnknown;
    VORNKvoMiscTypesUtil::FromString(typeText.c_str(), type);
    // Built anew for each child, so nothing carries over from the property before it.
    VORNKvoMiscProperty property;
    property.SetName(propertyNameText);
    property.SetValue(value);
    property.SetType(type);
    setItem(set, index++, property);
  }
  return result;
}

VORNResult NUVXmlRestoratorMisc::RestoreProperties(const MOLIDOMElement_var& element,
                                                   VORNKvoMiscUserProperties& set) {
  return RestorePropertyList(
      element, S::Property, set, [](VORNKvoMiscUserProperties& s, int n) { s.SetPropertyCount(n); },
      [](VORNKvoMiscUserProperties& s, int i, const VORNKvoMiscProperty& p) {
        s.SetProperty(i, p);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreParameters(const MOLIDOMElement_var& element,
                                                   VORNKvoMiscUserProperties& set) {
  // Same target type and setters as RestoreProperties; only the child element name is different.
  return RestorePropertyList(
      element, S::Parameter, set,
      [](VORNKvoMiscUserProperties& s, int n) { s.SetPropertyCount(n); },
      [](VORNKvoMiscUserProperties& s, int i, const VORNKvoMiscProperty& p) {
        s.SetProperty(i, p);
      });
}

VORNResult NUVXmlRestoratorMisc::RestoreNoteParameters(const MOLIDOMElement_var& element,
                                                       VORNKvoMiscNoteParameters& set) {
  return RestorePropertyList(
      element, S::NParameter, set,
      [](VORNKvoMiscNoteParameters& s, int n) { s.SetParameterCount(n); },
      [](VORNKvoMiscNoteParameters& s, int i, const VORNKvoMiscProperty& p) {
        s.SetParameter(i, p);
      });
}

// Materials.

VORNResult NUVXmlRestoratorMisc::RestoreMaterial(const MOLIDOMElement_var& element,
                                                 VORNKvoMiscMaterial& material) {
  VORNResult result;
  VORNString name;
  if (GetNodeAttribute(element, S::Name, name)) material.SetMaterialName(name);
  Gk_ROString level;
  if (GetNodeAttribute(element, S::IsPartLevelMaterial, level)) {
    // Text other than "Yes", such as "No", gives false. When the attribute is absent the setter is
    // not called at all.
    const bool isPartLevel = level == "Yes";
    material.SetIsPartLevel(isPartLevel);
  }
  // Only the names from the shared list are used here; RestoreMaterialProperty finds the setter
  // again through SetterOf. Since each property element is looked up by name, its place within the
  // material does not matter, and absent properties are skipped without a report.
  NUVXmlMiscMaterialProperties::ForEach(
      [&](const char* kind, auto, NUVXmlMiscMaterialProperties::Setter) {
        MOLIDOMElement_var property;
        if (GetNode(element, kind, property)) {
          result &= RestoreMaterialProperty(property, material, kind);
        }
      });

  MOLIDOMElement_var links;
  if (GetNode(element, S::LinkedElements, links)) {
    int count = 0;
    // A missing count is taken as 0, so no linked elements are read without one.
    if (!GetNodeAttribute(links, S::Count, count)) count = 0;
    // One walk over the "ID" children, stopping after "Count" of them; each comes
    // back as one linked element holding its modeler and its source identifier.
    NUVXmlChildIterator ids(links, S::ID);
    // The count is tested before Next, so the iterator does not move past the last wanted child. A
    // "Count" of 3 over five children reads three, and a "Count" of 5 over three children stops
    // after the third.
    for (int k = 0; k < count && ids.Next(); ++k) {
      // Taken before the modeler identifier is stored, so the source identifier is addressed to
      // the index that was next at that moment: with two elements already linked, position is 2.
      const int position = material.GetLinkedElementsCount();
      VORNPersistentID pid;
      if (NUVXmlRestoratorMapping::GetModelerPersistentIDNode(*this, ids.Current(), pid)) {
        material.SetLinkedElementPID(pid);
      }
      VORNPersistentID source;
      if (NUVXmlRestoratorMapping::GetOriginalPersistentIDNode(*this, ids.Current(), source)) {
        material.SetLinkedElementSourceID(position, source);
      }
    }
  }
  return result;
}

VORNResult NUVXmlRestoratorMisc::RestoreMaterialProperty(const MOLIDOMElement_var& element,
                                                         VORNKvoMiscMaterial& material,
                                                         const char* kind) {
  double number = 0;
  // A property element without a readable value is still passed to its setter, with 0 as the
  // number.
  if (!GetNodeAttribute(element, S::Value, number)) number = 0;
  VORNValue value;
  value.SetValue(number);
  VORNString unit;
  // The unit is optional: the outcome of this read is not checked and a missing unit is not
  // reported.
  GetNodeAttribute(element, S::UnitString, unit);
  // The data model keeps no tensile strength read from a document.
  if (const NUVXmlMiscMaterialProperties::Setter set =
          NUVXmlMiscMaterialProperties::SetterOf(kind)) {
    (material.*set)(value, unit);
  }
  return VORN_SUCCESS;
}

// Shared encodings.

VORNResult NUVXmlRestoratorMisc::GetCoord3D(const MOLIDOMElement_var& parent, MOLUnicodeString name,
                                            double* xyz) {
  // The caller provides room for three numbers in xyz. On failure the report names the child and
  // its X, Y and Z parts, and whatever the helper left in xyz remains with the caller.
  const VORNResult result = NUVXmlEncodings::GetCoord3DFilled(*this, parent, name.c_str(), xyz);
  if (result.IsFailure()) {
    return ReportChild(parent, result, name.c_str(), NUVXmlEncodings::kXYZ, 3, Holds::kNumber,
                       "incomplete coordinate");
  }
  return result;
}

VORNResult NUVXmlRestoratorMisc::GetAxis(const MOLIDOMElement_var& element, double* origin,
                                         double* x, double* y, double* z) {
  // Each of the four arrays must hold three numbers. A failure is reported for the frame as a
  // whole, with its four parts, and ReportFrame's result is what RestoreWCS folds into its own.
  const VORNResult result =
      NUVXmlEncodings::GetAxisFilled(*this, element, S::Axis, origin, x, y, z);
  if (result.IsFailure()) {
    return NUVXmlEncodings::ReportFrame(*this, element, S::Axis, NUVXmlEncodings::kAxisParts, 4,
                                        Holds::kNumber, result);
  }
  return result;
}
