#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The hidden flag of a node, present only when the translation set it.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationHidden : public VORNUseCounted {
 public:
  VORNDefaultVisualizationHidden() = default;
  explicit VORNDefaultVisualizationHidden(bool hidden) : hidden_(hidden) {}

  VORNResult SetHidden(bool hidden) {
    hidden_ = hidden;
    return VORN_SUCCESS;
  }
  bool IsHidden() const { return hidden_; }

 protected:
  ~VORNDefaultVisualizationHidden() override = default;

 private:
  bool hidden_ = false;
};

using VORNVisualizationHiddenHandle = VORNUseCountedHolder<VORNDefaultVisualizationHidden>;
