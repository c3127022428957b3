/*
 * Checks what the assembly visualization generator puts into a Visu document: the list of
 * sub-assembly instances, the list of references with their nested part visualizations, and the
 * result code. The fixture builds a small product tree and packs visualization references into
 * generator data. Write runs a generator, saves the document as text and parses that text back,
 * and the tests then compare names and attributes through Summary and the support helpers. Handles
 * share the fixture's product, so a test can extend the tree before it writes. The last tests go
 * through the entry point, which writes to a file, and through the sample of the command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "assembly/AssemblyTestSupport.h"
#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"

#include <kvoxml/assembly/NUVXmlGeneratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/platform/assembly/NUVTkCompatCtx.h>
#include <kvoxml/platform/assembly/NUVTkCompatError.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

// A part visualization: a root, a geometry group and one mesh of one triangle,
// with a unit and a bounding sphere.
VORNDefaultVisualizationExporter Visualization() {
  // The nested visualization test reads both arguments back: the name as DisplayName of the mesh,
  // and 80 as the sphere "X=40 Y=40 Z=0 Radius=80". Changing either one here breaks the
  // expectations there.
  return assemblytest::SmallVisualization(L"Motor body", 80);
}

// The identifier may be empty or unknown to the product. The reference carries the same
// visualization in any case, so a test can tell a name that was not found from content that was
// not written.
VORNVisualizationAsmReferenceHandle Reference(const wchar_t* pid) {
  return VORNVisualizationAsmReferenceHandle(
      new VORNDefaultVisualizationAsmReference(pid, Visualization()));
}

// Nodes of pugi are handles into their document, and a pugi document cannot be copied. The struct
// is therefore filled through a reference, and it must outlive the nodes that a test takes from
// it.
struct Written {
  VORNResult result;
  pugi::xml_document document;
  pugi::xml_node main;  // "VisuPSData"
};

// Parses the saved text rather than asking the writer for its state, so the assertions see what a
// reader of the file gets. The text is parsed whatever the result code is, which lets the failure
// tests look at the part that was still written.
void Write(NUVXmlGeneratorA& generator, Written& out) {
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  out.result = writer.Generate(generator);
  kvoxml_test::Parse(writer.SaveToString(), out.document);
  out.main = out.document.child("Visu").child("VisuPSData");
}

// "name:attributes" of every child element, joined by " | ".
std::string Summary(const pugi::xml_node& list) {
  // A child without attributes keeps its colon, so two bare references give "PSReference: |
  // PSReference:". Deeper levels do not show up, so an instance nested in another instead of
  // following it would change the summary.
  std::string text;
  for (const pugi::xml_node child : list.children()) {
    if (!text.empty()) text += " | ";
    text += std::string(child.name()) + ":" + kvoxml_test::Attributes(child);
  }
  return text;
}

// The product Rig: root instances P.1 (part P), A.1 and A.2 (sub-assembly A). A
// holds X.1 (part X) and B.1 (sub-assembly B); B holds Y.1 (part Y).
class AssemblyVisualizationTest : public ::testing::Test {
 protected:
  // The product, X and Y get identifiers while P, A and B stay without one, so a lookup by
  // identifier can succeed for X and Y alone. A.1 is the one instance with a placement; the others
  // keep the default.
  AssemblyVisualizationTest() : product_(L"Rig") {
    product_.SetPID(L"PID-Rig");
    VORNKvoInputPSReference p = product_.AddPartReference(L"P");
    a_ = product_.AddSubAssemblyReference(L"A");
    b_ = product_.AddSubAssemblyReference(L"B");
    VORNKvoInputPSReference x = product_.AddPartReference(L"X");
    VORNKvoInputPSReference y = product_.AddPartReference(L"Y");
    x.SetPID(L"PID-X");
    y.SetPID(L"PID-Y");
    product_.AddRootInstance(L"P.1", p);
    // Nine different values make a transposed matrix visible: the first column is 1, 4, 7 and the
    // first row is 1, 2, 3. The offset mixes a whole, a negative and a fractional number that
    // binary floating point holds exactly.
    const double rows[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    const double offset[3] = {10, -20.5, 0.125};
    product_.AddRootInstance(L"A.1", a_).SetInstancePositionMatrix(rows, offset);
    product_.AddRootInstance(L"A.2", a_);
    a_.AddInstance(L"X.1", x);
    b1_ = a_.AddInstance(L"B.1", b_);
    b_.AddInstance(L"Y.1", y);
  }

  // Data over the given references; an empty handle leaves an empty slot.
  static VORNKvoVizPSDataImpl* Data(const std::vector<VORNVisualizationAsmReferenceHandle>& refs) {
    // The tests pass the returned pointer straight to a generator and do not delete it themselves.
    // Empty handles are added like the others, so the array keeps a slot for them and the
    // generator has to step over it.
    VORNVisualizationAsmReferenceArrayHandle array(new VORNVisualizationAsmReferenceArray());
    for (const auto& ref : refs) array->Add(ref);
    VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
    data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(array));
    return data;
  }

  VORNKvoInputProductStructure product_;
  // These are shared handles, not copies: an instance added through b_ after construction appears
  // in product_ as well. The cycle test and the deep structure test depend on this.
  VORNKvoInputPSReference a_, b_;
  VORNKvoInputPSInstance b1_;
};

// P.1, X.1 and Y.1 are instances of parts and must not appear. What remains is A.1, then B.1 below
// it, then A.2 with its own B.1, as one flat list in which a child follows its parent as a
// sibling.
TEST_F(AssemblyVisualizationTest, InstancesInDepthFirstPreOrderWithMatrixColumns) {
  NUVXmlGeneratorVizAsm generator(nullptr, &product_);
  generator.SetGenerationMode(3);
  EXPECT_EQ(generator.GetMainNodeName(), "VisuPSData");
  Written out;
  Write(generator, out);
  EXPECT_TRUE(out.result.IsSuccess());
  EXPECT_EQ(kvoxml_test::ChildNames(out.main), "PSInstances");
  // No data: no reference list and no count.
  EXPECT_EQ(kvoxml_test::Attributes(out.main), "");
  const pugi::xml_node instances = out.main.child("PSInstances");
  EXPECT_EQ(Summary(instances),
            "PSInstance:PSInstanceName=A.1 IsAnInstanceOf=A | "
            "PSInstance:PSInstanceName=B.1 IsAnInstanceOf=B | "
            "PSInstance:PSInstanceName=A.2 IsAnInstanceOf=A | "
            "PSInstance:PSInstanceName=B.1 IsAnInstanceOf=B");
  // A.1 carries the fixture's matrix, and U, V and W are its columns: U takes the first value of
  // each row, 1, 4 and 7. T is the offset.
  const pugi::xml_node first = instances.child("PSInstance");
  EXPECT_EQ(Summary(first),
            "U:X=1 Y=4 Z=7 | V:X=2 Y=5 Z=8 | W:X=3 Y=6 Z=9 | T:X=10 Y=-20.5 Z=0.125");
  // B.1 was never given a placement, so it must come out as the identity with a zero offset. The
  // matrix of its parent A.1 is not multiplied in: a placement is relative to the parent.
  EXPECT_EQ(Summary(first.next_sibling()),
            "U:X=1 Y=0 Z=0 | V:X=0 Y=1 Z=0 | W:X=0 Y=0 Z=1 | T:X=0 Y=0 Z=0");
}

// The list element is still written when nothing qualifies for it. It is missing only when there
// is no product structure at all, which another test covers.
TEST_F(AssemblyVisualizationTest, RootInstancesOfPartsOnlyGiveAnEmptyList) {
  VORNKvoInputProductStructure parts(L"Kit");
  parts.AddRootInstance(L"X.1", parts.AddPartReference(L"X"));
  NUVXmlGeneratorVizAsm generator(nullptr, &parts);
  Written out;
  Write(generator, out);
  EXPECT_TRUE(out.result.IsSuccess());
  EXPECT_EQ(kvoxml_test::ChildNames(out.main), "PSInstances");
  EXPECT_FALSE(out.main.child("PSInstances").first_child());
}

// Six slots go in and five references come out, numbered 0 to 4 without a gap for the empty slot.
// An identifier that matches nothing is not an error, so the result stays a success.
TEST_F(AssemblyVisualizationTest, ReferenceNamesAndNestedVisualizations) {
  NUVXmlGeneratorVizAsm generator(
      Data({Reference(L"pid-RIG"), Reference(L"PID-X"), VORNVisualizationAsmReferenceHandle(),
            Reference(L""), Reference(L"PID-unknown"), Reference(L"PID-Y")}),
      &product_);
  generator.SetGenerationMode(3);
  Written out;
  Write(generator, out);
  EXPECT_TRUE(out.result.IsSuccess()) << std::hex << out.result.GetCode();
  EXPECT_EQ(kvoxml_test::ChildNames(out.main), "PSInstances PSReferences");
  EXPECT_EQ(kvoxml_test::Attributes(out.main), "PSReferenceCount=5");
  const pugi::xml_node references = out.main.child("PSReferences");
  EXPECT_EQ(kvoxml_test::Attributes(references), "PSReferenceCount=5");
  // The identifier of the product in another letter case names the product; an
  // empty or unknown identifier gives an empty name; the empty slot is skipped
  // and not counted. The part visualization goes straight into each reference.
  EXPECT_EQ(Summary(references),
            "PSReference:PSReferenceName=Rig SceneNodeCount=4 Index=0 | "
            "PSReference:PSReferenceName=X SceneNodeCount=4 Index=1 | "
            "PSReference:PSReferenceName= SceneNodeCount=4 Index=2 | "
            "PSReference:PSReferenceName= SceneNodeCount=4 Index=3 | "
            "PSReference:PSReferenceName=Y SceneNodeCount=4 Index=4");
  for (const pugi::xml_node reference : references.children("PSReference")) {
    EXPECT_EQ(kvoxml_test::ChildNames(reference), "BoundingSphere SceneGraph");
    EXPECT_EQ(kvoxml_test::Attributes(reference.child("BoundingSphere")),
              "X=40 Y=40 Z=0 Radius=80");
    // The four nested SceneNode levels match SceneNodeCount=4 above. If a level is missing, pugi
    // returns an empty node and the chain ends in an empty name, so the test fails instead of
    // crashing.
    const pugi::xml_node mesh = reference.child("SceneGraph")
                                    .child("SceneNode")
                                    .child("SceneNode")
                                    .child("SceneNode")
                                    .child("SceneNode")
                                    .child("Mesh");
    EXPECT_STREQ(mesh.attribute("DisplayName").value(), "Motor body");
  }
  // The lookups enter frames, and one of them fails on the unknown identifier. A depth of zero
  // shows that each frame was left again, also after the failure.
  EXPECT_EQ(NUVTkCompatCtx::GetDepth(), 0);
}

// The copy is taken before the first run and used after it, so a run that used up the shared data
// or left a counter advanced would show as a difference. The second copy is needed because Write
// takes a generator it may change, which a const one does not allow.
TEST_F(AssemblyVisualizationTest, TheSameDataWritesTheSameDocumentTwice) {
  NUVXmlGeneratorVizAsm generator(Data({Reference(L"PID-X"), Reference(L"PID-Y")}), &product_);
  generator.SetGenerationMode(3);
  const NUVXmlGeneratorVizAsm copy(generator);
  Written first, second;
  Write(generator, first);
  NUVXmlGeneratorVizAsm again(copy);
  Write(again, second);
  std::ostringstream a, b;
  first.document.save(a);
  second.document.save(b);
  EXPECT_EQ(a.str(), b.str());
  EXPECT_EQ(kvoxml_test::Attributes(second.main), "PSReferenceCount=2");
}

// Modes 0 to 3 write names and counts, and of these 1 and 3 add the index. Mode 4 writes none of
// the three, yet the elements themselves remain, which is why the same lookups work for every row
// of the table.
TEST_F(AssemblyVisualizationTest, GenerationModesGateNamesCountsAndIndex) {
  const struct {
    int mode;
    const char* instance;
    const char* reference;
    const char* main;
  } cases[] = {
      {0, "PSInstanceName=A.1 IsAnInstanceOf=A", "PSReferenceName=X", "PSReferenceCount=1"},
      {1, "PSInstanceName=A.1 IsAnInstanceOf=A", "PSReferenceName=X Index=0", "PSReferenceCount=1"},
      {2, "PSInstanceName=A.1 IsAnInstanceOf=A", "PSReferenceName=X", "PSReferenceCount=1"},
      {3, "PSInstanceName=A.1 IsAnInstanceOf=A", "PSReferenceName=X Index=0", "PSReferenceCount=1"},
      {4, "", "", ""},
  };
  for (const auto& c : cases) {
    // A reference without scene, so that only this writer's attributes remain.
    VORNVisualizationAsmReferenceHandle bare(
        new VORNDefaultVisualizationAsmReference(L"PID-X", VORNDefaultVisualizationExporter()));
    NUVXmlGeneratorVizAsm generator(Data({bare}), &product_);
    // The setter answers 0 for each mode of the table, including 4, which switches the attributes
    // off.
    EXPECT_EQ(generator.SetGenerationMode(c.mode), 0);
    Written out;
    Write(generator, out);
    EXPECT_TRUE(out.result.IsSuccess()) << c.mode;
    const pugi::xml_node instance = out.main.child("PSInstances").child("PSInstance");
    EXPECT_EQ(kvoxml_test::Attributes(instance), c.instance) << c.mode;
    // The placement is written in every mode.
    EXPECT_EQ(kvoxml_test::Attributes(instance.child("U")), "X=1 Y=4 Z=7") << c.mode;
    const pugi::xml_node references = out.main.child("PSReferences");
    EXPECT_EQ(kvoxml_test::Attributes(references.child("PSReference")), c.reference) << c.mode;
    EXPECT_EQ(kvoxml_test::Attributes(references), c.main) << c.mode;
    EXPECT_EQ(kvoxml_test::Attributes(out.main), c.main) << c.mode;
  }
}

// Without a product there is nothing to list instances from, so PSInstances is missing altogether.
// The references are still written, one element for each, but without name or index even though
// mode 3 asks for them.
TEST_F(AssemblyVisualizationTest, WithoutProductStructureReferencesStayEmpty) {
  NUVXmlGeneratorVizAsm generator(Data({Reference(L"PID-X"), Reference(L"PID-Y")}), nullptr);
  generator.SetGenerationMode(3);
  Written out;
  Write(generator, out);
  EXPECT_TRUE(out.result.IsSuccess());
  EXPECT_EQ(kvoxml_test::ChildNames(out.main), "PSReferences");
  EXPECT_EQ(Summary(out.main.child("PSReferences")), "PSReference: | PSReference:");
}

// Below A.1 the path runs A, B, A. The second A is found on the current path, so A.9 is not
// written and the walk turns back. A.2 must still be walked in full, so the guard has to look at
// the path and not at everything visited so far.
TEST_F(AssemblyVisualizationTest, SubAssemblyPlacedInsideItselfEndsWithAFailure) {
  // B now also holds A, which holds B: a cycle below both root instances of A.
  b_.AddInstance(L"A.9", a_);
  NUVXmlGeneratorVizAsm generator(nullptr, &product_);
  generator.SetGenerationMode(3);
  Written out;
  Write(generator, out);
  EXPECT_EQ(out.result, VORN_NO_DATA);
  // Each path is written up to the sub-assembly that repeats; a sub-assembly used
  // twice is still written once per use.
  EXPECT_EQ(Summary(out.main.child("PSInstances")),
            "PSInstance:PSInstanceName=A.1 IsAnInstanceOf=A | "
            "PSInstance:PSInstanceName=B.1 IsAnInstanceOf=B | "
            "PSInstance:PSInstanceName=A.2 IsAnInstanceOf=A | "
            "PSInstance:PSInstanceName=B.1 IsAnInstanceOf=B");
}

// A walk that called itself for each level would need 100002 nested calls here, so the generator
// has to keep its own list of pending work. The guard against cycles is exercised on the same long
// path.
TEST_F(AssemblyVisualizationTest, DeepStructureDoesNotExhaustTheStack) {
  VORNKvoInputPSReference last = b_;
  const int depth = 100000;
  // Each new sub-assembly is placed in the one before it, starting at B, which gives a single
  // chain. They share the name C but are separate references, so the chain is not a cycle.
  for (int i = 0; i < depth; ++i) {
    VORNKvoInputPSReference next = product_.AddSubAssemblyReference(L"C");
    last.AddInstance(L"C.1", next);
    last = next;
  }
  NUVXmlGeneratorVizAsm generator(nullptr, &product_);
  Written out;
  Write(generator, out);
  EXPECT_TRUE(out.result.IsSuccess());
  const pugi::xml_node instances = out.main.child("PSInstances");
  // Each of the two root instances of A yields A itself, B.1 and the whole chain: 2 * (2 + 100000)
  // = 200004 elements.
  EXPECT_EQ(std::distance(instances.children().begin(), instances.children().end()),
            2 * (2 + depth));
}

TEST_F(AssemblyVisualizationTest, AnErrorOfTheFrameItselfIsAFailureCodeNotAnException) {
  NUVXmlGeneratorVizAsm generator(Data({Reference(L"PID-X")}), &product_);
  {
    // Every frame the modeler allows is already open: entering one more fails.
    std::vector<std::unique_ptr<NUVTkCompatCtx>> open;
    // The contexts are held by pointer in a vector, so they stay open until the block ends. Their
    // number is exactly the limit, so the next one that the generator enters for its lookup is
    // refused.
    for (int i = 0; i < NUVTkCompatCtx::kMaxDepth; ++i) {
      open.push_back(std::make_unique<NUVTkCompatCtx>());
    }
    Written out;
    EXPECT_NO_THROW(Write(generator, out));
    EXPECT_EQ(out.result, VORN_NO_DATA);
    // The reference is still written, with an empty name.
    EXPECT_STREQ(
        out.main.child("PSReferences").child("PSReference").attribute("PSReferenceName").value(),
        "");
    // The comparison above would also pass if the attribute were missing, because pugi gives an
    // empty text for it. This line shows that the attribute is really there.
    EXPECT_TRUE(out.main.child("PSReferences").child("PSReference").attribute("PSReferenceName"));
  }
  // The vector has closed its frames at the end of the block. Zero also shows that the refused
  // frame did not leave the counter raised.
  EXPECT_EQ(NUVTkCompatCtx::GetDepth(), 0);
  // The product's own identifier needs no lookup, so no frame is entered.
  NUVXmlGeneratorVizAsm own(Data({Reference(L"PID-Rig")}), &product_);
  // The limit is used up once more, so any attempt to enter a frame would fail the run. The
  // success below therefore proves that the identifier was compared directly with the product's
  // own.
  std::vector<std::unique_ptr<NUVTkCompatCtx>> open;
  for (int i = 0; i < NUVTkCompatCtx::kMaxDepth; ++i) {
    open.push_back(std::make_unique<NUVTkCompatCtx>());
  }
  Written out;
  Write(own, out);
  EXPECT_TRUE(out.result.IsSuccess());
}

TEST_F(AssemblyVisualizationTest, FailedElementsStopTheirOwnBranchOnly) {
  const struct {
    const char* failing;  // only its first occurrence fails
    const char* instances;
    const char* references;
  } cases[] = {
      {"PSInstance",
       "PSInstance:PSInstanceName=B.1 IsAnInstanceOf=B | "
       "PSInstance:PSInstanceName=A.2 IsAnInstanceOf=A | "
       "PSInstance:PSInstanceName=B.1 IsAnInstanceOf=B",
       "PSReference:PSReferenceName=X Index=0 | PSReference:PSReferenceName=Y Index=1"},
      {"PSReference", nullptr, "PSReference:PSReferenceName=Y Index=1"},
      {"SceneGraph", nullptr,
       "PSReference:PSReferenceName=X Index=0 | PSReference:PSReferenceName=Y Index=1"},
  };
  for (const auto& c : cases) {
    int seen = 0;
    // The name is tested first, so seen counts matching operations only, and just the first of
    // them fails. The counter and the scope are created anew for each case, and the scope must
    // stay alive while Write runs.
    NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation, const char* name) {
      return std::string(name) == c.failing && seen++ == 0;
    });
    VORNVisualizationAsmReferenceHandle x(
        new VORNDefaultVisualizationAsmReference(L"PID-X", VORNDefaultVisualizationExporter()));
    VORNVisualizationAsmReferenceHandle y(
        new VORNDefaultVisualizationAsmReference(L"PID-Y", VORNDefaultVisualizationExporter()));
    // A reference without a scene would never reach the failing element, so in this case X needs a
    // real visualization.
    if (std::string(c.failing) == "SceneGraph") {
      x = Reference(L"PID-X");
    }
    NUVXmlGeneratorVizAsm generator(Data({x, y}), &product_);
    generator.SetGenerationMode(1);
    Written out;
    Write(generator, out);
    EXPECT_TRUE(out.result.IsFailure()) << c.failing;
    // A null entry means that the case does not concern the instances and the list is not
    // compared.
    if (c.instances) {
      EXPECT_EQ(Summary(out.main.child("PSInstances")), c.instances) << c.failing;
    }
    const pugi::xml_node references = out.main.child("PSReferences");
    // Joins name and index by hand instead of calling Summary, so that further attributes, such as
    // the node count that X has in the SceneGraph case, do not matter.
    std::string summary;
    for (const pugi::xml_node r : references.children("PSReference")) {
      if (!summary.empty()) summary += " | ";
      summary += "PSReference:" + std::string("PSReferenceName=") +
                 r.attribute("PSReferenceName").value() + " Index=" + r.attribute("Index").value();
    }
    EXPECT_EQ(summary, c.references) << c.failing;
    // Every reference handed to the writer is counted, written or not.
    EXPECT_EQ(kvoxml_test::Attributes(references), "PSReferenceCount=2") << c.failing;
  }
}

TEST_F(AssemblyVisualizationTest, PlacementsKeepAPointUnderACommaLocale) {
  kvoxml_test::CommaLocale comma;
  // Not every machine has such a locale. Without one the test could not fail, so it is skipped
  // rather than passed.
  if (!comma.Available()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  NUVXmlGeneratorVizAsm generator(nullptr, &product_);
  Written out;
  Write(generator, out);
  EXPECT_EQ(kvoxml_test::Attributes(out.main.child("PSInstances").child("PSInstance").child("T")),
            "X=10 Y=-20.5 Z=0.125");
  // The generator must leave the caller's locale as it found it, so switching it for the write
  // without restoring it would fail here.
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), comma.Name());
}

// The exporter the entry point is given; its reference accessor may fail.
class Exporter : public VORNVisualizationAsmExporter {
 public:
  using VORNVisualizationAsmExporter::VORNVisualizationAsmExporter;
  // While fail is set, references is left untouched, so the caller has to go by the result code
  // and not by the pointer.
  VORNResult GetAsmReferences(VORNVisualizationAsmReferenceArray*& references) const override {
    if (fail) return VORN_NO_DATA;
    return VORNVisualizationAsmExporter::GetAsmReferences(references);
  }
  bool fail = false;
};

// The path is taken as UTF-8 and converted to the library's own string. The callers pass the new
// document straight to a representation or an exporter.
VORNDocument* DocumentAt(const std::string& path) {
  return new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"Doc");
}

// The entry point takes no product structure, so the references come out without name, index or
// count of nodes, although each one given here has an identifier and a visualization. The path of
// the exporter's document, not that of the target, ends up in the header.
TEST(AssemblyVisualizationEntryPoint, WritesOneEmptyReferencePerExporterReference) {
  kvoxml_test::TempDir dir;
  const std::string path = dir / "assembly.visu";
  VORNRepresentation target(DocumentAt(path));
  Exporter exporter(DocumentAt("/models/rig.asm"));
  VORNVisualizationAsmReferenceArrayHandle array(new VORNVisualizationAsmReferenceArray());
  for (const wchar_t* pid : {L"a", L"b", L"c"}) array->Add(Reference(pid));
  exporter.SetAsmReferences(array);
  ASSERT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(&target, &exporter), VORN_SUCCESS);

  const std::string text = kvoxml_test::ReadFile(path);
  EXPECT_NE(text.find("DocumentName=\"xmlVisuAsm\" VersionKey=\"KenvoVersion\""),
            std::string::npos);
  EXPECT_NE(text.find("Type=\"Unknown\" Path=\"/models/rig.asm\""), std::string::npos);
  pugi::xml_document document;
  kvoxml_test::Parse(text, document);
  const pugi::xml_node main = document.child("Visu").child("VisuPSData");
  EXPECT_EQ(kvoxml_test::ChildNames(document.child("Visu")), "VisuPSData");
  EXPECT_EQ(kvoxml_test::ChildNames(main), "PSReferences");
  EXPECT_EQ(kvoxml_test::Attributes(main), "PSReferenceCount=3");
  EXPECT_EQ(kvoxml_test::Attributes(main.child("PSReferences")), "PSReferenceCount=3");
  EXPECT_EQ(Summary(main.child("PSReferences")), "PSReference: | PSReference: | PSReference:");
}

// A null argument and a target that leads to no file have different codes: the first is
// VORN_NULL_ARGUMENT, the second VORN_NO_DATA, whether the document or its file is missing.
TEST(AssemblyVisualizationEntryPoint, FailuresAndMissingReferences) {
  kvoxml_test::TempDir dir;
  const std::string path = dir / "assembly.visu";
  VORNRepresentation target(DocumentAt(path));
  VORNRepresentation noDocument(nullptr);
  VORNRepresentation noFile(new VORNDocument(nullptr, L"Doc"));
  Exporter exporter;
  EXPECT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(nullptr, &exporter), VORN_NULL_ARGUMENT);
  EXPECT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(&target, nullptr), VORN_NULL_ARGUMENT);
  EXPECT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(&noDocument, &exporter), VORN_NO_DATA);
  EXPECT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(&noFile, &exporter), VORN_NO_DATA);
  // None of the four refused calls may create the target. This has to be checked before the loop
  // below, which writes the same path.
  EXPECT_FALSE(std::filesystem::exists(path));

  // A failing reference accessor, or none at all, leaves the main element empty.
  for (bool fail : {true, false}) {
    // The first pass makes the accessor fail. The second lets it succeed on an exporter that was
    // never given references. Both count as success for the caller.
    exporter.fail = fail;
    ASSERT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(&target, &exporter), VORN_SUCCESS);
    pugi::xml_document document;
    kvoxml_test::Parse(kvoxml_test::ReadFile(path), document);
    const pugi::xml_node main = document.child("Visu").child("VisuPSData");
    // An empty pugi node has no children or attributes either, so the two checks after this one
    // mean something only if the element exists.
    EXPECT_TRUE(main) << fail;
    EXPECT_FALSE(main.first_child()) << fail;
    EXPECT_FALSE(main.first_attribute()) << fail;
  }
}

// The sample the command writes: the sample assembly through the generator that
// holds the product structure.
TEST(AssemblyVisualizationSample, CarriesInstancesNamesAndNestedVisualizations) {
  const DocumentKind* kind = nullptr;
  // The kind is looked up by name among the registered ones. The assertion after the loop stops
  // the test before a null pointer is used.
  for (const DocumentKind* k : DocumentKinds()) {
    if (std::string(k->Name()) == "assembly-visualization") kind = k;
  }
  ASSERT_NE(kind, nullptr);
  kvoxml_test::TempDir dir;
  std::vector<std::string> written;
  ToolWarnings warnings;
  std::string error;
  ASSERT_TRUE(kind->WriteSample(dir.path().string(), written, warnings, error)) << error;
  ASSERT_EQ(written.size(), 1u);
  pugi::xml_document document;
  kvoxml_test::Parse(kvoxml_test::ReadFile(written[0]), document);
  const pugi::xml_node main = document.child("Visu").child("VisuPSData");
  // Each name is followed by a space, so the expected texts below end with one too.
  std::string instances, references;
  for (const pugi::xml_node i : main.child("PSInstances").children("PSInstance")) {
    instances += std::string(i.attribute("PSInstanceName").value()) + " ";
  }
  for (const pugi::xml_node r : main.child("PSReferences").children("PSReference")) {
    references += std::string(r.attribute("PSReferenceName").value()) + " ";
    EXPECT_TRUE(r.child("SceneGraph")) << r.attribute("PSReferenceName").value();
  }
  // Instances of sub-assemblies only (the washer is a part); references with a
  // visualization only (the fixture has none).
  EXPECT_EQ(instances, "Bracket.1 Bolt.1 Bolt.2 Bolt.3 Fixture.1 ");
  EXPECT_EQ(references, "Bracket Bolt ");
  EXPECT_EQ(kvoxml_test::Attributes(main), "PSReferenceCount=2");
  // Bolt.2 is picked by name because its placement is not trivial. Its V column is (-1, 0, 0): the
  // Y axis of the bolt points along the negative X axis of the parent.
  const pugi::xml_node turned =
      main.child("PSInstances").find_child_by_attribute("PSInstance", "PSInstanceName", "Bolt.2");
  EXPECT_EQ(kvoxml_test::Attributes(turned.child("V")), "X=-1 Y=0 Z=0");
  EXPECT_EQ(kvoxml_test::Attributes(turned.child("T")), "X=15 Y=25 Z=10");
}

}  // namespace
