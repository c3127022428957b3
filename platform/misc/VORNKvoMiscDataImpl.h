#pragma once

#include <deque>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertiesDataIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscDisplaySetData.h>
#include <kvoxml/platform/misc/VORNKvoMiscGroup.h>
#include <kvoxml/platform/misc/VORNKvoMiscItemIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscLayerData.h>
#include <kvoxml/platform/misc/VORNKvoMiscLayerFilter.h>
#include <kvoxml/platform/misc/VORNKvoMiscMaterial.h>
#include <kvoxml/platform/misc/VORNKvoMiscNoteParameters.h>
#include <kvoxml/platform/misc/VORNKvoMiscSelectionSet.h>
#include <kvoxml/platform/misc/VORNKvoMiscSymmetryData.h>
#include <kvoxml/platform/misc/VORNKvoMiscUserPropertiesDataIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscWCS.h>

using VORNKvoMiscWCSDataIter = VORNKvoMiscItemIter<VORNKvoMiscWCSData, VORNKvoMiscWCS>;
using VORNKvoMiscLayerDataIter = VORNKvoMiscItemIter<VORNKvoMiscLayerData>;
using VORNKvoMiscLayerFilterDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscLayerFilterData, VORNKvoMiscLayerFilter>;
using VORNKvoMiscSelectionSetDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscSelectionSetData, VORNKvoMiscSelectionSet>;
using VORNKvoMiscNoteParametersDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscNoteParametersData, VORNKvoMiscNoteParameters>;
using VORNKvoMiscMaterialDataIter =
    VORNKvoMiscItemIter<VORNKvoMiscMaterialData, VORNKvoMiscMaterial>;
using VORNKvoMiscSymmetryDataIter = VORNKvoMiscItemIter<VORNKvoMiscSymmetryData>;
using VORNKvoMiscDisplaySetDataIter = VORNKvoMiscItemIter<VORNKvoMiscDisplaySetData>;

