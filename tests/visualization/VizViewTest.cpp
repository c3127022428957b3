/*
 * Checks how the generator writes views, captures and cameras: attributes in order, child
 * elements, counts and result codes, per generation mode and under injected failures. FullView and
 * FullCapture fill in the optional fields, DataWith puts them into a data object, Write runs the
 * generator and parses the text, and the tests compare names and values from VisuData down. One
 * test runs on the exporter of the sample in place of hand-built data, and another calls the
 * writers directly with null arguments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/visualization/VizTestSupport.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/base/Gk_Func.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using namespace viztest;
using Camera = VORNDefaultVisualizationCamera;
using CameraHandle = VORNVisualizationCameraHandle;
using View = VORNDefaultVisualizationView;
using ViewHandle = VORNVisualizationViewHandle;
using Capture = VORNDefaultVisualizationCapture;
using CaptureHandle = VORNVisualizationCaptureHandle;
using IDs = VORNVisualizationPIDArrayHandle;

// Empty strings are added like any other identifier, so a list can hold entries that the writer
// has to leave out.
IDs MakeIDs(std::initializer_list<const wchar_t*> ids) {
  IDs list(new VORNDefaultVisualizationPIDArray());
  for (const wchar_t* id : ids) list->AddPID(VORNString(id));
  return list;
}

VORNVisualizationEntityIDHandle Entity(const wchar_t* id) {
  return VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(VORNString(id)));
}

// A view with each part that the tests look for: name, identifiers, hidden flag, plane and
// annotations. The empty string between A-1 and A-2 is there so that written positions and counts
// can be told from positions in the input.
ViewHandle FullView() {
  ViewHandle view(new View(L"Front"));
  view->SetPID(L"V-1");
  view->SetEntityID(Entity(L"MV-1"));
  view->SetIsHidden(true);
  const double origin[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 0.5, -1};
  view->SetViewAxis(origin, u, v);
  view->SetAnnotationPIDs(MakeIDs({L"A-1", L"", L"A-2"}));
  return view;
}

CameraHandle PerspectiveCamera(double angle) {
  CameraHandle camera(new Camera());
  camera->SetPerspectiveCamera(angle);
  return camera;
}

CaptureHandle FullCapture() {
  CaptureHandle capture(new Capture(L"Overview"));
  capture->SetPID(L"C-1");
  capture->SetEntityID(Entity(L"MC-1"));
  // Set to false on purpose: a flag that was set must appear in the output even when its value is
  // false.
  capture->SetIsHidden(false);
  capture->SetIsActive(true);
  capture->SetHiddenText(L"hidden note");
  CameraHandle camera = PerspectiveCamera(30);
  camera->SetCameraName(L"Main");
  const double eye[3] = {0, 0, 10}, target[3] = {0, 0, 0}, up[3] = {0, 1, 0};
  camera->SetOrientation(eye, target, up);
  capture->SetCamera(camera);
  const double origin[3] = {0, 0, 2}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  capture->SetClippingPlane(origin, u, v);
  // The coefficients fit the plane set just before: the origin (0, 0, 2) gives 0*0 + 0*0 + 1*2 - 2
  // = 0, and (0, 0, 1) is the cross product of u and v.
  capture->SetClippingPlaneCoefficients(0, 0, 1, -2);
  capture->SetAnnotationPIDs(MakeIDs({L"A-1"}));
  capture->SetFTACGPIDs(MakeIDs({L"G-1", L"G-2"}));
  capture->SetManagesGeometry(true);
  // The middle entry is an identifier with no value. The writer counts it but writes no element
  // for it, so three entries give two ManagedBodyID elements.
  capture->SetBodyPIDs({VORNPersistentID(new VORNPersistentIDNuv(7)), VORNPersistentID(),
                        VORNPersistentID(new VORNPersistentIDNuv(9))});
  return capture;
}

// Both iterators are set even for empty lists. A test that passes no captures therefore still gets
// a Captures element and a CaptureCount of 0.
VORNKvoVizDataImpl* DataWith(const std::vector<ViewHandle>& views,
                             const std::vector<CaptureHandle>& captures) {
  auto* data = new VORNKvoVizDataImpl();
  VORNVisualizationViewArrayHandle viewArray(new VORNVisualizationViewArray());
  for (const ViewHandle& v : views) viewArray->Add(v);
  data->SetViews(new VORNKvoVizViewIterImpl(viewArray));
  VORNVisualizationCaptureArrayHandle captureArray(new VORNVisualizationCaptureArray());
  for (const CaptureHandle& c : captures) captureArray->Add(c);
  data->SetCaptures(new VORNKvoVizCaptureIterImpl(captureArray));
  return data;
}

// Comparing the joined attribute names also catches an extra or misplaced attribute, which the
// three value checks alone would miss.
void ExpectXYZ(const pugi::xml_node& element, const char* x, const char* y, const char* z) {
  EXPECT_EQ(AttributeNames(element), "X Y Z") << element.name();
  EXPECT_STREQ(element.attribute("X").value(), x) << element.name();
  EXPECT_STREQ(element.attribute("Y").value(), y) << element.name();
  EXPECT_STREQ(element.attribute("Z").value(), z) << element.name();
}

// The first view has everything and the second only a name, which shows that optional parts are
// left out when not set, and not written with a default. An empty list still gets its count: with
// no captures, CaptureCount is 0.
TEST(VizViewTest, ViewWritesItsIdentifiersPlaneAndAnnotations) {
  Written out;
  Write(DataWith({FullView(), ViewHandle(new View(L"Back"))}, {}), 3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS);
  EXPECT_EQ(ChildNames(out.main), "Views Captures");
  EXPECT_EQ(AttributeNames(out.main), "ViewCount CaptureCount");
  EXPECT_STREQ(out.main.attribute("ViewCount").value(), "2");
  EXPECT_STREQ(out.main.attribute("CaptureCount").value(), "0");
  const pugi::xml_node views = out.main.child("Views");
  EXPECT_EQ(AttributeNames(views), "ViewCount");
  EXPECT_STREQ(views.attribute("ViewCount").value(), "2");
  EXPECT_EQ(ChildNames(views), "View View");

  const pugi::xml_node view = views.child("View");
  EXPECT_EQ(AttributeNames(view), "Index DisplayName ID MechanicalID IsHidden AnnotationsCount");
  EXPECT_STREQ(view.attribute("Index").value(), "0");
  EXPECT_STREQ(view.attribute("DisplayName").value(), "Front");
  EXPECT_STREQ(view.attribute("ID").value(), "V-1");
  EXPECT_STREQ(view.attribute("MechanicalID").value(), "MV-1");
  EXPECT_STREQ(view.attribute("IsHidden").value(), "true");
  EXPECT_STREQ(view.attribute("AnnotationsCount").value(), "2");
  EXPECT_EQ(ChildNames(view), "ViewPlane AnnotationIDs");
  const pugi::xml_node plane = view.child("ViewPlane");
  EXPECT_EQ(ChildNames(plane), "Origin UVector VVector");
  ExpectXYZ(plane.child("Origin"), "1", "2", "3");
  ExpectXYZ(plane.child("UVector"), "1", "0", "0");
  ExpectXYZ(plane.child("VVector"), "0", "0.5", "-1");

  // The empty identifier is left out and not counted.
  const pugi::xml_node ids = view.child("AnnotationIDs");
  EXPECT_EQ(AttributeNames(ids), "AnnotationsCount");
  EXPECT_STREQ(ids.attribute("AnnotationsCount").value(), "2");
  EXPECT_EQ(ChildNames(ids), "AnnotationID AnnotationID");
  const pugi::xml_node first = ids.child("AnnotationID");
  const pugi::xml_node second = first.next_sibling("AnnotationID");
  EXPECT_EQ(AttributeNames(first), "Index ID");
  EXPECT_STREQ(first.attribute("Index").value(), "0");
  EXPECT_STREQ(first.attribute("ID").value(), "A-1");
  EXPECT_STREQ(second.attribute("Index").value(), "1");
  EXPECT_STREQ(second.attribute("ID").value(), "A-2");

  // A view with a name only.
  const pugi::xml_node back = view.next_sibling("View");
  EXPECT_EQ(AttributeNames(back), "Index DisplayName");
  EXPECT_STREQ(back.attribute("Index").value(), "1");
  EXPECT_EQ(ChildNames(back), "");
}

TEST(VizViewTest, CaptureWritesCameraClippingPlaneIdentifierListsAndManagedBodies) {
  Written out;
  Write(DataWith({}, {FullCapture()}), 3, out);
  EXPECT_EQ(out.result, VORN_SUCCESS);
  const pugi::xml_node captures = out.main.child("Captures");
  EXPECT_STREQ(captures.attribute("CaptureCount").value(), "1");
  const pugi::xml_node capture = captures.child("Capture");
  EXPECT_EQ(AttributeNames(capture),
            "Index DisplayName ID MechanicalID IsHidden IsActive HiddenText AnnotationsCount "
            "FTACGsCount ManagesBodiesFlag ManagedBodiesCount");
  EXPECT_STREQ(capture.attribute("Index").value(), "0");
  EXPECT_STREQ(capture.attribute("DisplayName").value(), "Overview");
  EXPECT_STREQ(capture.attribute("ID").value(), "C-1");
  EXPECT_STREQ(capture.attribute("MechanicalID").value(), "MC-1");
  EXPECT_STREQ(capture.attribute("IsHidden").value(), "false");
  EXPECT_STREQ(capture.attribute("IsActive").value(), "true");
  EXPECT_STREQ(capture.attribute("HiddenText").value(), "hidden note");
  EXPECT_STREQ(capture.attribute("AnnotationsCount").value(), "1");
  EXPECT_STREQ(capture.attribute("FTACGsCount").value(), "2");
  EXPECT_STREQ(capture.attribute("ManagesBodiesFlag").value(), "true");
  // The identifier of kind 0 writes nothing but is counted.
  EXPECT_STREQ(capture.attribute("ManagedBodiesCount").value(), "3");
  EXPECT_EQ(ChildNames(capture), "Camera ClippingPlane AnnotationIDs FTACGIDs ManagedBodyIDs");

  const pugi::xml_node camera = capture.child("Camera");
  EXPECT_EQ(AttributeNames(camera), "Type ViewAngle CameraName");
  EXPECT_STREQ(camera.attribute("Type").value(), "Perspective");
  EXPECT_STREQ(camera.attribute("ViewAngle").value(), "30");
  EXPECT_STREQ(camera.attribute("CameraName").value(), "Main");
  EXPECT_EQ(ChildNames(camera), "Orientation");
  EXPECT_EQ(ChildNames(camera.child("Orientation")), "Eye Target Up");
  ExpectXYZ(camera.child("Orientation").child("Eye"), "0", "0", "10");
  ExpectXYZ(camera.child("Orientation").child("Target"), "0", "0", "0");
  ExpectXYZ(camera.child("Orientation").child("Up"), "0", "1", "0");

  const pugi::xml_node plane = capture.child("ClippingPlane");
  EXPECT_EQ(ChildNames(plane), "Origin UVector VVector PlaneCoefficients");
  ExpectXYZ(plane.child("Origin"), "0", "0", "2");
  const pugi::xml_node coefficients = plane.child("PlaneCoefficients");
  EXPECT_EQ(AttributeNames(coefficients), "A B C D");
  EXPECT_STREQ(coefficients.attribute("C").value(), "1");
  EXPECT_STREQ(coefficients.attribute("D").value(), "-2");

  const pugi::xml_node constructions = capture.child("FTACGIDs");
  EXPECT_EQ(AttributeNames(constructions), "FTACGsCount");
  EXPECT_STREQ(constructions.attribute("FTACGsCount").value(), "2");
  EXPECT_EQ(ChildNames(constructions), "FTACGID FTACGID");
  EXPECT_STREQ(constructions.last_child().attribute("Index").value(), "1");
  EXPECT_STREQ(constructions.last_child().attribute("ID").value(), "G-2");

  const pugi::xml_node bodies = capture.child("ManagedBodyIDs");
  EXPECT_EQ(AttributeNames(bodies), "ManagedBodiesCount");
  // The two kinds of list count differently: annotation lists leave an empty identifier out of the
  // count, while this count is the full length, 3 for two elements.
  EXPECT_STREQ(bodies.attribute("ManagedBodiesCount").value(), "3");
  EXPECT_EQ(ChildNames(bodies), "ManagedBodyID ManagedBodyID");
  EXPECT_STREQ(bodies.child("ManagedBodyID").attribute("Description").value(), "NUV PersistentTag");
  EXPECT_STREQ(bodies.child("ManagedBodyID").attribute("UInt").value(), "7");
  EXPECT_STREQ(bodies.last_child().attribute("UInt").value(), "9");
}

TEST(VizViewTest, CameraWritesTheProjectionAndOnlyNonNegativeAnglesAndZooms) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Zero is the smallest value tried that is written: an angle of 0 appears, while -0.5 and NaN
  // drop the ViewAngle attribute and keep the Type. The zoom factor follows the same pattern, as
  // 1.5 and -2 show.
  const struct {
    int type;  // 1 perspective, 2 orthographic, 0 none
    double value;
    const char* attributes;
    const char* typeText;
    const char* valueText;
  } cases[] = {
      {1, 30, "Type ViewAngle", "Perspective", "30"},
      {1, 0, "Type ViewAngle", "Perspective", "0"},
      {1, -0.5, "Type", "Perspective", nullptr},
      {1, nan, "Type", "Perspective", nullptr},
      {2, 1.5, "Type ZoomFactor", "Orthographic", "1.5"},
      {2, -2, "Type", "Orthographic", nullptr},
      {0, 0, "Type", "Unknown", nullptr},
  };
  for (const auto& c : cases) {
    CameraHandle camera(new Camera());
    // With type 0 neither setter runs, which leaves the camera without a projection; it is still
    // written, with Type Unknown.
    if (c.type == 1) camera->SetPerspectiveCamera(c.value);
    if (c.type == 2) camera->SetOrthographicCamera(c.value);
    CaptureHandle capture(new Capture(L"c"));
    capture->SetCamera(camera);
    Written out;
    Write(DataWith({}, {capture}), 3, out);
    const pugi::xml_node written = out.main.child("Captures").child("Capture").child("Camera");
    ASSERT_TRUE(written) << c.type << " " << c.value;
    EXPECT_EQ(AttributeNames(written), c.attributes) << c.type << " " << c.value;
    EXPECT_STREQ(written.attribute("Type").value(), c.typeText);
    // A null text marks the rows without a value. In those rows the last attribute is Type itself,
    // so there is no value to compare.
    if (c.valueText) {
      EXPECT_STREQ(written.last_attribute().value(), c.valueText);
    }
    EXPECT_EQ(ChildNames(written), "");
  }
}

// The comparison holds when a exceeds b by no more than the tolerance. With 1, 0.9 and 0.2 the
// excess is 0.1, so it is true; with 0 and -0.5 the excess of 0.5 is far above FuzzReal. NaN gives
// false, which matches a NaN angle being left out of a camera.
TEST(VizViewTest, LessEqIsTolerant) {
  const struct {
    double a, b, tolerance;
    bool expected;
  } cases[] = {
      {0, 0, Gk_Def::FuzzReal, true},
      {0, 1, Gk_Def::FuzzReal, true},
      {0, -Gk_Def::FuzzReal / 2, Gk_Def::FuzzReal, true},
      {0, -0.5, Gk_Def::FuzzReal, false},
      {0, -1e-9, Gk_Def::FuzzReal, false},
      {1, 0.9, 0.2, true},
      {0, std::nan(""), Gk_Def::FuzzReal, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Gk_Func::lesseq(c.a, c.b, c.tolerance), c.expected) << c.a << " " << c.b;
  }
  // The tolerance must stay above 0, so that the row with half of it tests a real margin. The row
  // with -1e-9 already sets a tighter upper limit than 1e-6.
  EXPECT_GT(Gk_Def::FuzzReal, 0);
  EXPECT_LT(Gk_Def::FuzzReal, 1e-6);
}

TEST(VizViewTest, GenerationModesGateIndicesIdentifiersCamerasPlanesAndCounts) {
  struct Expected {
    const char* view;
    const char* viewChildren;
    const char* annotationList;
    const char* annotation;
    const char* capture;
    const char* captureChildren;
  };
  // Mode 2 keeps names, list elements and the ID of each list entry, but drops the view's own
  // identifiers, Index, flags, cameras, planes and the counts on the lists. Mode 0 brings these
  // back except Index and the counts repeated on the view and the capture. ManagedBodyIDs appears
  // in mode 2 even though the ManagesBodiesFlag attribute does not.
  const struct {
    int mode;
    Expected e;
  } cases[] = {
      {3,
       {"Index DisplayName ID MechanicalID IsHidden AnnotationsCount", "ViewPlane AnnotationIDs",
        "AnnotationsCount", "Index ID",
        "Index DisplayName ID MechanicalID IsHidden IsActive HiddenText AnnotationsCount "
        "FTACGsCount ManagesBodiesFlag ManagedBodiesCount",
        "Camera ClippingPlane AnnotationIDs FTACGIDs ManagedBodyIDs"}},
      {0,
       {"DisplayName ID MechanicalID IsHidden", "ViewPlane AnnotationIDs", "AnnotationsCount", "ID",
        "DisplayName ID MechanicalID IsHidden IsActive HiddenText ManagesBodiesFlag",
        "Camera ClippingPlane AnnotationIDs FTACGIDs ManagedBodyIDs"}},
      {2,
       {"DisplayName", "AnnotationIDs", "", "ID", "DisplayName",
        "AnnotationIDs FTACGIDs ManagedBodyIDs"}},
  };
  for (const auto& c : cases) {
    Written out;
    Write(DataWith({FullView()}, {FullCapture()}), c.mode, out);
    EXPECT_EQ(out.result, VORN_SUCCESS) << c.mode;
    // Unlike the counts on single views and captures, these totals are the same in the three modes
    // tried here.
    EXPECT_EQ(AttributeNames(out.main), "ViewCount CaptureCount") << c.mode;
    EXPECT_STREQ(out.main.child("Views").attribute("ViewCount").value(), "1");
    EXPECT_STREQ(out.main.child("Captures").attribute("CaptureCount").value(), "1");
    const pugi::xml_node view = out.main.child("Views").child("View");
    EXPECT_EQ(AttributeNames(view), c.e.view) << c.mode;
    EXPECT_EQ(ChildNames(view), c.e.viewChildren) << c.mode;
    EXPECT_EQ(AttributeNames(view.child("AnnotationIDs")), c.e.annotationList) << c.mode;
    EXPECT_EQ(AttributeNames(view.child("AnnotationIDs").child("AnnotationID")), c.e.annotation)
        << c.mode;
    const pugi::xml_node capture = out.main.child("Captures").child("Capture");
    EXPECT_EQ(AttributeNames(capture), c.e.capture) << c.mode;
    EXPECT_EQ(ChildNames(capture), c.e.captureChildren) << c.mode;
  }
}

// Turning the flag off after FullCapture has supplied three bodies shows that the flag decides,
// not the bodies handed in. The flag itself is still written, as false, while the count and the
// list are gone.
TEST(VizViewTest, CaptureThatManagesNoBodiesWritesNoBodyList) {
  CaptureHandle capture = FullCapture();
  capture->SetManagesGeometry(false);
  Written out;
  Write(DataWith({}, {capture}), 3, out);
  const pugi::xml_node written = out.main.child("Captures").child("Capture");
  EXPECT_STREQ(written.attribute("ManagesBodiesFlag").value(), "false");
  EXPECT_FALSE(written.attribute("ManagedBodiesCount"));
  EXPECT_FALSE(written.child("ManagedBodyIDs"));
}

// Tells apart the two halves of a clipping plane: axes without coefficients give a plane with
// three children, but coefficients without axes give no ClippingPlane element.
TEST(VizViewTest, ClippingPlaneWithoutCoefficientsAndCaptureWithoutPlane) {
  CaptureHandle withPlane(new Capture(L"cut"));
  const double origin[3] = {0, 0, 0}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  withPlane->SetClippingPlane(origin, u, v);
  CaptureHandle coefficientsOnly(new Capture(L"equation"));
  coefficientsOnly->SetClippingPlaneCoefficients(1, 0, 0, 0);
  Written out;
  Write(DataWith({}, {withPlane, coefficientsOnly}), 3, out);
  const pugi::xml_node first = out.main.child("Captures").child("Capture");
  EXPECT_EQ(ChildNames(first), "ClippingPlane");
  EXPECT_EQ(ChildNames(first.child("ClippingPlane")), "Origin UVector VVector");
  // Coefficients belong to a plane: without one they are not written.
  EXPECT_EQ(ChildNames(first.next_sibling("Capture")), "");
  // This flag is written even when nothing set it, unlike IsHidden, which a view with only a name
  // does not get.
  EXPECT_STREQ(first.attribute("ManagesBodiesFlag").value(), "false");
}

TEST(VizViewTest, AFailedViewOrCameraStopsOnlyItsOwnBranch) {
  int views = 0;
  NUVXmlFaultScope fault([&views](NUVXmlFaultHook::Operation op, const char* name) {
    if (op != NUVXmlFaultHook::Operation::kAddNode) return false;
    const std::string n = name;
    // Names are compared whole, so the Views list element does not match View. The counter moves
    // only on a View, so the first view fails and the second goes through, while each Camera
    // fails.
    return (n == "View" && views++ == 0) || n == "Camera";
  });
  Written out;
  Write(DataWith({FullView(), ViewHandle(new View(L"Second"))}, {FullCapture()}), 3, out);
  // The run goes on after a failure but still reports it: the result is VORN_NO_DATA although the
  // second view and the rest of the capture are written.
  EXPECT_EQ(out.result, VORN_NO_DATA);
  const pugi::xml_node list = out.main.child("Views");
  EXPECT_EQ(ChildNames(list), "View");
  // The failed view is counted; the next one keeps its place.
  EXPECT_STREQ(list.child("View").attribute("Index").value(), "1");
  EXPECT_STREQ(list.child("View").attribute("DisplayName").value(), "Second");
  EXPECT_STREQ(list.attribute("ViewCount").value(), "2");
  const pugi::xml_node capture = out.main.child("Captures").child("Capture");
  EXPECT_EQ(ChildNames(capture), "ClippingPlane AnnotationIDs FTACGIDs ManagedBodyIDs");
}

TEST(VizViewTest, SampleHasTwoViewsAndAPerspectiveAndAnOrthographicCapture) {
  const VORNDefaultVisualizationExporter exporter = SampleVisualization::MakeExporter();
  // The generator takes the address of the exporter, so the exporter has to stay alive until Write
  // has finished. No mode is set here, so the generator runs with its own defaults.
  NUVXmlGeneratorVisuXML generator(&exporter);
  Written out;
  Write(generator, out);
  EXPECT_STREQ(out.main.attribute("ViewCount").value(), "2");
  // The first of the three captures is perspective, the other two are orthographic, and only the
  // last has a clipping plane.
  EXPECT_STREQ(out.main.attribute("CaptureCount").value(), "3");
  EXPECT_EQ(ChildNames(out.main.child("Views")), "View View");
  const pugi::xml_node first = out.main.child("Captures").child("Capture");
  const pugi::xml_node second = first.next_sibling("Capture");
  const pugi::xml_node third = second.next_sibling("Capture");
  EXPECT_STREQ(first.child("Camera").attribute("Type").value(), "Perspective");
  EXPECT_FALSE(first.child("ClippingPlane"));
  EXPECT_EQ(ChildNames(first.child("ManagedBodyIDs")), "ManagedBodyID");
  EXPECT_STREQ(second.child("Camera").attribute("Type").value(), "Orthographic");
  EXPECT_STREQ(second.child("Camera").attribute("ZoomFactor").value(), "1");
  EXPECT_FALSE(second.child("ClippingPlane"));
  EXPECT_STREQ(third.child("Camera").attribute("ZoomFactor").value(), "1.25");
  EXPECT_TRUE(third.child("ClippingPlane").child("PlaneCoefficients"));
}

// Exposes the view writers for the argument checks.
class ViewWriter : public NUVXmlGeneratorViz {
 public:
  // The writers under test get their arguments directly, so no data object is needed.
  ViewWriter() : NUVXmlGeneratorViz(nullptr) {}
  using NUVXmlGeneratorViz::AddAnnotationIDs;
  using NUVXmlGeneratorViz::AddCamera;
  using NUVXmlGeneratorViz::AddCapture;
  using NUVXmlGeneratorViz::AddCaptures;
  using NUVXmlGeneratorViz::AddFTACGIDs;
  using NUVXmlGeneratorViz::AddView;
  using NUVXmlGeneratorViz::AddViews;
};

// A null list or object must be reported as VORN_NULL_ARGUMENT. The list writers also have to
// clear the count they return through their last parameter, so that a caller never goes on with a
// stale value.
TEST(VizViewTest, NullArgumentsWriteNothing) {
  ViewWriter writer;
  MOLIDOMElement_var parent;
  // Starts at 5 and is put back to 5 before each list call, because a count that was already 0
  // could not show that the writer cleared it.
  int count = 5;
  EXPECT_EQ(writer.AddViews(parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  count = 5;
  EXPECT_EQ(writer.AddCaptures(parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  count = 5;
  EXPECT_EQ(writer.AddAnnotationIDs(parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  count = 5;
  EXPECT_EQ(writer.AddFTACGIDs(parent, nullptr, count), VORN_NULL_ARGUMENT);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(writer.AddView(parent, nullptr, 0), VORN_NULL_ARGUMENT);
  EXPECT_EQ(writer.AddCapture(parent, nullptr, 0), VORN_NULL_ARGUMENT);
  EXPECT_EQ(writer.AddCamera(parent, nullptr), VORN_NULL_ARGUMENT);
}

}  // namespace
