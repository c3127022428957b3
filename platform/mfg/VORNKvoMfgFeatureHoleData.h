#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureData.h>

// Base of the five hole features: the entities that limit the hole at its top and
// the entities that define it.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgFeatureHoleData : public VORNKvoMfgFeatureData {
 public:
  VORNKvoMfgFeatureHoleData() = default;
  ~VORNKvoMfgFeatureHoleData() override;

  VORNKvoEntityPIDIter GetTopLimitingLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&topLimiting_);
  }
  VORNKvoEntityPIDIter GetDefiningLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&defining_);
  }
  void AddTopLimitingLinkedElement(const VORNPersistentID& id) { topLimiting_.push_back(id); }
  void AddDefiningLinkedElement(const VORNPersistentID& id) { defining_.push_back(id); }

 private:
  std::vector<VORNPersistentID> topLimiting_;
  std::vector<VORNPersistentID> defining_;
};
