#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgSimpleHoleData.h>

// A simple hole feature: the feature with its hole data.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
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
