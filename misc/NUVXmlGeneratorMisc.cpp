/*
 * Writes a part's coordinate systems, layers, layer filters, selection sets, property sets,
 * materials, symmetry and display sets as list sections under one main element. Generate walks one
 * iterator per section and passes each record to an item writer, which creates the item's element
 * first and then folds the result of every further step into the one it returns. Entities are
 * written as modeler identifiers; symmetry and display sets also look up the original identifier
 * when a mapping is present. Material properties take a longer path, on which the type of a
 * property's unit selects the writer.
 */
#include <cstdlib>
#include <memory>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/misc/NUVXmlGeneratorMisc.h>
#include <kvoxml/misc/NUVXmlMiscMaterialProperties.h>
#include <kvoxml/misc/NUVXmlMiscPropertySets.h>
#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/misc/VORNKvoMiscTypesUtil.h>
#include <kvoxml/platform/misc/VORNUnitUtils.h>
#include <kvoxml/platform/xml/NUVNumberText.h>

using S = VORNKvoMiscStrings;

// Either pointer may be null: Generate stops with VORN_NO_DATA when misc is missing, and the
// writers that use the mapping test it first.
NUVXmlGeneratorMisc::NUVXmlGeneratorMisc(VORNKvoMiscDataImpl* misc, VORNKvoMappingDataImpl* mapping)
    : misc_(misc), mapping_(mapping) {}
NUVXmlGeneratorMisc::NUVXmlGeneratorMisc(const NUVXmlGeneratorMisc& other) = default;
NUVXmlGeneratorMisc& NUVXmlGeneratorMisc::operator=(const NUVXmlGeneratorMisc& other) = default;
NUVXmlGeneratorMisc::~NUVXmlGeneratorMisc() = default;

MOLUnicodeString NUVXmlGeneratorMisc::GetMainNodeName() const { return "MiscData"; }

namespace {

// The unit type a material property getter hands out.
template <typename Getter>
struct UnitOf;
// Takes the unit type out of the type of a pointer to member. A getter declared as bool (double&,
// VORNKvoMiscMaterialPropertyDensityUnit&) const yields the density unit. A getter of another
// shape finds only the undefined primary template and does not compile.
template <typename Unit>
struct UnitOf<bool (VORNKvoMiscMaterialData::*)(double&, Unit&) const> {
  using Type = Unit;
};

}  // namespace

namespace {

// One section: its list element, one item per record of iter, then "Count".
template <typename Iter, typename Write>
VORNResult AddSection(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& main, const char* name,
                      Iter iter, Write write) {
  // The list element is made before the iterator is asked for a record, so a section without
  // records is still attempted and not silently dropped.
  NUVXmlCountedList section = NUVXmlCountedList::Make(g, main, name, S::Count);
  // Without a list element the items would have no parent, so the walk is skipped. Close is
  // reached on both paths and supplies the result of the section.
  if (section.IsWritable()) {
    while (iter.Next()) section.Add(write(section.GetElement(), iter.Current()));
  }
  return section.Close();
}

}  // namespace

