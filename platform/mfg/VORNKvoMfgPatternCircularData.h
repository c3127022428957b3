#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternCircularInstanceIndexData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternIndexedData.h>

// A circular pattern. The alignment triples are its centre and axis of rotation;
// counts, spacings and instance indices are axial (angular spacing in degrees)
// and radial.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgPatternCircularData
    : public VORNKvoMfgPatternIndexedData<VORNKvoMfgPatternCircularInstanceIndexData> {
 public:
  VORNKvoMfgPatternCircularData() = default;
  ~VORNKvoMfgPatternCircularData() override;

  // True when every instance keeps the orientation of the base instance.
  bool IsFixedRotationOrientation() const { return fixedRotation_; }
  void SetFixedRotationOrientation(bool fixed) { fixedRotation_ = fixed; }

 private:
  bool fixedRotation_ = false;
};
