#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNUseCounted.h"

// The PMI of a part: annotation sets, views and captures.
class KVOXML_EXPORT VORNKvoPMIDataImpl : public VORNUseCounted {
 public:
  VORNKvoPMIDataImpl() = default;
  // The number of annotations over all sets.
  int GetAnnotationTotalCount() const { return 0; }
};