// The order of the run calls is the order of the sections in the document. A failed section does
// not stop the later ones; its result is folded in and the next section is attempted.
VORNResult NUVXmlGeneratorMisc::Generate(MOLIDOMElement_var& mainElement) {
  VORNResult result;
  const VORNKvoMiscDataImpl* misc = misc_.GetImpl();
  // Missing data is reported as VORN_NO_DATA here, whereas the generator for manufacturing
  // features treats the same case as success. Callers cannot handle the two alike.
  if (!misc) return VORN_NO_DATA;
  // Has to be a named local: it then lives until Generate returns and spans every section below.
  // An unnamed temporary would be gone before the first one is written.
  NUVXmlLocaleBracket bracket;

  // Generic in iter and write because every section has its own iterator and record type. It
  // captures result by reference, which is how the outcomes of all sections meet in the single
  // value returned.
  const auto run = [&](const char* name, auto iter, auto write) {
    result &= AddSection(*this, mainElement, name, iter, write);
  };
  // AddSection is a free function and calls its writer with a container and a record, so each
  // member function is wrapped in a lambda that supplies this. The record type is spelled out,
  // which ties the iterator to the right writer at compile time.
  run(S::WCSs, misc->GetWCSIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscWCSData& i) { return AddWCS(c, i); });
  run(S::Layers, misc->GetLayerIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscLayerData& i) {
        return AddLayer(c, i);
      });
  run(S::LayerFilters, misc->GetLayerFilterIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscLayerFilterData& i) {
        return AddLayerFilter(c, i);
      });
  run(S::SelectionSets, misc->GetSelectionSetIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscSelectionSetData& i) {
        return AddSelectionSet(c, i);
      });
  run(S::BimProperties, misc->GetBimPropertiesIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscBimPropertiesData& i) {
        return AddBimProperties(c, i);
      });
  run(S::UserProperties, misc->GetUserPropertiesIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscUserPropertiesData& i) {
        return AddUserProperties(c, i);
      });
  run(S::NoteParameters, misc->GetNoteParametersIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscNoteParametersData& i) {
        return AddNoteParameters(c, i);
      });
  // Despite its plural name AddMaterials writes one material per call, and AddDisplaySets below
  // likewise writes one display set.
  run(S::Materials, misc->GetMaterialsIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscMaterialData& i) {
        return AddMaterials(c, i);
      });
  run(S::Symmetry, misc->GetSymmetryDataIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscSymmetryData& i) {
        return AddSymmetry(c, i);
      });
  run(S::DisplaySets, misc->GetDisplaySetsIterator(),
      [this](const MOLIDOMElement_var& c, const VORNKvoMiscDisplaySetData& i) {
        return AddDisplaySets(c, i);
      });
  return result;
}

// Coordinate systems.

VORNResult NUVXmlGeneratorMisc::AddWCS(const MOLIDOMElement_var& container,
                                       const VORNKvoMiscWCSData& wcs) {
  MOLIDOMElement_var element;
  // The element has to exist before anything can be attached to it, so this is the one failure
  // that ends the writer early. The later steps only fold their results. The other item writers
  // follow the same scheme.
  VORNResult result = AddNode(container, S::WCS, element);
  if (result.IsFailure()) return result;
  // GetAxis's result is not consulted, so a system without an axis writes zeros.
  double origin[3] = {0, 0, 0}, x[3] = {0, 0, 0}, y[3] = {0, 0, 0}, z[3] = {0, 0, 0};
  wcs.GetAxis(origin, x, y, z);
  const bool active = wcs.GetActiveState();
  VORNString identifier, name;
  bool shown = false;
  int layer = 0;
  // The result is not consulted. The values set above are what gets written if the call leaves
  // them alone: empty texts, not shown, layer 0.
  wcs.GetAttributes(identifier, name, shown, layer);
  unsigned int r = 0, g = 0, b = 0, a = 0;
  const bool hasColor = wcs.GetColor(r, g, b, a);

  result &= AddBoolAttribute(element, S::IsActive, active);
  result &= AddBoolAttribute(element, S::IsShow, shown);
  result &= AddIntAttribute(element, S::Layer, layer);
  result &= AddNodeAttribute(element, S::Identifier, identifier);
  result &= AddNodeAttribute(element, S::Name, name);
  result &= AddBoolAttribute(element, S::HasColor, hasColor);
  // Written also when the system has no color, in which case the text comes from the zeros above
  // unless GetColor changed them. A reader has to check HasColor before using it.
  result &= AddNodeAttribute(element, S::Color, ColorAsString(r, g, b, a));
  result &= AddAxis(element, S::Axis, origin, x, y, z);
  return result;
}

// Layers, layer filters, selection sets, groups.

