#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgDataIter.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternInstanceData.h>

// One instance of a rectangular pattern, placed by its two indices (first and second direction).
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoMfgPatternRectangularInstanceIndexData
    : public VORNKvoMfgPatternInstanceData {
 public:
  VORNKvoMfgPatternRectangularInstanceIndexData() = default;
  ~VORNKvoMfgPatternRectangularInstanceIndexData() override;

  // True with both indices once SetInstanceIndex was called; false (outputs unchanged) otherwise.
  bool GetInstanceIndex(int& first, int& second) const {
    if (!hasIndex_) return false;
    first = first_;
    second = second_;
    return true;
  }
  void SetInstanceIndex(int first, int second) {
    first_ = first;
    second_ = second;
    hasIndex_ = true;
  }

 private:
  int first_ = 0;
  int second_ = 0;
  bool hasIndex_ = false;
};

using VORNKvoMfgPatternRectangularInstanceIndexDataIter =
    VORNKvoMfgDataIter<VORNKvoMfgPatternRectangularInstanceIndexData>;
