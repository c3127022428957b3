#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// A list of identifiers given as texts (the annotations a view shows, the
// construction geometry of a capture), in order.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationPIDArray : public VORNUseCounted {
 public:
  VORNDefaultVisualizationPIDArray() = default;

  VORNResult AddPID(const VORNString& id) {
    ids_.push_back(id);
    return VORN_SUCCESS;
  }
  int GetCount() const { return static_cast<int>(ids_.size()); }
  const std::vector<VORNString>& GetPIDs() const { return ids_; }

 protected:
  ~VORNDefaultVisualizationPIDArray() override = default;

 private:
  std::vector<VORNString> ids_;
};

using VORNVisualizationPIDArrayHandle = VORNUseCountedHolder<VORNDefaultVisualizationPIDArray>;
