#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTextureInMemoryImage.h>

// A texture image as the writer reads it. Getters return false, outputs
// unchanged, when the value is absent.
class KVOXML_EXPORT VORNKvoVizTextureInMemoryImageImpl {
 public:
  explicit VORNKvoVizTextureInMemoryImageImpl(
      const VORNVisualizationTextureInMemoryImageHandle& image)
      : image_(image) {}
  virtual ~VORNKvoVizTextureInMemoryImageImpl() = default;

  // The layout enumerations of VORNVisualizationTextureInMemoryImage, by number.
  virtual bool GetPixelFormat(int& value) const { return image_ && image_->GetPixelFormat(value); }
  virtual bool GetPixelDataType(int& value) const {
    return image_ && image_->GetPixelDataType(value);
  }
  virtual bool GetDimension(int& value) const { return image_ && image_->GetDimension(value); }
  virtual bool GetRowAlignment(int& value) const {
    return image_ && image_->GetRowAlignment(value);
  }
  virtual bool GetWidth(int& value) const { return image_ && image_->GetWidth(value); }
  virtual bool GetHeight(int& value) const { return image_ && image_->GetHeight(value); }
  virtual bool GetDepth(int& value) const { return image_ && image_->GetDepth(value); }
  virtual bool GetNumberOfBorderTexels(int& value) const {
    return image_ && image_->GetNumberOfBorderTexels(value);
  }
  virtual bool GetMipmapsCount(int& count) const {
    return image_ && image_->GetMipmapsCount(count);
  }
  // The bytes of a layer, owned by the image, and their number.
  virtual bool GetMipmap(int layer, const unsigned char*& bytes, int& length) const {
    return image_ && image_->GetMipmap(layer, bytes, length);
  }

 private:
  VORNVisualizationTextureInMemoryImageHandle image_;
};
