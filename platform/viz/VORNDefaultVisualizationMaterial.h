#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTexture.h>

// A visual material: an identifier and a name, a colour and a coefficient for
// each lighting channel, a shininess, and thirteen lists of textures. Every value
// may be unset; a texture list exists once it has been set or added to, even
// when it is empty.
// The writer needs none of these values: each one set is written, an unset one is
// left out.
class KVOXML_EXPORT VORNDefaultVisualizationMaterial : public VORNUseCounted {
 public:
  // The lighting channels with a colour and a coefficient.
  enum Channel : int {
    kAmbient,
    kDiffuse,
    kSpecular,
    kEmissive,
    kTransparency,
    kReflection,
    kChannelCount
  };
  // The texture lists, in the order they are written.
  enum TextureList : int {
    kAmbientColorTextures,
    kAmbientCoefficientTextures,
    kDiffuseColorTextures,
    kDiffuseCoefficientTextures,
    kSpecularColorTextures,
    kSpecularCoefficientTextures,
    kEmissiveColorTextures,
    kEmissiveCoefficientTextures,
    kBumpColorTextures,
    kBumpCoefficientTextures,
    kNormalTextures,
    kBlendingTextures,
    kTransparentTextures,
    kTextureListCount
  };

  VORNDefaultVisualizationMaterial() = default;
  VORNDefaultVisualizationMaterial(const VORNString& id, const VORNString& name)
      : id_(id), name_(name) {}

  VORNResult SetID(const VORNString& id) {
    id_ = id;
    return VORN_SUCCESS;
  }
  VORNResult SetName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }
  // Components run from 0 to 65535. VORN_NULL_ARGUMENT for a channel out of range.
  VORNResult SetColor(int channel, unsigned short red, unsigned short green, unsigned short blue) {
    if (channel < 0 || channel >= kChannelCount) return VORN_NULL_ARGUMENT;
    Color& color = colors_[channel];
    color = {{red, green, blue}, true};
    return VORN_SUCCESS;
  }
  VORNResult SetCoefficient(int channel, float value) {
    if (channel < 0 || channel >= kChannelCount) return VORN_NULL_ARGUMENT;
    coefficients_[channel] = {value, true};
    return VORN_SUCCESS;
  }
  VORNResult SetShininess(float value) {
    shininess_ = {value, true};
    return VORN_SUCCESS;
  }
  // Replaces a texture list (empty handles are dropped); the list exists
  // afterwards. VORN_NULL_ARGUMENT for a list out of range.
  VORNResult SetTextures(int list, const std::vector<VORNVisualizationTextureHandle>& textures);
  // Appends a texture to a list. VORN_NULL_ARGUMENT for an empty texture or a
  // list out of range.
  VORNResult AddTexture(int list, const VORNVisualizationTextureHandle& texture);

  const VORNString& GetID() const { return id_; }
  const VORNString& GetName() const { return name_; }
  // Each false, outputs unchanged, when the value is unset or the channel is out of range.
  bool GetColor(int channel, unsigned short& red, unsigned short& green,
                unsigned short& blue) const {
    if (channel < 0 || channel >= kChannelCount || !colors_[channel].set) return false;
    red = colors_[channel].rgb[0];
    green = colors_[channel].rgb[1];
    blue = colors_[channel].rgb[2];
    return true;
  }
  bool GetCoefficient(int channel, float& value) const {
    if (channel < 0 || channel >= kChannelCount || !coefficients_[channel].set) return false;
    value = coefficients_[channel].value;
    return true;
  }
  bool GetShininess(float& value) const {
    if (!shininess_.set) return false;
    value = shininess_.value;
    return true;
  }
  // The textures of a list; null when the list does not exist.
  const std::vector<VORNVisualizationTextureHandle>* GetTextures(int list) const {
    if (list < 0 || list >= kTextureListCount || !lists_[list].exists) return nullptr;
    return &lists_[list].textures;
  }

 protected:
  ~VORNDefaultVisualizationMaterial() override = default;

 private:
  struct Color {
    unsigned short rgb[3] = {0, 0, 0};
    bool set = false;
  };
  struct Real {
    float value = 0;
    bool set = false;
  };
  struct List {
    std::vector<VORNVisualizationTextureHandle> textures;
    bool exists = false;
  };
  VORNString id_, name_;
  Color colors_[kChannelCount];
  Real coefficients_[kChannelCount];
  Real shininess_;
  List lists_[kTextureListCount];
};

using VORNVisualizationMaterialHandle = VORNUseCountedHolder<VORNDefaultVisualizationMaterial>;