// The miscellaneous data of a part: coordinate systems, layers, layer filters,
// selection sets, groups, property sets, note parameters, materials, symmetry
// definitions and display sets. The container owns its records; references and
// pointers to them stay valid while the container lives (adding records never
// moves the others). Iterators are valid while their section is not changed.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMiscDataImpl : public VORNUseCounted {
 public:
  VORNKvoMiscDataImpl() = default;

  // True when any section holds an item.
  bool HasData() const;

  // The sections, in order.
  VORNKvoMiscWCSDataIter GetWCSIterator() const { return VORNKvoMiscWCSDataIter(&wcs_); }
  VORNKvoMiscLayerDataIter GetLayerIterator() const { return VORNKvoMiscLayerDataIter(&layers_); }
  VORNKvoMiscLayerFilterDataIter GetLayerFilterIterator() const {
    return VORNKvoMiscLayerFilterDataIter(&layerFilters_);
  }
  VORNKvoMiscSelectionSetDataIter GetSelectionSetIterator() const {
    return VORNKvoMiscSelectionSetDataIter(&selectionSets_);
  }
  VORNKvoMiscBimPropertiesDataIter GetBimPropertiesIterator() const {
    return VORNKvoMiscBimPropertiesDataIter(&bimProperties_);
  }
  VORNKvoMiscUserPropertiesDataIter GetUserPropertiesIterator() const {
    return VORNKvoMiscUserPropertiesDataIter(&userProperties_);
  }
  VORNKvoMiscNoteParametersDataIter GetNoteParametersIterator() const {
    return VORNKvoMiscNoteParametersDataIter(&noteParameters_);
  }
  VORNKvoMiscMaterialDataIter GetMaterialsIterator() const {
    return VORNKvoMiscMaterialDataIter(&materials_);
  }
  VORNKvoMiscSymmetryDataIter GetSymmetryDataIterator() const {
    return VORNKvoMiscSymmetryDataIter(&symmetry_);
  }
  VORNKvoMiscDisplaySetDataIter GetDisplaySetsIterator() const {
    return VORNKvoMiscDisplaySetDataIter(&displaySets_);
  }
  // Groups have no iterator; they are reached by position.
  int GetGroupCount() const { return static_cast<int>(groups_.size()); }
  // The group at index, or null out of range.
  const VORNKvoMiscGroupData* GetGroup(int index) const;

  // Adders: append a new, empty record and hand it back.
  VORNKvoMiscWCS& AddWCS() { return wcs_.emplace_back(); }
  VORNKvoMiscLayerData& AddLayer(int number) { return layers_.emplace_back(number); }
  VORNKvoMiscLayerFilter& AddLayerFilter() { return layerFilters_.emplace_back(); }
  VORNKvoMiscSelectionSet& AddSelectionSet() { return selectionSets_.emplace_back(); }
  VORNKvoMiscGroup& AddGroup() { return groups_.emplace_back(); }
  VORNKvoMiscUserProperties& AddUserProperties() { return userProperties_.emplace_back(); }
  VORNKvoMiscBimPropertiesData& AddBimProperties() { return bimProperties_.emplace_back(); }
  VORNKvoMiscNoteParameters& AddNoteParameters() { return noteParameters_.emplace_back(); }
  VORNKvoMiscMaterial& AddMaterial() { return materials_.emplace_back(); }
  VORNKvoMiscSymmetryData& AddSymmetry() { return symmetry_.emplace_back(); }
  VORNKvoMiscDisplaySetData& AddDisplaySet() { return displaySets_.emplace_back(); }

  // Readers fill a section by position: Set...Count is a hint of how many items
  // follow, and GetOrCreate... hands back the item at index, appending empty items
  // up to index when the section is shorter. A negative index gives null.
  void SetWCSCount(int count) { (void)count; }
  VORNKvoMiscWCS* GetOrCreateWCS(int index) { return GetOrCreate(wcs_, index); }
  void SetLayerCount(int count) { (void)count; }
  // The layer at index; when there is none and create is true, index is the next
  // position and a layer numbered number is appended there. Null otherwise.
  VORNKvoMiscLayerData* GetOrCreateLayer(int index, int number, bool create);
  void SetLayerFilterCount(int count) { (void)count; }
  VORNKvoMiscLayerFilter* GetOrCreateLayerFilter(int index) {
    return GetOrCreate(layerFilters_, index);
  }
  void SetSelectionSetCount(int count) { (void)count; }
  VORNKvoMiscSelectionSet* GetOrCreateSelectionSet(int index) {
    return GetOrCreate(selectionSets_, index);
  }
  void SetGroupCount(int count) { (void)count; }
  VORNKvoMiscGroup* GetOrCreateGroup(int index) { return GetOrCreate(groups_, index); }
  void SetUserPropertiesCount(int count) { (void)count; }
  VORNKvoMiscUserProperties* GetOrCreateUserProperties(int index) {
    return GetOrCreate(userProperties_, index);
  }
  void SetNoteParametersCount(int count) { (void)count; }
  VORNKvoMiscNoteParameters* GetOrCreateNoteParameters(int index) {
    return GetOrCreate(noteParameters_, index);
  }
  void SetMaterialsCount(int count) { (void)count; }
  VORNKvoMiscMaterial* GetOrCreateMaterial(int index) { return GetOrCreate(materials_, index); }

 protected:
  ~VORNKvoMiscDataImpl() override = default;

 private:
  template <typename T>
  static T* GetOrCreate(std::deque<T>& items, int index) {
    if (index < 0) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    if (at >= items.size()) items.resize(at + 1);
    return &items[at];
  }

  std::deque<VORNKvoMiscWCS> wcs_;
  std::deque<VORNKvoMiscLayerData> layers_;
  std::deque<VORNKvoMiscLayerFilter> layerFilters_;
  std::deque<VORNKvoMiscSelectionSet> selectionSets_;
  std::deque<VORNKvoMiscGroup> groups_;
  std::deque<VORNKvoMiscUserProperties> userProperties_;
  std::deque<VORNKvoMiscBimPropertiesData> bimProperties_;
  std::deque<VORNKvoMiscNoteParameters> noteParameters_;
  std::deque<VORNKvoMiscMaterial> materials_;
  std::deque<VORNKvoMiscSymmetryData> symmetry_;
  std::deque<VORNKvoMiscDisplaySetData> displaySets_;
};
