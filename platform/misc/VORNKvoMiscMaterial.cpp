/*
 * Stores material properties given as a VORNValue with a unit text, and builds the list of linked
 * elements. Each property setter turns the text into the unit class of its quantity and puts it,
 * with the number, in the optional that the base class getters read. Both identifiers of a link
 * share one vector entry, so the order in which they are set matters.
 */
#include <kvoxml/platform/misc/VORNKvoMiscMaterial.h>

VORNKvoMiscMaterial::~VORNKvoMiscMaterial() = default;

void VORNKvoMiscMaterial::SetMaterialDensity(const VORNValue& value, const VORNString& unitString) {
  // emplace replaces an earlier density whole, so a unit system or components given through the
  // full-unit overload do not survive this call.
  density_.emplace(value.GetValue(), VORNKvoMiscMaterialPropertyDensityUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialYoungsModulus(const VORNValue& value,
                                                   const VORNString& unitString) {
  youngsModulus_.emplace(value.GetValue(), VORNKvoMiscMaterialPropertyPressureUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialPoissonsRatio(const VORNValue& value,
                                                   const VORNString& unitString) {
  poissonsRatio_.emplace(value.GetValue(),
                         VORNKvoMiscMaterialPropertyDimensionlessUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialYieldStrength(const VORNValue& value,
                                                   const VORNString& unitString) {
  yieldStrength_.emplace(value.GetValue(), VORNKvoMiscMaterialPropertyPressureUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialThermalConductivity(const VORNValue& value,
                                                         const VORNString& unitString) {
  thermalConductivity_.emplace(value.GetValue(),
                               VORNKvoMiscMaterialPropertyThermalConductivityUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialThermalExpansionCoefficient(const VORNValue& value,
                                                                 const VORNString& unitString) {
  thermalExpansion_.emplace(value.GetValue(),
                            VORNKvoMiscMaterialPropertyThermalExpansionUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialSpecificHeat(const VORNValue& value,
                                                  const VORNString& unitString) {
  specificHeat_.emplace(value.GetValue(), VORNKvoMiscMaterialPropertySpecificHeatUnit(unitString));
}
void VORNKvoMiscMaterial::SetMaterialShearModulus(const VORNValue& value,
                                                  const VORNString& unitString) {
  shearModulus_.emplace(value.GetValue(), VORNKvoMiscMaterialPropertyPressureUnit(unitString));
}

void VORNKvoMiscMaterial::AddLinkedElement(const VORNPersistentID& pid,
                                           const VORNPersistentID& source) {
  links_.push_back({pid, source});
}

void VORNKvoMiscMaterial::SetLinkedElementPID(const VORNPersistentID& id) {
  // The empty source makes GetLinkedElementSourceID return false until SetLinkedElementSourceID
  // fills it in.
  links_.push_back({id, VORNPersistentID()});
}

void VORNKvoMiscMaterial::SetLinkedElementSourceID(int index, const VORNPersistentID& id) {
  // The count itself passes this test because it means append: with 2 links, index 1 overwrites, 2
  // appends and 3 is dropped.
  if (index < 0 || index > GetLinkedElementsCount()) return;
  if (index == GetLinkedElementsCount()) {
    links_.push_back({VORNPersistentID(), id});
  } else {
    // The link keeps its pid, so set the pid first. In the reverse order SetLinkedElementPID
    // appends again, leaving two half-filled links.
    links_[static_cast<std::size_t>(index)].source = id;
  }
}
