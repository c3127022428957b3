#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNVisualizationTextureInMemoryImage.h>

// A texture image held in memory: its layout and its mipmap layers. Every value
// may be unset. The layers' bytes are kept in one contiguous buffer.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationTextureInMemoryImage
    : public VORNUseCounted,
      public VORNVisualizationTextureInMemoryImage {
 public:
  VORNDefaultVisualizationTextureInMemoryImage() = default;

  // The layout enumerations, by their numbers.
  VORNResult SetPixelFormat(int value) { return Set(kFormat, value); }
  VORNResult SetPixelDataType(int value) { return Set(kDataType, value); }
  VORNResult SetDimension(int value) { return Set(kDimension, value); }
  VORNResult SetRowAlignment(int value) { return Set(kAlignment, value); }
  VORNResult SetWidth(int value) { return Set(kWidth, value); }
  VORNResult SetHeight(int value) { return Set(kHeight, value); }
  VORNResult SetDepth(int value) { return Set(kDepth, value); }
  VORNResult SetNumberOfBorderTexels(int value) { return Set(kBorder, value); }
  // Declares count mipmap layers, none of them available until SetMipmap fills it;
  // drops the layers set before. A negative count yields VORN_NULL_ARGUMENT and
  // changes nothing.
  VORNResult SetMipmapsCount(int count);
  // Copies length bytes as the content of layer. VORN_NULL_ARGUMENT, nothing
  // changed, for a layer outside 0 to count - 1, a negative length or null bytes
  // with a positive length.
  VORNResult SetMipmap(int layer, const unsigned char* bytes, int length);

  // Each false, output unchanged, when the value is unset.
  bool GetPixelFormat(int& value) const { return Get(kFormat, value); }
  bool GetPixelDataType(int& value) const { return Get(kDataType, value); }
  bool GetDimension(int& value) const { return Get(kDimension, value); }
  bool GetRowAlignment(int& value) const { return Get(kAlignment, value); }
  bool GetWidth(int& value) const { return Get(kWidth, value); }
  bool GetHeight(int& value) const { return Get(kHeight, value); }
  bool GetDepth(int& value) const { return Get(kDepth, value); }
  bool GetNumberOfBorderTexels(int& value) const { return Get(kBorder, value); }
  bool GetMipmapsCount(int& count) const { return Get(kMipmaps, count); }
  // The bytes of layer, owned by the image and valid until it next changes, and
  // their number. False, outputs unchanged, when the layer was not set.
  bool GetMipmap(int layer, const unsigned char*& bytes, int& length) const;

 protected:
  ~VORNDefaultVisualizationTextureInMemoryImage() override = default;

 private:
  enum Field : int {
    kFormat,
    kDataType,
    kDimension,
    kAlignment,
    kWidth,
    kHeight,
    kDepth,
    kBorder,
    kMipmaps,
    kFieldCount
  };
  VORNResult Set(Field field, int value) {
    values_[field] = value;
    set_ |= 1u << field;
    return VORN_SUCCESS;
  }
  bool Get(Field field, int& out) const {
    if (!(set_ & (1u << field))) return false;
    out = values_[field];
    return true;
  }

  struct Layer {
    std::size_t offset = 0;
    int length = 0;
    bool set = false;
  };
  int values_[kFieldCount] = {};
  unsigned set_ = 0;
  std::vector<Layer> layers_;
  std::vector<unsigned char> bytes_;
};

using VORNVisualizationTextureInMemoryImageHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationTextureInMemoryImage>;
