#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternInstanceData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgValue.h>

// One instance of a user-defined pattern, placed by its position.
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgPatternInstancePositionData : public VORNKvoMfgPatternInstanceData {
 public:
  VORNKvoMfgPatternInstancePositionData() = default;
  ~VORNKvoMfgPatternInstancePositionData() override;

  // True with three doubles once SetPosition was called; false (xyz unchanged) otherwise.
  bool GetPosition(double* const xyz) const { return position_.Get(xyz); }
  void SetPosition(double x, double y, double z) { position_.Set(x, y, z); }

 private:
  VORNKvoMfgTriple position_;
};

using VORNKvoMfgPatternInstancePositionDataIter =
    VORNKvoMfgDataIter<VORNKvoMfgPatternInstancePositionData>;
