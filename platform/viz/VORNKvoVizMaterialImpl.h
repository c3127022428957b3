/*
 * Gives a writer read access to one visual material. The colour, coefficient and texture getters
 * pass a selector constant to the private helpers Color, Coefficient and Textures, which test the
 * handle and then ask the model. ID, name and shininess go to the model directly. Nothing is
 * cached here, so a getter asks the model again on each call. An object built over an empty handle
 * stays usable: strings come back empty, bool getters return false and iterators are null.
 */
#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNKvoVizTextureIterImpl.h>

// A visual material as the writer reads it. Bool getters return false, outputs
// unchanged, when the value is absent; iterators are new, belong to the caller
// and are null when the material has no such list.
class KVOXML_EXPORT VORNKvoVizMaterialImpl {
 public:
  using Material = VORNDefaultVisualizationMaterial;

  explicit VORNKvoVizMaterialImpl(const VORNVisualizationMaterialHandle& material)
      : material_(material) {}
  virtual ~VORNKvoVizMaterialImpl() = default;

  // An empty result does not tell a missing material from one whose identifier is empty, since no
  // flag is returned as the colour getters do.
  virtual VORNString GetID() const { return material_ ? material_->GetID() : VORNString(); }
  virtual VORNString GetName() const { return material_ ? material_->GetName() : VORNString(); }

  // The channel constant is the whole difference between the six colour getters; a mix-up would
  // still compile and silently yield another channel's colour.
  virtual bool GetAmbientColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    return Color(Material::kAmbient, r, g, b);
  }
  virtual bool GetDiffuseColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    return Color(Material::kDiffuse, r, g, b);
  }
  virtual bool GetSpecularColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    return Color(Material::kSpecular, r, g, b);
  }
  virtual bool GetEmissiveColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    return Color(Material::kEmissive, r, g, b);
  }
  virtual bool GetTransparencyColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    return Color(Material::kTransparency, r, g, b);
  }
  virtual bool GetReflectionColor(unsigned short& r, unsigned short& g, unsigned short& b) const {
    return Color(Material::kReflection, r, g, b);
  }

  // Coefficients are asked for apart from colours, so one channel may answer true here and false
  // for its colour; callers test both results.
  virtual bool GetAmbientCoefficient(float& value) const {
    return Coefficient(Material::kAmbient, value);
  }
  virtual bool GetDiffuseCoefficient(float& value) const {
    return Coefficient(Material::kDiffuse, value);
  }
  virtual bool GetSpecularCoefficient(float& value) const {
    return Coefficient(Material::kSpecular, value);
  }
  virtual bool GetEmissiveCoefficient(float& value) const {
    return Coefficient(Material::kEmissive, value);
  }
  virtual bool GetTransparencyCoefficient(float& value) const {
    return Coefficient(Material::kTransparency, value);
  }
  virtual bool GetReflectionCoefficient(float& value) const {
    return Coefficient(Material::kReflection, value);
  }
  // Shininess has no channel, so this bypasses Coefficient and tests the handle itself.
  virtual bool GetShininess(float& value) const {
    return material_ && material_->GetShininess(value);
  }

  // Texture lists have selectors of their own, and the colour and coefficient textures of one
  // channel are separate lists. Channel constants must not be passed to Textures.
  virtual VORNKvoVizTextureIterImpl* GetAmbientColorTextureIterator() const {
    return Textures(Material::kAmbientColorTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetAmbientCoefficientTextureIterator() const {
    return Textures(Material::kAmbientCoefficientTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetDiffuseColorTextureIterator() const {
    return Textures(Material::kDiffuseColorTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetDiffuseCoefficientTextureIterator() const {
    return Textures(Material::kDiffuseCoefficientTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetSpecularColorTextureIterator() const {
    return Textures(Material::kSpecularColorTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetSpecularCoefficientTextureIterator() const {
    return Textures(Material::kSpecularCoefficientTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetEmissiveColorTextureIterator() const {
    return Textures(Material::kEmissiveColorTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetEmissiveCoefficientTextureIterator() const {
    return Textures(Material::kEmissiveCoefficientTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetBumpColorTextureIterator() const {
    return Textures(Material::kBumpColorTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetBumpCoefficientTextureIterator() const {
    return Textures(Material::kBumpCoefficientTextures);
  }
  // Normal, blending and transparent textures have one list each, without the colour and
  // coefficient split.
  virtual VORNKvoVizTextureIterImpl* GetNormalTextureIterator() const {
    return Textures(Material::kNormalTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetBlendingTextureIterator() const {
    return Textures(Material::kBlendingTextures);
  }
  virtual VORNKvoVizTextureIterImpl* GetTransparentTextureIterator() const {
    return Textures(Material::kTransparentTextures);
  }

 private:
  // The handle test comes first, so an empty handle ends the expression before the model is called
  // and r, g and b are not touched.
  bool Color(int channel, unsigned short& r, unsigned short& g, unsigned short& b) const {
    return material_ && material_->GetColor(channel, r, g, b);
  }
  bool Coefficient(int channel, float& value) const {
    return material_ && material_->GetCoefficient(channel, value);
  }
  // Two cases give null: an empty handle and a null list from the model. Otherwise the iterator
  // receives the material together with the list, because the list pointer comes from the
  // material; this is the owner and items pair that VORNKvoVizListIter takes to keep an owner
  // alive during the walk.
  VORNKvoVizTextureIterImpl* Textures(int list) const {
    const auto* textures = material_ ? material_->GetTextures(list) : nullptr;
    return textures ? new VORNKvoVizTextureIterImpl(material_.GetImpl(), textures) : nullptr;
  }

  VORNVisualizationMaterialHandle material_;
};
