// The visual materials of a scene node: the material list, each material's
// channels and texture lists, each texture and the layout of its image.

#include <memory>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizMaterialIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>
#include <kvoxml/visualization/VORNKvoVizTextureTypesUtil.h>

using S = VORNKvoVizStrings;
using T = VORNKvoVizTextureTypesUtil;

namespace {

// The mipmap layers of an image; the vocabulary table has no names for them.
constexpr const char* kMipMap = "MipMap";
constexpr const char* kLayer = "Layer";
constexpr const char* kLength = "Length";

using ColorGetter = bool (VORNKvoVizMaterialImpl::*)(unsigned short&, unsigned short&,
                                                     unsigned short&) const;
using CoefficientGetter = bool (VORNKvoVizMaterialImpl::*)(float&) const;
using TexturesGetter = VORNKvoVizTextureIterImpl* (VORNKvoVizMaterialImpl::*)() const;

// One row couples a colour and its coefficient, each as an element name plus the material getter
// that fills it. AddVisuMaterial walks the rows, so a channel is added by adding a row and not by
// touching the loop.
struct Channel {
  const char* colorName;
  ColorGetter color;
  const char* coefficientName;
  CoefficientGetter coefficient;
};

using M = VORNKvoVizMaterialImpl;

// Row order is document order, with the colour element of a channel directly before its
// coefficient element. Reordering rows changes the output.
const Channel kChannels[] = {
    {S::AmbientColor, &M::GetAmbientColor, S::AmbientCoefficient, &M::GetAmbientCoefficient},
    {S::DiffuseColor, &M::GetDiffuseColor, S::DiffuseCoefficient, &M::GetDiffuseCoefficient},
    {S::SpecularColor, &M::GetSpecularColor, S::SpecularCoefficient, &M::GetSpecularCoefficient},
    {S::EmissiveColor, &M::GetEmissiveColor, S::EmissiveCoefficient, &M::GetEmissiveCoefficient},
    {S::TransparencyColor, &M::GetTransparencyColor, S::TransparencyCoefficient,
     &M::GetTransparencyCoefficient},
    {S::ReflectionColor, &M::GetReflectionColor, S::ReflectionCoefficient,
     &M::GetReflectionCoefficient},
};

// The getter hands over an iterator that AddVisuMaterial takes into a unique_ptr, so a getter
// listed here must return an object the caller may delete, or null for no list.
struct TextureList {
  const char* name;
  TexturesGetter textures;
};

// The texture lists in the order they are written.
const TextureList kTextureLists[] = {
    {S::VisuAmbientColorTextures, &M::GetAmbientColorTextureIterator},
    {S::VisuAmbientCoefficientTextures, &M::GetAmbientCoefficientTextureIterator},
    {S::VisuDiffuseColorTextures, &M::GetDiffuseColorTextureIterator},
    {S::VisuDiffuseCoefficientTextures, &M::GetDiffuseCoefficientTextureIterator},
    {S::VisuSpecularColorTextures, &M::GetSpecularColorTextureIterator},
    {S::VisuSpecularCoefficientTextures, &M::GetSpecularCoefficientTextureIterator},
    {S::VisuEmissiveColorTextures, &M::GetEmissiveColorTextureIterator},
    {S::VisuEmissiveCoefficientTextures, &M::GetEmissiveCoefficientTextureIterator},
    {S::VisuBumpColorTextures, &M::GetBumpColorTextureIterator},
    {S::VisuBumpCoefficientTextures, &M::GetBumpCoefficientTextureIterator},
    {S::VisuNormalTextures, &M::GetNormalTextureIterator},
    {S::VisuBlendingTextures, &M::GetBlendingTextureIterator},
    {S::VisuTransparentTextures, &M::GetTransparentTextureIterator},
};

}  // namespace

