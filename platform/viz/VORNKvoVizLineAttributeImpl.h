#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationLineAttribute.h>

// A line attribute as the visualization writer reads it. Getters return false,
// outputs unchanged, when the value is absent.
class KVOXML_EXPORT VORNKvoVizLineAttributeImpl {
 public:
  explicit VORNKvoVizLineAttributeImpl(const VORNVisualizationLineAttributeHandle& line)
      : line_(line) {}
  virtual ~VORNKvoVizLineAttributeImpl() = default;

  virtual bool GetLineWeight(float& weight) const {
    double value = 0;
    if (!line_ || !line_->GetLineWeight(value)) return false;
    weight = static_cast<float>(value);
    return true;
  }
  // A VORNDefaultVisualizationLineAttribute::VORNVisualizationLineStyle value.
  virtual bool GetLineStyle(int& style) const { return line_ && line_->GetLineStyle(style); }

 private:
  VORNVisualizationLineAttributeHandle line_;
};
