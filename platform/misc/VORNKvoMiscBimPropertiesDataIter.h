#pragma once

#include <deque>

#include <kvoxml/platform/misc/VORNKvoMiscBimPropertiesData.h>
#include <kvoxml/platform/misc/VORNKvoMiscItemIter.h>

// The BIM property sets of an owner, in order; CurrentBim gives the set Next moved to.
class VORNKvoMiscBimPropertiesDataIter : public VORNKvoMiscItemIter<VORNKvoMiscBimPropertiesData> {
 public:
  VORNKvoMiscBimPropertiesDataIter() = default;
  explicit VORNKvoMiscBimPropertiesDataIter(const std::deque<VORNKvoMiscBimPropertiesData>* sets)
      : VORNKvoMiscItemIter(sets) {}

  const VORNKvoMiscBimPropertiesData& CurrentBim() const { return Current(); }
};