// Drains the iterator and reports through count how many non-null materials it gave. The iterator
// itself is used but not deleted here; the materials it yields are.
VORNResult NUVXmlGeneratorViz::AddVisuMaterials(MOLIDOMElement_var& parent,
                                                VORNKvoVizMaterialIterImpl* materials, int& count) {
  // Reset before the null check, so a caller that gets an error back reads zero and not a stale
  // number.
  count = 0;
  if (!materials) return VORN_NULL_ARGUMENT;
  // Materials are counted, and so deleted, whether or not they are written. An
  // iterator that reports no materials but yields some gets no list element, so
  // its materials are counted without being written.
  NUVXmlCountedList list =
      materials->GetCount() >= 1
          ? NUVXmlCountedList::Make(*this, parent, S::VisuMaterials, S::VisuMaterialCount, Gate())
          : NUVXmlCountedList(*this, MOLIDOMElement_var(), S::VisuMaterialCount);
  // Leaves before the first Next(), so after a failed list element the iterator is untouched and
  // count is still zero.
  if (list.HasFailed()) return list.GetResult();
  while (materials->Next()) {
    std::unique_ptr<VORNKvoVizMaterialImpl> material{materials->Current()};
    // A null entry is passed over before the list sees it, so it neither counts nor uses up an
    // index.
    if (!material) continue;
    list.AddItem([&](MOLIDOMElement_var& element, int index) {
      return AddVisuMaterial(element, material.get(), index, 0);
    });
  }
  count = list.GetCount();
  // A list whose iterator yielded nothing after all carries no count.
  return count >= 1 ? list.Close() : list.GetResult();
}

