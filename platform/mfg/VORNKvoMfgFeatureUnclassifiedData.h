#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgFeatureData.h>

// A feature recognised in the source model without a kind of its own: a name, an
// identifier and linked elements. Its pattern data is not written.
class KVOXML_EXPORT VORNKvoMfgFeatureUnclassifiedData : public VORNKvoMfgFeatureData {
 public:
  VORNKvoMfgFeatureUnclassifiedData() = default;
  ~VORNKvoMfgFeatureUnclassifiedData() override;
};

using VORNKvoMfgFeatureUnclassifiedDataIter = VORNKvoMfgDataIter<VORNKvoMfgFeatureUnclassifiedData>;
