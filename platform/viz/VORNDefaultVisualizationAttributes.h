#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationColor.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationFont.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationHidden.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationLineAttribute.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>

// The display attributes of a scene node, face or edge. Each part is optional:
// an empty handle means the translation gave none.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationAttributes : public VORNUseCounted {
 public:
  VORNDefaultVisualizationAttributes() = default;

  VORNResult SetColor(const VORNVisualizationColorHandle& color) {
    color_ = color;
    return VORN_SUCCESS;
  }
  VORNResult SetHidden(const VORNVisualizationHiddenHandle& hidden) {
    hidden_ = hidden;
    return VORN_SUCCESS;
  }
  VORNResult SetFont(const VORNVisualizationFontHandle& font) {
    font_ = font;
    return VORN_SUCCESS;
  }
  VORNResult SetLineAttribute(const VORNVisualizationLineAttributeHandle& line) {
    line_ = line;
    return VORN_SUCCESS;
  }
  // The layer the entity lies on: identifier -1 means none, an empty name none.
  VORNResult SetLayer(int identifier, const VORNString& name) {
    layerId_ = identifier;
    layerName_ = name;
    hasLayer_ = true;
    return VORN_SUCCESS;
  }

  // Appends a visual material; VORN_NULL_ARGUMENT for an empty handle.
  VORNResult AddMaterial(const VORNVisualizationMaterialHandle& material) {
    if (!material) return VORN_NULL_ARGUMENT;
    materials_.push_back(material);
    return VORN_SUCCESS;
  }

  const VORNVisualizationColorHandle& GetColor() const { return color_; }
  const VORNVisualizationHiddenHandle& GetHidden() const { return hidden_; }
  const VORNVisualizationFontHandle& GetFont() const { return font_; }
  const VORNVisualizationLineAttributeHandle& GetLineAttribute() const { return line_; }
  // The visual materials, in the order they were added.
  const std::vector<VORNVisualizationMaterialHandle>& GetMaterials() const { return materials_; }
  // False, outputs unchanged, when no layer was set.
  bool GetLayer(int& identifier, VORNString& name) const {
    if (!hasLayer_) return false;
    identifier = layerId_;
    name = layerName_;
    return true;
  }

 protected:
  ~VORNDefaultVisualizationAttributes() override = default;

 private:
  VORNVisualizationColorHandle color_;
  VORNVisualizationHiddenHandle hidden_;
  VORNVisualizationFontHandle font_;
  VORNVisualizationLineAttributeHandle line_;
  std::vector<VORNVisualizationMaterialHandle> materials_;
  int layerId_ = -1;
  VORNString layerName_;
  bool hasLayer_ = false;
};

using VORNVisualizationAttributesHandle = VORNUseCountedHolder<VORNDefaultVisualizationAttributes>;
