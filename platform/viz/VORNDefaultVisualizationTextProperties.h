#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationFont.h>

// The placement and font of a text: its anchor point, its writing direction, the
// normal of its plane, and an optional font. The reader fills one per text and
// hands it to VORNDefaultVisualizationText::SetText.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationTextProperties : public VORNUseCounted {
 public:
  VORNDefaultVisualizationTextProperties() = default;

  VORNResult SetTextProperties(const double anchor[3], const double direction[3],
                               const double normal[3]) {
    if (!anchor || !direction || !normal) return VORN_NULL_ARGUMENT;
    for (int i = 0; i < 3; ++i) {
      anchor_[i] = anchor[i];
      direction_[i] = direction[i];
      normal_[i] = normal[i];
    }
    hasPlacement_ = true;
    return VORN_SUCCESS;
  }
  // An empty handle for none.
  VORNResult SetFont(const VORNVisualizationFontHandle& font) {
    font_ = font;
    return VORN_SUCCESS;
  }

  // False, outputs unchanged, when no placement was set.
  bool GetTextProperties(double anchor[3], double direction[3], double normal[3]) const {
    if (!hasPlacement_ || !anchor || !direction || !normal) return false;
    for (int i = 0; i < 3; ++i) {
      anchor[i] = anchor_[i];
      direction[i] = direction_[i];
      normal[i] = normal_[i];
    }
    return true;
  }
  // Empty when unset.
  const VORNVisualizationFontHandle& GetFont() const { return font_; }

 protected:
  ~VORNDefaultVisualizationTextProperties() override = default;

 private:
  double anchor_[3] = {0, 0, 0};
  double direction_[3] = {1, 0, 0};
  double normal_[3] = {0, 0, 1};
  bool hasPlacement_ = false;
  VORNVisualizationFontHandle font_;
};

using VORNVisualizationTextPropertiesHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationTextProperties>;
