/*
 * Checks how views and captures are restored from a visualization document and how they survive
 * being written out again. Some tests feed handwritten XML to Restore and compare the exporter's
 * arrays field by field; others start from documents that Written makes from a sample exporter.
 * Planes, axes and orientations are compared as vectors of nine doubles. An empty vector means the
 * getter reported nothing, while kUnsetNine means the reader did set a value, with the largest
 * float in every component. Tests share these constants and helpers, but each builds its own
 * exporters, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <limits>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/visualization/VizRestorTestSupport.h"
#include "tools/SampleVisualization.h"

#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

using namespace vizrestor;

// The largest float, held as a double because the getters fill doubles. Widening a float is exact,
// so the comparisons with == hold; the largest double would be a different number and would match
// nothing the reader sets.
constexpr double kUnset = std::numeric_limits<float>::max();

// Leaves out the SceneGraph element that Document adds, so these tests also rely on Restore
// succeeding for a document without a scene.
std::string ViewsDocument(const std::string& views) {
  return "<Visu><VisuData>" + views + "</VisuData></Visu>";
}

// The attributes are passed as raw text, so a case can drop a component or give one that is not a
// number, such as X="q". Three numeric parameters could express neither.
std::string Triple(const char* name, const std::string& xyz) {
  return std::string("<") + name + " " + xyz + "/>";
}

// A plane element of the given name with the children listed in content.
std::string Plane(const char* name, const std::string& content) {
  // The content goes in unescaped, because it is itself markup built by Triple.
  return std::string("<") + name + ">" + content + "</" + name + ">";
}

// Holds the three children without an enclosing element, so that the same text serves both
// ViewPlane and ClippingPlane. Read in the order origin, U, V it gives 1, 2, 3, 1, 0, 0, 0, 0.5,
// -1, where no two of the triples are equal, so a swap would show.
const std::string kFullPlane = Triple("Origin", "X=\"1\" Y=\"2\" Z=\"3\"") +
                               Triple("UVector", "X=\"1\" Y=\"0\" Z=\"0\"") +
                               Triple("VVector", "X=\"0\" Y=\"0.5\" Z=\"-1\"");

// Joins origin, U and V into one vector so that a single comparison covers the nine components.
// When the getter returns false the arrays may be unfilled, so they are not read and the result is
// empty, which can be told from kUnsetNine.
std::vector<double> AxisOf(const VORNDefaultVisualizationView& view) {
  double o[3], u[3], v[3];
  if (!view.GetViewAxis(o, u, v)) return {};
  return {o[0], o[1], o[2], u[0], u[1], u[2], v[0], v[1], v[2]};
}

// Uses the same layout as AxisOf, so kFullPlane gives the same nine expected numbers for a capture
// as for a view.
std::vector<double> PlaneOf(const VORNDefaultVisualizationCapture& capture) {
  double o[3], u[3], v[3];
  if (!capture.GetClippingPlane(o, u, v)) return {};
  return {o[0], o[1], o[2], u[0], u[1], u[2], v[0], v[1], v[2]};
}

// The order is eye, target, up. As in AxisOf, an empty result means that the camera has no
// orientation, not that it has an unset one.
std::vector<double> OrientationOf(const VORNDefaultVisualizationCamera& camera) {
  double e[3], t[3], u[3];
  if (!camera.GetOrientation(e, t, u)) return {};
  return {e[0], e[1], e[2], t[0], t[1], t[2], u[0], u[1], u[2]};
}

// Keeps a missing array apart from an empty one: a null handle gives "none", an array without
// identifiers gives "". Each identifier is closed by a semicolon, so two of them read
// "NOTE-1;DATUM-A;" and the order is compared too.
std::string PIDs(const VORNVisualizationPIDArrayHandle& ids) {
  if (!ids) return "none";
  std::string text;
  for (const VORNString& id : ids->GetPIDs()) text += id.ToUtf8() + ";";
  return text;
}

// The parentheses matter: they ask for nine copies of kUnset, while braces would make a vector of
// the two values 9 and kUnset.
const std::vector<double> kUnsetNine(9, kUnset);

// ---------------------------------------------------------------------------
// Views

TEST(VizRestorViewsTest, ViewCarriesItsAttributesPlaneAndAnnotations) {
  VORNDefaultVisualizationExporter exporter;
  // The numbers contradict the content on purpose. The counts 7, 9 and 5 stand beside one view and
  // two annotations, and the annotation indices 3 and 0 run against document order. A reader that
  // relied on them would return another count or the identifiers reversed.
  const std::string text = ViewsDocument(
      "<Views ViewCount=\"7\"><View Index=\"4\" DisplayName=\"Front\" ID=\"VIEW-1\" "
      "MechanicalID=\"MView.1\" IsHidden=\"true\" AnnotationsCount=\"9\">" +
      Plane("ViewPlane", kFullPlane + "<PlaneCoefficients A=\"1\" B=\"2\" C=\"3\" D=\"4\"/>") +
      "<AnnotationIDs AnnotationsCount=\"5\"><AnnotationID Index=\"3\" ID=\"NOTE-1\"/>"
      "<AnnotationID Index=\"0\" ID=\"DATUM-A\"/></AnnotationIDs></View></Views>");
  ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  ASSERT_TRUE(exporter.GetDefaultViews());
  // A fatal check, because Get(0) below needs the item to exist.
  ASSERT_EQ(exporter.GetDefaultViews()->GetCount(), 1);
  const auto view = exporter.GetDefaultViews()->Get(0);
  EXPECT_EQ(view->GetDisplayName(), VORNString(L"Front"));
  VORNString id;
  ASSERT_TRUE(view->GetPID(id));
  EXPECT_EQ(id, VORNString(L"VIEW-1"));
  ASSERT_TRUE(view->GetEntityID());
  EXPECT_EQ(view->GetEntityID()->GetStringEntityID(), VORNString(L"MView.1"));
  bool hidden = false;
  ASSERT_TRUE(view->GetIsHidden(hidden));
  EXPECT_TRUE(hidden);
  EXPECT_EQ(AxisOf(*view), (std::vector<double>{1, 2, 3, 1, 0, 0, 0, 0.5, -1}));
  // Identifiers in document order; counts and item indices are not read.
  EXPECT_EQ(PIDs(view->GetAnnotationPIDs()), "NOTE-1;DATUM-A;");
}

// Separates three outcomes. Without a ViewPlane the view gets the unset axis; with a ViewPlane
// that lacks a part or has an unreadable one it gets no axis but is still handed out; with a
// failing annotation list the view itself is missing.
TEST(VizRestorViewsTest, ViewPlaneAndAnnotationCases) {
  struct Case {
    const char* name;
    std::string content;
    // When false, the view under test is expected to be absent, and the axis and pids of the case
    // are not looked at.
    bool handedOut;
    std::vector<double> axis;  // empty: no axis set
    const char* pids;
  };
  const Case cases[] = {
      {"no plane", "", true, kUnsetNine, "none"},
      {"plane without VVector",
       Plane("ViewPlane", Triple("Origin", "X=\"1\" Y=\"2\" Z=\"3\"") +
                              Triple("UVector", "X=\"1\" Y=\"0\" Z=\"0\"")),
       true,
       {},
       "none"},
      {"origin lacking Z",
       Plane("ViewPlane", Triple("Origin", "X=\"1\" Y=\"2\"") +
                              Triple("UVector", "X=\"1\" Y=\"0\" Z=\"0\"") +
                              Triple("VVector", "X=\"0\" Y=\"1\" Z=\"0\"")),
       true,
       {},
       "none"},
      {"unreadable component",
       Plane("ViewPlane", Triple("Origin", "X=\"q\" Y=\"2\" Z=\"3\"") +
                              Triple("UVector", "X=\"1\" Y=\"0\" Z=\"0\"") +
                              Triple("VVector", "X=\"0\" Y=\"1\" Z=\"0\"")),
       true,
       {},
       "none"},
      {"empty annotation list", "<AnnotationIDs/>", true, kUnsetNine, ""},
      // One identifier without "ID" fails the list, and the view with it.
      {"annotation without ID",
       "<AnnotationIDs><AnnotationID ID=\"A\"/><AnnotationID Index=\"1\"/></AnnotationIDs>",
       false,
       {},
       ""},
  };
  for (const Case& c : cases) {
    VORNDefaultVisualizationExporter exporter;
    // The view named "Before" comes first so that each case also shows that trouble in the second
    // view neither removes the first nor makes Restore fail.
    const std::string text = ViewsDocument("<Views><View DisplayName=\"Before\"/><View>" +
                                           c.content + "</View></Views>");
    ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS) << c.name;
    const auto& views = exporter.GetDefaultViews();
    ASSERT_TRUE(views) << c.name;
    ASSERT_EQ(views->GetCount(), c.handedOut ? 2 : 1) << c.name;
    EXPECT_EQ(views->Get(0)->GetDisplayName(), VORNString(L"Before")) << c.name;
    // Only "Before" is in the array here, so Get(1) below would ask for a view that does not
    // exist.
    if (!c.handedOut) continue;
    EXPECT_EQ(AxisOf(*views->Get(1)), c.axis) << c.name;
    EXPECT_EQ(PIDs(views->Get(1)->GetAnnotationPIDs()), c.pids) << c.name;
  }
}

// An empty list and an absent one mean different things to the exporter: the first replaces its
// array, the second does not touch it. The announced counts 3 and 2 must not create items either.
TEST(VizRestorViewsTest, ListsSetArraysOnlyWhenPresent) {
  // "Views" and "Captures" without items set empty arrays.
  {
    VORNDefaultVisualizationExporter exporter;
    ASSERT_EQ(
        Restore(ViewsDocument("<Views ViewCount=\"3\"/><Captures CaptureCount=\"2\"/>"), &exporter),
        VORN_SUCCESS);
    ASSERT_TRUE(exporter.GetDefaultViews());
    EXPECT_EQ(exporter.GetDefaultViews()->GetCount(), 0);
    ASSERT_TRUE(exporter.GetDefaultCaptures());
    EXPECT_EQ(exporter.GetDefaultCaptures()->GetCount(), 0);
  }
  // A document without them leaves the exporter's arrays as they were.
  {
    VORNDefaultVisualizationExporter exporter;
    VORNVisualizationViewArrayHandle views(new VORNVisualizationViewArray());
    VORNVisualizationCaptureArrayHandle captures(new VORNVisualizationCaptureArray());
    exporter.SetViews(views);
    exporter.SetCaptures(captures);
    ASSERT_EQ(Restore(ViewsDocument(""), &exporter), VORN_SUCCESS);
    // Compares the objects behind the handles rather than their counts. A newly made empty array
    // would also have count 0, so a count could not show that the array was replaced.
    EXPECT_EQ(exporter.GetDefaultViews().GetImpl(), views.GetImpl());
    EXPECT_EQ(exporter.GetDefaultCaptures().GetImpl(), captures.GetImpl());
  }
  // Without an exporter, each list reports it.
  EXPECT_EQ(Restore(ViewsDocument("<Views/>"), nullptr), VORN_NO_EXPORTER);
  EXPECT_EQ(Restore(ViewsDocument("<Captures/>"), nullptr), VORN_NO_EXPORTER);
}

// ---------------------------------------------------------------------------
// Captures and cameras

TEST(VizRestorViewsTest, CaptureCarriesWhatIsReadAndDropsTheRest) {
  VORNDefaultVisualizationExporter exporter;
  // Fills the capture with both kinds of content, what is restored and what is ignored, so that
  // one document shows that the ignored elements do not disturb their neighbours.
  // PlaneCoefficients, for instance, sits inside the ClippingPlane whose three triples must still
  // arrive.
  const std::string text = ViewsDocument(
      "<Captures CaptureCount=\"1\"><Capture Index=\"0\" DisplayName=\"Overview\" "
      "ID=\"CAPTURE-1\" MechanicalID=\"MCapture.1\" IsHidden=\"false\" IsActive=\"true\" "
      "HiddenText=\"Section\" ManagesBodiesFlag=\"true\" ManagedBodiesCount=\"1\">"
      "<Camera Type=\"Perspective\" ViewAngle=\"45\" CameraName=\"Iso\"><Orientation>" +
      Triple("Eye", "X=\"10\" Y=\"10\" Z=\"10\"") + Triple("Target", "X=\"2\" Y=\"2\" Z=\"3\"") +
      Triple("Up", "X=\"0\" Y=\"0\" Z=\"1\"") + "</Orientation></Camera>" +
      Plane("ClippingPlane", kFullPlane + "<PlaneCoefficients A=\"0\" B=\"0\" C=\"1\" D=\"2\"/>") +
      "<AnnotationIDs><AnnotationID ID=\"NOTE-1\"/></AnnotationIDs>"
      "<FTACGIDs FTACGsCount=\"1\"><FTACGID Index=\"0\" ID=\"AXIS-1\"/></FTACGIDs>"
      "<ManagedBodyIDs><ManagedBodyID Description=\"NUV PersistentTag\" UInt=\"101\"/>"
      "</ManagedBodyIDs></Capture></Captures>");
  ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  ASSERT_TRUE(exporter.GetDefaultCaptures());
  ASSERT_EQ(exporter.GetDefaultCaptures()->GetCount(), 1);
  const auto capture = exporter.GetDefaultCaptures()->Get(0);
  EXPECT_EQ(capture->GetDisplayName(), VORNString(L"Overview"));
  VORNString id;
  ASSERT_TRUE(capture->GetPID(id));
  EXPECT_EQ(id, VORNString(L"CAPTURE-1"));
  ASSERT_TRUE(capture->GetEntityID());
  EXPECT_EQ(capture->GetEntityID()->GetStringEntityID(), VORNString(L"MCapture.1"));
  // Starts as the opposite of the expected value, so the check below fails if the getter returns
  // true without filling it. After that read it is false, which serves the same purpose for
  // IsActive, expected to be true.
  bool flag = true;
  ASSERT_TRUE(capture->GetIsHidden(flag));
  EXPECT_FALSE(flag);
  ASSERT_TRUE(capture->GetIsActive(flag));
  EXPECT_TRUE(flag);
  EXPECT_EQ(PlaneOf(*capture), (std::vector<double>{1, 2, 3, 1, 0, 0, 0, 0.5, -1}));
  EXPECT_EQ(PIDs(capture->GetAnnotationPIDs()), "NOTE-1;");

  const auto& camera = capture->GetCamera();
  ASSERT_TRUE(camera);
  VORNString name;
  ASSERT_TRUE(camera->GetCameraName(name));
  EXPECT_EQ(name, VORNString(L"Iso"));
  EXPECT_EQ(camera->GetCameraType(), VORNDefaultVisualizationCamera::kPerspective);
  EXPECT_EQ(camera->GetPerspectiveViewAngle(), 45);
  EXPECT_EQ(OrientationOf(*camera), (std::vector<double>{10, 10, 10, 2, 2, 3, 0, 0, 1}));

  // Not read: the hidden text, the plane coefficients, the construction geometry
  // and the managed bodies.
  EXPECT_TRUE(capture->GetHiddenText().IsEmpty());
  double a = 0, b = 0, c = 0, d = 0;
  // The getter's false result is what is checked; the four variables exist just to satisfy its
  // signature.
  EXPECT_FALSE(capture->GetClippingPlaneCoefficients(a, b, c, d));
  EXPECT_FALSE(capture->GetFTACGPIDs());
  EXPECT_FALSE(capture->GetManagesGeometry());
  EXPECT_EQ(capture->GetBodyPIDs(), nullptr);
}

// Shows how the projection follows from the values that can be read: a zoom gives an orthographic
// camera, otherwise an angle gives a perspective one, otherwise there is no projection. A zoom of
// "wide" counts as absent, so the angle 20 beside it decides.
TEST(VizRestorViewsTest, CameraCases) {
  const std::string orientation = "<Orientation>" + Triple("Eye", "X=\"1\" Y=\"2\" Z=\"3\"") +
                                  Triple("Target", "X=\"0\" Y=\"0\" Z=\"0\"") +
                                  Triple("Up", "X=\"0\" Y=\"1\" Z=\"0\"") + "</Orientation>";
  // The nine numbers that OrientationOf gives for the orientation text above. Cases without an
  // Orientation element expect kUnsetNine instead.
  const std::vector<double> read = {1, 2, 3, 0, 0, 0, 0, 1, 0};
  struct Case {
    const char* name;
    std::string capture;  // content of "Capture"
    // False where the capture must come back without a camera; the type, value and orientation of
    // such a case are then skipped.
    bool camera;
    int type;
    double value;
    std::vector<double> orientation;
  };
  using C = VORNDefaultVisualizationCamera;
  const Case cases[] = {
      {"perspective", "<Camera Type=\"Perspective\" ViewAngle=\"30\">" + orientation + "</Camera>",
       true, C::kPerspective, 30, read},
      // "Type" is not read: the zoom wins over the angle.
      {"both values",
       "<Camera Type=\"Perspective\" ViewAngle=\"30\" ZoomFactor=\"1.5\">" + orientation +
           "</Camera>",
       true, C::kOrthographic, 1.5, read},
      {"neither value", "<Camera Type=\"Orthographic\">" + orientation + "</Camera>", true,
       C::kNoProjection, 0, read},
      {"unreadable zoom", "<Camera ZoomFactor=\"wide\" ViewAngle=\"20\"/>", true, C::kPerspective,
       20, kUnsetNine},
      {"no orientation", "<Camera ZoomFactor=\"2\"/>", true, C::kOrthographic, 2, kUnsetNine},
      {"orientation lacking Up",
       "<Camera ZoomFactor=\"2\"><Orientation>" + Triple("Eye", "X=\"1\" Y=\"2\" Z=\"3\"") +
           Triple("Target", "X=\"0\" Y=\"0\" Z=\"0\"") + "</Orientation></Camera>",
       false,
       0,
       0,
       {}},
      {"no camera", "", false, 0, 0, {}},
  };
  for (const Case& c : cases) {
    VORNDefaultVisualizationExporter exporter;
    const std::string text = ViewsDocument("<Captures><Capture DisplayName=\"C\">" + c.capture +
                                           "</Capture></Captures>");
    ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS) << c.name;
    // The capture remains even when its camera is dropped for an incomplete orientation. This
    // differs from a failing annotation list, which takes the whole capture with it.
    ASSERT_EQ(exporter.GetDefaultCaptures()->GetCount(), 1) << c.name;
    const auto capture = exporter.GetDefaultCaptures()->Get(0);
    // A capture without "ClippingPlane" gets the unset plane.
    EXPECT_EQ(PlaneOf(*capture), kUnsetNine) << c.name;
    const auto& camera = capture->GetCamera();
    ASSERT_EQ(static_cast<bool>(camera), c.camera) << c.name;
    if (!camera) continue;
    EXPECT_EQ(camera->GetCameraType(), c.type) << c.name;
    // The sum checks both getters at once, since the value that does not apply is expected to be
    // 0. For "both values" it must be 0 + 1.5; had the angle been kept as well, it would be 31.5.
    EXPECT_EQ(camera->GetPerspectiveViewAngle() + camera->GetOrthographicZoomFactor(), c.value)
        << c.name;
    EXPECT_EQ(OrientationOf(*camera), c.orientation) << c.name;
    VORNString name;
    EXPECT_FALSE(camera->GetCameraName(name)) << c.name;
  }
}

// The failing capture stands between two good ones, so the test shows that reading goes on after a
// failure and that no gap is left: "C" moves up to position 1 and the count is 2, not 3.
TEST(VizRestorViewsTest, FailedCaptureIsLeftOutOfItsList) {
  VORNDefaultVisualizationExporter exporter;
  const std::string text = ViewsDocument(
      "<Captures><Capture DisplayName=\"A\"/>"
      "<Capture DisplayName=\"B\"><AnnotationIDs><AnnotationID/></AnnotationIDs></Capture>"
      "<Capture DisplayName=\"C\"/></Captures>");
  ASSERT_EQ(Restore(text, &exporter), VORN_SUCCESS);
  const auto& captures = exporter.GetDefaultCaptures();
  ASSERT_EQ(captures->GetCount(), 2);
  EXPECT_EQ(captures->Get(0)->GetDisplayName(), VORNString(L"A"));
  EXPECT_EQ(captures->Get(1)->GetDisplayName(), VORNString(L"C"));
}

// ---------------------------------------------------------------------------
// Documents of the writer

std::string Written(const VORNVisualizationExporter& exporter, int mode = 3) {
  // The generator works from a pointer to the caller's exporter, which is only used within this
  // call. The mode has to be set before Generate runs, and the text can be taken only after it.
  NUVXmlGeneratorVisuXML generator(&exporter);
  generator.SetGenerationMode(mode);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  return writer.SaveToString();
}

// A document of mode 2 carries less than one of mode 3, so this pins down what remains after
// reading it: display names and annotation identifiers in order. View identifiers, planes and
// cameras are absent, and the missing planes come back as the unset nine.
TEST(VizRestorViewsTest, ModeTwoDocumentsGiveNamesAnnotationsAndUnsetPlanes) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(Written(sample, 2), &restored), VORN_SUCCESS);
  const auto& views = restored.GetDefaultViews();
  ASSERT_TRUE(views);
  ASSERT_EQ(views->GetCount(), 2);
  EXPECT_EQ(views->Get(0)->GetDisplayName(), VORNString(L"Top view"));
  EXPECT_EQ(PIDs(views->Get(0)->GetAnnotationPIDs()),
            "PMI.NOTE.1;PMI.DIM.1;PMI.DIM.2;PMI.DIM.3;PMI.GDT.2;PMI.ROUGH.1;");
  EXPECT_EQ(AxisOf(*views->Get(0)), kUnsetNine);
  VORNString id;
  // The sample's views do have identifiers, as the mode 3 test below finds "VIEW-2", so their
  // absence here comes from the mode.
  EXPECT_FALSE(views->Get(0)->GetPID(id));
  EXPECT_EQ(views->Get(1)->GetDisplayName(), VORNString(L"Front view"));
  EXPECT_EQ(PIDs(views->Get(1)->GetAnnotationPIDs()), "PMI.DATUM.A;PMI.DIM.4;PMI.GDT.1;");

  const auto& captures = restored.GetDefaultCaptures();
  ASSERT_TRUE(captures);
  ASSERT_EQ(captures->GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(captures->Get(i)->GetCamera()) << i;
    EXPECT_EQ(PlaneOf(*captures->Get(i)), kUnsetNine) << i;
  }
  EXPECT_EQ(captures->Get(0)->GetDisplayName(), VORNString(L"Isometric"));
  EXPECT_EQ(PIDs(captures->Get(0)->GetAnnotationPIDs()),
            "PMI.DIM.1;PMI.DIM.2;PMI.DIM.3;PMI.GDT.1;");
  EXPECT_EQ(captures->Get(1)->GetDisplayName(), VORNString(L"Top"));
}

// The "Views" and "Captures" elements of a document as text.
std::string ListsOf(const std::string& document) {
  // The check is non-fatal because the fatal form returns without a value and so cannot be used in
  // a function that returns a string.
  pugi::xml_document parsed;
  EXPECT_TRUE(parsed.load_string(document.c_str()));
  std::string text;
  for (const char* name : {"Views", "Captures"}) {
    // pugixml may deliver the output in several pieces, so write appends instead of assigning.
    struct Writer : pugi::xml_writer {
      std::string out;
      void write(const void* data, size_t size) override {
        out.append(static_cast<const char*>(data), size);
      }
    } writer;
    // A document without the element gives a null node, which prints nothing, so a missing list
    // adds no text. Raw format leaves out indentation and line breaks.
    parsed.child("Visu").child("VisuData").child(name).print(writer, "", pugi::format_raw);
    text += writer.out;
  }
  return text;
}

// Goes from sample to text, to exporter and to text again. The second text is then inspected as
// XML, which covers the reader and the writer together: what was read must be there, and what the
// reader skips must not return as an empty element or attribute.
TEST(VizRestorViewsTest, RewrittenSampleListsKeepWhatIsReadAndGainNothing) {
  const VORNDefaultVisualizationExporter sample = SampleVisualization::MakeExporter();
  VORNDefaultVisualizationExporter restored;
  ASSERT_EQ(Restore(Written(sample), &restored), VORN_SUCCESS);
  const std::string rewritten = Written(restored);
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(rewritten.c_str()));
  const pugi::xml_node data = parsed.child("Visu").child("VisuData");

  // Looked up by identifier, so this also shows that the ID survived. If a step in the chains
  // below is missing, pugixml yields an empty string and the comparison fails without a crash.
  const pugi::xml_node side = data.child("Views").find_child_by_attribute("View", "ID", "VIEW-2");
  ASSERT_TRUE(side);
  EXPECT_STREQ(side.attribute("DisplayName").value(), "Front view");
  EXPECT_STREQ(side.attribute("IsHidden").value(), "true");
  EXPECT_STREQ(side.child("ViewPlane").child("UVector").attribute("X").value(), "1");
  EXPECT_STREQ(side.child("ViewPlane").child("VVector").attribute("Z").value(), "1");

  const pugi::xml_node overview = data.child("Captures").child("Capture");
  EXPECT_STREQ(overview.attribute("ID").value(), "CAPTURE-1");
  EXPECT_FALSE(overview.child("FTACGIDs"));
  EXPECT_FALSE(overview.child("ManagedBodyIDs"));
  // The first capture had no clipping plane: the unset plane read back is not
  // written as one.
  EXPECT_FALSE(overview.child("ClippingPlane"));
  const pugi::xml_node camera = overview.child("Camera");
  EXPECT_STREQ(camera.attribute("Type").value(), "Perspective");
  EXPECT_STREQ(camera.attribute("ViewAngle").value(), "35");
  EXPECT_STREQ(camera.attribute("CameraName").value(), "Iso camera");
  EXPECT_STREQ(camera.child("Orientation").child("Eye").attribute("X").value(), "140");
  const pugi::xml_node top = overview.next_sibling("Capture");
  EXPECT_STREQ(top.attribute("DisplayName").value(), "Top");
  EXPECT_STREQ(top.child("Camera").attribute("ZoomFactor").value(), "1");
  // The third capture did have a clipping plane, so its origin must be written again, but without
  // the coefficients, which are not read.
  const pugi::xml_node section = top.next_sibling("Capture");
  EXPECT_STREQ(section.attribute("ID").value(), "CAPTURE-3");
  EXPECT_FALSE(section.attribute("HiddenText"));
  EXPECT_FALSE(section.child("ClippingPlane").child("PlaneCoefficients"));
  EXPECT_STREQ(section.child("ClippingPlane").child("Origin").attribute("Y").value(), "25");
  EXPECT_STREQ(section.child("Camera").attribute("ZoomFactor").value(), "1.25");

  // A second round trip rewrites the same lists.
  VORNDefaultVisualizationExporter again;
  ASSERT_EQ(Restore(rewritten, &again), VORN_SUCCESS);
  // The first rewrite may lose content compared with the sample; from then on nothing more may
  // change. The comparison is limited to the two lists, so differences elsewhere in the documents
  // do not affect it.
  EXPECT_EQ(ListsOf(Written(again)), ListsOf(rewritten));
}

}  // namespace

namespace {

// What the reader marks as unset is not written back as a plane, axis or
// orientation; what it read is, even where one component is the largest float.
TEST(VizRestorViewsTest, UnsetTriplesAreNotWrittenBack) {
  VORNDefaultVisualizationExporter restored;
  // "Bare" has no plane, while "Far" has one whose origin X is the largest float, the same number
  // the reader uses for unset. The capture adds the two remaining cases: no clipping plane, and a
  // camera without an orientation.
  const std::string text =
      ViewsDocument("<Views><View DisplayName=\"Bare\"/><View DisplayName=\"Far\">" +
                    Plane("ViewPlane", Triple("Origin", "X=\"3.4028235e38\" Y=\"0\" Z=\"0\"") +
                                           Triple("UVector", "X=\"1\" Y=\"0\" Z=\"0\"") +
                                           Triple("VVector", "X=\"0\" Y=\"1\" Z=\"0\"")) +
                    "</View></Views><Captures><Capture DisplayName=\"C\"><Camera ZoomFactor=\"2\"/>"
                    "</Capture></Captures>");
  ASSERT_EQ(Restore(text, &restored), VORN_SUCCESS);
  pugi::xml_document parsed;
  ASSERT_TRUE(parsed.load_string(Written(restored).c_str()));
  const pugi::xml_node data = parsed.child("Visu").child("VisuData");
  const pugi::xml_node bare = data.child("Views").child("View");
  EXPECT_STREQ(bare.attribute("DisplayName").value(), "Bare");
  EXPECT_FALSE(bare.child("ViewPlane"));
  const pugi::xml_node far = bare.next_sibling("View");
  // One component equal to the unset value does not make the plane unset, since the other eight
  // differ. The digits change because the text is read to float precision and written as the
  // double it widens to.
  EXPECT_STREQ(far.child("ViewPlane").child("Origin").attribute("X").value(),
               "3.4028234663852886e+38");
  const pugi::xml_node capture = data.child("Captures").child("Capture");
  EXPECT_FALSE(capture.child("ClippingPlane"));
  ASSERT_TRUE(capture.child("Camera"));
  EXPECT_STREQ(capture.child("Camera").attribute("ZoomFactor").value(), "2");
  EXPECT_FALSE(capture.child("Camera").child("Orientation"));
}

}  // namespace
