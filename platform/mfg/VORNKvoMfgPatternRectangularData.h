#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/mfg/VORNKvoMfgPatternIndexedData.h"
#include "platform/mfg/VORNKvoMfgPatternRectangularInstanceIndexData.h"

// A rectangular pattern. The alignment triples are its first and second direction;
// counts, spacings and instance indices run along those two directions.
class KVOXML_EXPORT VORNKvoMfgPatternRectangularData
    : public VORNKvoMfgPatternIndexedData<VORNKvoMfgPatternRectangularInstanceIndexData> {
 public:
  VORNKvoMfgPatternRectangularData() = default;
  ~VORNKvoMfgPatternRectangularData() override;
};
