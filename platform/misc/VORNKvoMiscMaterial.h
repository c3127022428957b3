#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialData.h>
#include <kvoxml/platform/misc/VORNValue.h>

// A material of the misc data, with the setters that build it.
//
// Each property has two setters: one with the value and the full unit, and one with
// a VORNValue and the unit's text only (as a document gives them back), which
// leaves the unit's system and components absent. A tensile strength is set only
// with its full unit.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMiscMaterial : public VORNKvoMiscMaterialData {
 public:
  VORNKvoMiscMaterial() = default;
  ~VORNKvoMiscMaterial() override;

  void SetMaterialName(const VORNString& name) { name_ = name; }
  void SetIsPartLevel(const bool& isPartLevel) { isPartLevel_ = isPartLevel; }

  void SetMaterialDensity(double value, const VORNKvoMiscMaterialPropertyDensityUnit& unit) {
    density_.emplace(value, unit);
  }
  void SetMaterialYoungsModulus(double value, const VORNKvoMiscMaterialPropertyPressureUnit& unit) {
    youngsModulus_.emplace(value, unit);
  }
  void SetMaterialPoissonsRatio(double value,
                                const VORNKvoMiscMaterialPropertyDimensionlessUnit& unit) {
    poissonsRatio_.emplace(value, unit);
  }
  void SetMaterialYieldStrength(double value, const VORNKvoMiscMaterialPropertyPressureUnit& unit) {
    yieldStrength_.emplace(value, unit);
  }
  void SetMaterialTensileStrength(double value,
                                  const VORNKvoMiscMaterialPropertyPressureUnit& unit) {
    tensileStrength_.emplace(value, unit);
  }
  void SetMaterialThermalConductivity(
      double value, const VORNKvoMiscMaterialPropertyThermalConductivityUnit& unit) {
    thermalConductivity_.emplace(value, unit);
  }
  void SetMaterialThermalExpansionCoefficient(
      double value, const VORNKvoMiscMaterialPropertyThermalExpansionUnit& unit) {
    thermalExpansion_.emplace(value, unit);
  }
  void SetMaterialSpecificHeat(double value,
                               const VORNKvoMiscMaterialPropertySpecificHeatUnit& unit) {
    specificHeat_.emplace(value, unit);
  }
  void SetMaterialShearModulus(double value, const VORNKvoMiscMaterialPropertyPressureUnit& unit) {
    shearModulus_.emplace(value, unit);
  }

  void SetMaterialDensity(const VORNValue& value, const VORNString& unitString);
  void SetMaterialYoungsModulus(const VORNValue& value, const VORNString& unitString);
  void SetMaterialPoissonsRatio(const VORNValue& value, const VORNString& unitString);
  void SetMaterialYieldStrength(const VORNValue& value, const VORNString& unitString);
  void SetMaterialThermalConductivity(const VORNValue& value, const VORNString& unitString);
  void SetMaterialThermalExpansionCoefficient(const VORNValue& value, const VORNString& unitString);
  void SetMaterialSpecificHeat(const VORNValue& value, const VORNString& unitString);
  void SetMaterialShearModulus(const VORNValue& value, const VORNString& unitString);

  // Appends a linked element with both identifiers (an empty one is absent).
  void AddLinkedElement(const VORNPersistentID& pid, const VORNPersistentID& source);
  // Appends a linked element holding only the modeler identifier id.
  void SetLinkedElementPID(const VORNPersistentID& id);
  // Sets the source identifier of the linked element at index; index equal to the
  // count appends a link holding only the source. Other indices are ignored.
  void SetLinkedElementSourceID(int index, const VORNPersistentID& id);
};
