#pragma once

#include <memory>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/pmi/NUVPMITypes.h>
#include <kvoxml/platform/pmi/VORNKvoPMIIter.h>
#include <kvoxml/platform/pmi/VORNKvoPMILeaderData.h>
#include <kvoxml/platform/pmi/VORNKvoPMIObjectData.h>

class VORNKvoPMIDimensionData;

// The data every annotation carries besides its kind: its position in the view,
// its leaders, the model elements it is linked to (each by its identifier in the
// translated model and its identifier in the source model) and, for dimensions,
// the callout dimensions that go with it. The annotation owns its leaders and
// callout dimensions.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMIAnnotationData : public VORNKvoPMIObjectData {
 public:
  VORNKvoPMIAnnotationData();
  ~VORNKvoPMIAnnotationData() override;

  // The position: origin (u, v), orientation, angle and depth; false (outputs
  // unchanged) when the annotation is not positioned.
  bool GetPositioning(float* origin, NUVPMIOrientation& orientation, float& angle,
                      float& depth) const;
  void SetPositioning(const float* origin, NUVPMIOrientation orientation, float angle, float depth);

  VORNKvoPMIIter<VORNKvoPMILeaderData> GetLeaderIterator() const {
    return VORNKvoPMIIter<VORNKvoPMILeaderData>(&leaders_);
  }
  // A reservation for count leaders.
  void SetLeaderCount(int count);
  // A fresh leader appended to the list, owned by the annotation.
  VORNKvoPMILeaderData& AddLeader();

  // Linked model elements. The count is that of the longer of the two lists; an
  // index without an identifier in one list gives an empty identifier.
  int GetLinkedElementsCount() const;
  VORNPersistentID GetLinkedElementPID(int index) const;
  VORNPersistentID GetLinkedElementSourceId(int index) const;
  void AddOwnerPID(const VORNPersistentID& owner) { owners_.push_back(owner); }
  void AddSourcePID(const VORNPersistentID& source) { sources_.push_back(source); }

  // Callout dimensions of a dimension.
  VORNKvoPMIIter<VORNKvoPMIDimensionData> GetDimensionIterator() const;
  // A new callout dimension appended to the list, owned by the annotation.
  VORNKvoPMIDimensionData& AddCalloutDimension();

 private:
  bool positioned_ = false;
  float origin_[2] = {0, 0};
  NUVPMIOrientation orientation_ = kPMIOrientationUndefined;
  float angle_ = 0;
  float depth_ = 0;
  std::vector<std::unique_ptr<VORNKvoPMILeaderData>> leaders_;
  std::vector<VORNPersistentID> owners_;
  std::vector<VORNPersistentID> sources_;
  std::vector<std::unique_ptr<VORNKvoPMIDimensionData>> callouts_;
};
