#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDatumData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDatumTargetData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDimensionData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIGDTData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMINoteData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIObjectData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIRoughnessData.h>

// An annotation view: an optional plane and the annotations shown in it, one list
// per kind. The view owns its annotations. Each annotation also has a position in
// the view over all kinds (the index given when it was made).
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIAnnotationViewData : public VORNKvoPMIObjectData {
 public:
  VORNKvoPMIAnnotationViewData();
  ~VORNKvoPMIAnnotationViewData() override;

  // The plane (origin, U vector, V vector; three components each); false (outputs
  // unchanged) when the view has no plane.
  bool GetAxis(float* origin, float* u, float* v) const;
  void SetAxis(const float* origin, const float* u, const float* v);

  VORNKvoPMIIter<VORNKvoPMINoteData> GetNoteIterator() const {
    return VORNKvoPMIIter<VORNKvoPMINoteData>(&notes_);
  }
  VORNKvoPMIIter<VORNKvoPMIRoughnessData> GetRoughnessIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIRoughnessData>(&roughness_);
  }
  VORNKvoPMIIter<VORNKvoPMIDatumData> GetDatumIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIDatumData>(&datums_);
  }
  VORNKvoPMIIter<VORNKvoPMIDatumTargetData> GetDatumTargetIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIDatumTargetData>(&datumTargets_);
  }
  VORNKvoPMIIter<VORNKvoPMIGDTData> GetGDTIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIGDTData>(&gdts_);
  }
  VORNKvoPMIIter<VORNKvoPMIDimensionData> GetDimensionIterator() const {
    return VORNKvoPMIIter<VORNKvoPMIDimensionData>(&dimensions_);
  }

  // The number of annotations of the view, callout dimensions included.
  int GetAnnotationTotalCount() const;
  // The annotation made at index, or null.
  VORNKvoPMIAnnotationData* GetAnnotationAt(int index) const;

  // A reservation for count annotations.
  void SetAnnotationCount(int count);
  // A new annotation of the kind, appended to the kind's list and placed at index
  // among the view's annotations (a negative index: after the last one).
  VORNKvoPMINoteData& GetNewNote(int index);
  VORNKvoPMIRoughnessData& GetNewRoughness(int index);
  VORNKvoPMIDatumData& GetNewDatum(int index);
  VORNKvoPMIDatumTargetData& GetNewDatumTarget(int index);
  VORNKvoPMIGDTData& GetNewGDT(int index);
  VORNKvoPMIDimensionData& GetNewDimension(int index);

 private:
  template <typename T>
  T& Make(std::vector<std::unique_ptr<T>>& list, int index);

  bool hasAxis_ = false;
  float axis_[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<std::unique_ptr<VORNKvoPMINoteData>> notes_;
  std::vector<std::unique_ptr<VORNKvoPMIRoughnessData>> roughness_;
  std::vector<std::unique_ptr<VORNKvoPMIDatumData>> datums_;
  std::vector<std::unique_ptr<VORNKvoPMIDatumTargetData>> datumTargets_;
  std::vector<std::unique_ptr<VORNKvoPMIGDTData>> gdts_;
  std::vector<std::unique_ptr<VORNKvoPMIDimensionData>> dimensions_;
  std::vector<VORNKvoPMIAnnotationData*> byIndex_;
};

using VORNKvoPMIAnnotationView = VORNKvoPMIAnnotationViewData;
