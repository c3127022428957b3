/*
 * Writes small visualization scenes and identifier lists through the XML generator and checks the
 * names, order and texts of the attributes and elements that come out. The scene tests set
 * attributes on a root node, pass the data to Write with a generation mode and a dump flag, and
 * look at the root's SceneNode element. The later tests call single element writers directly on an
 * otherwise empty document. In both groups the generation mode decides which attributes appear,
 * and in some cases whether an element appears at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"

#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDRuxo.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>

namespace {

using namespace viztest;

// The values are picked so that a conversion shows in the output: a font name in mixed case, a
// pitch of 0 that has a text of its own, and colour components at 0 and 65535.
VORNVisualizationAttributesHandle FullAttributes() {
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(65535, 0, 128);
  color->SetAlpha(300);
  attributes->SetColor(color);
  // Hidden is set to false and not left out, because the two differ in the output: false is
  // written as IsHidden="false", while an unset value writes no attribute.
  attributes->SetHidden(VORNVisualizationHiddenHandle(new VORNDefaultVisualizationHidden(false)));
  VORNVisualizationFontHandle font(new VORNDefaultVisualizationFont());
  font->SetFontName(L"arial Bold");
  font->SetTextHeight(2.5);
  font->SetFontPitch(0);
  font->SetWidthScalingFactor(0.75);
  attributes->SetFont(font);
  VORNVisualizationLineAttributeHandle line(new VORNDefaultVisualizationLineAttribute());
  // 0.35 has no exact binary form, so its nearest float shows as 0.3499999940395355 once printed
  // with the digits of a double. The text height 2.5 and the scaling factor 0.75 are exact and
  // come out as given.
  line->SetLineWeight(0.35);
  line->SetLineStyle(1);
  attributes->SetLineAttribute(line);
  attributes->SetLayer(3, L"Layer three");
  return attributes;
}

// A root with attributes, over one geometry group.
VORNKvoVizDataImpl* AttributedData(const VORNVisualizationAttributesHandle& attributes) {
  // The group added below the root is the SceneNode that ends the root's expected child lists.
  NodeHandle root = Node(L"Root");
  root->SetAttributes(attributes);
  Add(root, L"Geometry");
  return DataOver(root);
}

// In pugixml a lookup on a missing node gives an empty node, and its attributes read as empty
// text. A missing SceneGraph therefore makes the comparisons of names and values fail without a
// crash.
pugi::xml_node RootNode(const Written& out) {
  return out.main.child("SceneGraph").child("SceneNode");
}

TEST(VizAttributesTest, NodeAttributesInOrderWithFontLineAndLayer) {
  Written out;
  Write(AttributedData(FullAttributes()), 3, out, 1, /*dump=*/true);
  const pugi::xml_node root = RootNode(out);
  // The names are compared as one string in document order, so an attribute that moves fails the
  // test just as a missing one does.
  EXPECT_EQ(AttributeNames(root), "Level Type IsLeaf IsHidden Red Green Blue Alpha SceneNodeCount");
  EXPECT_STREQ(root.attribute("IsHidden").value(), "false");
  EXPECT_STREQ(root.attribute("Red").value(), "65535");
  EXPECT_STREQ(root.attribute("Green").value(), "0");
  EXPECT_STREQ(root.attribute("Blue").value(), "128");
  EXPECT_STREQ(root.attribute("Alpha").value(), "300");
  EXPECT_EQ(ChildNames(root), "Font LineAttribute LayerInfo SceneNode");
  const pugi::xml_node font = root.child("Font");
  EXPECT_EQ(AttributeNames(font), "FontName TextHeight FontPitch WidthScalingFactor");
  // The name was set as "arial Bold"; the writer puts it in upper case.
  EXPECT_STREQ(font.attribute("FontName").value(), "ARIAL BOLD");
  EXPECT_STREQ(font.attribute("TextHeight").value(), "2.5");
  EXPECT_STREQ(font.attribute("FontPitch").value(), "Unknown");
  EXPECT_STREQ(font.attribute("WidthScalingFactor").value(), "0.75");
  const pugi::xml_node line = root.child("LineAttribute");
  EXPECT_EQ(AttributeNames(line), "LineWeight LineStyle");
  // The weight passes through float.
  EXPECT_STREQ(line.attribute("LineWeight").value(), "0.3499999940395355");
  EXPECT_STREQ(line.attribute("LineStyle").value(), "LineStyle_SOLI");
  EXPECT_EQ(AttributeNames(root.child("LayerInfo")), "LayerId LayerName");
  EXPECT_STREQ(root.child("LayerInfo").attribute("LayerId").value(), "3");
  EXPECT_STREQ(root.child("LayerInfo").attribute("LayerName").value(), "Layer three");
}

