/*
 * Builds annotation models in memory, writes them through the PMI generator and inspects the
 * resulting element tree with pugixml. The fixture holds one model and one written result: a test
 * fills the model through Set and View, calls Write, then reads attributes and children. Names are
 * mostly compared as whole ordered lists, so an extra, missing or moved attribute or element fails
 * as well. The later tests make single XML operations fail and check how far the failure spreads:
 * which elements are lost, which counts stay, and whether the overall result reports it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pmi/PMITestSupport.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/kvo/VORNKvoPartImportResult.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

using pmitest::Attr;
using pmitest::AttributeNames;
using pmitest::ChildNames;
using Names = std::vector<std::string>;

namespace {

// Set and View fetch index 0 and create it on first use, so repeated calls within a test keep
// adding to the same set and view. WrittenView looks at the first view of the first set, which is
// the place that View fills.
class PMIGeneratorTest : public ::testing::Test {
 protected:
  VORNKvoPMIAnnotationSetData& Set() { return pmi_->GetOrCreateAnnotationSet(0); }
  VORNKvoPMIAnnotationViewData& View(bool plane = false) {
    VORNKvoPMIAnnotationViewData& view = Set().GetOrCreateAnnotationView(0);
    if (plane) {
      const float o[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
      view.SetAxis(o, u, v);
    }
    return view;
  }
  pugi::xml_node WrittenView() {
    return written_.pmi.child("AnnotationSet").child("AnnotationView");
  }
  void Write() { pmitest::Write(pmi_.holder.GetImpl(), written_); }

  pmitest::PMI pmi_;
  pmitest::Written written_;
};

// A missing container counts as nothing to write, not as an error: the result is a success and the
// element gets neither attributes nor children.
TEST_F(PMIGeneratorTest, NoContainerWritesNothingAndSucceeds) {
  pmitest::Write(nullptr, written_);
  EXPECT_TRUE(written_.result.IsSuccess());
  EXPECT_TRUE(written_.pmi.attributes().empty());
  EXPECT_TRUE(written_.pmi.children().empty());
}

TEST_F(PMIGeneratorTest, SetsCarryTheirAttributesAndCountsInOrder) {
  VORNKvoPMIAnnotationSetData& first = Set();
  first.SetStandard(L"ISO");
  first.SetReferenceName(L"Ref.1");
  VORNKvoPMIAnnotationSetData& second = pmi_->GetOrCreateAnnotationSet(1);
  second.SetStandard(L"ASME");
  second.SetHiddenFlag(true);
  Write();
  // The result is checked with a fatal assertion because the tree examined below means little
  // after a failed write.
  ASSERT_TRUE(written_.result.IsSuccess());
  EXPECT_EQ(Attr(written_.pmi, "AnnotationSetCount"), "2");
  pugi::xml_node set = written_.pmi.child("AnnotationSet");
  EXPECT_EQ(AttributeNames(set),
            (Names{"Reference", "Standard", "IsHidden", "AnnotationViewCount", "CaptureCount"}));
  EXPECT_EQ(Attr(set, "Reference"), "Ref.1");
  EXPECT_EQ(Attr(set, "Standard"), "ISO");
  EXPECT_EQ(Attr(set, "IsHidden"), "false");
  // Counts are written even when they are zero, unlike the reference, which is left out when it
  // was not set.
  EXPECT_EQ(Attr(set, "AnnotationViewCount"), "0");
  EXPECT_EQ(Attr(set, "CaptureCount"), "0");
  // From here on the second set is examined; its place after the first shows that sets are written
  // in index order.
  set = set.next_sibling("AnnotationSet");
  // Without an assembly reference there is no "Reference".
  EXPECT_EQ(AttributeNames(set),
            (Names{"Standard", "IsHidden", "AnnotationViewCount", "CaptureCount"}));
  EXPECT_EQ(Attr(set, "IsHidden"), "true");
}

TEST_F(PMIGeneratorTest, ViewWritesKindsInFixedOrderWithCalloutsAfterTheirDimension) {
  VORNKvoPMIAnnotationViewData& view = View();
  view.SetName(L"Front");
  view.SetID(L"v1");
  // Made in reverse order: the writer still groups them by kind.
  VORNKvoPMIDimensionData& dimension = view.GetNewDimension(0);
  dimension.SetID(L"d1");
  // A callout belongs to the dimension it was added to and takes no index in the view, which is
  // why the next dimension is number 1.
  dimension.AddCalloutDimension().SetID(L"c1");
  dimension.AddCalloutDimension().SetID(L"c2");
  view.GetNewDimension(1).SetID(L"d2");
  view.GetNewGDT(2).SetID(L"g1");
  view.GetNewDatumTarget(3).SetID(L"t1");
  view.GetNewDatum(4).SetID(L"a1");
  view.GetNewRoughness(5).SetID(L"r1");
  view.GetNewNote(6).SetID(L"n1");
  // Callouts count as annotations of their own: five of the other kinds, two dimensions and two
  // callouts make 9. The count written for the view has to agree with this.
  EXPECT_EQ(pmi_->GetAnnotationTotalCount(), 9);
  Write();
  ASSERT_TRUE(written_.result.IsSuccess());
  pugi::xml_node v = WrittenView();
  EXPECT_EQ(AttributeNames(v),
            (Names{"Name", "IsHidden", "ID", "IsPlaneDefined", "AnnotationCount"}));
  EXPECT_EQ(Attr(v, "Name"), "Front");
  EXPECT_EQ(Attr(v, "ID"), "v1");
  EXPECT_EQ(Attr(v, "IsPlaneDefined"), "false");
  EXPECT_EQ(Attr(v, "AnnotationCount"), "9");
  // Callouts are written as Dimension elements too, so the four at the end look alike by name. The
  // ids below tell them apart: d1 with its callouts c1 and c2, then d2.
  EXPECT_EQ(ChildNames(v), (Names{"Note", "Roughness", "Datum", "DatumTarget", "GDT", "Dimension",
                                  "Dimension", "Dimension", "Dimension"}));
  std::vector<std::string> ids;
  for (pugi::xml_node child : v.children()) ids.push_back(Attr(child.child("Annotation"), "ID"));
  EXPECT_EQ(ids, (Names{"n1", "r1", "a1", "t1", "g1", "d1", "c1", "c2", "d2"}));
}

TEST_F(PMIGeneratorTest, ViewPlaneAndDimensionLineFollowThePlaneFlag) {
  for (bool plane : {true, false}) {
    SCOPED_TRACE(plane);
    // A model local to the loop keeps the two rounds apart; in the shared one, the axes set in the
    // first round would still be there in the second.
    pmitest::PMI pmi;
    VORNKvoPMIAnnotationViewData& view =
        pmi->GetOrCreateAnnotationSet(0).GetOrCreateAnnotationView(0);
    if (plane) {
      const float o[3] = {1, 2, 3}, u[3] = {1, 0, 0}, v[3] = {0, 0.5f, 0};
      view.SetAxis(o, u, v);
    }
    VORNKvoPMIDimensionData& dimension = view.GetNewDimension(0);
    // Values such as 1.5 and 0.5 are exact in binary, so their decimal text can be compared
    // literally.
    const float start[2] = {1.5f, 2}, end[2] = {3, 4};
    // The line data is set in both rounds. Whether it is written depends on the plane of the view
    // alone, since its 2D points have a meaning only in that plane. The four null arguments leave
    // no trace: the element has just Start and End.
    dimension.SetDimensionLines(kPMIArrowOpen, start, kPMIArrowDot, end, true, nullptr, nullptr,
                                nullptr, nullptr);
    dimension.AddCalloutDimension();
    pmitest::Written written;
    pmitest::Write(pmi.holder.GetImpl(), written);
    pugi::xml_node v = written.pmi.child("AnnotationSet").child("AnnotationView");
    EXPECT_EQ(Attr(v, "IsPlaneDefined"), plane ? "true" : "false");
    if (plane) {
      pugi::xml_node viewPlane = v.child("ViewPlane");
      EXPECT_EQ(ChildNames(viewPlane), (Names{"Origin", "UVector", "VVector"}));
      EXPECT_EQ(Attr(viewPlane.child("Origin"), "Z"), "3");
      EXPECT_EQ(Attr(viewPlane.child("VVector"), "Y"), "0.5");
    } else {
      EXPECT_FALSE(v.child("ViewPlane"));
    }
    // The callout dimension carries the view's flag as well.
    int lines = 0;
    for (pugi::xml_node d : v.children("Dimension")) lines += d.child("DimensionLine") ? 1 : 0;
    // The callout was given no line data, yet with a plane it writes a DimensionLine as well, so
    // two elements have one. Without a plane neither does.
    EXPECT_EQ(lines, plane ? 2 : 0);
    if (plane) {
      pugi::xml_node line = v.child("Dimension").child("DimensionLine");
      EXPECT_EQ(AttributeNames(line), (Names{"IsSymbolReversed", "SymbolStart", "SymbolEnd"}));
      EXPECT_EQ(ChildNames(line), (Names{"Start", "End"}));
      EXPECT_EQ(Attr(line, "IsSymbolReversed"), "true");
      // The enumerators are written under names of their own: kPMIArrowOpen becomes OpenArrow and
      // kPMIArrowDot becomes Dot.
      EXPECT_EQ(Attr(line, "SymbolStart"), "OpenArrow");
      EXPECT_EQ(Attr(line, "SymbolEnd"), "Dot");
      EXPECT_EQ(Attr(line.child("Start"), "U"), "1.5");
      EXPECT_EQ(Attr(line.child("End"), "V"), "4");
    }
  }
}

TEST_F(PMIGeneratorTest, CaptureWritesCameraClippingAndLinks) {
  VORNKvoPMIAnnotationViewData& view = View();
  VORNKvoPMINoteData& note = view.GetNewNote(0);
  note.SetID(L"n1");
  VORNKvoPMIDimensionData& dimension = view.GetNewDimension(1);
  dimension.SetID(L"d1");

  VORNKvoPMICaptureData& capture = Set().GetNewCapture(0);
  capture.SetName(L"Cap");
  capture.SetID(L"cap1");
  capture.SetFlag(true);
  capture.SetAttributes(true, L"Shown");
  const float origin[3] = {1, 2, 3}, target[3] = {4, 5, 6}, dir[3] = {0, 0, -1}, up[3] = {0, 1, 0};
  capture.SetCamera(L"Cam", kPMICameraPerspective, origin, target, dir, up, 0.5f, 2);
  // The slots are filled with the dimension first, although the note was made first, and slot 1
  // stays null. The links must follow the slots and skip the gap, which gives a count of 2 and the
  // ids d1, n1.
  capture.SetAnnotation(0, &dimension);
  capture.SetAnnotation(1, nullptr);
  capture.SetAnnotation(2, &note);
  // The second capture covers the opposite case: it has a clipping plane but no linked
  // annotations.
  VORNKvoPMICaptureData& empty = Set().GetNewCapture(1);
  const float clipOrigin[3] = {7, 8, 9}, clipNormal[3] = {0, 0, 1};
  empty.SetClippingPlane(true, clipOrigin, clipNormal);
  Write();
  ASSERT_TRUE(written_.result.IsSuccess());
  pugi::xml_node set = written_.pmi.child("AnnotationSet");
  EXPECT_EQ(Attr(set, "CaptureCount"), "2");
  // Captures follow the views, which matters because their links refer to annotations by id.
  EXPECT_EQ(ChildNames(set), (Names{"AnnotationView", "Capture", "Capture"}));

  pugi::xml_node c = set.child("Capture");
  EXPECT_EQ(AttributeNames(c), (Names{"Name", "IsHidden", "ID", "IsCurrent", "Text", "CamName",
                                      "CamType", "CamViewAngle", "CamZoom", "HasClippingPlane"}));
  EXPECT_EQ(Attr(c, "Name"), "Cap");
  EXPECT_EQ(Attr(c, "ID"), "cap1");
  EXPECT_EQ(Attr(c, "IsCurrent"), "true");
  EXPECT_EQ(Attr(c, "Text"), "Shown");
  EXPECT_EQ(Attr(c, "CamName"), "Cam");
  EXPECT_EQ(Attr(c, "CamType"), "Perspective");
  EXPECT_EQ(Attr(c, "CamViewAngle"), "0.5");
  EXPECT_EQ(Attr(c, "CamZoom"), "2");
  EXPECT_EQ(Attr(c, "HasClippingPlane"), "false");
  EXPECT_EQ(ChildNames(c), (Names{"CamOrigin", "CamTarget", "CamDirection", "CamUpDirection",
                                  "ClipOrigin", "ClipNormal", "LinkedElements"}));
  EXPECT_EQ(Attr(c.child("CamTarget"), "Y"), "5");
  EXPECT_EQ(Attr(c.child("CamDirection"), "Z"), "-1");
  // No clipping plane: zero triples all the same.
  for (const char* name : {"ClipOrigin", "ClipNormal"}) {
    EXPECT_EQ(AttributeNames(c.child(name)), (Names{"X", "Y", "Z"}));
    for (const char* axis : {"X", "Y", "Z"}) EXPECT_EQ(Attr(c.child(name), axis), "0");
  }
  pugi::xml_node links = c.child("LinkedElements");
  EXPECT_EQ(Attr(links, "Count"), "2");
  std::vector<std::string> ids;
  // In a capture an ID element has the id as its text. In the links of an annotation, an element
  // of the same name has child elements instead.
  for (pugi::xml_node id : links.children("ID")) ids.push_back(id.text().get());
  EXPECT_EQ(ids, (Names{"d1", "n1"}));

  c = c.next_sibling("Capture");
  EXPECT_EQ(Attr(c, "HasClippingPlane"), "true");
  EXPECT_EQ(Attr(c.child("ClipOrigin"), "X"), "7");
  // The element for the links is written even when there are none, with a count of 0.
  EXPECT_EQ(Attr(c.child("LinkedElements"), "Count"), "0");
  EXPECT_TRUE(c.child("LinkedElements").children().empty());
}

TEST_F(PMIGeneratorTest, AnnotationCarriesPositionLeadersAndLinks) {
  VORNKvoPMINoteData& note = View().GetNewNote(0);
  note.SetName(L"N");
  note.SetID(L"n1");
  note.SetHiddenFlag(true);
  const float origin[2] = {1.5f, -2};
  note.SetPositioning(origin, kPMIOrientationVertical, 0.25f, 3);
  // Owners and sources are matched by position. Owner 7 and source Face.9 form the first link; the
  // empty owner added last has no source beside it and forms the second. Two owners and one source
  // therefore give a count of 2, not 3.
  note.AddOwnerPID(VORNPersistentID(new VORNPersistentIDNuv(7)));
  note.AddSourcePID(VORNPersistentID(new VORNPersistentIDSource("Src", L"Face.9")));
  note.AddOwnerPID(VORNPersistentID());
  Write();
  pugi::xml_node a = WrittenView().child("Note").child("Annotation");
  EXPECT_EQ(AttributeNames(a),
            (Names{"Name", "IsHidden", "ID", "IsPositionDefined", "LeaderCount"}));
  EXPECT_EQ(Attr(a, "Name"), "N");
  EXPECT_EQ(Attr(a, "IsHidden"), "true");
  EXPECT_EQ(Attr(a, "IsPositionDefined"), "true");
  EXPECT_EQ(Attr(a, "LeaderCount"), "0");
  // With a leader count of 0 there is no Leader element, whereas LinkedElements is present in
  // either case.
  EXPECT_EQ(ChildNames(a), (Names{"Position", "LinkedElements"}));
  pugi::xml_node p = a.child("Position");
  EXPECT_EQ(AttributeNames(p), (Names{"Orientation", "Angle", "ZDepth"}));
  EXPECT_EQ(Attr(p, "Orientation"), "Vertical");
  EXPECT_EQ(Attr(p, "Angle"), "0.25");
  EXPECT_EQ(Attr(p, "ZDepth"), "3");
  // The origin is a point in the plane of the view, hence U and V where the spatial points of a
  // capture have X, Y and Z.
  EXPECT_EQ(Attr(p.child("Origin"), "U"), "1.5");
  EXPECT_EQ(Attr(p.child("Origin"), "V"), "-2");

  pugi::xml_node links = a.child("LinkedElements");
  EXPECT_EQ(Attr(links, "Count"), "2");
  pugi::xml_node first = links.child("ID");
  EXPECT_EQ(ChildNames(first), (Names{"PersistentID", "OriginalID"}));
  EXPECT_EQ(Attr(first.child("PersistentID"), "UInt"), "7");
  EXPECT_EQ(Attr(first.child("OriginalID"), "String"), "Face.9");
  // Two empty identifiers: an "ID" without children.
  EXPECT_TRUE(first.next_sibling("ID").children().empty());
}

// Without SetPositioning the Position element is left out altogether and the flag says so; the
// empty LinkedElements still appears.
TEST_F(PMIGeneratorTest, UnpositionedAnnotationWritesFlagOnly) {
  View().GetNewRoughness(0);
  Write();
  pugi::xml_node a = WrittenView().child("Roughness").child("Annotation");
  EXPECT_EQ(Attr(a, "IsPositionDefined"), "false");
  EXPECT_EQ(ChildNames(a), (Names{"LinkedElements"}));
  EXPECT_EQ(Attr(a.child("LinkedElements"), "Count"), "0");
}

// One leader to build and what it must look like once written. The count is a string because it is
// compared with the text of an attribute.
struct LeaderCase {
  const char* name;
  std::vector<float> planar;   // u, v pairs
  std::vector<float> spatial;  // x, y, z triples
  const char* count;
  Names pointForms;  // "2D" or "3D" per point
};

// Each point is written in one form only. In the third case the first point has both and appears
// as X 7, its planar values 1 and 2 being dropped; the second has no spatial form and falls back
// to U 3. One note holds the leaders of all cases, so their order in the table is also their order
// in the output.
TEST_F(PMIGeneratorTest, LeaderPointsUse3DFormWhereGivenAndPlanarOtherwise) {
  const LeaderCase cases[] = {
      {"planar only", {1, 2, 3, 4}, {}, "2", {"2D", "2D"}},
      {"spatial only", {}, {1, 2, 3, 4, 5, 6}, "2", {"3D", "3D"}},
      {"3D form missing for the second", {1, 2, 3, 4}, {7, 8, 9}, "2", {"3D", "2D"}},
      {"no points", {}, {}, "0", {}},
  };
  VORNKvoPMINoteData& note = View().GetNewNote(0);
  for (const LeaderCase& c : cases) {
    VORNKvoPMILeaderData& leader = note.AddLeader();
    // Adding to i instead of subtracting from size() matters for the empty lists, where size() - 1
    // would wrap around to a huge number. Four values give i = 0 and 2, thus two points.
    for (std::size_t i = 0; i + 1 < c.planar.size(); i += 2) {
      // An index of -1 appends: two calls produce the two points that the count expects.
      leader.SetPoint(-1, &c.planar[i]);
    }
    for (std::size_t i = 0; i + 2 < c.spatial.size(); i += 3) {
      leader.Add3DPoint(c.spatial[i], c.spatial[i + 1], c.spatial[i + 2]);
    }
  }
  Write();
  pugi::xml_node a = WrittenView().child("Note").child("Annotation");
  EXPECT_EQ(Attr(a, "LeaderCount"), "4");
  pugi::xml_node leader = a.child("Leader");
  for (const LeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(leader);
    EXPECT_EQ(Attr(leader, "Count"), c.count);
    Names forms;
    for (pugi::xml_node point : leader.children("Point")) {
      const Names attrs = AttributeNames(point);
      // A point with any other set of attributes is recorded as "?", which matches no expected
      // form and so fails the comparison.
      forms.push_back(attrs == Names{"X", "Y", "Z"} ? "3D" : attrs == Names{"U", "V"} ? "2D" : "?");
    }
    EXPECT_EQ(forms, c.pointForms);
    leader = leader.next_sibling("Leader");
  }
  // Two steps from the first leader reach the third one, the mixed case, so this line depends on
  // the order of the table above.
  pugi::xml_node mixed = a.child("Leader").next_sibling().next_sibling();
  EXPECT_EQ(Attr(mixed.child("Point"), "X"), "7");
  EXPECT_EQ(Attr(mixed.child("Point").next_sibling(), "U"), "3");
}

TEST_F(PMIGeneratorTest, PartDataWriterWritesPMIOnlyWhenAnnotationsExist) {
  for (bool annotated : {false, true}) {
    SCOPED_TRACE(annotated);
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    // The set and the view are created in both rounds. An empty view is therefore not enough to
    // get a PMIData element, nor even the Data element around it; it takes an annotation.
    VORNKvoPMIAnnotationViewData& view =
        data.GetPMIDataImpl()->GetOrCreateAnnotationSet(0).GetOrCreateAnnotationView(0);
    if (annotated) view.GetNewNote(0);
    VORNKvoNuvXmlDocWriter writer;
    EXPECT_TRUE(writer.Generate(data).IsSuccess());
    pugi::xml_document document;
    document.load_string(writer.GetDocument()->SaveToString().c_str());
    if (annotated) {
      EXPECT_EQ(ChildNames(document.child("Data")), (Names{"PMIData"}));
    } else {
      EXPECT_FALSE(document.child("Data"));
    }
  }
}

// Failure injection: a failed element stops its own branch only.

TEST_F(PMIGeneratorTest, FailedAnnotationStopsItsOwnBranchOnly) {
  VORNKvoPMIAnnotationViewData& view = View();
  view.GetNewNote(0).SetID(L"n1");
  view.GetNewRoughness(1).SetID(L"r1");
  view.GetNewDimension(2).SetID(L"d1");
  {
    // The predicate is asked about an operation and its element or attribute name, and returning
    // true makes that operation fail. The block limits the life of the fault to this one Write.
    NUVXmlFaultScope fault([](NUVXmlFaultHook::Operation op, const char* name) {
      return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "Note";
    });
    Write();
  }
  EXPECT_TRUE(written_.result.IsFailure());
  pugi::xml_node v = WrittenView();
  // The note is gone with its whole content, but the kinds written after it are complete. The
  // failure still shows in the overall result.
  EXPECT_EQ(ChildNames(v), (Names{"Roughness", "Dimension"}));
  // Every item counts, also the one that failed.
  EXPECT_EQ(Attr(v, "AnnotationCount"), "3");
  EXPECT_EQ(Attr(v.child("Dimension").child("Annotation"), "ID"), "d1");
  EXPECT_EQ(Attr(written_.pmi, "AnnotationSetCount"), "1");
}

// The dimension is given a position, a leader with a point, an owner and a source, so that each
// fault in the table has an operation to hit. These parts are optional details: losing one must
// neither fail the write nor remove the annotation around it.
TEST_F(PMIGeneratorTest, FailuresInsidePositionLeadersAndLinksDoNotReachTheResult) {
  VORNKvoPMIDimensionData& dimension = View().GetNewDimension(0);
  const float origin[2] = {1, 2};
  dimension.SetPositioning(origin, kPMIOrientationHorizontal, 0, 0);
  const float point[2] = {3, 4};
  dimension.AddLeader().SetPoint(0, point);
  dimension.AddOwnerPID(VORNPersistentID(new VORNPersistentIDNuv(5)));
  dimension.AddSourcePID(VORNPersistentID(new VORNPersistentIDSource("Src", L"E")));
  struct Fault {
    NUVXmlFaultHook::Operation op;
    const char* name;
    const char* missing;  // a child of "Annotation" that must be absent, or ""
  };
  // Faults deeper in a branch, such as on Origin or Point, name no missing child, because the
  // element that contains them may still be there.
  const Fault faults[] = {
      {NUVXmlFaultHook::Operation::kAddNode, "Position", "Position"},
      {NUVXmlFaultHook::Operation::kAddNode, "Origin", ""},
      {NUVXmlFaultHook::Operation::kAddNodeAttribute, "Orientation", ""},
      {NUVXmlFaultHook::Operation::kAddNodeAttribute, "IsPositionDefined", ""},
      {NUVXmlFaultHook::Operation::kAddNode, "Leader", "Leader"},
      {NUVXmlFaultHook::Operation::kAddNode, "Point", ""},
      {NUVXmlFaultHook::Operation::kAddNode, "LinkedElements", "LinkedElements"},
      {NUVXmlFaultHook::Operation::kAddNode, "ID", ""},
      {NUVXmlFaultHook::Operation::kAddNode, "PersistentID", ""},
      {NUVXmlFaultHook::Operation::kAddNode, "OriginalID", ""},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    {
      NUVXmlFaultScope scope([&f](NUVXmlFaultHook::Operation op, const char* name) {
        return op == f.op && std::string(name) == f.name;
      });
      Write();
    }
    EXPECT_TRUE(written_.result.IsSuccess());
    pugi::xml_node a = WrittenView().child("Dimension").child("Annotation");
    ASSERT_TRUE(a);
    // The count states how many leaders the model has, so it stays 1 even when the Leader element
    // itself is the one that fails.
    EXPECT_EQ(Attr(a, "LeaderCount"), "1");
    // An empty name starts with the terminating NUL, which tests as false, so the check is skipped
    // for those faults.
    if (*f.missing) {
      EXPECT_FALSE(a.child(f.missing));
    }
  }
}

// This marks the limit of the tolerance shown by the test before: a failure inside the annotation
// is ignored, but failing to create the Annotation element itself fails the result. The dimension
// keeps the parts that do not depend on it, Value and Texts.
TEST_F(PMIGeneratorTest, FailedAnnotationElementFailsTheDimension) {
  View().GetNewDimension(0);
  {
    NUVXmlFaultScope scope([](NUVXmlFaultHook::Operation op, const char* name) {
      return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "Annotation";
    });
    Write();
  }
  EXPECT_TRUE(written_.result.IsFailure());
  EXPECT_EQ(ChildNames(WrittenView().child("Dimension")), (Names{"Value", "Texts"}));
}

TEST_F(PMIGeneratorTest, FailedNoteTextStillCountsAndOtherTextsAreWritten) {
  VORNKvoPMINoteData& note = View().GetNewNote(0);
  VORNKvoPMITextItemData item;
  item.label = L"first";
  note.SetText(0, item);
  item.label = L"second";
  note.SetText(1, item);
  // Counts the attempts to add a Text element, and has to outlive the scope because the predicate
  // holds a reference to it.
  int texts = 0;
  {
    NUVXmlFaultScope scope([&texts](NUVXmlFaultHook::Operation op, const char* name) {
      // The increment stands last so that it runs only for Text elements. The first attempt sees 0
      // and fails, the second sees 1 and passes.
      return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "Text" &&
             texts++ == 0;
    });
    Write();
  }
  EXPECT_TRUE(written_.result.IsFailure());
  pugi::xml_node n = WrittenView().child("Note");
  // Both texts are counted although one is missing, so a reader of this output can find fewer
  // elements than the count says.
  EXPECT_EQ(Attr(n, "TextCount"), "2");
  EXPECT_EQ(ChildNames(n), (Names{"Text", "Annotation"}));
  EXPECT_EQ(Attr(n.child("Text"), "Label"), "second");
}

// A datum reference that cannot be written is lost without a failed result, unlike the note text
// above. The frame around it is still written, and its count of 1 is the remaining sign of the
// lost element.
TEST_F(PMIGeneratorTest, FailedReferenceFrameStaysOutOfTheToleranceResult) {
  auto* frame = new VORNKvoPMIGDTRefFrameData;
  // The frame needs one reference, otherwise no DatumReference would be added and the fault below
  // would never strike.
  frame->GetNewDatumRef(0);
  VORNKvoPMIGDTRow* row =
      new VORNKvoPMIGDTRow(kPMIToleranceValueNone, 0.1, 0, 0, 0, 0, nullptr, frame);
  View().GetNewGDT(0).SetGDTRow(1, &row);
  {
    NUVXmlFaultScope scope([](NUVXmlFaultHook::Operation op, const char* name) {
      return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "DatumReference";
    });
    Write();
  }
  EXPECT_TRUE(written_.result.IsSuccess());
  pugi::xml_node f = WrittenView().child("GDT").child("GDTRow").child("GDTRefFrame");
  ASSERT_TRUE(f);
  EXPECT_EQ(Attr(f, "DatumRefCount"), "1");
  EXPECT_FALSE(f.child("DatumReference"));
}

}  // namespace
