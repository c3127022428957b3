/*
 * Presents one texture to the writer through a read-only wrapper. Each plain value getter tests
 * the handle, then forwards to the texture's getter of the same name, so the short-circuit yields
 * false for an empty handle before any output is touched. The in-memory image differs: it comes
 * back wrapped in a separate heap object.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTexture.h>
#include <kvoxml/platform/viz/VORNKvoVizTextureInMemoryImageImpl.h>

// A texture as the writer reads it. Getters return false, outputs unchanged,
// when the value is absent.
class KVOXML_EXPORT VORNKvoVizTextureImpl {
 public:
  // An empty handle is accepted here, because each getter tests for it before use.
  explicit VORNKvoVizTextureImpl(const VORNVisualizationTextureHandle& texture)
      : texture_(texture) {}
  virtual ~VORNKvoVizTextureImpl() = default;

  virtual bool GetTextureName(VORNString& name) const {
    return texture_ && texture_->GetTextureName(name);
  }
  virtual bool GetTextureUVName(VORNString& name) const {
    return texture_ && texture_->GetTextureUVName(name);
  }
  virtual bool GetTextureFilePath(VORNString& path) const {
    return texture_ && texture_->GetTextureFilePath(path);
  }
  virtual bool GetTextureTranslation(float& u, float& v) const {
    return texture_ && texture_->GetTextureTranslation(u, v);
  }
  virtual bool GetTextureScale(float& u, float& v) const {
    return texture_ && texture_->GetTextureScale(u, v);
  }
  virtual bool GetTextureRotation(float& u, float& v, float& w) const {
    return texture_ && texture_->GetTextureRotation(u, v, w);
  }
  virtual bool GetTextureAlpha(float& alpha) const {
    return texture_ && texture_->GetTextureAlpha(alpha);
  }
  // The enumerations of VORNVisualizationTexture, by number.
  virtual bool GetTextureMethod(int& method) const {
    return texture_ && texture_->GetTextureMethod(method);
  }
  virtual bool GetTextureMappingMode(int& mode) const {
    return texture_ && texture_->GetTextureMappingMode(mode);
  }
  virtual bool GetTextureWrapMode(int& u, int& v) const {
    return texture_ && texture_->GetTextureWrapMode(u, v);
  }
  virtual bool GetTextureFilter(int& magnification, int& minification) const {
    return texture_ && texture_->GetTextureFilter(magnification, minification);
  }
  // True with a new image, owned by the caller, when the texture has one; false,
  // image unchanged, otherwise.
  virtual bool GetTextureInMemoryImage(VORNKvoVizTextureInMemoryImageImpl*& image) const {
    // Both tests come before the allocation, so a false return leaves the caller nothing to
    // delete.
    if (!texture_ || !texture_->GetTextureInMemoryImage()) return false;
    // Overwrites the pointer without deleting what it held, so a caller reusing one variable must
    // delete the earlier image first.
    image = new VORNKvoVizTextureInMemoryImageImpl(texture_->GetTextureInMemoryImage());
    return true;
  }

 private:
  // Set at construction and not reassigned by any getter; may be empty.
  VORNVisualizationTextureHandle texture_;
};
