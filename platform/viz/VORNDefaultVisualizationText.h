#pragma once

#include <algorithm>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/base/VORNUseCountedHolder.h"
#include "platform/viz/VORNDefaultVisualizationColor.h"
#include "platform/viz/VORNDefaultVisualizationFont.h"

// One text of a visual annotation: its string, its placement (anchor point, writing
// direction and normal of the text plane), and an optional colour and font.
class KVOXML_EXPORT VORNDefaultVisualizationText : public VORNUseCounted {
 public:
  VORNDefaultVisualizationText() = default;
  explicit VORNDefaultVisualizationText(const VORNString& text) : text_(text) {}

  VORNResult SetText(const VORNString& text) {
    text_ = text;
    return VORN_SUCCESS;
  }
  VORNResult SetPlacement(const float anchor[3], const float direction[3], const float normal[3]) {
    if (!anchor || !direction || !normal) return VORN_NULL_ARGUMENT;
    std::copy(anchor, anchor + 3, anchor_);
    std::copy(direction, direction + 3, direction_);
    std::copy(normal, normal + 3, normal_);
    return VORN_SUCCESS;
  }
  VORNResult SetColor(const VORNVisualizationColorHandle& color) {
    color_ = color;
    return VORN_SUCCESS;
  }
  VORNResult SetFont(const VORNVisualizationFontHandle& font) {
    font_ = font;
    return VORN_SUCCESS;
  }

  const VORNString& GetText() const { return text_; }
  const float* GetAnchor() const { return anchor_; }
  const float* GetDirection() const { return direction_; }
  const float* GetNormal() const { return normal_; }
  const VORNVisualizationColorHandle& GetColor() const { return color_; }
  const VORNVisualizationFontHandle& GetFont() const { return font_; }

 private:
  VORNString text_;
  float anchor_[3] = {0, 0, 0};
  float direction_[3] = {1, 0, 0};
  float normal_[3] = {0, 0, 1};
  VORNVisualizationColorHandle color_;
  VORNVisualizationFontHandle font_;
};

using VORNVisualizationTextHandle = VORNUseCountedHolder<VORNDefaultVisualizationText>;
