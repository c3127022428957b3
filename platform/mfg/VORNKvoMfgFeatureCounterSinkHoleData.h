#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgCounterSinkHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureHoleData.h>

// A countersunk hole feature: the feature with its hole data.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgFeatureCounterSinkHoleData : public VORNKvoMfgFeatureHoleData {
 public:
  VORNKvoMfgFeatureCounterSinkHoleData() = default;
  ~VORNKvoMfgFeatureCounterSinkHoleData() override;

  const VORNKvoMfgCounterSinkHoleData& GetCounterSinkHoleData() const { return hole_; }
  void SetCounterSinkHoleData(const VORNKvoMfgCounterSinkHoleData& hole) { hole_ = hole; }

 private:
  VORNKvoMfgCounterSinkHoleData hole_;
};

using VORNKvoMfgFeatureCounterSinkHoleDataIter =
    VORNKvoMfgDataIter<VORNKvoMfgFeatureCounterSinkHoleData>;
