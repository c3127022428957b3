#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgCounterDrillHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureHoleData.h>

// A counterdrilled hole feature: the feature with its hole data.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgFeatureCounterDrillHoleData : public VORNKvoMfgFeatureHoleData {
 public:
  VORNKvoMfgFeatureCounterDrillHoleData() = default;
  ~VORNKvoMfgFeatureCounterDrillHoleData() override;

  const VORNKvoMfgCounterDrillHoleData& GetCounterDrillHoleData() const { return hole_; }
  void SetCounterDrillHoleData(const VORNKvoMfgCounterDrillHoleData& hole) { hole_ = hole; }

 private:
  VORNKvoMfgCounterDrillHoleData hole_;
};

using VORNKvoMfgFeatureCounterDrillHoleDataIter =
    VORNKvoMfgDataIter<VORNKvoMfgFeatureCounterDrillHoleData>;