VORNResult NUVXmlGeneratorMisc::AddLayer(const MOLIDOMElement_var& container,
                                         const VORNKvoMiscLayerData& layer) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::Layer, element);
  if (result.IsFailure()) return result;
  result &= AddIntAttribute(element, S::LayerId, layer.GetID());
  VORNString name;
  // A layer without a name gets no name attribute at all, which keeps it distinct from a layer
  // whose name is empty.
  if (layer.GetName(name)) result &= AddNodeAttribute(element, S::Name, name);
  result &= AddBoolAttribute(element, S::IsCurrent, layer.IsCurrent());
  unsigned short red = 0, green = 0, blue = 0, alpha = 0;
  // Color and alpha are asked for separately, so a layer may carry either one without the other.
  if (layer.GetRGBColor(red, green, blue)) {
    result &= NUVXmlEncodings::AddColor(*this, element, red, green, blue);
  }
  if (layer.GetAlpha(alpha)) result &= NUVXmlEncodings::AddAlpha(*this, element, alpha);

  VORNKvoEntityPIDIter entities = layer.GetEntityIter();
  const int count = entities.GetCount();
  // A layer without entities ends here and has no "Entities" element, unlike a selection set or a
  // group, where the list is attempted even for zero entities.
  if (count < 1) return result;
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, element, S::Entities, S::Count);
  // A layer whose entity list cannot be created is still a written layer.
  if (list.HasFailed()) return result;
  while (entities.Next()) {
    list.Add(NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, list.GetElement(),
                                                                entities.Current()));
  }
  // The count is the layer's, also of entities that have no identifier to write.
  list.AddCount(count);
  result &= list.Close();
  return result;
}

// Writes the filter's own attributes and then the numbers of its layers as a list of value nodes.
// The filter stores layer numbers, not layer records, so nothing here checks that a number belongs
// to a layer written in the "Layers" section.
VORNResult NUVXmlGeneratorMisc::AddLayerFilter(const MOLIDOMElement_var& container,
                                               const VORNKvoMiscLayerFilterData& filter) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::LayerFilter, element);
  if (result.IsFailure()) return result;
  VORNString name;
  VORNKvoMiscLayerFilterType type = VORNKvoMiscLayerFilterType::kUnknown;
  bool active = false;
  filter.GetAttributes(name, type, active);
  const int count = filter.GetLayerCount();
  result &= AddNodeAttribute(element, S::Name, name);
  // The type is written as its number, which makes the enumerator values part of the document
  // format. Reordering VORNKvoMiscLayerFilterType would change the meaning of documents already
  // written.
  result &= AddIntAttribute(element, S::Type, static_cast<int>(type));
  result &= AddBoolAttribute(element, S::IsActive, active);

  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, element, S::LayerIds, S::Count);
  if (list.IsWritable()) {
    for (int i = 0; i < count; ++i) {
      // Reset for each entry because the result of GetLayerIndex is not consulted. If the call
      // leaves the number alone, -1 is written instead of the number of the entry before.
      int number = -1;
      filter.GetLayerIndex(i, number);
      // AddValueNode takes text, so the number is formatted into a local buffer, whose size comes
      // from the formatter's own constant.
      char text[NUVNumberText::kBufferSize];
      NUVNumberText::Format(text, number);
      MOLIDOMElement_var value;
      list.Add(AddValueNode(list.GetElement(), S::LayerId, text, value));
    }
  }
  result &= list.Close();
  return result;
}

namespace {

// "Entities" with one modeler identifier node per entity, then "Count"; the list
// and its count are attempted whatever came before.
template <typename Get>
VORNResult AddEntityList(const NUVXmlGeneratorA& g, const MOLIDOMElement_var& owner, int count,
                         Get get) {
  NUVXmlCountedList list = NUVXmlCountedList::Make(g, owner, S::Entities, S::Count);
  if (list.IsWritable()) {
    for (int i = 0; i < count; ++i) {
      // get receives positions from 0 to count - 1 and returns the identifier at that position.
      // This lets selection sets and groups share the loop although their accessors have different
      // names.
      list.Add(NUVXmlGeneratorMapping::AddModelerPersistentIDNode(g, list.GetElement(), get(i)));
    }
  }
  return list.Close();
}

}  // namespace

VORNResult NUVXmlGeneratorMisc::AddSelectionSet(const MOLIDOMElement_var& container,
                                                const VORNKvoMiscSelectionSetData& set) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::SelectionSet, element);
  if (result.IsFailure()) return result;
  VORNString name;
  // The result is ignored, so the name attribute is written in every case, while AddLayer leaves
  // it out when there is no name.
  set.GetName(name);
  result &= AddNodeAttribute(element, S::Name, name);
  result &= AddBoolAttribute(element, S::IsActive, set.IsActive());
  // The lambda refers to set by reference, which is sound because AddEntityList calls it only
  // before returning.
  result &= AddEntityList(*this, element, set.GetSelectedEntityCount(),
                          [&set](int i) { return set.GetSelectedEntity(i); });
  return result;
}

