#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureHoleData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgTaperHoleData.h>

// A tapered hole feature: the feature with its hole data.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgFeatureTaperHoleData : public VORNKvoMfgFeatureHoleData {
 public:
  VORNKvoMfgFeatureTaperHoleData() = default;
  ~VORNKvoMfgFeatureTaperHoleData() override;

  const VORNKvoMfgTaperHoleData& GetTaperHoleData() const { return hole_; }
  void SetTaperHoleData(const VORNKvoMfgTaperHoleData& hole) { hole_ = hole; }

 private:
  VORNKvoMfgTaperHoleData hole_;
};

using VORNKvoMfgFeatureTaperHoleDataIter = VORNKvoMfgDataIter<VORNKvoMfgFeatureTaperHoleData>;
