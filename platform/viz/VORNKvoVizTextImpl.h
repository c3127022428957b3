#pragma once

#include <algorithm>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationText.h>
#include <kvoxml/platform/viz/VORNKvoVizFontImpl.h>

// One text of a visual annotation as the writer reads it.
class KVOXML_EXPORT VORNKvoVizTextImpl {
 public:
  explicit VORNKvoVizTextImpl(const VORNVisualizationTextHandle& text) : text_(text) {}
  virtual ~VORNKvoVizTextImpl() = default;

  // The string; fills the anchor point, writing direction and normal.
  virtual VORNString GetTextString(float anchor[3], float direction[3], float normal[3]) const {
    if (!text_) return VORNString();
    std::copy(text_->GetAnchor(), text_->GetAnchor() + 3, anchor);
    std::copy(text_->GetDirection(), text_->GetDirection() + 3, direction);
    std::copy(text_->GetNormal(), text_->GetNormal() + 3, normal);
    return text_->GetText();
  }
  // False, outputs unchanged, when absent.
  virtual bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const {
    return text_ && text_->GetColor() && text_->GetColor()->GetRGBColor(red, green, blue);
  }
  virtual bool GetAlphaColor(unsigned short& alpha) const {
    return text_ && text_->GetColor() && text_->GetColor()->GetAlpha(alpha);
  }
  // A new font (owned by the caller), or null.
  virtual VORNKvoVizFontImpl* GetFont() const {
    return text_ && text_->GetFont() ? new VORNKvoVizFontImpl(text_->GetFont()) : nullptr;
  }

 private:
  VORNVisualizationTextHandle text_;
};