// Mode 2 drops the colour, visibility, Level and IsLeaf attributes of the node but keeps Type and
// SceneNodeCount. Font, LineAttribute and LayerInfo are still created, only without attributes, so
// a reader of this output cannot take the presence of an element as proof that it has values.
TEST(VizAttributesTest, ModeTwoWritesNoNodeAttributesButKeepsBackgroundAndSphere) {
  auto* data = AttributedData(FullAttributes());
  data->SetBackgroundRGBColor(1, 2, 3);
  // The centre and the radius are exact as floats, which is why the expected texts are as short as
  // the numbers here.
  const float center[3] = {0.5f, -1, 2};
  data->SetBoundingSphere(center, 4.25f);
  Written out;
  Write(data, 2, out, 1, true);
  // The background and the sphere belong to the document, not to a node, and are placed before the
  // scene graph.
  EXPECT_EQ(ChildNames(out.main), "BackGroundColor BoundingSphere SceneGraph");
  const pugi::xml_node background = out.main.child("BackGroundColor");
  EXPECT_EQ(AttributeNames(background), "Red Green Blue");
  EXPECT_STREQ(background.attribute("Blue").value(), "3");
  const pugi::xml_node sphere = out.main.child("BoundingSphere");
  EXPECT_EQ(AttributeNames(sphere), "X Y Z Radius");
  EXPECT_STREQ(sphere.attribute("X").value(), "0.5");
  EXPECT_STREQ(sphere.attribute("Y").value(), "-1");
  EXPECT_STREQ(sphere.attribute("Radius").value(), "4.25");
  const pugi::xml_node root = RootNode(out);
  EXPECT_EQ(AttributeNames(root), "Type SceneNodeCount");
  EXPECT_EQ(ChildNames(root), "Font LineAttribute LayerInfo SceneNode");
  EXPECT_EQ(AttributeNames(root.child("Font")), "");
  EXPECT_EQ(AttributeNames(root.child("LayerInfo")), "");
}

// The root does have an attributes object here, but nothing in it is set. The four attributes that
// remain describe the node itself, and no empty Font, LineAttribute or LayerInfo is left behind.
TEST(VizAttributesTest, NothingIsWrittenForGettersThatReportNothing) {
  Written out;
  Write(AttributedData(VORNVisualizationAttributesHandle(new VORNDefaultVisualizationAttributes())),
        3, out, 1, true);
  EXPECT_EQ(ChildNames(out.main), "SceneGraph");
  EXPECT_EQ(AttributeNames(RootNode(out)), "Level Type IsLeaf SceneNodeCount");
  EXPECT_EQ(ChildNames(RootNode(out)), "SceneNode");
}