// Writes one material in a fixed order: attributes, channels, shininess, texture lists. The mode
// argument is unnamed and has no effect; the attributes and values are gated at level 0. Except
// for the material element itself, a failing part is merged into the result and the parts after it
// are still tried.
VORNResult NUVXmlGeneratorViz::AddVisuMaterial(MOLIDOMElement_var& parent,
                                               VORNKvoVizMaterialImpl* material, int index,
                                               XMLGenerationMode) {
  if (!material) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::VisuMaterial, element);
  // Everything below hangs from this element, so without it there is nothing to attach to.
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 0);
  result &= AddNodeAttribute(element, S::ID, material->GetID(), 0);
  result &= AddNodeAttribute(element, S::Name, material->GetName(), 0);

  // Every channel is written; what the model leaves unset shows as the presets.
  for (const Channel& channel : kChannels) {
    // The getter's return value is ignored, so these presets are what gets written when it leaves
    // its arguments alone: AddColor then receives 256, 256, 256. They are declared inside the loop
    // so that one channel's colour cannot carry over into the next.
    unsigned short red = 256, green = 256, blue = 256;
    (material->*channel.color)(red, green, blue);
    MOLIDOMElement_var color;
    // Each colour has a result of its own. Testing the running result instead would let a failure
    // in an earlier channel suppress the values of all later ones.
    VORNResult colorResult = AddNode(element, channel.colorName, color);
    if (colorResult.IsSuccess()) {
      colorResult &= NUVXmlEncodings::AddColor(*this, color, red, green, blue, Gate(), 0);
    }
    result &= colorResult;

    // Same scheme as the colour: an unset coefficient is written as -1.
    float value = -1.0f;
    (material->*channel.coefficient)(value);
    MOLIDOMElement_var coefficient;
    VORNResult coefficientResult = AddNode(element, channel.coefficientName, coefficient);
    if (coefficientResult.IsSuccess()) {
      coefficientResult &= AddGatedDouble(coefficient, S::Coeff, value, 0);
    }
    result &= coefficientResult;
  }
  float shininess = -1.0f;
  material->GetShininess(shininess);
  MOLIDOMElement_var shine;
  VORNResult shineResult = AddNode(element, S::Shininess, shine);
  // The same name serves for the element and for the attribute inside it.
  if (shineResult.IsSuccess()) shineResult &= AddGatedDouble(shine, S::Shininess, shininess, 0);
  result &= shineResult;

  for (const TextureList& entry : kTextureLists) {
    std::unique_ptr<VORNKvoVizTextureIterImpl> textures{(material->*entry.textures)()};
    // A null iterator means no list element at all, whereas an iterator that yields nothing still
    // gets its element when level 0 is written.
    if (!textures) continue;
    MOLIDOMElement_var list;
    // When level 0 is not written, list stays null and AddVisuTextures is called all the same. It
    // then walks the iterator and counts the textures without writing them.
    if (OkayToWrite(generationMode_, 0)) {
      const VORNResult listResult = AddNode(element, entry.name, list);
      result &= listResult;
      // Nothing is written under a list element that could not be added.
      if (listResult.IsFailure()) continue;
    }
    // Needed for the call but not used afterwards; the count reaches the document through the list
    // inside AddVisuTextures.
    int count = 0;
    result &= AddVisuTextures(list, textures.get(), count);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddVisuTextures(MOLIDOMElement_var& parent,
                                               VORNKvoVizTextureIterImpl* textures, int& count) {
  count = 0;
  if (!textures) return VORN_NULL_ARGUMENT;
  // The textures go straight under the list element of their kind, which the
  // material made (or left out at a level the mode does not write).
  NUVXmlCountedList list(*this, parent, S::VisuTextureCount, Gate(), 0);
  // The mode does not change during the walk, so one test decides for the whole list whether
  // textures are written or just counted.
  const bool written = OkayToWrite(generationMode_, 0);
  while (textures->Next()) {
    std::unique_ptr<VORNKvoVizTextureImpl> texture{textures->Current()};
    if (!texture) continue;
    if (written) {
      // GetCount() is read while the arguments are evaluated, before Add runs, so a texture's
      // index is the number of textures taken before it. Null entries were skipped above and leave
      // no gap in the numbering.
      list.Add(AddVisuTexture(parent, texture.get(), list.GetCount(), 0));
    } else {
      list.Skip();
    }
  }
  count = list.GetCount();
  return list.Close();
}

// Writes one texture. The transforms and alpha always get an element, falling back on presets,
// while the method, wrap, mapping and filter settings are left out when the model has no value or
// the value has no name. The mode is just passed on to AddVisuTextureImage.
VORNResult NUVXmlGeneratorViz::AddVisuTexture(MOLIDOMElement_var& parent,
                                              VORNKvoVizTextureImpl* texture, int index,
                                              XMLGenerationMode mode) {
  if (!texture) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::VisuTexture, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 0);
  VORNString name;
  texture->GetTextureName(name);
  result &= AddNodeAttribute(element, S::Name, name, 0);
  VORNString uvName;
  texture->GetTextureUVName(uvName);
  result &= AddNodeAttribute(element, S::UVName, uvName, 0);

  // The transform elements carry the presets when the model has no value.
  float u = 0, v = 0, w = 0;
  texture->GetTextureTranslation(u, v);
  // This one variable receives each new child element in turn. The values must therefore be added
  // before the next AddNode or AddValueNode call replaces it.
  MOLIDOMElement_var child;
  VORNResult childResult = AddNode(element, S::TextureTranslation, child);
  if (childResult.IsSuccess()) {
    childResult &= AddGatedDouble(child, S::TextureDimensionU, u, 0);
    childResult &= AddGatedDouble(child, S::TextureDimensionV, v, 0);
  }
  result &= childResult;

  // A scale that changes nothing is 1, not 0. The reset also keeps the translation out: after a
  // translation of 0.25, 0.5, a scale getter that sets nothing would otherwise have those two
  // written as the scale.
  u = 1.0f;
  v = 1.0f;
  texture->GetTextureScale(u, v);
  childResult = AddNode(element, S::TextureScale, child);
  if (childResult.IsSuccess()) {
    childResult &= AddGatedDouble(child, S::TextureDimensionU, u, 0);
    childResult &= AddGatedDouble(child, S::TextureDimensionV, v, 0);
  }
  result &= childResult;

  // Cleared again for the same reason, since a leftover scale of 1 would show up as a rotation of
  // 1.
  u = v = w = 0;
  texture->GetTextureRotation(u, v, w);
  childResult = AddNode(element, S::TextureRotation, child);
  if (childResult.IsSuccess()) {
    childResult &= AddGatedDouble(child, S::TextureDimensionU, u, 0);
    childResult &= AddGatedDouble(child, S::TextureDimensionV, v, 0);
    childResult &= AddGatedDouble(child, S::TextureDimensionW, w, 0);
  }
  result &= childResult;

  float alpha = 0;
  texture->GetTextureAlpha(alpha);
  result &= AddValueNode(element, S::TextureAlpha, AsString(static_cast<double>(alpha)), child);

  // These four variables are shared by the settings below. That works because each condition calls
  // its getter first and looks up the text only if the getter succeeded, so a value left from the
  // previous setting is not written.
  int first = 0, second = 0;
  const char* text = nullptr;
  const char* secondText = nullptr;
  if (texture->GetTextureMethod(first) && (text = T::MethodAsString(first))) {
    result &= AddValueNode(element, S::TextureMethod, text, child);
  }
  // Both directions must have a name or neither is written. If U maps to a text and V maps to
  // null, the U element is left out too.
  if (texture->GetTextureWrapMode(first, second) && (text = T::WrapModeAsString(first)) &&
      (secondText = T::WrapModeAsString(second))) {
    result &= AddValueNode(element, S::TextureWrapModeU, text, child);
    result &= AddValueNode(element, S::TextureWrapModeV, secondText, child);
  }
  if (texture->GetTextureMappingMode(first) && (text = T::MappingModeAsString(first))) {
    result &= AddValueNode(element, S::TextureMappingMode, text, child);
  }
  // The first value is the magnification filter and the second the minification filter, again
  // written as a pair or not at all.
  if (texture->GetTextureFilter(first, second) && (text = T::FilterAsString(first)) &&
      (secondText = T::FilterAsString(second))) {
    result &= AddValueNode(element, S::TextureMagnificationFilter, text, child);
    result &= AddValueNode(element, S::TextureMinificationFilter, secondText, child);
  }

  result &= AddVisuTextureImage(element, texture, mode);
  return result;
}