// A group has neither name nor state here; its element consists of the entity list alone.
VORNResult NUVXmlGeneratorMisc::AddGroup(const MOLIDOMElement_var& container,
                                         const VORNKvoMiscGroupData& group) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::Group, element);
  if (result.IsFailure()) return result;
  result &= AddEntityList(*this, element, group.GetGroupedEntityCount(),
                          [&group](int i) { return group.GetGroupedEntity(i); });
  return result;
}

// Property sets: the writers shared with the assembly misc document.

VORNResult NUVXmlGeneratorMisc::AddBimProperties(const MOLIDOMElement_var& container,
                                                 const VORNKvoMiscBimPropertiesData& set) {
  // The shared writer works through this generator, passed as *this, and its result is returned
  // unchanged. The two functions below do the same.
  return NUVXmlMiscPropertySets::AddBimProperties(*this, container, set);
}

VORNResult NUVXmlGeneratorMisc::AddUserProperties(const MOLIDOMElement_var& container,
                                                  const VORNKvoMiscUserPropertiesData& set) {
  return NUVXmlMiscPropertySets::AddUserProperties(*this, container, set);
}

VORNResult NUVXmlGeneratorMisc::AddNoteParameters(const MOLIDOMElement_var& container,
                                                  const VORNKvoMiscNoteParametersData& set) {
  return NUVXmlMiscPropertySets::AddNoteParameters(*this, container, set);
}

// Materials.

VORNResult NUVXmlGeneratorMisc::AddMaterials(const MOLIDOMElement_var& container,
                                             const VORNKvoMiscMaterialData& material) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::Material, element);
  if (result.IsFailure()) return result;
  VORNString name;
  if (material.GetMaterialName(name)) result &= AddNodeAttribute(element, S::Name, name);
  // Exactly one of the two attributes is written, and its value is "Yes" in both cases. A reader
  // therefore tests which attribute is present; there is no "No" to look for.
  if (material.IsPartLevelMaterial()) {
    result &= AddNodeAttribute(element, S::IsPartLevelMaterial, "Yes");
  } else {
    result &= AddNodeAttribute(element, S::IsBodyLevelMaterialOnly, "Yes");
  }

  // Each present property: its element, then its writer, both folded with &=.
  NUVXmlMiscMaterialProperties::ForEach(
      [&](const char* kind, auto getter, NUVXmlMiscMaterialProperties::Setter) {
        double value = 0;
        // The getter's signature determines the type of unit, and that type picks the
        // AddMaterialProperty overload below. A density getter leads to AddDensityProperty and
        // from there to AddCompoundProperty without temperature. A new unit type needs an overload
        // of its own or this lambda will not compile.
        typename UnitOf<decltype(getter)>::Type unit;
        // Leaves only the lambda, not AddMaterials: a property that the material lacks gets no
        // element, and ForEach goes on with the next one.
        if (!(material.*getter)(value, unit)) return;
        MOLIDOMElement_var property;
        result &= AddNode(element, kind, property);
        result &= AddMaterialProperty(property, value, unit);
      });
  // Comes after the properties, so the list of linked elements is the last child of the material.
  result &= AddLinkedElement(element, material);
  return result;
}

// The overloads have one name so that the loop in AddMaterials can call them without knowing the
// kind of property. The first five forward to the writer that supplies the text for the unit type.
VORNResult NUVXmlGeneratorMisc::AddMaterialProperty(
    const MOLIDOMElement_var& property, double value,
    const VORNKvoMiscMaterialPropertyDensityUnit& unit) {
  return AddDensityProperty(property, value, unit);
}

VORNResult NUVXmlGeneratorMisc::AddMaterialProperty(
    const MOLIDOMElement_var& property, double value,
    const VORNKvoMiscMaterialPropertyPressureUnit& unit) {
  return AddPressureProperty(property, value, unit);
}

VORNResult NUVXmlGeneratorMisc::AddMaterialProperty(
    const MOLIDOMElement_var& property, double value,
    const VORNKvoMiscMaterialPropertyThermalConductivityUnit& unit) {
  return AddThermalConductivityProperty(property, value, unit);
}

