/*
 * Checks how scene graph materials, with their texture lists, textures and in-memory images, come
 * out as XML. The helpers build a scene whose root attributes carry the given materials, write it
 * in a chosen mode and hand back the root element, from which each test walks down by element
 * name. The tests then compare attribute names, child names and texts, so order and absence count
 * as much as values. Some tests inject a fault into the XML layer to see how far a failure
 * reaches. The last ones call the writers through small subclasses, with an iterator that
 * misreports its size or with null arguments. The elements returned point into the output object,
 * which has to stay alive while they are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNKvoVizMaterialIterImpl.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizTextureTypesUtil.h>

namespace {

using namespace viztest;
using Material = VORNDefaultVisualizationMaterial;
using MaterialHandle = VORNVisualizationMaterialHandle;
using Texture = VORNDefaultVisualizationTexture;
using TextureHandle = VORNVisualizationTextureHandle;
using Image = VORNDefaultVisualizationTextureInMemoryImage;
using ImageHandle = VORNVisualizationTextureInMemoryImageHandle;

// A root whose attributes carry the materials, over one mesh node with an empty
// body, so that the scene itself writes without failure.
NodeHandle SceneWithMaterials(const std::vector<MaterialHandle>& materials) {
  NodeHandle root = Node(L"Root");
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  // The order of adding is the order of the written list, so the first material gets Index 0.
  for (const MaterialHandle& m : materials) attributes->AddMaterial(m);
  root->SetAttributes(attributes);
  NodeHandle mesh = Add(root, L"Mesh");
  mesh->SetVisualizationMeshBody(
      VORNVisualizationMeshBodyHandle(new VORNDefaultVisualizationMeshBody()));
  return root;
}

// Writes the scene in the given mode and returns the root "SceneNode".
pugi::xml_node WriteRoot(const std::vector<MaterialHandle>& materials, int mode, Written& out) {
  // The mode decides whether materials are written at all, so callers that look below the list
  // pass 3.
  Write(DataOver(SceneWithMaterials(materials)), mode, out);
  // A pugixml node is only a handle into the tree that out holds. A child that is missing gives a
  // null node, on which further lookups are harmless, so callers can chain child calls and test
  // just the end.
  return out.main.child("SceneGraph").child("SceneNode");
}

// Sets every channel to numbers of its own, so that two channels written in each other's place
// show up in a comparison. The coefficients are sums of powers of two and so have short exact
// decimal texts.
MaterialHandle FullMaterial() {
  MaterialHandle m(new Material(L"M-1", L"Brushed steel"));
  m->SetColor(Material::kAmbient, 1, 2, 3);
  // The colour components go beyond 8 bits: 65535 is the largest 16-bit value, and the 0 beside it
  // must still be written.
  m->SetColor(Material::kDiffuse, 65535, 0, 128);
  m->SetColor(Material::kSpecular, 7, 8, 9);
  m->SetColor(Material::kEmissive, 10, 11, 12);
  m->SetColor(Material::kTransparency, 13, 14, 15);
  m->SetColor(Material::kReflection, 16, 17, 18);
  m->SetCoefficient(Material::kAmbient, 0.25f);
  m->SetCoefficient(Material::kDiffuse, 0.5f);
  m->SetCoefficient(Material::kSpecular, 0.75f);
  // A coefficient set to 0 has to come out as "0", which keeps it apart from the -1 of an unset
  // one.
  m->SetCoefficient(Material::kEmissive, 0);
  m->SetCoefficient(Material::kTransparency, 0.125f);
  m->SetCoefficient(Material::kReflection, 1);
  m->SetShininess(32);
  return m;
}

// Fills every texture property. U differs from V, and magnification from minification, so a
// swapped pair cannot pass unnoticed. It carries no image, and therefore adds no mipmap elements
// to a test that counts them.
TextureHandle FullTexture() {
  TextureHandle t(new Texture(L"steel.png"));
  t->SetTextureUVName(L"diffuse");
  // The directory part occurs in no other value, which lets a search of the whole text prove that
  // the path is left out.
  t->SetTextureFilePath(L"/textures/steel.png");
  t->SetTextureTranslation(0.5f, -0.25f);
  t->SetTextureScale(2, 4);
  // Just the third angle is non-zero; it must come out as W.
  t->SetTextureRotation(0, 0, 1.5f);
  t->SetTextureAlpha(0.75f);
  t->SetTextureMethod(Texture::kMethodModulate);
  t->SetTextureWrapMode(Texture::kWrapRepeat, Texture::kWrapMirror);
  t->SetTextureMappingMode(Texture::kMappingCylindrical);
  t->SetTextureFilter(Texture::kFilterLinear, Texture::kFilterLinearMipmapLinear);
  return t;
}

// Gives the text directly inside an element, or an empty string if the element is missing. The
// std::string makes EXPECT_EQ compare characters, where two char pointers would be compared by
// address.
std::string Text(const pugi::xml_node& element) { return element.child_value(); }

// Covers a material with all channels set. The texture lists are filled in the order diffuse,
// bump, ambient but expected as ambient, diffuse, bump, so their place follows the kind of list
// and not the order of the calls.
TEST(VizMaterialTest, MaterialWritesEveryChannelShininessAndItsTextureListsInOrder) {
  MaterialHandle m = FullMaterial();
  m->AddTexture(Material::kDiffuseColorTextures, FullTexture());
  m->AddTexture(Material::kDiffuseColorTextures, TextureHandle(new Texture(L"second")));
  m->AddTexture(Material::kBumpCoefficientTextures, TextureHandle(new Texture(L"bump")));
  m->AddTexture(Material::kAmbientColorTextures, TextureHandle(new Texture(L"ambient")));
  // Declared ahead of the nodes taken from it, since they refer to the document it holds.
  Written out;
  const pugi::xml_node root = WriteRoot({m}, 3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS);

  const pugi::xml_node list = root.child("VisuMaterials");
  // Without the list all the lookups below would work on null nodes and bury the cause under
  // follow-up failures, hence the fatal check.
  ASSERT_TRUE(list);
  EXPECT_EQ(AttributeNames(list), "VisuMaterialCount");
  EXPECT_STREQ(list.attribute("VisuMaterialCount").value(), "1");
  const pugi::xml_node material = list.child("VisuMaterial");
  EXPECT_EQ(AttributeNames(material), "Index ID Name");
  EXPECT_STREQ(material.attribute("Index").value(), "0");
  EXPECT_STREQ(material.attribute("ID").value(), "M-1");
  EXPECT_STREQ(material.attribute("Name").value(), "Brushed steel");
  // Colour and coefficient alternate channel by channel, then comes the shininess, then just those
  // texture lists that were filled. The whole string is compared, so an extra or misplaced element
  // fails too.
  EXPECT_EQ(ChildNames(material),
            "AmbientColor AmbientCoefficient DiffuseColor DiffuseCoefficient SpecularColor "
            "SpecularCoefficient EmissiveColor EmissiveCoefficient TransparencyColor "
            "TransparencyCoefficient ReflectionColor ReflectionCoefficient Shininess "
            "AmbientColorTextures DiffuseColorTextures BumpCoefficientTextures");

  // Repeats the numbers of FullMaterial as texts; a change there needs the same change here.
  const struct {
    const char* name;
    const char* rgb[3];
    const char* coefficientName;
    const char* coefficient;
  } channels[] = {
      {"AmbientColor", {"1", "2", "3"}, "AmbientCoefficient", "0.25"},
      {"DiffuseColor", {"65535", "0", "128"}, "DiffuseCoefficient", "0.5"},
      {"SpecularColor", {"7", "8", "9"}, "SpecularCoefficient", "0.75"},
      {"EmissiveColor", {"10", "11", "12"}, "EmissiveCoefficient", "0"},
      {"TransparencyColor", {"13", "14", "15"}, "TransparencyCoefficient", "0.125"},
      {"ReflectionColor", {"16", "17", "18"}, "ReflectionCoefficient", "1"},
  };
  for (const auto& c : channels) {
    const pugi::xml_node color = material.child(c.name);
    EXPECT_EQ(AttributeNames(color), "Red Green Blue") << c.name;
    EXPECT_STREQ(color.attribute("Red").value(), c.rgb[0]) << c.name;
    EXPECT_STREQ(color.attribute("Green").value(), c.rgb[1]) << c.name;
    EXPECT_STREQ(color.attribute("Blue").value(), c.rgb[2]) << c.name;
    const pugi::xml_node coefficient = material.child(c.coefficientName);
    EXPECT_EQ(AttributeNames(coefficient), "Coeff") << c.coefficientName;
    EXPECT_STREQ(coefficient.attribute("Coeff").value(), c.coefficient) << c.coefficientName;
  }
  EXPECT_EQ(AttributeNames(material.child("Shininess")), "Shininess");
  // Element and attribute share one name here, unlike the coefficients, whose attribute is called
  // Coeff.
  EXPECT_STREQ(material.child("Shininess").attribute("Shininess").value(), "32");

  const pugi::xml_node diffuse = material.child("DiffuseColorTextures");
  EXPECT_EQ(AttributeNames(diffuse), "VisuTextureCount");
  EXPECT_STREQ(diffuse.attribute("VisuTextureCount").value(), "2");
  EXPECT_EQ(ChildNames(diffuse), "VisuTexture VisuTexture");
  // The index counts within its own list: the second diffuse texture has 1, whatever the other
  // lists hold.
  const pugi::xml_node second = diffuse.child("VisuTexture").next_sibling("VisuTexture");
  EXPECT_STREQ(second.attribute("Index").value(), "1");
  EXPECT_STREQ(second.attribute("Name").value(), "second");
  // Each list carries its own count, so ambient has 1 while diffuse has 2.
  EXPECT_STREQ(material.child("AmbientColorTextures").attribute("VisuTextureCount").value(), "1");
  EXPECT_STREQ(
      material.child("BumpCoefficientTextures").child("VisuTexture").attribute("Name").value(),
      "bump");
}

// Covers a texture with all properties set: names are attributes, translation, scale and rotation
// are elements with attributes, and alpha and the enumerations are plain element text.
TEST(VizMaterialTest, TextureWritesNamesTransformAlphaAndEnumerationsAndNoFilePath) {
  MaterialHandle m = FullMaterial();
  m->AddTexture(Material::kNormalTextures, FullTexture());
  Written out;
  const pugi::xml_node texture = WriteRoot({m}, 3, out)
                                     .child("VisuMaterials")
                                     .child("VisuMaterial")
                                     .child("NormalTextures")
                                     .child("VisuTexture");
  ASSERT_TRUE(texture);
  // The attribute list is compared in full, which already rules out a path among the attributes.
  EXPECT_EQ(AttributeNames(texture), "Index Name UVName");
  EXPECT_STREQ(texture.attribute("Index").value(), "0");
  EXPECT_STREQ(texture.attribute("Name").value(), "steel.png");
  EXPECT_STREQ(texture.attribute("UVName").value(), "diffuse");
  // Wrap mode and filter each take two elements, while method and mapping mode take one. The image
  // element closes the list even though the texture has no image.
  EXPECT_EQ(ChildNames(texture),
            "TextureTranslation TextureScale TextureRotation TextureAlpha TextureMethod "
            "TextureWrapModeU TextureWrapModeV TextureMappingMode TextureMagnificationFilter "
            "TextureMinificationFilter VisuTextureImage");
  const pugi::xml_node translation = texture.child("TextureTranslation");
  EXPECT_EQ(AttributeNames(translation), "U V");
  EXPECT_STREQ(translation.attribute("U").value(), "0.5");
  EXPECT_STREQ(translation.attribute("V").value(), "-0.25");
  EXPECT_STREQ(texture.child("TextureScale").attribute("U").value(), "2");
  EXPECT_STREQ(texture.child("TextureScale").attribute("V").value(), "4");
  // Rotation has three components where translation and scale have two.
  EXPECT_EQ(AttributeNames(texture.child("TextureRotation")), "U V W");
  EXPECT_STREQ(texture.child("TextureRotation").attribute("W").value(), "1.5");
  EXPECT_EQ(Text(texture.child("TextureAlpha")), "0.75");
  EXPECT_EQ(Text(texture.child("TextureMethod")), "MODULATE");
  EXPECT_EQ(Text(texture.child("TextureWrapModeU")), "REPEAT");
  // U was set to repeat and V to mirror, so this fails if one value is used for both.
  EXPECT_EQ(Text(texture.child("TextureWrapModeV")), "MIRROR");
  EXPECT_EQ(Text(texture.child("TextureMappingMode")), "CYLINDRICAL");
  EXPECT_EQ(Text(texture.child("TextureMagnificationFilter")), "LINEAR");
  EXPECT_EQ(Text(texture.child("TextureMinificationFilter")), "LINEARMIPMAPLINEAR");
  // Without an image the image element is there and empty.
  EXPECT_EQ(ChildNames(texture.child("VisuTextureImage")), "");
  EXPECT_EQ(AttributeNames(texture.child("VisuTextureImage")), "");
  // The file path is not part of the document.
  EXPECT_EQ(out.text.find("/textures/"), std::string::npos);
  // The search above looks for the value and this one for the name, so an element that is present
  // but empty would be caught as well.
  EXPECT_EQ(out.text.find("FilePath"), std::string::npos);
}

// Pins what a default material and a default texture write. Unset channels are not left out: they
// appear with their preset numbers.
TEST(VizMaterialTest, UnsetValuesWriteThePresets) {
  MaterialHandle m(new Material());
  m->AddTexture(Material::kBlendingTextures, TextureHandle(new Texture()));
  Written out;
  const pugi::xml_node material =
      WriteRoot({m}, 3, out).child("VisuMaterials").child("VisuMaterial");
  ASSERT_TRUE(material);
  EXPECT_STREQ(material.attribute("ID").value(), "");
  EXPECT_STREQ(material.attribute("Name").value(), "");
  for (const char* name : {"AmbientColor", "DiffuseColor", "SpecularColor", "EmissiveColor",
                           "TransparencyColor", "ReflectionColor"}) {
    const pugi::xml_node color = material.child(name);
    ASSERT_TRUE(color) << name;
    // Each unset colour component is written as 256, not as 0, so it differs from a component that
    // was set to black.
    EXPECT_STREQ(color.attribute("Red").value(), "256") << name;
    EXPECT_STREQ(color.attribute("Green").value(), "256") << name;
    EXPECT_STREQ(color.attribute("Blue").value(), "256") << name;
  }
  for (const char* name :
       {"AmbientCoefficient", "DiffuseCoefficient", "SpecularCoefficient", "EmissiveCoefficient",
        "TransparencyCoefficient", "ReflectionCoefficient"}) {
    // The preset -1 lies apart from the 0 to 1 that FullMaterial uses, so a reader can tell unset
    // from zero.
    EXPECT_STREQ(material.child(name).attribute("Coeff").value(), "-1") << name;
  }
  EXPECT_STREQ(material.child("Shininess").attribute("Shininess").value(), "-1");

  // A texture with nothing set: empty names, identity transform, no enumerations.
  const pugi::xml_node texture = material.child("BlendingTextures").child("VisuTexture");
  EXPECT_EQ(AttributeNames(texture), "Index Name UVName");
  EXPECT_STREQ(texture.attribute("Name").value(), "");
  EXPECT_STREQ(texture.attribute("UVName").value(), "");
  // Unset enumerations leave their elements out. They do not come out as UNDEFINED, which is the
  // text the tables give for 0.
  EXPECT_EQ(ChildNames(texture),
            "TextureTranslation TextureScale TextureRotation TextureAlpha VisuTextureImage");
  EXPECT_STREQ(texture.child("TextureTranslation").attribute("U").value(), "0");
  // The identity transform needs 1 for the scale and 0 for translation and rotation.
  EXPECT_STREQ(texture.child("TextureScale").attribute("U").value(), "1");
  EXPECT_STREQ(texture.child("TextureScale").attribute("V").value(), "1");
  EXPECT_STREQ(texture.child("TextureRotation").attribute("V").value(), "0");
  EXPECT_EQ(Text(texture.child("TextureAlpha")), "0");
}

// Separates three states of a texture list: never set, which writes nothing; set but empty, which
// writes an element with count 0; and set to empty handles, which counts as empty.
TEST(VizMaterialTest, EmptyListIsWrittenWithCountZeroAndAbsentListIsLeftOut) {
  MaterialHandle m(new Material());
  m->SetTextures(Material::kTransparentTextures, {});
  // Two handles that hold no texture go in, and the expected count is still 0.
  m->SetTextures(Material::kSpecularColorTextures, {TextureHandle(), TextureHandle()});
  Written out;
  const pugi::xml_node material =
      WriteRoot({m}, 3, out).child("VisuMaterials").child("VisuMaterial");
  const pugi::xml_node specular = material.child("SpecularColorTextures");
  const pugi::xml_node transparent = material.child("TransparentTextures");
  // Being present is the point here: an attribute read from a missing element would give an empty
  // text, not "0".
  ASSERT_TRUE(specular);
  ASSERT_TRUE(transparent);
  EXPECT_STREQ(transparent.attribute("VisuTextureCount").value(), "0");
  EXPECT_EQ(ChildNames(transparent), "");
  // Empty handles are not textures.
  EXPECT_STREQ(specular.attribute("VisuTextureCount").value(), "0");
  // Of all the texture lists just the two that were set appear. Specular comes first although it
  // was set second.
  EXPECT_EQ(ChildNames(material),
            "AmbientColor AmbientCoefficient DiffuseColor DiffuseCoefficient SpecularColor "
            "SpecularCoefficient EmissiveColor EmissiveCoefficient TransparencyColor "
            "TransparencyCoefficient ReflectionColor ReflectionCoefficient Shininess "
            "SpecularColorTextures TransparentTextures");
}

// Runs the same two materials through modes 0 to 4. Modes 0, 1 and 3 write the list; modes 2 and 4
// leave it out and still report success.
TEST(VizMaterialTest, MaterialsAreWrittenOnlyWhereGateZeroAdmitsThem) {
  const struct {
    int mode;
    bool written;
  } cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {4, false}};
  for (const auto& c : cases) {
    MaterialHandle m = FullMaterial();
    m->AddTexture(Material::kDiffuseColorTextures, FullTexture());
    Written out;
    // The second material has nothing set, yet it counts and gets Index 1.
    const pugi::xml_node root = WriteRoot({m, MaterialHandle(new Material())}, c.mode, out);
    EXPECT_EQ(out.result, VORN_SUCCESS) << "mode " << c.mode;
    // The scene node itself is needed in all modes; without this check a missing scene would look
    // like materials left out on purpose.
    ASSERT_TRUE(root) << "mode " << c.mode;
    const pugi::xml_node list = root.child("VisuMaterials");
    EXPECT_EQ(static_cast<bool>(list), c.written) << "mode " << c.mode;
    // With no list there is nothing further to compare for this mode.
    if (!c.written) continue;
    EXPECT_STREQ(list.attribute("VisuMaterialCount").value(), "2");
    EXPECT_EQ(ChildNames(list), "VisuMaterial VisuMaterial");
    EXPECT_STREQ(list.last_child().attribute("Index").value(), "1");
  }
}

// The image layout texts of every enumeration value, written through a texture.
TEST(VizMaterialTest, ImageLayoutIsWrittenThroughTheTablesAndOnlyValuesWithTextsAppear) {
  // Each row sets one property to one value and names the text expected for it. The values have
  // gaps: pixel format 12 and data type 8 have no text although higher values do, and 0 is
  // UNDEFINED for the pixel types but has no text for dimension and row alignment. Two values, 4
  // and 6, share the text LUMA. The row alignments stand for themselves, so 4 gives FOUR and 3
  // gives nothing.
  const struct {
    const char* element;
    int value;
    const char* text;  // null: no element
  } cases[] = {
      {"PixelFormat", 0, "UNDEFINED"},
      {"PixelFormat", 1, "RGB"},
      {"PixelFormat", 2, "RGBA"},
      {"PixelFormat", 3, "LUM"},
      {"PixelFormat", 4, "LUMA"},
      {"PixelFormat", 5, "STENCIL"},
      {"PixelFormat", 6, "LUMA"},
      {"PixelFormat", 7, "RED"},
      {"PixelFormat", 8, "GREEN"},
      {"PixelFormat", 9, "BLUE"},
      {"PixelFormat", 10, "ALPA"},
      {"PixelFormat", 11, "BGR"},
      {"PixelFormat", 12, nullptr},
      {"PixelFormat", 13, "DEPTH_STENCIL"},
      {"PixelFormat", 14, nullptr},
      {"PixelFormat", -1, nullptr},
      {"PixelDataType", 0, "UNDEFINED"},
      {"PixelDataType", 1, "INT8"},
      {"PixelDataType", 2, "FLOAT32"},
      {"PixelDataType", 3, "UINT8"},
      {"PixelDataType", 4, "UINT8_SINGLEBITS"},
      {"PixelDataType", 5, "UINT16"},
      {"PixelDataType", 6, "INT16"},
      {"PixelDataType", 7, "UINT32"},
      {"PixelDataType", 8, nullptr},
      {"PixelDataType", 9, "FLOAT16_IEEE754"},
      {"PixelDataType", 10, nullptr},
      {"Dimension", 0, nullptr},
      {"Dimension", 1, "ONEDTEXTURE"},
      {"Dimension", 2, "TWODTEXTURE"},
      {"Dimension", 3, "THREEDTEXTURE"},
      {"Dimension", 4, nullptr},
      {"RowAlignment", 0, nullptr},
      {"RowAlignment", 1, "ONE"},
      {"RowAlignment", 2, "TWO"},
      {"RowAlignment", 3, nullptr},
      {"RowAlignment", 4, "FOUR"},
      {"RowAlignment", 5, nullptr},
      {"RowAlignment", 8, "EIGHT"},
      {"RowAlignment", 16, nullptr},
  };
  for (const auto& c : cases) {
    ImageHandle image(new Image());
    // As a std::string the name compares by characters below; two char pointers would compare by
    // address.
    const std::string element = c.element;
    // Exactly one of these four setters runs per row, and the rest of the image stays unset.
    if (element == "PixelFormat") image->SetPixelFormat(c.value);
    if (element == "PixelDataType") image->SetPixelDataType(c.value);
    if (element == "Dimension") image->SetDimension(c.value);
    if (element == "RowAlignment") image->SetRowAlignment(c.value);
    TextureHandle texture(new Texture(L"t"));
    texture->SetTextureInMemoryImage(image);
    // Built afresh for each row, so no value is carried over from the row before.
    MaterialHandle m(new Material());
    m->AddTexture(Material::kDiffuseColorTextures, texture);
    Written out;
    const pugi::xml_node written = WriteRoot({m}, 3, out)
                                       .child("VisuMaterials")
                                       .child("VisuMaterial")
                                       .child("DiffuseColorTextures")
                                       .child("VisuTexture")
                                       .child("VisuTextureImage");
    // The image element itself is always expected; a value without a text removes just the element
    // inside it.
    ASSERT_TRUE(written) << c.element << " " << c.value;
    // The one property set must be the only child, so unset sizes and mipmaps leave no elements
    // either. Row alignment 4 gives "RowAlignment", while pixel format 12 gives an empty list.
    EXPECT_EQ(ChildNames(written), c.text ? element : "") << c.element << " " << c.value;
    // Comparing a std::string with a null pointer is undefined, so rows without a text must not
    // reach the comparison.
    if (c.text) {
      EXPECT_EQ(Text(written.child(c.element)), c.text) << c.element << " " << c.value;
    }
  }
}

// Asks the tables directly, without writing a document. A value without a text gives null, on
// which the writer's leaving out of elements rests.
TEST(VizMaterialTest, TextureEnumerationTablesGiveTheTextsOfEachValue) {
  using U = VORNKvoVizTextureTypesUtil;
  // One row serves four tables of different length: the last value with a text is 4 for the
  // method, 5 for the wrap mode and 6 for mapping mode and filter. The rows 7 and -1 lie outside
  // them all, one past the longest table and one below zero.
  const struct {
    int value;
    const char* method;
    const char* wrap;
    const char* mapping;
    const char* filter;
  } rows[] = {
      {0, "UNDEFINED", "UNDEFINED", "UNDEFINED", "UNDEFINED"},
      {1, "DECAL", "REPEAT", "UV", "NEAREST"},
      {2, "MODULATE", "CLAMP", "PLANER", "LINEAR"},
      {3, "ADD", "BORDER", "SPHERICAL", "NEARESTMIPMAPNEAREST"},
      {4, "REPLACE", "EDGE", "CYLINDRICAL", "NEARESTMIPMAPLINEAR"},
      {5, nullptr, "MIRROR", "ENVIRONMENT_SPHERICAL", "LINEARMIPMAPNEAREST"},
      {6, nullptr, nullptr, "ENVIRONMENT_CUBIC", "LINEARMIPMAPLINEAR"},
      {7, nullptr, nullptr, nullptr, nullptr},
      {-1, nullptr, nullptr, nullptr, nullptr},
  };
  // Two nulls are equal through the first test, and a null against a text is unequal because the
  // second test needs both. Only then are the characters compared, so no null reaches std::string.
  const auto same = [](const char* a, const char* b) {
    return a == b || (a && b && std::string(a) == b);
  };
  for (const auto& r : rows) {
    EXPECT_TRUE(same(U::MethodAsString(r.value), r.method)) << r.value;
    EXPECT_TRUE(same(U::WrapModeAsString(r.value), r.wrap)) << r.value;
    EXPECT_TRUE(same(U::MappingModeAsString(r.value), r.mapping)) << r.value;
    EXPECT_TRUE(same(U::FilterAsString(r.value), r.filter)) << r.value;
  }
}

// Wrap mode and filter are written as pairs: if either half has no text, neither element appears.
// The two pairs do not affect each other.
TEST(VizMaterialTest, PairedEnumerationsNeedBothValuesToHaveTexts) {
  // Wrap modes have texts from 0 to 5 and filters from 0 to 6. In the row 5, 4, 2, 7 the wrap pair
  // is MIRROR and EDGE and is written, but filter 7 has no text, so LINEAR for magnification is
  // dropped with it.
  const struct {
    int wrapU, wrapV, magnification, minification;
    const char* children;
  } cases[] = {
      {9, 1, 9, 1, ""},
      {1, 9, 1, 9, ""},
      {0, 5, 0, 6,
       "TextureWrapModeU TextureWrapModeV TextureMagnificationFilter TextureMinificationFilter"},
      {5, 4, 2, 7, "TextureWrapModeU TextureWrapModeV"},
      {6, 5, 2, 6, "TextureMagnificationFilter TextureMinificationFilter"},
  };
  for (const auto& c : cases) {
    TextureHandle texture(new Texture(L"t"));
    texture->SetTextureWrapMode(c.wrapU, c.wrapV);
    texture->SetTextureFilter(c.magnification, c.minification);
    texture->SetTextureMethod(5);  // no text
    // The value 7 has no mapping text, so neither of the single enumerations adds an element to
    // the expected names.
    texture->SetTextureMappingMode(7);
    MaterialHandle m(new Material());
    m->AddTexture(Material::kDiffuseColorTextures, texture);
    Written out;
    const pugi::xml_node written = WriteRoot({m}, 3, out)
                                       .child("VisuMaterials")
                                       .child("VisuMaterial")
                                       .child("DiffuseColorTextures")
                                       .child("VisuTexture");
    std::string expected = "TextureTranslation TextureScale TextureRotation TextureAlpha ";
    // The pairs stand between the alpha and the image. A row with no pairs must add nothing here,
    // or a double space would break the comparison.
    if (*c.children) expected += std::string(c.children) + " ";
    expected += "VisuTextureImage";
    EXPECT_EQ(ChildNames(written), expected) << c.wrapU << " " << c.wrapV;
  }
}

// An image writes its layout, its sizes and one element per layer that has data. The pixel bytes
// themselves stay out of the document.
TEST(VizMaterialTest, ImageWritesSizesAndTheAvailableMipmapLayersWithoutTheirBytes) {
  ImageHandle image(new Image());
  image->SetPixelFormat(Image::kPixelFormatRGBA);
  image->SetPixelDataType(Image::kPixelDataTypeUInt8);
  image->SetDimension(Image::kDimensionTwo);
  image->SetRowAlignment(Image::kRowAlignmentFour);
  image->SetWidth(4);
  image->SetHeight(2);
  image->SetDepth(1);
  image->SetNumberOfBorderTexels(0);
  // Three layers make 0 to 2 the valid numbers for the calls below.
  image->SetMipmapsCount(3);
  // A layer of 4 by 2 texels with 4 bytes each is 32 bytes; those not listed are zero. The letters
  // are a marker to search the output for.
  const unsigned char level0[32] = {'S', 'E', 'C', 'R', 'E', 'T'};
  // Layer 2 is a single texel of 4 bytes, with a marker of its own.
  const unsigned char level2[4] = {'Q', 'Q', 'Q', 'Q'};
  ASSERT_EQ(image->SetMipmap(0, level0, 32), VORN_SUCCESS);
  ASSERT_EQ(image->SetMipmap(2, level2, 4), VORN_SUCCESS);
  // Layer 3 is one past the last and is refused, although the bytes passed are good.
  EXPECT_EQ(image->SetMipmap(3, level2, 4), VORN_NULL_ARGUMENT);
  // Null bytes are refused too, which leaves layer 1 without data and makes the gap that the
  // checks below need.
  EXPECT_EQ(image->SetMipmap(1, nullptr, 4), VORN_NULL_ARGUMENT);
  TextureHandle texture(new Texture(L"t"));
  texture->SetTextureInMemoryImage(image);
  MaterialHandle m(new Material());
  m->AddTexture(Material::kEmissiveColorTextures, texture);
  Written out;
  const pugi::xml_node written = WriteRoot({m}, 3, out)
                                     .child("VisuMaterials")
                                     .child("VisuMaterial")
                                     .child("EmissiveColorTextures")
                                     .child("VisuTexture")
                                     .child("VisuTextureImage");
  EXPECT_EQ(out.result, VORN_SUCCESS);
  EXPECT_EQ(ChildNames(written),
            "PixelFormat PixelDataType Dimension RowAlignment Width Height Depth "
            "NumberOfBorderTexels MipMapCount");
  EXPECT_EQ(Text(written.child("PixelFormat")), "RGBA");
  EXPECT_EQ(Text(written.child("PixelDataType")), "UINT8");
  EXPECT_EQ(Text(written.child("Dimension")), "TWODTEXTURE");
  EXPECT_EQ(Text(written.child("RowAlignment")), "FOUR");
  EXPECT_EQ(Text(written.child("Width")), "4");
  EXPECT_EQ(Text(written.child("Height")), "2");
  EXPECT_EQ(Text(written.child("Depth")), "1");
  // A border of 0 that was set explicitly is written, unlike a size that was never set.
  EXPECT_EQ(Text(written.child("NumberOfBorderTexels")), "0");
  const pugi::xml_node mipmaps = written.child("MipMapCount");
  EXPECT_EQ(AttributeNames(mipmaps), "MipMapCount");
  // The count is the number of layers declared, 3, and not the number of elements below it, 2. A
  // reader must not take it as the number of children.
  EXPECT_STREQ(mipmaps.attribute("MipMapCount").value(), "3");
  EXPECT_EQ(ChildNames(mipmaps), "MipMap MipMap");
  const pugi::xml_node first = mipmaps.child("MipMap");
  const pugi::xml_node last = first.next_sibling("MipMap");
  EXPECT_EQ(AttributeNames(first), "Layer Length");
  EXPECT_STREQ(first.attribute("Layer").value(), "0");
  EXPECT_STREQ(first.attribute("Length").value(), "32");
  // The layer keeps its own number: the second element says 2, not 1, because layer 1 was skipped.
  EXPECT_STREQ(last.attribute("Layer").value(), "2");
  EXPECT_STREQ(last.attribute("Length").value(), "4");
  // The bytes would show up as these letters if they were copied into the text; just their number
  // is written, as Length.
  EXPECT_EQ(out.text.find("SECRET"), std::string::npos);
  EXPECT_EQ(out.text.find("QQQQ"), std::string::npos);
}

// Makes the first material element fail and checks that the second is still written while the
// result reports the failure.
TEST(VizMaterialTest, AFailedMaterialStopsOnlyItsOwnBranch) {
  MaterialHandle first(new Material(L"A", L"first"));
  first->AddTexture(Material::kDiffuseColorTextures, FullTexture());
  MaterialHandle second(new Material(L"B", L"second"));
  second->AddTexture(Material::kDiffuseColorTextures, FullTexture());
  // Captured by reference in the hook, so it is declared first and outlives it.
  int seen = 0;
  NUVXmlFaultScope fault([&seen](NUVXmlFaultHook::Operation op, const char* name) {
    // Returning true makes the operation fail. The counter moves only when both tests before it
    // hold, so it counts material elements alone, and just the first of them fails. The name is
    // compared whole, so the list element VisuMaterials is not hit.
    return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "VisuMaterial" &&
           seen++ == 0;
  });
  Written out;
  const pugi::xml_node list = WriteRoot({first, second}, 3, out).child("VisuMaterials");
  // The failure is kept in the result even though the later material succeeds.
  EXPECT_EQ(out.result, VORN_NO_DATA);
  EXPECT_EQ(ChildNames(list), "VisuMaterial");
  EXPECT_STREQ(list.child("VisuMaterial").attribute("Name").value(), "second");
  // Index and count describe the source, not what was written: the survivor stays at 1 and the
  // count stays at 2.
  EXPECT_STREQ(list.child("VisuMaterial").attribute("Index").value(), "1");
  EXPECT_STREQ(list.attribute("VisuMaterialCount").value(), "2");
}

// Places two faults in one material: a whole texture list, and the second of three layers in an
// image of another list. The diffuse list must survive both.
TEST(VizMaterialTest, FailedTextureListOrMipmapKeepsTheRestOfTheMaterial) {
  ImageHandle image(new Image());
  image->SetMipmapsCount(3);
  const unsigned char bytes[2] = {1, 2};
  // All three layers get data, so a missing element can only come from the fault.
  for (int layer = 0; layer < 3; ++layer) image->SetMipmap(layer, bytes, 2);
  TextureHandle texture = FullTexture();
  texture->SetTextureInMemoryImage(image);
  MaterialHandle m(new Material());
  // This texture has no image, so the mipmap counter sees the diffuse texture alone.
  m->AddTexture(Material::kAmbientColorTextures, FullTexture());
  m->AddTexture(Material::kDiffuseColorTextures, texture);
  int mipmaps = 0;
  NUVXmlFaultScope fault([&mipmaps](NUVXmlFaultHook::Operation op, const char* name) {
    if (op != NUVXmlFaultHook::Operation::kAddNode) return false;
    const std::string n = name;
    // The ambient list always fails. The counter goes up for mipmap elements only, and the second
    // one fails: 1 passes, 2 fails, and a third would make it 3.
    return n == "AmbientColorTextures" || (n == "MipMap" && ++mipmaps == 2);
  });
  Written out;
  const pugi::xml_node material =
      WriteRoot({m}, 3, out).child("VisuMaterials").child("VisuMaterial");
  // Two different failures are in play, so the test asks just for some failure and not for a
  // particular code.
  EXPECT_NE(out.result, VORN_SUCCESS);
  EXPECT_FALSE(material.child("AmbientColorTextures"));
  const pugi::xml_node written =
      material.child("DiffuseColorTextures").child("VisuTexture").child("VisuTextureImage");
  // The layer after the failed one is not written.
  EXPECT_EQ(ChildNames(written.child("MipMapCount")), "MipMap");
  // The names above could not tell a third layer that was tried and lost from one never tried; the
  // counter can, since it stopped at 2.
  EXPECT_EQ(mipmaps, 2);
}

// Writes the sample scene instead of a hand-made one, and pins the materials it must contain.
TEST(VizMaterialTest, SampleMeshesHaveOneMaterialEachTexturesInSeveralListsAndOneImage) {
  const VORNDefaultVisualizationExporter exporter = SampleVisualization::MakeExporter();
  // The generator gets a pointer to the exporter, which therefore has to be declared first and
  // live longer.
  NUVXmlGeneratorVisuXML generator(&exporter);
  Written out;
  Write(generator, out);
  const pugi::xpath_node_set lists = out.document.select_nodes("//VisuMaterials");
  // Fatal, because the code below indexes the lists up to 2.
  ASSERT_EQ(lists.size(), 3u);
  const char* const names[] = {"Blue powder coat", "Machined steel", "Clear protective cap"};
  for (std::size_t i = 0; i < lists.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const pugi::xml_node list = lists[i].node();
    EXPECT_STREQ(list.parent().attribute("Type").value(), "Mesh");
    EXPECT_STREQ(list.attribute("VisuMaterialCount").value(), "1");
    EXPECT_STREQ(list.child("VisuMaterial").attribute("Name").value(), names[i]);
  }
  const pugi::xml_node paint = lists[0].node().child("VisuMaterial");
  EXPECT_TRUE(paint.child("DiffuseColorTextures"));
  EXPECT_TRUE(paint.child("BumpColorTextures"));
  EXPECT_TRUE(paint.child("BumpCoefficientTextures"));
  const pugi::xml_node steel = lists[1].node().child("VisuMaterial");
  EXPECT_STREQ(steel.child("NormalTextures").attribute("VisuTextureCount").value(), "1");
  // This list is in the sample on purpose as set but empty: it must be present with count 0.
  EXPECT_STREQ(steel.child("TransparentTextures").attribute("VisuTextureCount").value(), "0");
  // Textures without an image still write an empty image element, so the filter keeps only those
  // with at least one child element.
  const pugi::xpath_node_set images = out.document.select_nodes("//VisuTextureImage[*]");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_STREQ(images.first().node().child_value("PixelFormat"), "RGBA");
  // An image with layers has a child element and so passes the filter above; with one such image,
  // both layers belong to it.
  EXPECT_EQ(out.document.select_nodes("//MipMap").size(), 2u);
}

// Exposes the material writers for the argument checks.
class MaterialWriter : public NUVXmlGeneratorViz {
 public:
  // The base is built over null because the tests hand the writers their arguments directly.
  MaterialWriter() : NUVXmlGeneratorViz(nullptr) {}
  using NUVXmlGeneratorViz::AddVisuMaterial;
  using NUVXmlGeneratorViz::AddVisuMaterials;
  using NUVXmlGeneratorViz::AddVisuTexture;
  using NUVXmlGeneratorViz::AddVisuTextureImage;
  using NUVXmlGeneratorViz::AddVisuTextures;
};

// Writes one material list under the main element.
class MaterialListWriter : public MaterialWriter {
 public:
  // The iterator is borrowed, not owned, and must outlive this object.
  explicit MaterialListWriter(VORNKvoVizMaterialIterImpl* materials) : materials_(materials) {}
  VORNResult Generate(MOLIDOMElement_var& main) override {
    // The writer sets the member through its reference parameter, so the test can read the count
    // after the write.
    return AddVisuMaterials(main, materials_, count);
  }
  // Starts at -1, which no list can give, so a run that never reached Generate differs from a
  // count of 0.
  int count = -1;

 private:
  VORNKvoVizMaterialIterImpl* materials_;
};

// A material iterator that reports a number of its own.
class MisreportingIter : public VORNKvoVizMaterialIterImpl {
 public:
  // The base gets the address of the owner and of its list, so the owner must outlive the
  // iterator.
  MisreportingIter(const VORNDefaultVisualizationAttributes& owner, int reported)
      : VORNKvoVizMaterialIterImpl(&owner, &owner.GetMaterials()), reported_(reported) {}
  // Changes the reported number alone; stepping through the materials stays as in the base.
  int GetCount() const override { return reported_; }

 private:
  int reported_;
};

// The owner has two materials in each case, and 2 must come back when the mode writes no list and
// also when the iterator reports 0. The count handed back thus cannot rest on GetCount or on what
// was written.
TEST(VizMaterialTest, CountHandedBackIsTheNumberOfMaterialsWhetherOrNotWritten) {
  VORNVisualizationAttributesHandle owner(new VORNDefaultVisualizationAttributes());
  owner->AddMaterial(FullMaterial());
  owner->AddMaterial(MaterialHandle(new Material()));
  const struct {
    int mode;
    int reported;
    const char* children;
  } cases[] = {
      {3, 2, "VisuMaterials"},
      {2, 2, ""},
      // An iterator that reports no materials gets no list, and so no material
      // is written under nothing.
      {3, 0, ""},
  };
  for (const auto& c : cases) {
    // Declared before the generator that borrows it.
    MisreportingIter materials(*owner, c.reported);
    MaterialListWriter generator(&materials);
    generator.SetGenerationMode(c.mode);
    Written out;
    Write(generator, out);
    EXPECT_EQ(out.result, VORN_SUCCESS) << c.mode << " " << c.reported;
    EXPECT_EQ(generator.count, 2) << c.mode << " " << c.reported;
    EXPECT_EQ(ChildNames(out.main), c.children) << c.mode << " " << c.reported;
  }
}

// Null sources must be refused with a result code and not with a crash.
TEST(VizMaterialTest, NullArgumentsWriteNothing) {
  MaterialWriter writer;
  MOLIDOMElement_var parent;
  // Starts at a value that is wrong on purpose: only a writer that resets the count even when it
  // refuses turns 7 into 0.
  int count = 7;
  EXPECT_EQ(writer.AddVisuMaterials(parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  count = 7;
  EXPECT_EQ(writer.AddVisuTextures(parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  // The writers for single items hand back no count, so the result code is all there is to check.
  EXPECT_EQ(writer.AddVisuMaterial(parent, nullptr, 0, 0), VORN_NULL_ARGUMENT);
  EXPECT_EQ(writer.AddVisuTexture(parent, nullptr, 0, 0), VORN_NULL_ARGUMENT);
  EXPECT_EQ(writer.AddVisuTextureImage(parent, nullptr, 0), VORN_NULL_ARGUMENT);
}

}  // namespace