TEST(VizAttributesTest, LayerInformationOnlyWithTheDataDumpFlag) {
  struct Case {
    int id;
    const wchar_t* name;
    bool dump;
    const char* expected;  // attribute names of "LayerInfo", or null for none
  };
  // An id of -1 and an empty name each count as not given. Either half is written without the
  // other: -1 with "Named" gives just LayerName. With neither half, or without the dump flag, the
  // whole element is left out.
  const Case cases[] = {
      {-1, L"Named", true, "LayerName"}, {3, L"", true, "LayerId"},
      {-1, L"", true, nullptr},          {3, L"Both", true, "LayerId LayerName"},
      {3, L"Both", false, nullptr},
  };
  for (const Case& c : cases) {
    VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
    attributes->SetLayer(c.id, c.name);
    Written out;
    Write(AttributedData(attributes), 3, out, 1, c.dump);
    const pugi::xml_node layer = RootNode(out).child("LayerInfo");
    // The null has to be handled apart, since comparing a std::string with a null character
    // pointer is undefined.
    if (!c.expected) {
      EXPECT_FALSE(layer) << c.id;
    } else {
      EXPECT_EQ(AttributeNames(layer), c.expected) << c.id;
    }
  }
}

TEST(VizAttributesTest, LineStylesAndFontPitchesUseTheirTexts) {
  // The texts cover 0 to 15. The last two rows go past either end, 16 above and -3 below, and both
  // fall back to the text of style 0.
  const std::pair<int, const char*> styles[] = {
      {0, "LineStyle_UNDEFINED"},
      {1, "LineStyle_SOLI"},
      {2, "LineStyle_DASH_DOT"},
      {3, "LineStyle_DASH"},
      {4, "LineStyle_DOT"},
      {5, "LineStyle_DASH_DOT_DOT"},
      {6, "LineStyle_DASH_DOT_DOT_DOT"},
      {7, "LineStyle_LONG_DASH"},
      {8, "LineStyle_CENTER"},
      {9, "LineStyle_PHANTOM"},
      {10, "LineStyle_CURVE_BATTING"},
      {11, "LineStyle_FENCE_CIRCLE"},
      {12, "LineStyle_FENCE_SQUARE"},
      {13, "LineStyle_SUPPLY_LINE_GAS"},
      {14, "LineStyle_SUPPLY_LINE_HOT_WATER"},
      {15, "LineStyle_TRACKS"},
      {16, "LineStyle_UNDEFINED"},
      {-3, "LineStyle_UNDEFINED"},
  };
  for (const auto& s : styles) {
    VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
    VORNVisualizationLineAttributeHandle line(new VORNDefaultVisualizationLineAttribute());
    line->SetLineStyle(s.first);
    attributes->SetLineAttribute(line);
    // Name, height and scaling factor stay unset, so FontPitch is the one attribute left to
    // expect.
    VORNVisualizationFontHandle font(new VORNDefaultVisualizationFont());
    // Varies the pitch along with the style, so that one loop covers both texts: style 1 gets
    // pitch 1, "Fixed", and the other styles get pitch 2, "Variable".
    font->SetFontPitch(s.first == 1 ? 1 : 2);
    attributes->SetFont(font);
    Written out;
    Write(AttributedData(attributes), 0, out);
    EXPECT_STREQ(RootNode(out).child("LineAttribute").attribute("LineStyle").value(), s.second)
        << s.first;
    EXPECT_STREQ(RootNode(out).child("Font").attribute("FontPitch").value(),
                 s.first == 1 ? "Fixed" : "Variable");
    // An empty name writes no "FontName".
    EXPECT_EQ(AttributeNames(RootNode(out).child("Font")), "FontPitch");
  }
}

// Opens the generator's element writers to the tests.
class OpenGenerator : public NUVXmlGeneratorViz {
 public:
  // The null is enough here because the element writers called by these tests take their data as
  // arguments.
  OpenGenerator() : NUVXmlGeneratorViz(nullptr) {}
  using NUVXmlGeneratorViz::AddBodyPIDs;
  using NUVXmlGeneratorViz::AddCoord3D;
  using NUVXmlGeneratorViz::AddOrientation;
  using NUVXmlGeneratorViz::AddOwnerPIDs;
  using NUVXmlGeneratorViz::AddPersistentIDNode;
  using NUVXmlGeneratorViz::AddPlane;
};

