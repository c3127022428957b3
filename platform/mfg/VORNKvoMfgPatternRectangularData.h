#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternIndexedData.h>
#include <kvoxml/platform/mfg/VORNKvoMfgPatternRectangularInstanceIndexData.h>

// A rectangular pattern. The alignment triples are its first and second direction;
// counts, spacings and instance indices run along those two directions.
class KVOXML_EXPORT VORNKvoMfgPatternRectangularData
    : public VORNKvoMfgPatternIndexedData<VORNKvoMfgPatternRectangularInstanceIndexData> {
 public:
  VORNKvoMfgPatternRectangularData() = default;
  ~VORNKvoMfgPatternRectangularData() override;
};