VORNResult NUVXmlGeneratorMisc::AddMaterialProperty(
    const MOLIDOMElement_var& property, double value,
    const VORNKvoMiscMaterialPropertyThermalExpansionUnit& unit) {
  return AddThermalExpansionProperty(property, value, unit);
}

VORNResult NUVXmlGeneratorMisc::AddMaterialProperty(
    const MOLIDOMElement_var& property, double value,
    const VORNKvoMiscMaterialPropertySpecificHeatUnit& unit) {
  return AddSpecificHeatProperty(property, value, unit);
}

// Writes the value and its unit directly. A dimensionless unit has no mass, length, time or
// temperature part, so there is no "DimensionalAnalysis" child as the compound properties have.
VORNResult NUVXmlGeneratorMisc::AddMaterialProperty(
    const MOLIDOMElement_var& property, double value,
    const VORNKvoMiscMaterialPropertyDimensionlessUnit& unit) {
  VORNString unitText, systemName;
  VORNUnitSystem system = VORNUnitSystem::kUndefined;
  unit.GetUnitString(unitText);
  unit.GetUnitSystem(system);
  VORNUnitUtils::VORNUnitSystem_To_String(system, systemName);
  VORNResult result;
  result &= AddDoubleAttribute(property, S::Value, value);
  result &= AddNodeAttribute(property, S::UnitString, unitText);
  result &= AddNodeAttribute(property, S::UnitType, S::Dimensionless);
  result &= AddNodeAttribute(property, S::MeasurementSystem, systemName);
  return result;
}

// Common writer for units composed of base units: four attributes on the property, then one child
// per base unit with its name and dimension. kWithTemperature is a template parameter because the
// density and pressure instantiations must compile without calling GetTemperatureComponent.
template <bool kWithTemperature, typename Unit>
VORNResult NUVXmlGeneratorMisc::AddCompoundProperty(const MOLIDOMElement_var& property,
                                                    double value, const Unit& unit,
                                                    const char* unitType) {
  VORNString unitText;
  unit.GetUnitString(unitText);
  VORNResult result = AddDoubleAttribute(property, S::Value, value);
  result |= AddNodeAttribute(property, S::UnitString, unitText);
  result |= AddNodeAttribute(property, S::UnitType, unitType);

  // The component accessors' results are not consulted, so every out-parameter
  // starts defined: a component the unit lacks is written as dimension 0 of the
  // undefined unit.
  VORNUnitSystem system = VORNUnitSystem::kUndefined;
  unit.GetUnitSystem(system);
  int massDimension = 0, lengthDimension = 0, timeDimension = 0, temperatureDimension = 0;
  VORNMassUnit mass = VORNMassUnit::kUndefined;
  VORNUnit length = VORNUnit::kUndefined;
  VORNTimeUnit time = VORNTimeUnit::kUndefined;
  VORNTemperatureUnit temperature = VORNTemperatureUnit::kUndefined;
  unit.GetMassComponent(massDimension, mass);
  unit.GetLengthComponent(lengthDimension, length);
  unit.GetTimeComponent(timeDimension, time);
  VORNString systemName, massName, lengthName, timeName, temperatureName;
  VORNUnitUtils::VORNUnitSystem_To_String(system, systemName);
  VORNUnitUtils::VORNMassUnit_To_String(mass, massName);
  VORNUnitUtils::VORNUnit_To_String(length, lengthName);
  VORNUnitUtils::VORNTimeUnit_To_String(time, timeName);
  // The branch is discarded at compile time when the flag is false, so a unit type without this
  // accessor is still accepted. An ordinary if would require the accessor for every unit.
  if constexpr (kWithTemperature) {
    unit.GetTemperatureComponent(temperatureDimension, temperature);
    VORNUnitUtils::VORNTemperatureUnit_To_String(temperature, temperatureName);
  }
  result |= AddNodeAttribute(property, S::MeasurementSystem, systemName);

  MOLIDOMElement_var analysis;
  result |= AddNode(property, S::DimensionalAnalysis, analysis);
  // Adds one base unit under the analysis element and folds into the surrounding result. A failure
  // in one component does not keep the next from being attempted.
  const auto component = [&](const char* name, const VORNString& unitName, int dimension) {
    MOLIDOMElement_var child;
    result |= AddNode(analysis, name, child);
    result |= AddNodeAttribute(child, S::Unit, unitName);
    result |= AddIntAttribute(child, S::Dimension, dimension);
  };
  component(S::Mass, massName, massDimension);
  component(S::Length, lengthName, lengthDimension);
  component(S::Time, timeName, timeDimension);
  // Uses the same condition as the accessor call above. A property without temperature has no such
  // child at all, whereas a mass, length or time part that is not used appears with dimension 0.
  if constexpr (kWithTemperature) component(S::Temperature, temperatureName, temperatureDimension);
  return result;
}

