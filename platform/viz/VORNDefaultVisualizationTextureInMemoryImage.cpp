/*
 * Manages the mipmap layers of an image whose bytes lie one after another in a single buffer.
 * SetMipmapsCount must come first, because SetMipmap accepts only layers already declared.
 */
#include <kvoxml/platform/viz/VORNDefaultVisualizationTextureInMemoryImage.h>

VORNResult VORNDefaultVisualizationTextureInMemoryImage::SetMipmapsCount(int count) {
  if (count < 0) return VORN_NULL_ARGUMENT;
  layers_.assign(static_cast<std::size_t>(count), Layer());
  // The fresh layer records refer to no bytes, so the old content can go.
  bytes_.clear();
  return Set(kMipmaps, count);
}

VORNResult VORNDefaultVisualizationTextureInMemoryImage::SetMipmap(int layer,
                                                                   const unsigned char* bytes,
                                                                   int length) {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size() || length < 0 ||
      (length > 0 && !bytes)) {
    return VORN_NULL_ARGUMENT;
  }
  // A layer set again takes new room; the old bytes stay unused until the
  // layers are declared again.
  Layer& entry = layers_[static_cast<std::size_t>(layer)];
  // Layers of 16 and 4 bytes get offsets 0 and 16; setting layer 0 again puts it at 20.
  entry.offset = bytes_.size();
  entry.length = length;
  entry.set = true;
  bytes_.insert(bytes_.end(), bytes, bytes + length);
  return VORN_SUCCESS;
}

bool VORNDefaultVisualizationTextureInMemoryImage::GetMipmap(int layer, const unsigned char*& bytes,
                                                             int& length) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return false;
  const Layer& entry = layers_[static_cast<std::size_t>(layer)];
  // The flag tells a layer set with zero bytes, which succeeds, from one declared but not yet
  // filled.
  if (!entry.set) return false;
  bytes = bytes_.data() + entry.offset;
  length = entry.length;
  return true;
}
