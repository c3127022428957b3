#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// A display colour: an RGB triple and an alpha, each of which may be unset.
// Components run from 0 to 65535.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationColor : public VORNUseCounted {
 public:
  VORNDefaultVisualizationColor() = default;

  VORNResult SetRGBColor(unsigned short red, unsigned short green, unsigned short blue) {
    rgb_[0] = red;
    rgb_[1] = green;
    rgb_[2] = blue;
    hasRGB_ = true;
    return VORN_SUCCESS;
  }
  VORNResult SetAlpha(unsigned short alpha) {
    alpha_ = alpha;
    hasAlpha_ = true;
    return VORN_SUCCESS;
  }

  // False, outputs unchanged, when the triple (resp. the alpha) is unset.
  bool GetRGBColor(unsigned short& red, unsigned short& green, unsigned short& blue) const {
    if (!hasRGB_) return false;
    red = rgb_[0];
    green = rgb_[1];
    blue = rgb_[2];
    return true;
  }
  bool GetAlpha(unsigned short& alpha) const {
    if (!hasAlpha_) return false;
    alpha = alpha_;
    return true;
  }

 protected:
  ~VORNDefaultVisualizationColor() override = default;

 private:
  unsigned short rgb_[3] = {0, 0, 0};
  unsigned short alpha_ = 0;
  bool hasRGB_ = false;
  bool hasAlpha_ = false;
};

using VORNVisualizationColorHandle = VORNUseCountedHolder<VORNDefaultVisualizationColor>;
