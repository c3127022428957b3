#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// Writes "MiscData": ten sections, each a container element with one child per
// item and a "Count" attribute after them, in the order coordinate systems, layers,
// layer filters, selection sets, BIM property sets, user property sets, note
// parameters, materials, symmetry definitions, display sets. Original identifiers
// of display-set entities and symmetry elements come from the mapping data, when
// there is one.
//
// A failed element stops the writing below it, never that of its siblings; its
// failure reaches the returned result.
class KVOXML_EXPORT NUVXmlGeneratorMisc : public NUVXmlGeneratorA {
 public:
  // Holds a use of each container; mapping may be null.
  NUVXmlGeneratorMisc(VORNKvoMiscDataImpl* misc, VORNKvoMappingDataImpl* mapping);
  NUVXmlGeneratorMisc(const NUVXmlGeneratorMisc& other);
  NUVXmlGeneratorMisc& operator=(const NUVXmlGeneratorMisc& other);
  ~NUVXmlGeneratorMisc() override;

  MOLUnicodeString GetMainNodeName() const override;
  // VORN_NO_DATA, writing nothing, when there is no misc data.
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

  // One "Material" under the "Materials" container.
  VORNResult AddMaterials(const MOLIDOMElement_var& container,
                          const VORNKvoMiscMaterialData& material);
  // Fill an already created property element: "Value", "UnitString", "UnitType",
  // "MeasurementSystem" and "DimensionalAnalysis" with one child per base quantity.
  VORNResult AddDensityProperty(const MOLIDOMElement_var& property, const double& value,
                                const VORNKvoMiscMaterialPropertyDensityUnit& unit);
  VORNResult AddPressureProperty(const MOLIDOMElement_var& property, const double& value,
                                 const VORNKvoMiscMaterialPropertyPressureUnit& unit);
  VORNResult AddThermalConductivityProperty(
      const MOLIDOMElement_var& property, const double& value,
      const VORNKvoMiscMaterialPropertyThermalConductivityUnit& unit);
  VORNResult AddThermalExpansionProperty(
      const MOLIDOMElement_var& property, const double& value,
      const VORNKvoMiscMaterialPropertyThermalExpansionUnit& unit);
  VORNResult AddSpecificHeatProperty(const MOLIDOMElement_var& property, const double& value,
                                     const VORNKvoMiscMaterialPropertySpecificHeatUnit& unit);
  // The "LinkedElements" child of a "Material".
  VORNResult AddLinkedElement(const MOLIDOMElement_var& materialElement,
                              const VORNKvoMiscMaterialData& material);
  // A child name with "X", "Y", "Z".
  VORNResult AddCoord3D(const MOLIDOMElement_var& parent, MOLUnicodeString name, const double* xyz);
  // A child name with "Origin", "XVector", "YVector", "ZVector".
  VORNResult AddAxis(const MOLIDOMElement_var& parent, MOLUnicodeString name, const double* origin,
                     const double* x, const double* y, const double* z);

 protected:
  // Item writers: each writes one item element under its section container.
  VORNResult AddWCS(const MOLIDOMElement_var& container, const VORNKvoMiscWCSData& wcs);
  VORNResult AddLayer(const MOLIDOMElement_var& container, const VORNKvoMiscLayerData& layer);
  VORNResult AddLayerFilter(const MOLIDOMElement_var& container,
                            const VORNKvoMiscLayerFilterData& filter);
  VORNResult AddSelectionSet(const MOLIDOMElement_var& container,
                             const VORNKvoMiscSelectionSetData& set);
  VORNResult AddBimProperties(const MOLIDOMElement_var& container,
                              const VORNKvoMiscBimPropertiesData& set);
  VORNResult AddUserProperties(const MOLIDOMElement_var& container,
                               const VORNKvoMiscUserPropertiesData& set);
  VORNResult AddNoteParameters(const MOLIDOMElement_var& container,
                               const VORNKvoMiscNoteParametersData& set);
  VORNResult AddSymmetry(const MOLIDOMElement_var& container,
                         const VORNKvoMiscSymmetryData& symmetry);
  // One "DisplaySet" per call.
  VORNResult AddDisplaySets(const MOLIDOMElement_var& container,
                            const VORNKvoMiscDisplaySetData& set);
  // A "Group" element; Generate writes no groups (the misc data has no group
  // iterator), but readers accept a "Groups" section of them.
  VORNResult AddGroup(const MOLIDOMElement_var& container, const VORNKvoMiscGroupData& group);

 private:
  // The writer of a property by its unit type, as the property list walks them.
  VORNResult AddMaterialProperty(const MOLIDOMElement_var& property, double value,
                                 const VORNKvoMiscMaterialPropertyDensityUnit& unit);
  VORNResult AddMaterialProperty(const MOLIDOMElement_var& property, double value,
                                 const VORNKvoMiscMaterialPropertyPressureUnit& unit);
  VORNResult AddMaterialProperty(const MOLIDOMElement_var& property, double value,
                                 const VORNKvoMiscMaterialPropertyDimensionlessUnit& unit);
  VORNResult AddMaterialProperty(const MOLIDOMElement_var& property, double value,
                                 const VORNKvoMiscMaterialPropertyThermalConductivityUnit& unit);
  VORNResult AddMaterialProperty(const MOLIDOMElement_var& property, double value,
                                 const VORNKvoMiscMaterialPropertyThermalExpansionUnit& unit);
  VORNResult AddMaterialProperty(const MOLIDOMElement_var& property, double value,
                                 const VORNKvoMiscMaterialPropertySpecificHeatUnit& unit);
  template <bool kWithTemperature, typename Unit>
  VORNResult AddCompoundProperty(const MOLIDOMElement_var& property, double value, const Unit& unit,
                                 const char* unitType);

  VORNUseCountedHolder<VORNKvoMiscDataImpl> misc_;
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping_;
};
