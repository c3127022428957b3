#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyDensityUnit.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyDimensionlessUnit.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyPressureUnit.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertySpecificHeatUnit.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyThermalConductivityUnit.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterialPropertyThermalExpansionUnit.h>

// A material of the part as writers see it: name, level, physical properties with
// their units, and the linked elements (the entities made of the material).
//
// Each getter of an optional value returns true and fills its out-parameters when
// the value is present, and returns false leaving them unchanged otherwise.
// VORNKvoMiscMaterial adds the setters.
class KVOXML_EXPORT VORNKvoMiscMaterialData {
 public:
  VORNKvoMiscMaterialData() = default;
  virtual ~VORNKvoMiscMaterialData();

  bool GetMaterialName(VORNString& name) const;
  // True for a material of the whole part, false for one of some bodies only
  // (the default).
  bool IsPartLevelMaterial() const { return isPartLevel_; }

  bool GetMaterialDensity(double& value, VORNKvoMiscMaterialPropertyDensityUnit& unit) const {
    return Get(density_, value, unit);
  }
  bool GetMaterialYoungsModulus(double& value,
                                VORNKvoMiscMaterialPropertyPressureUnit& unit) const {
    return Get(youngsModulus_, value, unit);
  }
  bool GetMaterialPoissonsRatio(double& value,
                                VORNKvoMiscMaterialPropertyDimensionlessUnit& unit) const {
    return Get(poissonsRatio_, value, unit);
  }
  bool GetMaterialYieldStrength(double& value,
                                VORNKvoMiscMaterialPropertyPressureUnit& unit) const {
    return Get(yieldStrength_, value, unit);
  }
  bool GetMaterialTensileStrength(double& value,
                                  VORNKvoMiscMaterialPropertyPressureUnit& unit) const {
    return Get(tensileStrength_, value, unit);
  }
  bool GetMaterialThermalConductivity(
      double& value, VORNKvoMiscMaterialPropertyThermalConductivityUnit& unit) const {
    return Get(thermalConductivity_, value, unit);
  }
  bool GetMaterialThermalExpansionCoefficient(
      double& value, VORNKvoMiscMaterialPropertyThermalExpansionUnit& unit) const {
    return Get(thermalExpansion_, value, unit);
  }
  bool GetMaterialSpecificHeat(double& value,
                               VORNKvoMiscMaterialPropertySpecificHeatUnit& unit) const {
    return Get(specificHeat_, value, unit);
  }
  bool GetMaterialShearModulus(double& value, VORNKvoMiscMaterialPropertyPressureUnit& unit) const {
    return Get(shearModulus_, value, unit);
  }

  // Linked elements are pairs of a modeler identifier and a source identifier,
  // either of which may be absent. Positions run from 0 to the count - 1.
  int GetLinkedElementsCount() const { return static_cast<int>(links_.size()); }
  // False (id unchanged) for a position out of range or a link without that identifier.
  bool GetLinkedElementPID(int index, VORNPersistentID& id) const;
  bool GetLinkedElementSourceID(int index, VORNPersistentID& id) const;

 protected:
  template <typename U>
  using Property = std::optional<std::pair<double, U>>;
  struct Link {
    VORNPersistentID pid;
    VORNPersistentID source;
  };

  template <typename U>
  static bool Get(const Property<U>& property, double& value, U& unit) {
    if (!property) return false;
    value = property->first;
    unit = property->second;
    return true;
  }

  std::optional<VORNString> name_;
  bool isPartLevel_ = false;
  Property<VORNKvoMiscMaterialPropertyDensityUnit> density_;
  Property<VORNKvoMiscMaterialPropertyPressureUnit> youngsModulus_;
  Property<VORNKvoMiscMaterialPropertyDimensionlessUnit> poissonsRatio_;
  Property<VORNKvoMiscMaterialPropertyPressureUnit> yieldStrength_;
  Property<VORNKvoMiscMaterialPropertyPressureUnit> tensileStrength_;
  Property<VORNKvoMiscMaterialPropertyThermalConductivityUnit> thermalConductivity_;
  Property<VORNKvoMiscMaterialPropertyThermalExpansionUnit> thermalExpansion_;
  Property<VORNKvoMiscMaterialPropertySpecificHeatUnit> specificHeat_;
  Property<VORNKvoMiscMaterialPropertyPressureUnit> shearModulus_;
  std::vector<Link> links_;
};