// Describes the in-memory image of a texture: layout values first, then the mipmap layers. A
// texture without such an image still gets the image element, left empty, and that counts as
// success.
VORNResult NUVXmlGeneratorViz::AddVisuTextureImage(MOLIDOMElement_var& parent,
                                                   VORNKvoVizTextureImpl* texture,
                                                   XMLGenerationMode mode) {
  if (!texture) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::VisuTextureImage, element);
  if (result.IsFailure()) return result;
  VORNKvoVizTextureInMemoryImageImpl* found = nullptr;
  const bool hasImage = texture->GetTextureInMemoryImage(found);
  // Ownership is taken before hasImage is tested, so an image is released even if the getter sets
  // the pointer and returns false.
  std::unique_ptr<VORNKvoVizTextureInMemoryImageImpl> image{found};
  if (!hasImage || !image) return result;

  using Getter = bool (VORNKvoVizTextureInMemoryImageImpl::*)(int&) const;
  using Table = const char* (*)(int);
  // A row with a table is written as the text for its value; a row with a null table is written as
  // the plain number.
  const struct {
    const char* name;
    Getter get;
    Table table;
  } layout[] = {
      {S::PixelFormat, &VORNKvoVizTextureInMemoryImageImpl::GetPixelFormat,
       &T::PixelFormatAsString},
      {S::PixelDataType, &VORNKvoVizTextureInMemoryImageImpl::GetPixelDataType,
       &T::PixelDataTypeAsString},
      {S::Dimension, &VORNKvoVizTextureInMemoryImageImpl::GetDimension, &T::DimensionAsString},
      {S::RowAlignment, &VORNKvoVizTextureInMemoryImageImpl::GetRowAlignment,
       &T::RowAlignmentAsString},
      {S::Width, &VORNKvoVizTextureInMemoryImageImpl::GetWidth, nullptr},
      {S::Height, &VORNKvoVizTextureInMemoryImageImpl::GetHeight, nullptr},
      {S::Depth, &VORNKvoVizTextureInMemoryImageImpl::GetDepth, nullptr},
      {S::NumberOfBorderTexels, &VORNKvoVizTextureInMemoryImageImpl::GetNumberOfBorderTexels,
       nullptr},
  };
  MOLIDOMElement_var child;
  for (const auto& entry : layout) {
    int value = 0;
    // The return value decides, not the number: a width of 0 that the getter reports is written,
    // while a getter returning false drops the element.
    if (!((*image).*entry.get)(value)) continue;
    if (entry.table) {
      // A value the table does not know is left out silently and does not turn the result into a
      // failure.
      if (const char* text = entry.table(value)) {
        result &= AddValueNode(element, entry.name, text, child);
      }
    } else {
      result &= AddValueNode(element, entry.name, AsString(value), child);
    }
  }

  int count = 0;
  if (image->GetMipmapsCount(count)) {
    // The count is the image's own, written first; the layers stop at the first
    // failure of the image.
    NUVXmlCountedList mipmaps = NUVXmlCountedList::Make(
        *this, element, S::MipMapCount, S::MipMapCount, Gate(), NUVXmlGate::kNoLevel, mode);
    result &= mipmaps.GetResult();
    // This number can exceed the layers listed below. With a count of 3 and no data for layer 1,
    // the count says 3 while layers 0 and 2 are written.
    result &= mipmaps.AddCount(count);
    // Only the layers the model holds are listed; the bytes stay out of the document.
    for (int layer = 0; layer < count && result.IsSuccess(); ++layer) {
      // GetMipmap needs somewhere to put the pointer, but it is neither read nor freed here; the
      // length alone is used.
      const unsigned char* bytes = nullptr;
      int length = 0;
      if (!image->GetMipmap(layer, bytes, length)) continue;
      MOLIDOMElement_var mipmap;
      result &= AddNode(mipmaps.GetElement(), kMipMap, mipmap);
      if (result.IsFailure()) break;
      // The layer's own number is written, not a running index, so a skipped layer stays visible
      // as a gap. Layer and length are gated at the caller's mode, unlike the texture's
      // attributes, which use level 0.
      result &= AddGatedInt(mipmap, kLayer, layer, mode);
      result &= AddGatedInt(mipmap, kLength, length, mode);
    }
  }
  return result;
}
