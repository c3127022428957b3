/*
 * Reads the optional values of an entity record through one shared helper, so that every getter
 * here treats an absent value alike.
 */
#include <kvoxml/platform/entity/VORNKvoTopologicalEntityInspectorData.h>

namespace {

// T is deduced from both arguments, so the caller's variable must have exactly the field's type.
template <typename T>
bool GetIfPresent(const std::optional<T>& field, T& value) {
  // Tests presence, not the value: a hidden_ set to false still returns true and writes false.
  if (!field) return false;
  value = *field;
  return true;
}

}  // namespace

bool VORNKvoTopologicalEntityInspectorData::GetName(VORNString& name) const {
  return GetIfPresent(name_, name);
}

bool VORNKvoTopologicalEntityInspectorData::GetAlias(VORNString& alias) const {
  return GetIfPresent(alias_, alias);
}

bool VORNKvoTopologicalEntityInspectorData::GetIsHidden(bool& hidden) const {
  return GetIfPresent(hidden_, hidden);
}

bool VORNKvoTopologicalEntityInspectorData::GetLineType(VORN_Attribute_Line_Font& lineType) const {
  return GetIfPresent(lineType_, lineType);
}

bool VORNKvoTopologicalEntityInspectorData::GetLineThickness(double& thickness) const {
  return GetIfPresent(lineThickness_, thickness);
}

bool VORNKvoTopologicalEntityInspectorData::GetSheetMetalThickness(double& thickness) const {
  return GetIfPresent(sheetMetalThickness_, thickness);
}

bool VORNKvoTopologicalEntityInspectorData::GetColorInheritanceFlag(
    VORNKvoTopologicalEntityColorInheritanceModeType& mode) const {
  // A mode explicitly set to None (0) counts as present and returns true.
  return GetIfPresent(colorInheritance_, mode);
}
