/*
 * Copies the PMI annotations, materials and identifier mapping of an import into plain Python
 * lists and dicts. Annotations walks sets, views and annotations; Annotation builds the entries
 * common to all kinds and lets Values choose, by the object's dynamic type, the builder for the
 * rest. Datums and dimensions call back into Annotation for their targets and callouts, so these
 * functions are mutually recursive. Identifiers from all three lists go through IdentifierAt,
 * which recurses for instances. A value that is absent mostly reads as None, but a missing
 * material property and the coordinates of other dimension types leave their key out.
 */
#include "python/PartDataLists.h"

#include <pybind11/stl.h>

#include <string>
#include <unordered_set>

#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>
#include <kvoxml/platform/misc/VORNUnitUtils.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDatumData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDatumTargetData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDimensionData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIGDTData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIGDTRow.h>
#include <kvoxml/platform/pmi/VORNKvoPMINoteData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIRoughnessData.h>
#include <kvoxml/platform/pmi/VORNKvoPMITypesUtil.h>
#include <kvoxml/platform/pmi/VORNKvoPMIZoneModifier.h>
#include <kvoxml/pmi/VORNKvoPMIStrings.h>

namespace py = pybind11;

namespace partdata {
namespace {

// pybind11 decodes a std::string as UTF-8 when it makes a Python str, so text has to leave
// VORNString in that encoding.
std::string Text(const VORNString& text) { return text.ToUtf8(); }

// The enum's type selects the AsString to call, so an enum passed here needs one in
// VORNKvoPMITypesUtil that accepts it.
template <typename E>
std::string Name(E value) {
  return std::string(VORNKvoPMITypesUtil::AsString(value).c_str());
}

// Identifiers can nest (an instance names an identifier); the reader bounds the
// depth of what it builds, this bound only keeps a hand-built chain off the stack.
py::object IdentifierAt(const VORNPersistentID& id, int depth) {
  // The outermost identifier has depth 0, so a chain shows at most 257 levels (0 to 256); the one
  // after that reads as None even when it is not empty.
  if (id.IsEmpty() || depth > 256) return py::none();
  py::dict result;
  // Stays None when the getter of the matching case fails, so the dict still reports the type of
  // an identifier whose value could not be read.
  py::object value = py::none();
  unsigned int tag = 0;
  unsigned long long longTag = 0;
  VORNString text;
  VORNPersistentID nested;
  int part = 0, klass = 0, identifier = 0;
  switch (id.GetPIDType()) {
    case kPIDUInt:
      result["type"] = "uint";
      if (id.GetPIDUInt(tag)) value = py::int_(tag);
      break;
    case kPIDULongLong:
      result["type"] = "ulonglong";
      if (id.GetPIDULongLong(longTag)) value = py::int_(longTag);
      break;
    case kPIDString:
    case kPIDStringSecondKind:
      // Both string kinds are read by the same getter below, so this type name is what keeps them
      // apart for the Python caller.
      result["type"] = id.GetPIDType() == kPIDString ? "string" : "string2";
      if (id.GetPIDString(text)) value = py::str(Text(text));
      break;
    case kPIDInstance:
      result["type"] = "instance";
      if (id.GetInstanceNamePID(text, nested)) {
        py::dict instance;
        instance["name"] = Text(text);
        // A nested identifier that is empty comes back as None and ends the recursion; otherwise
        // the depth grows by one per instance.
        instance["identifier"] = IdentifierAt(nested, depth + 1);
        value = instance;
      }
      break;
    case kPIDParasolid:
      result["type"] = "parasolid";
      if (id.GetParasolidPID(part, klass, identifier))
        value = py::make_tuple(part, klass, identifier);
      break;
    default:
      // The value remains None here, but the description is still added below.
      result["type"] = "undefined";
      break;
  }
  result["value"] = value;
  result["description"] = id.GetDescription();
  return result;
}

// Both keys are present even for an empty identifier, which then reads as None.
py::dict Link(const VORNPersistentID& id, const VORNPersistentID& source) {
  py::dict link;
  link["identifier"] = Identifier(id);
  link["source"] = Identifier(source);
  return link;
}

// The caller guarantees that values holds at least count floats. Each float is widened to Python's
// double, so 0.1f shows as 0.10000000149011612 rather than 0.1.
py::tuple Floats(const float* values, int count) {
  py::tuple tuple(count);
  for (int i = 0; i < count; ++i) tuple[i] = values[i];
  return tuple;
}

// Declared ahead because of the cycle: Values calls DatumValues and DimensionValues, these call
// Annotation, and Annotation calls Values.
py::dict Values(const VORNKvoPMIAnnotationData& annotation, const char*& kind);

py::dict Annotation(const VORNKvoPMIAnnotationData& annotation) {
  const char* kind = "";
  // Has to run before kind is stored below, since Values sets kind through the reference as well
  // as returning the dict.
  py::dict values = Values(annotation, kind);
  py::dict item;
  item["kind"] = kind;
  item["name"] = Text(annotation.GetName());
  item["identifier"] = Text(annotation.GetID());
  item["hidden"] = annotation.IsHidden();
  item["values"] = values;
  py::list linked;
  // Identifier and source are two parallel lists read with the same index.
  for (int i = 0; i < annotation.GetLinkedElementsCount(); ++i) {
    linked.append(Link(annotation.GetLinkedElementPID(i), annotation.GetLinkedElementSourceId(i)));
  }
  item["linked"] = linked;
  return item;
}

py::dict NoteValues(const VORNKvoPMINoteData& note) {
  py::dict values;
  py::list texts;
  for (auto it = note.GetTextIterator(); it.Next();) texts.append(Text(it.Current().label));
  values["texts"] = texts;
  values["flag"] = note.IsFlagNote();
  values["noa"] = note.IsNOA();
  return values;
}

py::dict RoughnessValues(const VORNKvoPMIRoughnessData& roughness) {
  py::dict values;
  values["obtention"] = Name(roughness.GetRoughnessObtention());
  values["applicability"] = Name(roughness.GetRoughnessApplicability());
  py::list fields;
  for (int i = 0; i < roughness.GetRoughnessFieldCount(); ++i) {
    fields.append(Text(roughness.GetRoughnessFieldAt(i)));
  }
  values["fields"] = fields;
  return values;
}

py::dict TargetValues(const VORNKvoPMIDatumTargetData& target) {
  NUVPMIDatumTargetType type{};
  bool diameter = false;
  VORNString upper, lower;
  float first[3] = {0, 0, 0}, second[3] = {0, 0, 0};
  // The outputs are initialised above, so anything GetInfo leaves untouched shows as false, an
  // empty text or zeros instead of an indeterminate value.
  target.GetInfo(type, diameter, upper, lower, first, second);
  py::dict values;
  values["label"] = Text(target.GetLabel());
  values["type"] = Name(type);
  values["diameter"] = diameter;
  values["upper"] = Text(upper);
  values["lower"] = Text(lower);
  values["positions"] = py::make_tuple(Floats(first, 3), Floats(second, 3));
  return values;
}

// The targets are complete annotation dicts with their own kind and values, but without "set" and
// "view", which Annotations adds to the outer items alone.
py::dict DatumValues(const VORNKvoPMIDatumData& datum) {
  py::dict values;
  values["label"] = Text(datum.GetLabel());
  py::list targets;
  for (auto it = datum.GetDatumTargetIterator(); it.Next();)
    targets.append(Annotation(it.Current()));
  values["targets"] = targets;
  return values;
}

py::dict GDTValues(const VORNKvoPMIGDTData& gdt) {
  NUVPMIToleranceType type{};
  bool allAround = false;
  gdt.GetToleranceInfo(type, allAround);
  py::dict values;
  values["tolerance"] = Name(type);
  values["all_around"] = allAround;
  values["note"] = Text(gdt.GetNoteText());
  py::list rows;
  for (auto it = gdt.GetRows(); it.Next();) {
    const VORNKvoPMIGDTRow& row = it.Current();
    py::dict item;
    item["value_type"] = Name(row.GetModDiaType());
    item["value"] = row.GetToleranceMagnitude();
    item["refinement"] = row.GetRefinementTol();
    item["rate"] = py::make_tuple(row.GetRateUnit1(), row.GetRateUnit2());
    py::list modifiers;
    for (auto m = row.GetZoneModifierIterator(); m.Next();) {
      double magnitude = 0;
      // The flag separates a modifier without magnitude (None) from one whose magnitude really is
      // 0. Both branches of the conditional below are wrapped in py::object because its operands
      // need a common type.
      const bool hasMagnitude = m.Current().GetZoneModifierMagnitude(magnitude);
      modifiers.append(py::make_tuple(
          Name(m.Current().GetZoneModifierType()),
          hasMagnitude ? py::object(py::float_(magnitude)) : py::object(py::none())));
    }
    item["modifiers"] = modifiers;
    // A row may have no datum reference frame; the pointer is tested before its label is read, and
    // the entry is then None.
    item["frame"] =
        row.GetDRF() ? py::object(py::str(Text(row.GetDRF()->GetLabel()))) : py::object(py::none());
    rows.append(item);
  }
  values["rows"] = rows;
  return values;
}

py::dict DimensionValues(const VORNKvoPMIDimensionData& dimension) {
  NUVPMIDimensionMainType main{};
  NUVPMIDimensionSubType sub{};
  NUVPMICalloutFeatureAnnotationType callout{};
  dimension.GetType(main, sub, callout);
  double value = 0, precision = 0;
  NUVPMIUnit unit{};
  dimension.GetValue(value, unit, precision);
  py::dict values;
  values["type"] = Name(main);
  values["subtype"] = Name(sub);
  values["driving"] = dimension.IsDriving();
  values["value"] = value;
  values["unit"] = Name(unit);
  values["precision"] = precision;
  // "coordinates" exists for this main type alone. For other types the key is missing, not None,
  // so Python code should test for the key.
  if (main == kPMIDimensionCoordinate) {
    double x = 0, y = 0, z = 0;
    dimension.GetCoordValue(x, y, z);
    values["coordinates"] = py::make_tuple(x, y, z);
  }
  // The pair is given as (upper, lower), here and in the tolerance texts below. None means the
  // getter reported no tolerances, which differs from a pair of zeros.
  double upper = 0, lower = 0;
  values["tolerances"] = dimension.GetNumericalTolerances(upper, lower)
                             ? py::object(py::make_tuple(upper, lower))
                             : py::object(py::none());
  VORNString upperText, lowerText;
  values["tolerance_texts"] = dimension.GetAlphanumericalTolerances(upperText, lowerText)
                                  ? py::object(py::make_tuple(Text(upperText), Text(lowerText)))
                                  : py::object(py::none());
  double fake = 0;
  VORNString fakeText;
  // The numerical value wins over the text, so "fake" is a float, a str or None, and the caller
  // tells them apart by type.
  if (dimension.GetFakeNumericalValue(fake)) {
    values["fake"] = fake;
  } else if (dimension.GetFakeAlphanumericalValue(fakeText)) {
    values["fake"] = Text(fakeText);
  } else {
    values["fake"] = py::none();
  }
  // GetTexts receives the array as a bare pointer, so the size here must match what it fills. All
  // eight entries are listed, empty ones as "", which keeps each text at its position.
  VORNString texts[8];
  if (dimension.GetTexts(texts)) {
    py::list list;
    for (const VORNString& text : texts) list.append(Text(text));
    values["texts"] = list;
  } else {
    values["texts"] = py::none();
  }
  // Callouts are given here as full annotations; Annotations uses the same iterator to leave them
  // out of its top-level list.
  py::list callouts;
  for (auto it = dimension.GetDimensionIterator(); it.Next();)
    callouts.append(Annotation(it.Current()));
  values["callouts"] = callouts;
  return values;
}

// Sets kind on every path, together with the matching dict. The first cast that succeeds decides,
// so a class derived from one tested here must be tested before its base. A type matching none is
// reported as a plain annotation with empty values.
py::dict Values(const VORNKvoPMIAnnotationData& annotation, const char*& kind) {
  using S = VORNKvoPMIStrings;
  if (const auto* note = dynamic_cast<const VORNKvoPMINoteData*>(&annotation)) {
    kind = S::Note;
    return NoteValues(*note);
  }
  if (const auto* roughness = dynamic_cast<const VORNKvoPMIRoughnessData*>(&annotation)) {
    kind = S::Roughness;
    return RoughnessValues(*roughness);
  }
  if (const auto* datum = dynamic_cast<const VORNKvoPMIDatumData*>(&annotation)) {
    kind = S::Datum;
    return DatumValues(*datum);
  }
  if (const auto* target = dynamic_cast<const VORNKvoPMIDatumTargetData*>(&annotation)) {
    kind = S::DatumTarget;
    return TargetValues(*target);
  }
  if (const auto* gdt = dynamic_cast<const VORNKvoPMIGDTData*>(&annotation)) {
    kind = S::GDT;
    return GDTValues(*gdt);
  }
  if (const auto* dimension = dynamic_cast<const VORNKvoPMIDimensionData*>(&annotation)) {
    kind = S::Dimension;
    return DimensionValues(*dimension);
  }
  kind = S::Annotation;
  return py::dict();
}

// Adds the property get gives (a getter of the material) when it is present.
template <typename Unit, typename Getter>
void AddProperty(py::dict& material, const char* key, const Getter& get) {
  double value = 0;
  // The getter fills the unit along with the value; its type, given by the template argument,
  // decides which unit getter fits.
  Unit unit;
  // Returning before material is touched leaves the key out, so a Python caller sees a missing
  // property as a missing key.
  if (!get(value, unit)) return;
  py::dict property;
  property["value"] = value;
  VORNString text;
  property["unit"] =
      unit.GetUnitString(text) ? py::object(py::str(Text(text))) : py::object(py::none());
  VORNUnitSystem system{};
  // The unit text and the unit system are asked for separately, so either can be None while the
  // other is known.
  if (unit.GetUnitSystem(system)) {
    VORNString name;
    VORNUnitUtils::VORNUnitSystem_To_String(system, name);
    property["system"] = Text(name);
  } else {
    property["system"] = py::none();
  }
  material[key] = property;
}

}  // namespace

py::object Identifier(const VORNPersistentID& id) { return IdentifierAt(id, 0); }

py::list Annotations(const VORNKvoPMIDataImpl& pmi) {
  py::list list;
  int setIndex = 0;
  // The index advances for every set, including one that yields no annotations, so "set" stays the
  // position in the container.
  for (auto sets = pmi.GetSetIterator(); sets.Next(); ++setIndex) {
    for (auto views = sets.Current().GetViewIterator(); views.Next();) {
      const VORNKvoPMIAnnotationViewData& view = views.Current();
      const std::string viewName = Text(view.GetName());
      // The view's numbering counts callout dimensions too; they are given with
      // the dimension they belong to.
      std::unordered_set<const VORNKvoPMIAnnotationData*> callouts;
      // Callouts are recognised by address, which works because both the dimension iterator and
      // GetAnnotationAt refer to the stored objects. With five annotations in the numbering, two
      // of them callouts, the loop below lists three.
      for (auto dimensions = view.GetDimensionIterator(); dimensions.Next();) {
        for (auto it = dimensions.Current().GetDimensionIterator(); it.Next();) {
          callouts.insert(&it.Current());
        }
      }
      for (int i = 0; i < view.GetAnnotationTotalCount(); ++i) {
        const VORNKvoPMIAnnotationData* annotation = view.GetAnnotationAt(i);
        if (!annotation || callouts.count(annotation)) continue;
        py::dict item = Annotation(*annotation);
        item["set"] = setIndex;
        item["view"] = viewName;
        list.append(item);
      }
    }
  }
  return list;
}

py::list Materials(const VORNKvoMiscDataImpl& misc) {
  py::list list;
  for (auto it = misc.GetMaterialsIterator(); it.Next();) {
    const VORNKvoMiscMaterialData& data = it.Current();
    py::dict material;
    VORNString name;
    material["name"] =
        data.GetMaterialName(name) ? py::object(py::str(Text(name))) : py::object(py::none());
    material["part_level"] = data.IsPartLevelMaterial();
    using Data = VORNKvoMiscMaterialData;
    // The unit argument serves for its type alone: decltype(unit) names the Unit for AddProperty.
    // The getter is a pointer to a member, bound to the current material by the inner lambda.
    const auto property = [&](auto unit, const char* key, auto getter) {
      AddProperty<decltype(unit)>(material, key, [&](double& value, decltype(unit)& out) {
        return (data.*getter)(value, out);
      });
    };
    property(VORNKvoMiscMaterialPropertyDensityUnit(), "density", &Data::GetMaterialDensity);
    property(VORNKvoMiscMaterialPropertyPressureUnit(), "youngs_modulus",
             &Data::GetMaterialYoungsModulus);
    property(VORNKvoMiscMaterialPropertyPressureUnit(), "yield_strength",
             &Data::GetMaterialYieldStrength);
    property(VORNKvoMiscMaterialPropertyPressureUnit(), "tensile_strength",
             &Data::GetMaterialTensileStrength);
    property(VORNKvoMiscMaterialPropertyPressureUnit(), "shear_modulus",
             &Data::GetMaterialShearModulus);
    property(VORNKvoMiscMaterialPropertyDimensionlessUnit(), "poissons_ratio",
             &Data::GetMaterialPoissonsRatio);
    property(VORNKvoMiscMaterialPropertyThermalConductivityUnit(), "thermal_conductivity",
             &Data::GetMaterialThermalConductivity);
    property(VORNKvoMiscMaterialPropertyThermalExpansionUnit(), "thermal_expansion",
             &Data::GetMaterialThermalExpansionCoefficient);
    property(VORNKvoMiscMaterialPropertySpecificHeatUnit(), "specific_heat",
             &Data::GetMaterialSpecificHeat);
    py::list linked;
    // Both identifiers are created anew for each element, so one that a getter does not fill comes
    // out as None rather than repeating the element before.
    for (int i = 0; i < data.GetLinkedElementsCount(); ++i) {
      VORNPersistentID id, source;
      data.GetLinkedElementPID(i, id);
      data.GetLinkedElementSourceID(i, source);
      linked.append(Link(id, source));
    }
    material["linked"] = linked;
    list.append(material);
  }
  return list;
}

py::list Mapping(const VORNKvoMappingDataImpl& mapping) {
  py::list list;
  for (auto it = mapping.GetMappingTargetIterator(); it.Next();) {
    VORNPersistentID original;
    // The walk goes over the targets and looks up the original for each. A target without one is
    // still listed, with None as its original.
    const bool found = mapping.FindOriginalId(it.Current(), original);
    py::dict pair;
    pair["target"] = Identifier(it.Current());
    pair["original"] = found ? Identifier(original) : py::object(py::none());
    list.append(pair);
  }
  return list;
}

}  // namespace partdata