VORNResult NUVXmlGeneratorMisc::AddDensityProperty(
    const MOLIDOMElement_var& property, const double& value,
    const VORNKvoMiscMaterialPropertyDensityUnit& unit) {
  // No temperature part: density is mass over length cubed, that is mass 1, length -3 and time 0.
  return AddCompoundProperty<false>(property, value, unit, S::Density);
}

VORNResult NUVXmlGeneratorMisc::AddPressureProperty(
    const MOLIDOMElement_var& property, const double& value,
    const VORNKvoMiscMaterialPropertyPressureUnit& unit) {
  // Also without temperature: pressure is mass over length and time squared, that is mass 1,
  // length -1 and time -2.
  return AddCompoundProperty<false>(property, value, unit, S::Pressure);
}

VORNResult NUVXmlGeneratorMisc::AddThermalConductivityProperty(
    const MOLIDOMElement_var& property, const double& value,
    const VORNKvoMiscMaterialPropertyThermalConductivityUnit& unit) {
  // Conductivity depends on temperature, with dimensions mass 1, length 1, time -3 and temperature
  // -1, so the variant with the fourth component is needed.
  return AddCompoundProperty<true>(property, value, unit, S::ThermalConductivity);
}

VORNResult NUVXmlGeneratorMisc::AddThermalExpansionProperty(
    const MOLIDOMElement_var& property, const double& value,
    const VORNKvoMiscMaterialPropertyThermalExpansionUnit& unit) {
  // An expansion coefficient is one over temperature. Its temperature component is therefore the
  // one that matters, and the other three are still written.
  return AddCompoundProperty<true>(property, value, unit, S::ThermalExpansionCoefficient);
}

VORNResult NUVXmlGeneratorMisc::AddSpecificHeatProperty(
    const MOLIDOMElement_var& property, const double& value,
    const VORNKvoMiscMaterialPropertySpecificHeatUnit& unit) {
  // Specific heat is energy per mass and temperature. The mass cancels out, which leaves length 2,
  // time -2 and temperature -1.
  return AddCompoundProperty<true>(property, value, unit, S::SpecificHeat);
}

VORNResult NUVXmlGeneratorMisc::AddLinkedElement(const MOLIDOMElement_var& materialElement,
                                                 const VORNKvoMiscMaterialData& material) {
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, materialElement, S::LinkedElements, S::Count);
  if (list.HasFailed()) return list.GetResult();
  const int count = material.GetLinkedElementsCount();
  // The number is that of all linked elements, including those skipped in the loop. With five
  // linked elements, one of them without any identifier, 5 is passed here and four ID nodes
  // follow, so a reader must not use the count to index the nodes.
  list.AddCount(count);
  for (int i = 0; i < count; ++i) {
    VORNPersistentID pid, source;
    const bool hasPid = material.GetLinkedElementPID(i, pid);
    const bool hasSource = material.GetLinkedElementSourceID(i, source);
    // An element with neither identifier would give an empty ID node, so it is passed over. Either
    // identifier alone is enough to write the node.
    if (!hasPid && !hasSource) continue;
    MOLIDOMElement_var id;
    VORNResult item = AddNode(list.GetElement(), S::ID, id);
    if (hasPid) item &= NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, id, pid);
    if (hasSource) item &= NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(*this, id, source);
    list.Fold(item);
  }
  return list.Close();
}

// Symmetry and display sets.

