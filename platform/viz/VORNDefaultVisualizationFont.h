#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// The font of a text or node. Every value but the name may be unset.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationFont : public VORNUseCounted {
 public:
  // Font pitches; the numbers are stored in documents.
  enum FontPitch : int { kPitchUnknown = 0, kPitchFixed = 1, kPitchVariable = 2 };

  VORNDefaultVisualizationFont() = default;

  VORNResult SetFontName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }
  VORNResult SetFontPitch(int pitch) { return Set(kPitch, pitch_, pitch); }
  VORNResult SetTextHeight(double value) { return Set(kHeight, height_, value); }
  VORNResult SetSpacingFactor(double value) { return Set(kSpacing, spacing_, value); }
  VORNResult SetWidthScalingFactor(double value) { return Set(kWidth, width_, value); }

  // The name; empty when unset.
  const VORNString& GetFontName() const { return name_; }
  // False, output unchanged, when the value is unset.
  bool GetFontPitch(int& pitch) const { return Get(kPitch, pitch_, pitch); }
  bool GetTextHeight(double& value) const { return Get(kHeight, height_, value); }
  bool GetSpacingFactor(double& value) const { return Get(kSpacing, spacing_, value); }
  bool GetWidthScalingFactor(double& value) const { return Get(kWidth, width_, value); }

 protected:
  ~VORNDefaultVisualizationFont() override = default;

 private:
  enum : unsigned { kPitch = 1, kHeight = 2, kSpacing = 4, kWidth = 8 };
  template <typename T>
  VORNResult Set(unsigned bit, T& field, T value) {
    field = value;
    set_ |= bit;
    return VORN_SUCCESS;
  }
  template <typename T>
  bool Get(unsigned bit, const T& field, T& out) const {
    if (!(set_ & bit)) return false;
    out = field;
    return true;
  }

  VORNString name_;
  int pitch_ = 0;
  double height_ = 0, spacing_ = 0, width_ = 0;
  unsigned set_ = 0;
};

using VORNVisualizationFontHandle = VORNUseCountedHolder<VORNDefaultVisualizationFont>;