// Gives an element writer a parent element to write into. The document owns that element, and
// parent is made from pugixml's internal pointer to it, so parent must not be used after the
// document is gone. Declaring doc first makes it the last of the two to be destroyed.
struct Canvas {
  pugi::xml_document doc;
  MOLIDOMElement_var parent;
  Canvas() { parent = MOLIDOMElement_var(doc.append_child("p").internal_object()); }
  pugi::xml_node Node() const { return doc.child("p"); }
};

// The kind of identifier decides the attribute that carries its value: a Nuv tag is written as
// UInt, a Source text as String.
VORNPersistentID Nuv(unsigned int tag) { return VORNPersistentID(new VORNPersistentIDNuv(tag)); }
VORNPersistentID Source(const wchar_t* text) {
  return VORNPersistentID(new VORNPersistentIDSource("Model", text, kPIDString));
}

// The empty identifier in the middle writes no element but is still counted, so three items give a
// count of 3 and two PMIOwnerID elements.
TEST(VizIdentifierListTest, OwnerListWritesKnownKindsAndCountsEveryWrittenItem) {
  const std::vector<VORNPersistentID> ids = {Nuv(3000000000u), VORNPersistentID(),
                                             Source(L"Face.2")};
  for (int mode : {3, 2}) {
    OpenGenerator generator;
    generator.SetGenerationMode(mode);
    Canvas canvas;
    // The iterator is given the address of the list, so the list has to outlive it. A new one is
    // made for each mode, because writing a list uses its iterator up.
    VORNKvoEntityPIDIter iterator(&ids);
    // Starts at -1, a value no count can have, so that a call which leaves it untouched is
    // noticed.
    int count = -1;
    EXPECT_EQ(generator.AddOwnerPIDs(canvas.parent, &iterator, count), VORN_SUCCESS);
    EXPECT_EQ(count, 3);
    const pugi::xml_node list = canvas.Node().child("PMIOwnerIDs");
    EXPECT_EQ(ChildNames(list), "PMIOwnerID PMIOwnerID");
    if (mode == 3) {
      EXPECT_EQ(AttributeNames(list), "PMIOwnerCount");
      EXPECT_STREQ(list.attribute("PMIOwnerCount").value(), "3");
      const pugi::xml_node first = list.child("PMIOwnerID");
      EXPECT_EQ(AttributeNames(first), "Description UInt");
      EXPECT_STREQ(first.attribute("Description").value(), "NUV PersistentTag");
      // The tag is written as a signed 32-bit number: 3000000000 - 4294967296 = -1294967296.
      EXPECT_STREQ(first.attribute("UInt").value(), "-1294967296");
      EXPECT_EQ(AttributeNames(first.next_sibling()), "Description String");
      EXPECT_STREQ(first.next_sibling().attribute("String").value(), "Face.2");
    } else {
      // Identifier attributes and the count are behind level 0.
      EXPECT_EQ(AttributeNames(list), "");
      EXPECT_EQ(AttributeNames(list.child("PMIOwnerID")), "");
    }
  }
  OpenGenerator generator;
  Canvas canvas;
  int count = -1;
  // A null iterator is an error, yet the count is still set to 0, so a caller does not go on with
  // an old value.
  EXPECT_EQ(generator.AddBodyPIDs(canvas.parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  VORNKvoEntityPIDIter empty(&ids);
  // Runs the iterator to its end first. The writer carries on from where the iterator stands and
  // does not rewind it, so it finds nothing, but still writes the list element with a count of 0.
  while (empty.Next()) {
  }
  EXPECT_EQ(generator.AddBodyPIDs(canvas.parent, &empty, count), VORN_SUCCESS);
  EXPECT_STREQ(canvas.Node().child("ManagedBodyIDs").attribute("ManagedBodiesCount").value(), "0");
}

// Each instance name wraps another identifier, and each wrapping adds one nested element of the
// same name: Frame.1, then Bolt.2, then the tag 17. The outer levels carry Instance, and the
// innermost carries the value.
TEST(VizIdentifierListTest, NestedInstanceIdentifierWritesThreeLevels) {
  const VORNPersistentID inner(new VORNKvoPersistentIDInstanceName(L"Bolt.2", Nuv(17)));
  const VORNPersistentID outer(new VORNKvoPersistentIDInstanceName(L"Frame.1", inner));
  OpenGenerator generator;
  generator.SetGenerationMode(0);
  Canvas canvas;
  EXPECT_EQ(generator.AddPersistentIDNode(canvas.parent, "ManagedBodyID", outer), VORN_SUCCESS);
  const pugi::xml_node first = canvas.Node().child("ManagedBodyID");
  const pugi::xml_node second = first.child("ManagedBodyID");
  const pugi::xml_node third = second.child("ManagedBodyID");
  EXPECT_EQ(AttributeNames(first), "Instance");
  EXPECT_STREQ(first.attribute("Instance").value(), "Frame.1");
  EXPECT_STREQ(second.attribute("Instance").value(), "Bolt.2");
  EXPECT_EQ(AttributeNames(third), "Description UInt");
  EXPECT_STREQ(third.attribute("UInt").value(), "17");
  EXPECT_FALSE(third.first_child());
  // 5000000000 is above 4294967295, the largest 32-bit value, so a narrower attribute would change
  // it.
  const VORNPersistentID big(new VORNPersistentIDRuxo(5000000000ull));
  EXPECT_EQ(generator.AddPersistentIDNode(canvas.parent, "X", big), VORN_SUCCESS);
  EXPECT_STREQ(canvas.Node().child("X").attribute("ULongLong").value(), "5000000000");
  // An empty identifier succeeds without writing an element, which is why the owner list above can
  // count more items than it shows.
  EXPECT_EQ(generator.AddPersistentIDNode(canvas.parent, "None", VORNPersistentID()), VORN_SUCCESS);
  EXPECT_FALSE(canvas.Node().child("None"));
}

// The last argument of each call is the level. In mode 0, level 1 suppresses an orientation or a
// plane entirely, whereas a coordinate keeps its element and loses its attributes. All three
// report success either way, so the tree and the plane handle are what tell the cases apart.
TEST(VizCoordinateTest, OrientationAndPlaneFollowTheirLevel) {
  const float a[3] = {1, 2, 3}, b[3] = {4, 5, 6}, c[3] = {7, 8, 9};
  OpenGenerator generator;
  generator.SetGenerationMode(0);
  Canvas canvas;
  MOLIDOMElement_var plane;
  EXPECT_EQ(generator.AddOrientation(canvas.parent, "Orientation", a, b, c, 1), VORN_SUCCESS);
  EXPECT_EQ(generator.AddPlane(canvas.parent, "ViewPlane", a, b, c, plane, 1), VORN_SUCCESS);
  // The handle stays null when the plane is suppressed; a caller has to check it before adding
  // anything below the plane.
  EXPECT_TRUE(plane.IsNull());
  EXPECT_EQ(generator.AddCoord3D(canvas.parent, "Eye", a, 1), VORN_SUCCESS);
  EXPECT_EQ(ChildNames(canvas.Node()), "Eye");
  EXPECT_EQ(AttributeNames(canvas.Node().child("Eye")), "");

  EXPECT_EQ(generator.AddOrientation(canvas.parent, "Orientation", a, b, c, 0), VORN_SUCCESS);
  EXPECT_EQ(generator.AddPlane(canvas.parent, "ViewPlane", a, b, c, plane, 0), VORN_SUCCESS);
  EXPECT_FALSE(plane.IsNull());
  // The bare Eye from the level 1 call is still on the canvas and comes first, as new elements are
  // appended.
  EXPECT_EQ(ChildNames(canvas.Node()), "Eye Orientation ViewPlane");
  EXPECT_EQ(ChildNames(canvas.Node().child("Orientation")), "Eye Target Up");
  EXPECT_EQ(ChildNames(canvas.Node().child("ViewPlane")), "Origin UVector VVector");
  // The three arrays fill the children in order, so VVector is c and its Z is 9.
  EXPECT_STREQ(canvas.Node().child("ViewPlane").child("VVector").attribute("Z").value(), "9");
}

}  // namespace
