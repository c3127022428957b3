/*
 * Builds small scenes in memory, writes them as XML through the shared test helpers and checks
 * which elements, attributes and values come out. Two fixtures each hang one body under a leaf
 * node: a wire body whose edges are polylines, or a point body with two point arrays. A test adds
 * what it needs to that scene, calls Write with a generation mode (0, 2 or 3) and, for curves, a
 * data dump flag, then reads the result from out.main. SetUp runs anew for each test, so additions
 * do not carry over. Name lists are compared as one string, which fixes their order as well as
 * their presence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"

namespace {

using namespace viztest;

// Kinds 1 to 4 give a line, a circle, an ellipse and a B-spline. For another value no case matches
// and the curve comes back as constructed, without geometry.
VORNVisualizationCurveHandle Curve(int kind) {
  VORNVisualizationCurveHandle curve(new VORNDefaultVisualizationCurve());
  // The coordinates of center and end all differ, so a swapped axis or point shows up in the
  // output: Z of center is 3, Y of end is 5.
  const double center[3] = {1, 2, 3}, end[3] = {4, 5, 6}, normal[3] = {0, 0, 1},
               axis[3] = {1, 0, 0};
  switch (kind) {
    case 1:
      curve->SetLine(center, end);
      break;
    case 2:
      curve->SetCircle(center, 2.5, normal, axis, 0, 1.5);
      break;
    case 3:
      curve->SetEllipse(center, 3, 1, normal, axis, 0.25, 2);
      break;
    case 4:
      // Twelve control values are four points of three coordinates. With degree 3 that calls for 4
      // + 3 + 1 = 8 knots, which is the length of the last list. The empty list between them holds
      // the weights.
      curve->SetBSpline(3, {0, 0, 0, 1, 1, 0, 2, 0, 0, 3, 1, 0}, {}, {0, 0, 0, 0, 1, 1, 1, 1});
      break;
  }
  return curve;
}

// A wire with one edge of five points (line type 2) with an identifier, and the
// given further edges.
class VizWireTest : public ::testing::Test {
 protected:
  // The tests write the scene from root_, which has no value until LeafScene gets it here, so this
  // call must come first.
  void SetUp() override {
    leaf_ = LeafScene(root_, L"Wireframes", L"Wireframe");
    body_ = VORNVisualizationWireBodyHandle(new VORNDefaultVisualizationWireBody());
    body_->SetDisplayName(L"Wire one");
    body_->SetMechanicalID(L"W.1");
    // Type 3 is expected as "FTACG" in the output.
    body_->SetGeometryType(3);
    // Fifteen coordinates make five points, and the indices use each point once. The last point
    // has Y = 0.5 and the last index is 4, two values that the mode 3 test reads back.
    edge_ = EdgeOf({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0.5f, 0}, {0, 1, 2, 3, 4}, 2);
    edge_->SetEntityID(
        VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(L"E.1")));
    body_->AddWire(edge_);
    leaf_->SetVisualizationWireBody(body_);
  }

  // The edge carries both a two-point tessellation and a curve, so the same body can be written in
  // either form. It is appended after the edges already in the body, where LastEdge finds it.
  void AddCurvedEdge(int kind) {
    VORNVisualizationPolylineHandle edge = EdgeOf({0, 0, 0, 1, 1, 1}, {0, 1}, 1);
    edge->SetCurve(Curve(kind));
    body_->AddWire(edge);
  }

  // Relies on edges being written in the order they were added and on nothing following them
  // inside "Edges".
  pugi::xml_node LastEdge(const Written& out) const { return Find(out.main, "Edges").last_child(); }

  // The handles stay available after SetUp so that a test can extend the scene. Edges added
  // through body_ at that point still reach the output, because the leaf refers to the same body.
  NodeHandle root_, leaf_;
  VORNVisualizationWireBodyHandle body_;
  VORNVisualizationPolylineHandle edge_;
};

TEST_F(VizWireTest, ModeThreeWritesTheTessellationOfEachEdge) {
  Written out;
  Write(DataOver(root_), 3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS) << out.text;
  const pugi::xml_node wire = Find(out.main, "Wire");
  EXPECT_EQ(AttributeNames(wire), "DisplayName MechanicalID GeometryType WireEdgeCount");
  EXPECT_STREQ(wire.attribute("GeometryType").value(), "FTACG");
  EXPECT_STREQ(wire.attribute("WireEdgeCount").value(), "1");
  const pugi::xml_node edges = wire.child("Edges");
  // "Edges" repeats the edge count of the wire and adds one count per line type. The single
  // fixture edge has type 2, so the loop count is 1 and the strip count 0.
  EXPECT_EQ(AttributeNames(edges),
            "WireEdgeCount LineStripCount LineLoopCount LineLoopFilledCount UnknownCount");
  EXPECT_STREQ(edges.attribute("LineLoopCount").value(), "1");
  EXPECT_STREQ(edges.attribute("LineStripCount").value(), "0");
  const pugi::xml_node edge = edges.child("Edge");
  EXPECT_EQ(AttributeNames(edge), "Index MechanicalID PointCount Type");
  EXPECT_STREQ(edge.attribute("MechanicalID").value(), "E.1");
  EXPECT_STREQ(edge.attribute("PointCount").value(), "5");
  EXPECT_STREQ(edge.attribute("Type").value(), "LineLoop");
  EXPECT_EQ(ChildNames(edge), "Points Indices");
  EXPECT_STREQ(edge.child("Points").attribute("PointCount").value(), "5");
  // Index must start at 0 and rise by one in document order. The check of i after the loop is
  // needed because an empty list would pass the loop without a single comparison.
  int i = 0;
  for (const pugi::xml_node& p : edge.child("Points").children()) {
    EXPECT_STREQ(p.name(), "Point");
    EXPECT_EQ(AttributeNames(p), "Index X Y Z");
    EXPECT_EQ(p.attribute("Index").as_int(), i++);
  }
  EXPECT_EQ(i, 5);
  EXPECT_STREQ(edge.child("Points").last_child().attribute("Y").value(), "0.5");
  const pugi::xml_node indices = edge.child("Indices");
  EXPECT_STREQ(indices.attribute("IndexCount").value(), "5");
  // "Index" names both the element and its position attribute; the point number itself is in
  // PolylineIndex.
  EXPECT_EQ(AttributeNames(indices.child("Index")), "Index PolylineIndex");
  EXPECT_STREQ(indices.last_child().attribute("PolylineIndex").value(), "4");
}

TEST_F(VizWireTest, EveryLineTypeIsNamedAndCounted) {
  // With the fixture's own edge in front, the body holds types 2, 0, 1, 3 and 9 in that order, and
  // the expected names below follow it. Types 0 and 9 have no name of their own, so UnknownCount
  // is 2 while the three named types count 1 each.
  for (int type : {0, 1, 3, 9}) body_->AddWire(EdgeOf({0, 0, 0, 1, 0, 0}, {0, 1}, type));
  Written out;
  Write(DataOver(root_), 3, out);
  const pugi::xml_node edges = Find(out.main, "Edges");
  const char* expected[] = {"LineLoop", "Unknown", "LineStrip", "LineLoopFilled", "Unknown"};
  int i = 0;
  for (const pugi::xml_node& edge : edges.children("Edge")) {
    EXPECT_STREQ(edge.attribute("Type").value(), expected[i++]);
  }
  EXPECT_EQ(i, 5);
  EXPECT_STREQ(edges.attribute("LineStripCount").value(), "1");
  EXPECT_STREQ(edges.attribute("LineLoopCount").value(), "1");
  EXPECT_STREQ(edges.attribute("LineLoopFilledCount").value(), "1");
  EXPECT_STREQ(edges.attribute("UnknownCount").value(), "2");
}

// Mode 0 lists the edges with identifier, colour and point count, but without positions, points or
// line types. Mode 2 stops at the attributes of the wire.
TEST_F(VizWireTest, ModesZeroAndTwoKeepTheirGates) {
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(1, 2, 3);
  color->SetAlpha(4);
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(color);
  // The colour is set on the leaf for this edge and not on the edge itself, so finding it in the
  // output shows that the attributes are looked up per edge.
  leaf_->SetEdgeAttributes(edge_, attributes);

  Written zero;
  Write(DataOver(root_), 0, zero);
  const pugi::xml_node edges = Find(zero.main, "Edges");
  EXPECT_EQ(AttributeNames(edges), "WireEdgeCount");
  const pugi::xml_node edge = edges.child("Edge");
  EXPECT_EQ(AttributeNames(edge), "MechanicalID Red Green Blue Alpha PointCount");
  EXPECT_STREQ(edge.attribute("Alpha").value(), "4");
  EXPECT_EQ(ChildNames(edge), "");

  Written two;
  Write(DataOver(root_), 2, two);
  const pugi::xml_node wire = Find(two.main, "Wire");
  EXPECT_EQ(AttributeNames(wire), "DisplayName MechanicalID GeometryType WireEdgeCount");
  // The edge count is still stated although no edge list follows.
  EXPECT_STREQ(wire.attribute("WireEdgeCount").value(), "1");
  EXPECT_EQ(ChildNames(wire), "");
}

TEST_F(VizWireTest, CurvesReplaceTheTessellationOnlyWithTheDataDumpFlag) {
  // The circle has radius 2.5 and runs from parameter 0 to 1.5; these values are read back below.
  AddCurvedEdge(2);
  Written plain;
  Write(DataOver(root_), 3, plain);
  // Without the flag the curve leaves no trace and the two-point tessellation is written as for a
  // plain edge.
  EXPECT_EQ(ChildNames(LastEdge(plain)), "Points Indices");
  EXPECT_FALSE(LastEdge(plain).attribute("CurveType"));

  Written dump;
  // Same scene and mode as above, now with the data dump flag as the last argument.
  Write(DataOver(root_), 3, dump, 1, true);
  const pugi::xml_node edge = LastEdge(dump);
  // MechanicalID is absent because AddCurvedEdge sets no identifier, while PointCount and Type
  // give way to CurveType.
  EXPECT_EQ(AttributeNames(edge), "Index CurveType");
  EXPECT_STREQ(edge.attribute("CurveType").value(), "VisuCurveCircle");
  EXPECT_EQ(ChildNames(edge), "CircleData");
  const pugi::xml_node circle = edge.child("CircleData");
  EXPECT_EQ(ChildNames(circle), "CenterPoint Normal RefAxis Radius StartParam EndParam");
  EXPECT_EQ(AttributeNames(circle.child("CenterPoint")), "X Y Z");
  EXPECT_STREQ(circle.child("CenterPoint").attribute("Z").value(), "3");
  EXPECT_STREQ(circle.child("RefAxis").attribute("X").value(), "1");
  EXPECT_STREQ(circle.child("Radius").text().get(), "2.5");
  EXPECT_STREQ(circle.child("EndParam").text().get(), "1.5");
  // A curved edge is not counted among the line types.
  EXPECT_STREQ(Find(dump.main, "Edges").attribute("LineLoopCount").value(), "1");
  EXPECT_STREQ(Find(dump.main, "Edges").attribute("UnknownCount").value(), "0");
}

TEST_F(VizWireTest, EachCurveKindWritesItsData) {
  // The body ends up with six edges: the fixture's own, kinds 1 to 4, and one whose curve was
  // never given a shape. The checks walk them by next_sibling, so they depend on this order.
  for (int kind = 1; kind <= 4; ++kind) AddCurvedEdge(kind);
  VORNVisualizationPolylineHandle odd = EdgeOf({0, 0, 0}, {0}, 1);
  odd->SetCurve(VORNVisualizationCurveHandle(new VORNDefaultVisualizationCurve()));
  body_->AddWire(odd);
  Written out;
  Write(DataOver(root_), 3, out, 1, true);
  // Find yields the fixture's edge, which has no curve; its next sibling is the line of kind 1.
  pugi::xml_node edge = Find(out.main, "Edge").next_sibling();

  EXPECT_STREQ(edge.attribute("CurveType").value(), "VisuCurveLine");
  // A line has no data element of its own: its two ends go under "Points", named by role instead
  // of "Point". EndPoint has Index 1 and, from end = {4, 5, 6}, Y = 5.
  EXPECT_EQ(ChildNames(edge.child("Points")), "StartPoint EndPoint");
  EXPECT_EQ(AttributeNames(edge.child("Points").child("EndPoint")), "Index X Y Z");
  EXPECT_STREQ(edge.child("Points").child("EndPoint").attribute("Index").value(), "1");
  EXPECT_STREQ(edge.child("Points").child("EndPoint").attribute("Y").value(), "5");

  edge = edge.next_sibling();
  EXPECT_STREQ(edge.attribute("CurveType").value(), "VisuCurveCircle");

  edge = edge.next_sibling();
  EXPECT_STREQ(edge.attribute("CurveType").value(), "VisuCurveEllipse");
  EXPECT_EQ(ChildNames(edge.child("EllipseData")),
            "CenterPoint Normal RefAxis MajorRadius MinorRadius StartParam EndParam");
  // SetEllipse got 3 and 1 as radii and 0.25 and 2 as parameters, so the minor radius is 1 and the
  // start 0.25.
  EXPECT_STREQ(edge.child("EllipseData").child("MinorRadius").text().get(), "1");
  EXPECT_STREQ(edge.child("EllipseData").child("StartParam").text().get(), "0.25");

  edge = edge.next_sibling();
  EXPECT_STREQ(edge.attribute("CurveType").value(), "VisuCurveBSpline");
  const pugi::xml_node spline = edge.child("BSplineData");
  // Without weights there is no "Weights" list; the control values are written
  // one double per item, as many as the curve reports.
  EXPECT_EQ(ChildNames(spline), "Degree ControlPoints Knots");
  EXPECT_STREQ(spline.child("Degree").text().get(), "3");
  const pugi::xml_node control = spline.child("ControlPoints");
  EXPECT_STREQ(control.attribute("IndexCount").value(), "12");
  int n = 0;
  for (const pugi::xml_node& item : control.children("ControlPoint")) {
    EXPECT_EQ(AttributeNames(item), "Index Value");
    EXPECT_EQ(item.attribute("Index").as_int(), n++);
  }
  EXPECT_EQ(n, 12);
  // The twelfth value is the Z of the fourth control point (3, 1, 0).
  EXPECT_STREQ(control.last_child().attribute("Value").value(), "0");
  EXPECT_STREQ(spline.child("Knots").attribute("IndexCount").value(), "8");

  // A curve of no known type leaves the edge with its index only.
  edge = edge.next_sibling();
  EXPECT_EQ(AttributeNames(edge), "Index");
  EXPECT_EQ(ChildNames(edge), "");
  // No sibling may follow: the untyped curve belongs to the sixth and last edge.
  EXPECT_FALSE(edge.next_sibling());
}

// Mode 0 suppresses the coordinates of the line but not the "Points" element around them, and the
// curve type is still written.
TEST_F(VizWireTest, LineCurveInModeZeroWritesAnEmptyPointsElement) {
  AddCurvedEdge(1);
  Written out;
  Write(DataOver(root_), 0, out, 1, true);
  const pugi::xml_node edge = LastEdge(out);
  EXPECT_EQ(AttributeNames(edge), "CurveType");
  EXPECT_EQ(ChildNames(edge), "Points");
  // ChildNames has already proved that "Points" exists. Without that check these two lines would
  // also pass for a missing element, since pugixml answers with null nodes and null attributes.
  EXPECT_FALSE(edge.child("Points").first_child());
  EXPECT_FALSE(edge.child("Points").first_attribute());
}

// A point set of two arrays: four points with four indices, colour, alpha and a
// marker style, and two points alone.
class VizPointSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    NodeHandle leaf = LeafScene(root_, L"Points", L"PointSet");
    VORNVisualizationPointBodyHandle body(new VORNDefaultVisualizationPointBody());
    body->SetDisplayName(L"Markers");
    body->SetMechanicalID(L"P.1");
    body->SetGeometryType(1);
    VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
    color->SetRGBColor(10, 20, 30);
    color->SetAlpha(40);
    VORNVisualizationPointsHandle first(new VORNDefaultVisualizationPoints());
    // The indices are out of order on purpose of the check below: the first value, 3, cannot be
    // mistaken for its position, 0.
    const int indices[] = {3, 1, 2, 0};
    first->SetPoints(PointsOf({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}), indices, 4, color, {});
    first->SetMarkerStyle(6);
    body->AddPointSet(first);
    VORNVisualizationPointsHandle second(new VORNDefaultVisualizationPoints());
    // This array gets coordinates but no indices, colour or marker style, which leads to the
    // VORN_NULL_ARGUMENT result in the mode 3 test.
    second->SetPoints(PointsOf({5, 5, 5, 6, 6, 6}));
    body->AddPointSet(second);
    leaf->SetVisualizationPointBody(body);
  }
  NodeHandle root_;
};

TEST_F(VizPointSetTest, ModeThreeWritesArraysWithPointsAndIndices) {
  Written out;
  Write(DataOver(root_), 3, out);
  const pugi::xml_node set = Find(out.main, "PointSet");
  EXPECT_EQ(AttributeNames(set), "DisplayName MechanicalID GeometryType PointArrayCount");
  EXPECT_STREQ(set.attribute("GeometryType").value(), "Body");
  EXPECT_STREQ(set.attribute("PointArrayCount").value(), "2");
  EXPECT_EQ(ChildNames(set), "Points");
  // "Points" occurs at two levels: here as the list of arrays, and inside each "PointArray" as the
  // list of its points.
  const pugi::xml_node list = set.child("Points");
  EXPECT_EQ(AttributeNames(list), "PointArrayCount");
  EXPECT_STREQ(list.attribute("PointArrayCount").value(), "2");

  const pugi::xml_node first = list.child("PointArray");
  EXPECT_EQ(AttributeNames(first), "Index Red Green Blue Alpha MarkerStyle PointsCount");
  EXPECT_STREQ(first.attribute("Index").value(), "0");
  EXPECT_STREQ(first.attribute("Red").value(), "10");
  EXPECT_STREQ(first.attribute("Alpha").value(), "40");
  EXPECT_STREQ(first.attribute("MarkerStyle").value(), "6");
  EXPECT_STREQ(first.attribute("PointsCount").value(), "4");
  EXPECT_EQ(ChildNames(first), "Points Indices");
  EXPECT_STREQ(first.child("Points").attribute("PointCount").value(), "4");
  EXPECT_EQ(ChildNames(first.child("Points")), "Point Point Point Point");
  const pugi::xml_node indices = first.child("Indices");
  EXPECT_STREQ(indices.attribute("IndexCount").value(), "4");
  // The value attribute is called "Indices" here, whereas wire edges use "PolylineIndex".
  EXPECT_EQ(AttributeNames(indices.child("Index")), "Index Indices");
  EXPECT_STREQ(indices.child("Index").attribute("Indices").value(), "3");

  const pugi::xml_node second = first.next_sibling();
  // What was not set on the array is left out, not written with defaults. Its two points still
  // appear, although the call as a whole returns an error code.
  EXPECT_EQ(AttributeNames(second), "Index PointsCount");
  EXPECT_STREQ(second.attribute("Index").value(), "1");
  EXPECT_EQ(ChildNames(second), "Points");
  // The array without indices is reported.
  EXPECT_EQ(out.result, VORN_NULL_ARGUMENT);
}

TEST_F(VizPointSetTest, ModesZeroAndTwoKeepTheirGates) {
  Written zero;
  Write(DataOver(root_), 0, zero);
  const pugi::xml_node list = Find(zero.main, "PointSet").child("Points");
  EXPECT_STREQ(list.attribute("PointArrayCount").value(), "2");
  // Compared with mode 3, Index and MarkerStyle are gone, while the colour and the number of
  // points remain.
  EXPECT_EQ(AttributeNames(list.child("PointArray")), "Red Green Blue Alpha PointsCount");
  EXPECT_EQ(ChildNames(list.child("PointArray")), "");

  Written two;
  Write(DataOver(root_), 2, two);
  const pugi::xml_node set = Find(two.main, "PointSet");
  EXPECT_EQ(AttributeNames(set), "DisplayName MechanicalID GeometryType PointArrayCount");
  EXPECT_STREQ(set.attribute("PointArrayCount").value(), "2");
  EXPECT_EQ(ChildNames(set), "");
}

}  // namespace
