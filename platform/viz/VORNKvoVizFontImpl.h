#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationFont.h>

// A font as the visualization writer reads it. Getters return false, outputs
// unchanged, when the value is absent.
class KVOXML_EXPORT VORNKvoVizFontImpl {
 public:
  explicit VORNKvoVizFontImpl(const VORNVisualizationFontHandle& font) : font_(font) {}
  virtual ~VORNKvoVizFontImpl() = default;

  // The name; empty when there is none.
  virtual VORNString GetFontName() const { return font_ ? font_->GetFontName() : VORNString(); }
  virtual bool GetTextHeight(float& value) const { return Get(&Font::GetTextHeight, value); }
  virtual bool GetSpacingFactor(float& value) const { return Get(&Font::GetSpacingFactor, value); }
  virtual bool GetWidthScalingFactor(float& value) const {
    return Get(&Font::GetWidthScalingFactor, value);
  }
  // 1 fixed, 2 variable.
  virtual bool GetFontPitch(int& pitch) const { return font_ && font_->GetFontPitch(pitch); }

 private:
  using Font = VORNDefaultVisualizationFont;
  bool Get(bool (Font::*getter)(double&) const, float& out) const {
    double value = 0;
    if (!font_ || !((*font_).*getter)(value)) return false;
    out = static_cast<float>(value);
    return true;
  }
  VORNVisualizationFontHandle font_;
};