VORNResult NUVXmlGeneratorMisc::AddSymmetry(const MOLIDOMElement_var& container,
                                            const VORNKvoMiscSymmetryData& symmetry) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::Symmetry, element);
  if (result.IsFailure()) return result;
  // AsString hands out a C string that the caller has to release with std::free, not delete. The
  // unique_ptr does so on every way out of the function, and it does not call the deleter for a
  // null pointer.
  const std::unique_ptr<char, decltype(&std::free)> mode(
      VORNKvoMiscTypesUtil::AsString(symmetry.GetTransformMode()), &std::free);
  // A null text becomes an empty attribute, so the attribute is attempted for every symmetry
  // record.
  result &= AddNodeAttribute(element, S::TransformMode, mode ? mode.get() : "");

  MOLIDOMElement_var transform;
  result &= AddNode(element, S::Transform, transform);
  double matrix[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
  double translation[3] = {0, 0, 0};
  // The result is folded in here, unlike that of GetAxis for coordinate systems. If the call fails
  // and leaves the arrays alone, zeros are written and the returned result reflects the failure.
  result &= symmetry.GetTransform(matrix, translation);
  // Each row of the matrix is passed as a pointer to three doubles and becomes one coordinate
  // element; the translation follows as a fourth. Reading the columns instead would transpose the
  // matrix.
  result &= AddCoord3D(transform, S::U, matrix[0]);
  result &= AddCoord3D(transform, S::V, matrix[1]);
  result &= AddCoord3D(transform, S::W, matrix[2]);
  result &= AddCoord3D(transform, S::T, translation);

  MOLIDOMElement_var linked;
  result &= AddNode(element, S::LinkedElement, linked);
  const VORNPersistentID pid = symmetry.GetLinkedElementPID();
  result &= NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, linked, pid);
  // Without a mapping no original node is written. With one, the node is written even when the
  // lookup finds nothing, so an empty node means that the element was looked up and not found.
  if (const VORNKvoMappingDataImpl* mapping = mapping_.GetImpl()) {
    // An element the mapping does not know leaves the undefined identifier, written
    // as an empty original node.
    VORNPersistentID original;
    mapping->FindOriginalId(pid, original);
    result |= NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(*this, linked, original);
  }
  return result;
}

VORNResult NUVXmlGeneratorMisc::AddDisplaySets(const MOLIDOMElement_var& container,
                                               const VORNKvoMiscDisplaySetData& set) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(container, S::DisplaySet, element);
  if (result.IsFailure()) return result;
  VORNString name;
  if (set.GetName(name)) result &= AddNodeAttribute(element, S::Name, name);
  result &= AddBoolAttribute(element, S::IsActive, set.IsActive());
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, element, S::LinkedElements, S::Count);
  // Set before any entity is written, because the check below has to cover the list element and
  // its count together.
  list.AddCount(set.GetEntitiesCount());
  result &= list.GetResult();
  // Entities go only into a complete display set.
  if (result.IsFailure()) return result;

  const VORNKvoMappingDataImpl* mapping = mapping_.GetImpl();
  VORNKvoEntityPIDIter entities = set.GetEntityIter();
  while (entities.Next()) {
    const VORNPersistentID& entity = entities.Current();
    MOLIDOMElement_var id;
    VORNResult item = AddNode(list.GetElement(), S::ID, id);
    item &= NUVXmlGeneratorMapping::AddModelerPersistentIDNode(*this, id, entity);
    VORNPersistentID original;
    // The original identifier is added only when the lookup succeeds. AddSymmetry differs here, as
    // it writes an empty node for an element that the mapping does not know.
    if (mapping && mapping->FindOriginalId(entity, original)) {
      item |= NUVXmlGeneratorMapping::AddOriginalPersistentIDNode(*this, id, original);
    }
    list.Fold(item);
  }
  result &= list.Close();
  return result;
}

// Shared encodings.

VORNResult NUVXmlGeneratorMisc::AddCoord3D(const MOLIDOMElement_var& parent, MOLUnicodeString name,
                                           const double* xyz) {
  // xyz has to point to three doubles. The name is a by-value parameter, so the pointer from c_str
  // stays valid for the whole call.
  return NUVXmlEncodings::AddCoord3D(*this, parent, name.c_str(), xyz);
}

VORNResult NUVXmlGeneratorMisc::AddAxis(const MOLIDOMElement_var& parent, MOLUnicodeString name,
                                        const double* origin, const double* x, const double* y,
                                        const double* z) {
  return NUVXmlEncodings::AddAxis(*this, parent, name.c_str(), origin, x, y, z);
}
