#pragma once

#include <vector>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"

// A list of identifiers given as texts (the annotations a view shows, the
// construction geometry of a capture), in order.
class KVOXML_EXPORT VORNDefaultVisualizationPIDArray : public VORNUseCounted {
 public:
  VORNDefaultVisualizationPIDArray() = default;

  VORNResult AddPID(const VORNString& id) {
    ids_.push_back(id);
    return VORN_SUCCESS;
  }
  int GetCount() const { return static_cast<int>(ids_.size()); }
  const std::vector<VORNString>& GetPIDs() const { return ids_; }

 private:
  std::vector<VORNString> ids_;
};

using VORNVisualizationPIDArrayHandle = VORNUseCountedHolder<VORNDefaultVisualizationPIDArray>;
