#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgThreadData.h>

// An internal or external thread feature: its thread data and the entities that
// limit it laterally, at its top and at its bottom.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgFeatureThreadData : public VORNKvoMfgFeatureData {
 public:
  VORNKvoMfgFeatureThreadData() = default;
  ~VORNKvoMfgFeatureThreadData() override;

  const VORNKvoMfgThreadData& GetThreadData() const { return thread_; }
  void SetThreadData(const VORNKvoMfgThreadData& thread) { thread_ = thread; }

  VORNKvoEntityPIDIter GetLateralLimitingLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&lateral_);
  }
  VORNKvoEntityPIDIter GetTopLimitingLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&top_);
  }
  VORNKvoEntityPIDIter GetBottomLimitingLinkedElementPIDIterator() const {
    return VORNKvoEntityPIDIter(&bottom_);
  }
  void AddLateralLimitingLinkedElement(const VORNPersistentID& id) { lateral_.push_back(id); }
  void AddTopLimitingLinkedElement(const VORNPersistentID& id) { top_.push_back(id); }
  void AddBottomLimitingLinkedElement(const VORNPersistentID& id) { bottom_.push_back(id); }

 private:
  VORNKvoMfgThreadData thread_;
  std::vector<VORNPersistentID> lateral_, top_, bottom_;
};

using VORNKvoMfgFeatureThreadDataIter = VORNKvoMfgDataIter<VORNKvoMfgFeatureThreadData>;
