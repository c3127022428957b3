#pragma once

#include <algorithm>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationColor.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationFont.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTextProperties.h>

// One text of a visual annotation: its string, its placement (anchor point, writing
// direction and normal of the text plane), and an optional colour and font.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationText : public VORNUseCounted {
 public:
  VORNDefaultVisualizationText() = default;
  explicit VORNDefaultVisualizationText(const VORNString& text) : text_(text) {}

  VORNResult SetText(const VORNString& text) {
    text_ = text;
    return VORN_SUCCESS;
  }
  // Sets the string, the placement and font of properties (the placement narrowed
  // to float; the text's placement is left as it was when properties has none),
  // the colour and the entity identifier, each empty handle for none. Fails with
  // VORN_NULL_ARGUMENT, changing nothing, for empty properties.
  VORNResult SetText(const VORNString& text,
                     const VORNVisualizationTextPropertiesHandle& properties,
                     const VORNVisualizationColorHandle& color,
                     const VORNVisualizationEntityIDHandle& entity) {
    if (!properties) return VORN_NULL_ARGUMENT;
    double anchor[3], direction[3], normal[3];
    if (properties->GetTextProperties(anchor, direction, normal)) {
      for (int i = 0; i < 3; ++i) {
        anchor_[i] = static_cast<float>(anchor[i]);
        direction_[i] = static_cast<float>(direction[i]);
        normal_[i] = static_cast<float>(normal[i]);
      }
    }
    text_ = text;
    font_ = properties->GetFont();
    color_ = color;
    entity_ = entity;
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
  // Empty when unset.
  const VORNVisualizationEntityIDHandle& GetEntityID() const { return entity_; }

 protected:
  ~VORNDefaultVisualizationText() override = default;

 private:
  VORNString text_;
  float anchor_[3] = {0, 0, 0};
  float direction_[3] = {1, 0, 0};
  float normal_[3] = {0, 0, 1};
  VORNVisualizationColorHandle color_;
  VORNVisualizationFontHandle font_;
  VORNVisualizationEntityIDHandle entity_;
};

using VORNVisualizationTextHandle = VORNUseCountedHolder<VORNDefaultVisualizationText>;
