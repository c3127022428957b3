/*
 * Feeds XML fragments to the PMI restorer and checks both the returned result and the objects left
 * in the PMI container and the ID mapping. Each test goes through the fixture, which passes the
 * text to the pmitest helpers together with its two containers, then reads the restored data back
 * through iterators and index accessors. Many cases expect a failure result and restored data at
 * the same time, because incomplete input is reported but not thrown away. Links are followed from
 * captures to annotations and from annotations to persistent identifiers, and one test also writes
 * the restored data out again. The containers are fixture state, so a test that restores several
 * documents has to replace them between runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pmi/PMITestSupport.h"

#include <kvoxml/identifiers/NUVXmlGeneratorMapping.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

namespace {

std::string Utf8(const VORNString& text) { return text.ToUtf8(); }

// The members are public because the lambdas in the count table reach Set() and View() through a
// plain reference to this class. GoogleTest builds a new fixture for each test, so nothing
// restored in one test is seen by another.
class PMIRestoratorTest : public ::testing::Test {
 public:
  VORNResult Restore(const std::string& content) {
    return pmitest::Restore(content, *pmi_, mapping_.GetImpl());
  }
  // The annotations end up in view 0 of set 0 and the captures in set 0, which is where View() and
  // Set() look with their default indexes.
  VORNResult RestoreView(const std::string& annotations, const std::string& captures = "") {
    return pmitest::RestoreView(annotations, *pmi_, mapping_.GetImpl(), captures);
  }
  // The accessor may add a set instead of failing, so a test that checks how many sets were
  // restored has to count them before calling this or View().
  VORNKvoPMIAnnotationSetData& Set() { return pmi_->GetOrCreateAnnotationSet(0); }
  VORNKvoPMIAnnotationViewData& View(int index = 0) {
    return Set().GetOrCreateAnnotationView(index);
  }
  // The iterators start before the first element: Next() has to return true before Current() may
  // be read. The tests below follow the same order.
  template <typename Iter>
  static std::vector<std::string> Ids(Iter iter) {
    std::vector<std::string> ids;
    while (iter.Next()) ids.push_back(Utf8(iter.Current().GetID()));
    return ids;
  }

  pmitest::PMI pmi_;
  // The holder shares ownership of the mapping by use count. Tests may reset or replace it, and
  // the restore calls take whatever it holds at that moment.
  VORNUseCountedHolder<VORNKvoMappingDataImpl> mapping_{new VORNKvoMappingDataImpl};
};

using pmitest::Annotation;

TEST_F(PMIRestoratorTest, SetsViewsAndCapturesAreRestoredInOrder) {
  // The second view sets the plane flag but has no ViewPlane child, and the second set has neither
  // a Reference nor any views. Neither omission makes the restore fail.
  const VORNResult result = Restore(
      R"(<AnnotationSet Reference="Ref.1" Standard="ISO" IsHidden="true">
           <AnnotationView Name="Front" IsHidden="true" ID="v1" IsPlaneDefined="true">
             <ViewPlane><Origin X="1" Y="2" Z="3"/><UVector X="1" Y="0" Z="0"/>
               <VVector X="0" Y="1" Z="0"/></ViewPlane>
           </AnnotationView>
           <AnnotationView Name="Side" IsHidden="false" ID="v2" IsPlaneDefined="true"/>
         </AnnotationSet>
         <AnnotationSet Standard="ASME"/>)");
  EXPECT_TRUE(result.IsSuccess());
  // Counted before the first call to Set(), so the number comes from the restore and not from the
  // accessor.
  EXPECT_EQ(pmi_->GetSetIterator().GetCount(), 2);
  VORNKvoPMIAnnotationSetData& set = Set();
  EXPECT_EQ(Utf8(set.GetStandard()), "ISO");
  EXPECT_TRUE(set.IsHidden());
  VORNKvoInputPSReference reference;
  ASSERT_TRUE(set.GetAsmReference(reference));
  EXPECT_EQ(Utf8(reference.GetReferenceName()), "Ref.1");
  EXPECT_EQ(Ids(set.GetViewIterator()), (std::vector<std::string>{"v1", "v2"}));
  EXPECT_EQ(Utf8(View(0).GetName()), "Front");
  EXPECT_TRUE(View(0).IsHidden());
  float origin[3], u[3], v[3];
  ASSERT_TRUE(View(0).GetAxis(origin, u, v));
  EXPECT_EQ(origin[2], 3.0f);
  EXPECT_EQ(v[1], 1.0f);
  // A plane flag without "ViewPlane" gives zero axes.
  ASSERT_TRUE(View(1).GetAxis(origin, u, v));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(origin[i] + u[i] + v[i], 0.0f);
  VORNKvoPMIAnnotationSetData& second = pmi_->GetOrCreateAnnotationSet(1);
  // A set without a Reference attribute reports false here, which tells it apart from one that has
  // a reference.
  EXPECT_FALSE(second.GetAsmReference(reference));
  EXPECT_EQ(Utf8(second.GetStandard()), "ASME");
}

TEST_F(PMIRestoratorTest, ViewWithoutRequiredAttributesStillRestoresAndFails) {
  // IsHidden and ID are missing, so the result is VORN_NO_DATA, yet the view stays in the
  // container with the name that could be read.
  EXPECT_EQ(Restore(R"(<AnnotationSet><AnnotationView Name="Only"/></AnnotationSet>)"),
            VORNResult(VORN_NO_DATA));
  EXPECT_EQ(Utf8(View().GetName()), "Only");
  // One array can serve for all three outputs because only the return value matters: without
  // IsPlaneDefined the view has no axes to give.
  float origin[3];
  EXPECT_FALSE(View().GetAxis(origin, origin, origin));
}

TEST_F(PMIRestoratorTest, AnnotationKindsShareOneRunningIndex) {
  // The kinds are deliberately mixed in the input, in the order d1, n1, g1, r1, n2, so that
  // document order and index order differ.
  EXPECT_TRUE(RestoreView("<Dimension MainType='Distance' SubType='Linear' IsDriving='false'>" +
                          Annotation("d1") + "</Dimension><Note>" + Annotation("n1") +
                          "</Note><GDT TolType='Position' AllAround='false'><Texts/>"
                          "<GDTRow ValType='None' TolValue='1' RefineTol='0' RateUnit1='0' "
                          "RateUnit2='0'/>" +
                          Annotation("g1") + "</GDT><Roughness>" + Annotation("r1") +
                          "</Roughness><Note>" + Annotation("n2") + "</Note>")
                  .IsFailure());  // the roughness lacks its required attributes
  VORNKvoPMIAnnotationViewData& view = View();
  // The running index goes kind by kind, not by document order: notes take 0 and 1, the roughness
  // 2, the GDT 3 and the dimension 4. Within a kind the document order holds, so n1 comes before
  // n2 although other annotations lie between them. The roughness keeps its place even though its
  // attributes are missing.
  const char* expected[] = {"n1", "n2", "r1", "g1", "d1"};
  ASSERT_EQ(view.GetAnnotationTotalCount(), 5);
  for (int k = 0; k < 5; ++k) {
    ASSERT_NE(view.GetAnnotationAt(k), nullptr);
    EXPECT_EQ(Utf8(view.GetAnnotationAt(k)->GetID()), expected[k]);
  }
}

TEST_F(PMIRestoratorTest, CaptureRestoresCameraAndResolvesLinksInOrder) {
  // Two notes carry the same ID on purpose, and the four links cover a duplicate, an empty, an
  // unknown and a unique identifier.
  const VORNResult result = RestoreView(
      "<Note>" + Annotation("n1") + "</Note><Note>" + Annotation("n1") + "</Note>" +
          "<Dimension MainType='Distance' SubType='Linear' IsDriving='false'>" + Annotation("d1") +
          "</Dimension>",
      R"(<Capture Name="C" IsHidden="false" ID="c1" IsCurrent="true" Text="T" CamName="Cam"
             CamType="Perspective" CamViewAngle="0.5" CamZoom="2" HasClippingPlane="true">
           <CamOrigin X="1" Y="2" Z="3"/><CamTarget X="4" Y="5" Z="6"/>
           <CamDirection X="0" Y="0" Z="-1"/><CamUpDirection X="0" Y="1" Z="0"/>
           <ClipOrigin X="7" Y="8" Z="9"/><ClipNormal X="0" Y="0" Z="1"/>
           <LinkedElements Count="4"><ID>n1</ID><ID></ID><ID>missing</ID><ID>d1</ID>
           </LinkedElements>
         </Capture>)");
  // The empty and the unknown identifier fail the capture.
  EXPECT_EQ(result, VORNResult(VORN_NO_DATA));
  auto captures = Set().GetCaptureIterator();
  ASSERT_TRUE(captures.Next());
  const VORNKvoPMICaptureData& c = captures.Current();
  // Both flags start as the opposite of the expected values, so the checks fail if GetAttributes
  // leaves them untouched.
  bool flag = true, current = false;
  VORNString text;
  c.GetAttributes(flag, current, text);
  EXPECT_FALSE(flag);
  EXPECT_TRUE(current);
  EXPECT_EQ(Utf8(text), "T");
  VORNString cameraName;
  NUVPMICameraType type = kPMICameraUnknown;
  float origin[3], target[3], direction[3], up[3], angle = 0, zoom = 0;
  c.GetCamera(cameraName, type, origin, target, direction, up, angle, zoom);
  EXPECT_EQ(Utf8(cameraName), "Cam");
  EXPECT_EQ(type, kPMICameraPerspective);
  EXPECT_EQ(target[1], 5.0f);
  EXPECT_EQ(direction[2], -1.0f);
  EXPECT_EQ(angle, 0.5f);
  EXPECT_EQ(zoom, 2.0f);
  float clipOrigin[3], clipNormal[3];
  EXPECT_TRUE(c.GetClippingPlane(clipOrigin, clipNormal));
  EXPECT_EQ(clipOrigin[0], 7.0f);

  // The empty "ID" takes no index; the unknown one leaves a null entry. "n1" names
  // the first note that had it.
  ASSERT_EQ(c.GetAnnotationCount(), 3);
  // Of the four ID elements three take a slot: n1 goes to 0, the empty one is skipped, the unknown
  // one goes to 1 and d1 to 2.
  auto notes = View().GetNoteIterator();
  ASSERT_TRUE(notes.Next());
  // Comparing addresses shows that the capture refers to the very object held by the view and not
  // to a copy. It also tells the first n1 note from the second, which comparing IDs could not do.
  EXPECT_EQ(c.GetAnnotationAt(0), &notes.Current());
  EXPECT_EQ(c.GetAnnotationAt(1), nullptr);
  auto dimensions = View().GetDimensionIterator();
  ASSERT_TRUE(dimensions.Next());
  EXPECT_EQ(c.GetAnnotationAt(2), &dimensions.Current());
}

TEST_F(PMIRestoratorTest, CaptureLinksResolveEarlierSetsButNotLaterOnes) {
  // The capture has the same attributes and points as the complete one in the test above, which
  // leaves the link to the later set as the reason for VORN_NO_DATA.
  const std::string capture =
      R"(<Capture Name="C" IsHidden="false" ID="c" IsCurrent="false" Text="" CamName=""
           CamType="Unknown" CamViewAngle="0" CamZoom="0" HasClippingPlane="false">
           <CamOrigin X="0" Y="0" Z="0"/><CamTarget X="0" Y="0" Z="0"/>
           <CamDirection X="0" Y="0" Z="0"/><CamUpDirection X="0" Y="0" Z="0"/>
           <ClipOrigin X="0" Y="0" Z="0"/><ClipNormal X="0" Y="0" Z="0"/>
           <LinkedElements><ID>first</ID><ID>later</ID></LinkedElements></Capture>)";
  // The capture sits in the middle of three sets. Its links are resolved when only the annotations
  // up to that point are known, so "first" from set 0 is found and "later" from set 2 is not.
  EXPECT_EQ(Restore("<AnnotationSet><AnnotationView Name='V' IsHidden='false' ID='v'><Note>" +
                    Annotation("first") + "</Note></AnnotationView></AnnotationSet>" +
                    "<AnnotationSet>" + capture + "</AnnotationSet>" +
                    "<AnnotationSet><AnnotationView Name='W' IsHidden='false' ID='w'><Note>" +
                    Annotation("later") + "</Note></AnnotationView></AnnotationSet>"),
            VORNResult(VORN_NO_DATA));
  auto captures = pmi_->GetOrCreateAnnotationSet(1).GetCaptureIterator();
  ASSERT_TRUE(captures.Next());
  const VORNKvoPMICaptureData& c = captures.Current();
  // The unresolved link still takes a slot, which keeps the entry positions in step with the
  // non-empty ID elements.
  ASSERT_EQ(c.GetAnnotationCount(), 2);
  ASSERT_NE(c.GetAnnotationAt(0), nullptr);
  EXPECT_EQ(Utf8(c.GetAnnotationAt(0)->GetID()), "first");
  EXPECT_EQ(c.GetAnnotationAt(1), nullptr);
}

TEST_F(PMIRestoratorTest, CaptureMissingAttributesFails) {
  EXPECT_EQ(RestoreView("", "<Capture Name='C'/>"), VORNResult(VORN_NO_DATA));
  // The failed capture is kept in the set and not removed.
  EXPECT_EQ(Set().GetCaptureIterator().GetCount(), 1);
}

TEST_F(PMIRestoratorTest, AnnotationDataRestoresPositionLeadersAndLinks) {
  // LeaderCount says 1 while two Leader elements follow, and some points lack U or V. The restore
  // still succeeds, so neither is treated as an error.
  EXPECT_TRUE(
      RestoreView(R"(<Note><Annotation Name="N" IsHidden="true" ID="n1" IsPositionDefined="true"
                        LeaderCount="1">
           <Position Orientation="Vertical" Angle="0.25" ZDepth="3"><Origin U="1.5" V="-2"/></Position>
           <Leader Count="2"><Point U="1" V="2"/><Point U="3" V="4"/></Leader>
           <Leader Count="2"><Point X="1" Y="2" Z="3"/><Point U="5"/></Leader>
           <LinkedElements Count="2">
             <ID><PersistentID Description="NUV PersistentTag" UInt="7"/>
                 <OriginalID Description="Src" String="Face.9"/></ID>
             <ID><NUVTagID>42</NUVTagID><SourceID>Edge.3</SourceID></ID>
           </LinkedElements></Annotation></Note>)")
          .IsSuccess());
  auto notes = View().GetNoteIterator();
  ASSERT_TRUE(notes.Next());
  const VORNKvoPMINoteData& note = notes.Current();
  EXPECT_EQ(Utf8(note.GetName()), "N");
  EXPECT_TRUE(note.IsHidden());
  // The outputs start at values that differ from the expected ones, so a position that was never
  // written would be noticed.
  float origin[2] = {9, 9}, angle = 0, depth = 0;
  NUVPMIOrientation orientation = kPMIOrientationUndefined;
  ASSERT_TRUE(note.GetPositioning(origin, orientation, angle, depth));
  EXPECT_EQ(origin[0], 1.5f);
  EXPECT_EQ(origin[1], -2.0f);
  EXPECT_EQ(orientation, kPMIOrientationVertical);
  EXPECT_EQ(angle, 0.25f);
  EXPECT_EQ(depth, 3.0f);

  auto leaders = note.GetLeaderIterator();
  ASSERT_TRUE(leaders.Next());
  float u = 0, v = 0;
  EXPECT_EQ(leaders.Current().GetPointCount(), 2);
  ASSERT_TRUE(leaders.Current().GetPoint(1, u, v));
  EXPECT_EQ(u, 3.0f);
  EXPECT_EQ(v, 4.0f);
  // Points in 3D form (and incomplete ones) restore as planar points with zeros.
  ASSERT_TRUE(leaders.Next());
  EXPECT_EQ(leaders.Current().GetPointCount(), 2);
  EXPECT_EQ(leaders.Current().Get3DPointCount(), 0);
  ASSERT_TRUE(leaders.Current().GetPoint(0, u, v));
  EXPECT_EQ(u, 0.0f);
  EXPECT_EQ(v, 0.0f);
  ASSERT_TRUE(leaders.Current().GetPoint(1, u, v));
  EXPECT_EQ(u, 5.0f);
  EXPECT_EQ(v, 0.0f);
  // Exactly two leaders exist: the count of 1 neither cut off the second nor did the reader add
  // another.
  EXPECT_FALSE(leaders.Next());

  ASSERT_EQ(note.GetLinkedElementsCount(), 2);
  // Identifier and source are read with the same index and belong to one ID element. The
  // right-hand side is a newly created object, so equality here depends on content and not on
  // identity.
  EXPECT_TRUE(note.GetLinkedElementPID(0) == VORNPersistentID(new VORNPersistentIDNuv(7)));
  EXPECT_TRUE(note.GetLinkedElementSourceId(0) ==
              VORNPersistentID(new VORNPersistentIDSource("Src", L"Face.9")));
  // The earlier form: a tag and a source text, registered in the mapping as well.
  const VORNPersistentID tag(new VORNPersistentIDNuv(42));
  // The description "Source ID" does not occur in the input. The earlier form holds only the text,
  // and the reader supplies this description, so changing it there breaks this comparison.
  const VORNPersistentID source(new VORNPersistentIDSource("Source ID", L"Edge.3"));
  EXPECT_TRUE(note.GetLinkedElementPID(1) == tag);
  EXPECT_TRUE(note.GetLinkedElementSourceId(1) == source);
  VORNPersistentID original;
  ASSERT_TRUE(mapping_->FindOriginalId(tag, original));
  EXPECT_TRUE(original == source);
  // Only the tag and source pair was registered. The first link, written with PersistentID and
  // OriginalID, adds nothing to the mapping.
  EXPECT_EQ(mapping_->GetCount(), 1);
}

TEST_F(PMIRestoratorTest, EarlierLinkFormWithoutMappingContainerStillFillsTheAnnotation) {
  // This has to come before RestoreView, which takes the pointer from the holder at the time of
  // the call. The link is then stored on the annotation alone.
  mapping_.Reset();
  EXPECT_TRUE(RestoreView("<Note><Annotation ID='n'><LinkedElements><ID><NUVTagID>5</NUVTagID>"
                          "<SourceID>S</SourceID></ID></LinkedElements></Annotation></Note>")
                  .IsSuccess());
  auto notes = View().GetNoteIterator();
  ASSERT_TRUE(notes.Next());
  EXPECT_EQ(notes.Current().GetLinkedElementsCount(), 1);
}

// A source text that is missing or empty gives no source identifier, neither on the
// annotation nor in the mapping, and nothing of it is written back.
TEST_F(PMIRestoratorTest, EarlierLinkWithoutSourceTextHasNoSource) {
  // Four ways to have no source: a self-closing element, an empty one, one with only spaces, and
  // no element at all. All must give the same outcome.
  for (const char* source :
       {"<SourceID/>", "<SourceID></SourceID>", "<SourceID>  </SourceID>", ""}) {
    // The fixture is built once per test and not once per pass, so both containers are replaced
    // here. Otherwise the note and the mapping entry of the previous pass would still be present.
    pmi_ = pmitest::PMI();
    mapping_ = VORNUseCountedHolder<VORNKvoMappingDataImpl>(new VORNKvoMappingDataImpl);
    EXPECT_EQ(RestoreView("<Note><Annotation ID='n'><LinkedElements><ID><NUVTagID>5</NUVTagID>" +
                          std::string(source) + "</ID></LinkedElements></Annotation></Note>"),
              VORNResult(VORN_NO_DATA))
        << source;
    auto notes = View().GetNoteIterator();
    ASSERT_TRUE(notes.Next()) << source;
    const VORNKvoPMINoteData& note = notes.Current();
    ASSERT_EQ(note.GetLinkedElementsCount(), 1) << source;
    EXPECT_TRUE(note.GetLinkedElementPID(0) == VORNPersistentID(new VORNPersistentIDNuv(5)));
    EXPECT_EQ(note.GetLinkedElementSourceId(0).GetPIDType(), kPIDNone) << source;
    // The pair itself is still registered, with an empty source.
    VORNPersistentID original(new VORNPersistentIDNuv(1));
    EXPECT_TRUE(mapping_->FindOriginalId(VORNPersistentID(new VORNPersistentIDNuv(5)), original));
    EXPECT_EQ(original.GetPIDType(), kPIDNone) << source;

    NUVXmlDocWriter writer;
    ASSERT_TRUE(writer.Initialize("Data", true).IsSuccess());
    // Both generators write into the same document, one from the PMI container and one from the
    // mapping, so a leftover source in either would show up in the checks below.
    NUVXmlGeneratorPMI pmiWriter(pmi_.holder.GetImpl());
    NUVXmlGeneratorMapping mappingWriter(mapping_.GetImpl());
    writer.Generate(pmiWriter);
    writer.Generate(mappingWriter);
    pugi::xml_document written;
    ASSERT_TRUE(written.load_string(writer.SaveToString().c_str()));
    const pugi::xml_node id = written.select_node("//LinkedElements/ID").node();
    // The link is written back in the newer form: the tag that was read from NUVTagID appears as
    // PersistentID, with no second child beside it.
    EXPECT_EQ(pmitest::ChildNames(id), std::vector<std::string>{"PersistentID"}) << source;
    // Searches the whole document, so it covers the mapping output as well as the annotation.
    EXPECT_TRUE(written.select_nodes("//OriginalID").empty()) << source;
  }
}

// Counts smaller (or much larger) than the children present never decide how many
// children are stored.
struct CountCase {
  const char* name;
  std::string annotations;
  std::string captures;
  // Returns how many children were stored, or -1 when the parent object itself is missing, which
  // keeps a lost parent distinct from one with zero children. A plain function pointer is enough
  // because the lambdas capture nothing.
  int (*stored)(PMIRestoratorTest&);
  int expected;
};

TEST_F(PMIRestoratorTest, CountsNeverLimitTheChildrenStored) {
  // The same ID three times gives three entries: repeated links are not merged.
  const std::string links =
      "<LinkedElements Count='1'><ID>n</ID><ID>n</ID><ID>n</ID>"
      "</LinkedElements>";
  const CountCase cases[] = {
      {"capture Count", "<Note>" + Annotation("n") + "</Note>", "<Capture>" + links + "</Capture>",
       [](PMIRestoratorTest& t) {
         auto c = t.Set().GetCaptureIterator();
         return c.Next() ? c.Current().GetAnnotationCount() : -1;
       },
       3},
      {"TargetCount", "<Datum TargetCount='1'><DatumTarget/><DatumTarget/><DatumTarget/></Datum>",
       "",
       [](PMIRestoratorTest& t) {
         auto d = t.View().GetDatumIterator();
         return d.Next() ? d.Current().GetDatumTargetIterator().GetCount() : -1;
       },
       3},
      {"TextCount", "<Note TextCount='0'><Text/><Text/></Note>", "",
       [](PMIRestoratorTest& t) {
         auto n = t.View().GetNoteIterator();
         return n.Next() ? n.Current().GetTextIterator().GetCount() : -1;
       },
       2},
      {"LeaderCount",
       "<Note><Annotation ID='n' LeaderCount='1'><Leader/><Leader/></Annotation></Note>", "",
       [](PMIRestoratorTest& t) {
         auto n = t.View().GetNoteIterator();
         return n.Next() ? n.Current().GetLeaderIterator().GetCount() : -1;
       },
       2},
      {"DatumCount",
       "<Datum>" + Annotation("a") +
           "</Datum><GDT><GDTRow><GDTRefFrame DatumRefCount='2147483647'>"
           "<DatumReference DatumCount='1'><Datum ID='a'/><Datum ID='a'/></DatumReference>"
           "</GDTRefFrame></GDTRow></GDT>",
       "",
       [](PMIRestoratorTest& t) {
         // The count sits four levels down, so each level is checked before the next is read: GDT,
         // row, reference frame, datum reference. The frame claims 2147483647 references but has
         // one, so that number must not be used as a size to allocate or loop over.
         auto g = t.View().GetGDTIterator();
         if (!g.Next()) return -1;
         auto rows = g.Current().GetRows();
         if (!rows.Next() || !rows.Current().GetDRF()) return -1;
         auto refs = rows.Current().GetDRF()->GetDatumRefIterator();
         return refs.Next() ? refs.Current().GetModifiedDatums().GetCount() : -1;
       },
       2},
      {"AnnotationCount", "<Note/><Note/><Note/>", "",
       [](PMIRestoratorTest& t) { return t.View().GetAnnotationTotalCount(); }, 3},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the PMI container is renewed. None of these cases holds a tag and source pair, so the
    // mapping plays no part.
    pmi_ = pmitest::PMI();
    // The result is ignored because several cases leave out required attributes and only the
    // stored counts matter. The set and view counts in this frame are too small as well, so every
    // case also tests those.
    Restore(
        "<AnnotationSet AnnotationViewCount='0' CaptureCount='0'>"
        "<AnnotationView Name='V' IsHidden='false' ID='v' AnnotationCount='1'>" +
        c.annotations + "</AnnotationView>" + c.captures + "</AnnotationSet>");
    EXPECT_EQ(c.stored(*this), c.expected);
  }
}

TEST_F(PMIRestoratorTest, MissingSetCountSizesFromTheChildren) {
  EXPECT_TRUE(Restore("<AnnotationSet/><AnnotationSet/><AnnotationSet/>").IsSuccess());
  EXPECT_EQ(pmi_->GetSetIterator().GetCount(), 3);
}

// The links name the notes in reverse order, so the first link points at the last note. Finding
// each one by scanning from the start would take about 12.5 million comparisons for 5000 notes,
// which makes a slow lookup noticeable.
TEST_F(PMIRestoratorTest, ThousandsOfAnnotationsAndLinksRestore) {
  std::string annotations, ids;
  const int n = 5000;
  for (int i = 0; i < n; ++i) {
    annotations += "<Note>" + Annotation("n" + std::to_string(i)) + "</Note>";
    ids += "<ID>n" + std::to_string(n - 1 - i) + "</ID>";
  }
  EXPECT_EQ(
      RestoreView(annotations, "<Capture><LinkedElements>" + ids + "</LinkedElements></Capture>"),
      VORNResult(VORN_NO_DATA));  // the capture lacks its attributes
  auto captures = Set().GetCaptureIterator();
  ASSERT_TRUE(captures.Next());
  const VORNKvoPMICaptureData& c = captures.Current();
  ASSERT_EQ(c.GetAnnotationCount(), n);
  // The capture keeps the order of its ID elements, not that of the notes: with n = 5000, i = 0
  // produces n4999 and the last pass produces n0.
  EXPECT_EQ(Utf8(c.GetAnnotationAt(0)->GetID()), "n4999");
  EXPECT_EQ(Utf8(c.GetAnnotationAt(n - 1)->GetID()), "n0");
}

}  // namespace
