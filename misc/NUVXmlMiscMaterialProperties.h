#pragma once

#include <kvoxml/misc/VORNKvoMiscStrings.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterial.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialData.h>
#include <kvoxml/platform/misc/VORNValue.h>

// The physical properties of a material, the one list the misc writer and reader
// both walk: each property's element name, the data model's getter (the value and a
// unit of the property's own unit type) and the setter a reader fills (the value
// and the unit's text).
class KVOXML_EXPORT NUVXmlMiscMaterialProperties {
 public:
  using Setter = void (VORNKvoMiscMaterial::*)(const VORNValue&, const VORNString&);

  // visit(kind, getter, setter) for each property in document order. The setter is
  // null for the tensile strength, which the data model takes from no document.
  template <typename Visit>
  static void ForEach(Visit&& visit) {
    using S = VORNKvoMiscStrings;
    using D = VORNKvoMiscMaterialData;
    using M = VORNKvoMiscMaterial;
    visit(S::Density, &D::GetMaterialDensity, static_cast<Setter>(&M::SetMaterialDensity));
    visit(S::YoungsModulus, &D::GetMaterialYoungsModulus,
          static_cast<Setter>(&M::SetMaterialYoungsModulus));
    visit(S::PoissonsRatio, &D::GetMaterialPoissonsRatio,
          static_cast<Setter>(&M::SetMaterialPoissonsRatio));
    visit(S::YieldStrength, &D::GetMaterialYieldStrength,
          static_cast<Setter>(&M::SetMaterialYieldStrength));
    visit(S::TensileStrength, &D::GetMaterialTensileStrength, Setter());
    visit(S::ThermalConductivity, &D::GetMaterialThermalConductivity,
          static_cast<Setter>(&M::SetMaterialThermalConductivity));
    visit(S::ThermalExpansionCoefficient, &D::GetMaterialThermalExpansionCoefficient,
          static_cast<Setter>(&M::SetMaterialThermalExpansionCoefficient));
    visit(S::SpecificHeat, &D::GetMaterialSpecificHeat,
          static_cast<Setter>(&M::SetMaterialSpecificHeat));
    visit(S::ShearModulus, &D::GetMaterialShearModulus,
          static_cast<Setter>(&M::SetMaterialShearModulus));
  }

  // The setter of the property named kind; null for the tensile strength and for a
  // name that is no property.
  static Setter SetterOf(const char* kind);
};
