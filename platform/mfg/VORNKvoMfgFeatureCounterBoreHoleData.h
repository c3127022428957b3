#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgCounterBoreHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureHoleData.h>

// A counterbored hole feature: the feature with its hole data.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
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
