/*
 * Keeps the optional values of a texture together with a bit mask that tells which of them were
 * set. A setter stores its value and marks its bit; the matching getter tests that bit first and
 * copies the value out only when it is there. The defaults of the fields are therefore not
 * reported as if someone had chosen them. The in-memory image stands outside the mask, since an
 * empty handle already says that there is none.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTextureInMemoryImage.h>
#include <kvoxml/platform/viz/VORNVisualizationTexture.h>

// A texture of a visual material: its names, file, transform, alpha, how it is
// applied and, optionally, its image in memory. Every value may be unset.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationTexture : public VORNUseCounted,
                                                      public VORNVisualizationTexture {
 public:
  VORNDefaultVisualizationTexture() = default;
  // Goes through the setter so that the name is also marked as set; initialising the field alone
  // would leave GetTextureName returning false.
  explicit VORNDefaultVisualizationTexture(const VORNString& name) { SetTextureName(name); }

  VORNResult SetTextureName(const VORNString& name) { return SetText(kName, name_, name); }
  // The name of the texture coordinate set the texture uses.
  VORNResult SetTextureUVName(const VORNString& name) { return SetText(kUVName, uvName_, name); }
  VORNResult SetTextureFilePath(const VORNString& path) { return SetText(kFile, file_, path); }
  // Converts from UTF-8 and shares the field and bit of the other overload, so the later call of
  // the two wins.
  VORNResult SetTextureFilePath(const std::string& utf8Path) {
    return SetTextureFilePath(VORNString::FromUtf8(utf8Path));
  }
  // Both components share one bit and are set and read together; there is no state with only u
  // known.
  VORNResult SetTextureTranslation(float u, float v) {
    translation_[0] = u;
    translation_[1] = v;
    return Mark(kTranslation);
  }
  VORNResult SetTextureScale(float u, float v) {
    scale_[0] = u;
    scale_[1] = v;
    return Mark(kScale);
  }
  VORNResult SetTextureRotation(float u, float v, float w) {
    rotation_[0] = u;
    rotation_[1] = v;
    rotation_[2] = w;
    return Mark(kRotation);
  }
  VORNResult SetTextureAlpha(float alpha) {
    alpha_ = alpha;
    return Mark(kAlpha);
  }
  // The number is stored as given, without a range check, and so are the mapping, wrap and filter
  // modes.
  VORNResult SetTextureMethod(int method) {
    method_ = method;
    return Mark(kMethod);
  }
  VORNResult SetTextureMappingMode(int mode) {
    mapping_ = mode;
    return Mark(kMapping);
  }
  VORNResult SetTextureWrapMode(int u, int v) {
    wrap_[0] = u;
    wrap_[1] = v;
    return Mark(kWrap);
  }
  VORNResult SetTextureFilter(int magnification, int minification) {
    filter_[0] = magnification;
    filter_[1] = minification;
    return Mark(kFilter);
  }
  // No bit is marked here: passing an empty handle takes the image away again, which the values in
  // the mask do not allow.
  VORNResult SetTextureInMemoryImage(const VORNVisualizationTextureInMemoryImageHandle& image) {
    image_ = image;
    return VORN_SUCCESS;
  }

  // Each false, outputs unchanged, when the value is unset.
  bool GetTextureName(VORNString& name) const { return GetText(kName, name_, name); }
  bool GetTextureUVName(VORNString& name) const { return GetText(kUVName, uvName_, name); }
  bool GetTextureFilePath(VORNString& path) const { return GetText(kFile, file_, path); }
  bool GetTextureTranslation(float& u, float& v) const {
    if (!Has(kTranslation)) return false;
    u = translation_[0];
    v = translation_[1];
    return true;
  }
  bool GetTextureScale(float& u, float& v) const {
    if (!Has(kScale)) return false;
    u = scale_[0];
    v = scale_[1];
    return true;
  }
  bool GetTextureRotation(float& u, float& v, float& w) const {
    if (!Has(kRotation)) return false;
    u = rotation_[0];
    v = rotation_[1];
    w = rotation_[2];
    return true;
  }
  bool GetTextureAlpha(float& alpha) const { return Get(kAlpha, alpha_, alpha); }
  bool GetTextureMethod(int& method) const { return Get(kMethod, method_, method); }
  bool GetTextureMappingMode(int& mode) const { return Get(kMapping, mapping_, mode); }
  // The outputs are written only after the test, so a caller may fill them with its own fallback
  // values beforehand.
  bool GetTextureWrapMode(int& u, int& v) const {
    if (!Has(kWrap)) return false;
    u = wrap_[0];
    v = wrap_[1];
    return true;
  }
  bool GetTextureFilter(int& magnification, int& minification) const {
    if (!Has(kFilter)) return false;
    magnification = filter_[0];
    minification = filter_[1];
    return true;
  }
  // The image; empty when the texture has none.
  const VORNVisualizationTextureInMemoryImageHandle& GetTextureInMemoryImage() const {
    return image_;
  }

 protected:
  ~VORNDefaultVisualizationTexture() override = default;

 private:
  // Every value is a distinct power of two, so the bits combine freely in set_. A new field needs
  // the next free one, 2048.
  enum : unsigned {
    kName = 1,
    kUVName = 2,
    kFile = 4,
    kTranslation = 8,
    kScale = 16,
    kRotation = 32,
    kAlpha = 64,
    kMethod = 128,
    kMapping = 256,
    kWrap = 512,
    kFilter = 1024,
  };
  // Bits are only added, so a value once set can be replaced but not unset. Setting scale and
  // alpha gives 16 | 64 = 80; Has(kWrap) then tests 80 & 512 and yields false.
  VORNResult Mark(unsigned bit) {
    set_ |= bit;
    return VORN_SUCCESS;
  }
  bool Has(unsigned bit) const { return (set_ & bit) != 0; }
  // An empty string counts as a value too: it is marked and the getter returns true for it.
  VORNResult SetText(unsigned bit, VORNString& field, const VORNString& value) {
    field = value;
    return Mark(bit);
  }
  bool GetText(unsigned bit, const VORNString& field, VORNString& out) const {
    if (!Has(bit)) return false;
    out = field;
    return true;
  }
  // Serves the single float and int fields; T is deduced from both field and out, so their types
  // must match exactly.
  template <typename T>
  bool Get(unsigned bit, const T& field, T& out) const {
    if (!Has(bit)) return false;
    out = field;
    return true;
  }

  VORNString name_, uvName_, file_;
  float translation_[2] = {0, 0};
  float scale_[2] = {1, 1};
  float rotation_[3] = {0, 0, 0};
  // This 0 is only a placeholder until kAlpha is marked; GetTextureAlpha does not hand it out
  // before.
  float alpha_ = 0;
  int method_ = 0, mapping_ = 0;
  int wrap_[2] = {0, 0};
  int filter_[2] = {0, 0};
  unsigned set_ = 0;
  VORNVisualizationTextureInMemoryImageHandle image_;
};

using VORNVisualizationTextureHandle = VORNUseCountedHolder<VORNDefaultVisualizationTexture>;
