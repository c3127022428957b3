#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternInstancePositionData.h>

// A user-defined pattern: instances placed by position. Getters leave their
// out-parameter unchanged and return false when the value is unset.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgPatternUserDefinedData : public VORNKvoMfgPatternData {
 public:
  VORNKvoMfgPatternUserDefinedData() = default;
  ~VORNKvoMfgPatternUserDefinedData() override;

  // Copies the base instance into instance.
  bool GetOriginalInstancePosition(VORNKvoMfgPatternInstancePositionData& instance) const {
    if (!hasOriginal_) return false;
    instance = original_;
    return true;
  }
  void SetOriginalInstancePosition(const VORNKvoMfgPatternInstancePositionData& instance) {
    original_ = instance;
    hasOriginal_ = true;
  }

  // The instances and the deactivated instances; the iterators refer into this record.
  VORNKvoMfgPatternInstancePositionDataIter GetMfgPatternInstancePositionIterator() const {
    return VORNKvoMfgPatternInstancePositionDataIter(&instances_);
  }
  VORNKvoMfgPatternInstancePositionDataIter GetMfgPatternInstancePositionDeactivatedIterator()
      const {
    return VORNKvoMfgPatternInstancePositionDataIter(&deactivated_);
  }
  void AddInstance(const VORNKvoMfgPatternInstancePositionData& instance) {
    instances_.push_back(instance);
  }
  void AddDeactivatedInstance(const VORNKvoMfgPatternInstancePositionData& instance) {
    deactivated_.push_back(instance);
  }

 private:
  VORNKvoMfgPatternInstancePositionData original_;
  bool hasOriginal_ = false;
  std::vector<VORNKvoMfgPatternInstancePositionData> instances_, deactivated_;
};
