#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/mfg/VORNKvoMfgDataIter.h"
#include "platform/mfg/VORNKvoMfgFeatureHoleData.h"
#include "platform/mfg/VORNKvoMfgSimpleHoleData.h"

// A simple hole feature: the feature with its hole data.
class KVOXML_EXPORT VORNKvoMfgFeatureSimpleHoleData : public VORNKvoMfgFeatureHoleData {
 public:
  VORNKvoMfgFeatureSimpleHoleData() = default;
  ~VORNKvoMfgFeatureSimpleHoleData() override;

  const VORNKvoMfgSimpleHoleData& GetSimpleHoleData() const { return hole_; }
  void SetSimpleHoleData(const VORNKvoMfgSimpleHoleData& hole) { hole_ = hole; }

 private:
  VORNKvoMfgSimpleHoleData hole_;
};

using VORNKvoMfgFeatureSimpleHoleDataIter = VORNKvoMfgDataIter<VORNKvoMfgFeatureSimpleHoleData>;
