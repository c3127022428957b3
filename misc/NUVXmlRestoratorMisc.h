#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNDynamicArray.h>
#include <kvoxml/platform/misc/VORNKvoMiscDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads "MiscData" back into misc data: coordinate systems, layers, layer filters,
// selection sets, groups, user-property sets, note parameters and materials (or, in
// documents without materials, parameter sets into the user-property sets). BIM
// property sets, symmetry definitions and display sets are not read.
//
// Each section fills the misc data by position, so a document read into fresh misc
// data yields its items in document order. A missing section is no failure;
// VORN_NO_DATA marks a missing required attribute, an incomplete coordinate or
// axis, and an identifier or layer number that is not an integer. Reading never
// stops early: an item that fails is still created and filled with what was read.
class KVOXML_EXPORT NUVXmlRestoratorMisc : public NUVXmlRestoratorA {
 public:
  explicit NUVXmlRestoratorMisc(VORNKvoMiscDataImpl& misc);
  NUVXmlRestoratorMisc(const NUVXmlRestoratorMisc& other);
  ~NUVXmlRestoratorMisc() override;

  MOLUnicodeString GetMainNodeName() const override;
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

 private:
  VORNResult RestoreWCSs(const MOLIDOMElement_var& section);
  VORNResult RestoreLayers(const MOLIDOMElement_var& section);
  VORNResult RestoreLayerFilters(const MOLIDOMElement_var& section);
  VORNResult RestoreSelectionSets(const MOLIDOMElement_var& section);
  VORNResult RestoreGroups(const MOLIDOMElement_var& section);
  VORNResult RestoreUserProperties(const MOLIDOMElement_var& section);
  VORNResult RestoreNotes(const MOLIDOMElement_var& section);
  VORNResult RestoreMaterials(const MOLIDOMElement_var& section);
  VORNResult RestoreParameterSets(const MOLIDOMElement_var& section);

  VORNResult RestoreWCS(const MOLIDOMElement_var& element, VORNKvoMiscWCS& wcs);
  VORNResult RestoreLayer(const MOLIDOMElement_var& element, VORNKvoMiscLayerData& layer);
  VORNResult RestoreLayerFilter(const MOLIDOMElement_var& element, VORNKvoMiscLayerFilter& filter);
  VORNResult RestoreSelectionSet(const MOLIDOMElement_var& element, VORNKvoMiscSelectionSet& set);
  VORNResult RestoreGroup(const MOLIDOMElement_var& element, VORNKvoMiscGroup& group);
  VORNResult RestoreProperties(const MOLIDOMElement_var& element, VORNKvoMiscUserProperties& set);
  VORNResult RestoreParameters(const MOLIDOMElement_var& element, VORNKvoMiscUserProperties& set);
  VORNResult RestoreNoteParameters(const MOLIDOMElement_var& element,
                                   VORNKvoMiscNoteParameters& set);
  VORNResult RestoreMaterial(const MOLIDOMElement_var& element, VORNKvoMiscMaterial& material);
  VORNResult RestoreMaterialProperty(const MOLIDOMElement_var& element,
                                     VORNKvoMiscMaterial& material, const char* kind);

  // The entities under the child "Entities" of element, appended to ids.
  VORNResult RestoreIds(const MOLIDOMElement_var& element, VORNDynamicArray<VORNPersistentID>& ids);
  // A child name with "X", "Y", "Z"; zeros for what is missing.
  VORNResult GetCoord3D(const MOLIDOMElement_var& parent, MOLUnicodeString name, double* xyz);
  // The child "Axis" of element; nothing stored when it is missing.
  VORNResult GetAxis(const MOLIDOMElement_var& element, double* origin, double* x, double* y,
                     double* z);

  template <typename Set, typename SetCount, typename SetItem>
  VORNResult RestorePropertyList(const MOLIDOMElement_var& element, const char* propertyName,
                                 Set& set, SetCount setCount, SetItem setItem);

  VORNKvoMiscDataImpl* misc_;
};
