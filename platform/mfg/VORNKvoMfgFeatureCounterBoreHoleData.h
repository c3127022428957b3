#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/mfg/VORNKvoMfgCounterBoreHoleData.h"
#include "platform/mfg/VORNKvoMfgDataIter.h"
#include "platform/mfg/VORNKvoMfgFeatureHoleData.h"

// A counterbored hole feature: the feature with its hole data.
class KVOXML_EXPORT VORNKvoMfgFeatureCounterBoreHoleData : public VORNKvoMfgFeatureHoleData {
 public:
  VORNKvoMfgFeatureCounterBoreHoleData() = default;
  ~VORNKvoMfgFeatureCounterBoreHoleData() override;

  const VORNKvoMfgCounterBoreHoleData& GetCounterBoreHoleData() const { return hole_; }
  void SetCounterBoreHoleData(const VORNKvoMfgCounterBoreHoleData& hole) { hole_ = hole; }

 private:
  VORNKvoMfgCounterBoreHoleData hole_;
};

using VORNKvoMfgFeatureCounterBoreHoleDataIter =
    VORNKvoMfgDataIter<VORNKvoMfgFeatureCounterBoreHoleData>;
