/*
 * Tests how an assembly visualization document is read back by two restorators: one hands over the
 * references with their part visualizations, the other the reference names and the sub-assembly
 * instances with placements. The fixture writes a sample pump assembly to XML text, while other
 * tests put small documents together with Document, References and Instance. RestoreText runs a
 * restorator over such text in memory, and the last tests go through files and the DoRestore
 * functions. Names, Groups and Tree flatten results into strings, so that one comparison covers
 * content and order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "assembly/AssemblyTestSupport.h"
#include "tools/SampleAssembly.h"

#include <kvoxml/assembly/NUVXmlGeneratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmReference.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

using NameExporter = VORNDefaultReferenceNameAssemblyExporter;

// A text that does not load returns the reader's result before the restorator is used. The reader
// ends with this call, so whatever a test examines afterwards has to be held by the exporter.
VORNResult RestoreText(const std::string& text, NUVXmlRestoratorA& restorator) {
  NUVXmlDocReader reader;
  const VORNResult loaded = reader.InitializeFromMemory(text.data(), text.size());
  if (loaded.IsFailure()) return loaded;
  return reader.Restore(restorator);
}

// The argument is inserted as markup, without escaping, so it must be well-formed content for
// "VisuPSData".
std::string Document(const std::string& main) {
  return "<Visu><VisuPSData>" + main + "</VisuPSData></Visu>";
}

std::string Utf8(const VORNString& s) { return s.ToUtf8(); }

// "name" of every instance, joined by spaces.
std::string Names(const NameExporter::InstanceList& list) {
  std::string text;
  for (const auto& entry : list) text += (text.empty() ? "" : " ") + Utf8(entry.first);
  return text;
}

// "reference(instance instance) ..." of the groups.
std::string Groups(const NameExporter::ReferenceGroups& groups) {
  std::string text;
  for (const auto& group : groups) {
    if (!text.empty()) text += ' ';
    text += Utf8(group.first) + "(" + Names(group.second) + ")";
  }
  return text;
}

// The names of a scene graph, depth first: "Root(Geometry(Meshes(Mesh)))".
std::string Tree(const VORNVisualizationSceneGraphNodeHandle& node) {
  // A null handle gives "-", which keeps a missing root distinct from a root with an empty name.
  if (!node) return "-";
  std::string text = Utf8(node->GetName());
  // A leaf is its bare name; parentheses appear only around children, so "Mesh" has none and
  // "Meshes(Mesh)" has one.
  if (node->GetChildCount() == 0) return text;
  text += '(';
  for (int i = 0; i < node->GetChildCount(); ++i) {
    if (i) text += ' ';
    text += Tree(node->GetChild(i));
  }
  return text + ')';
}

// A pump assembly whose sub-assemblies Drive and Frame have a visualization of
// their own, so that their instances name listed references.
class AssemblyRestorSample : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so every test gets its own freshly
  // written text. The generator works on a pointer to product_, which is complete by the time this
  // body runs.
  AssemblyRestorSample() : product_(assemblytest::PumpStructure()) {
    VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
    data->SetPSReferences(
        new VORNKvoVizPSReferenceIterImpl(product_.MakeVisualizationReferences()));
    NUVXmlGeneratorVizAsm generator(data, &product_);
    generator.SetGenerationMode(3);
    NUVXmlDocWriter writer;
    writer.Initialize("Visu", true);
    writer.Generate(generator);
    text_ = writer.SaveToString();
  }

  // The structure the text was written from; it supplies the names and placements that the tests
  // expect to find again.
  VORNKvoInputProductStructure product_;
  std::string text_;
};

TEST_F(AssemblyRestorSample, ReferencesComeBackWithNamesAndPartVisualizations) {
  VORNDefaultVisualizationAsmExporter exporter;
  NUVXmlRestoratorVisuXMLAsm restorator(&exporter);
  EXPECT_EQ(restorator.GetMainNodeName(), "VisuPSData");
  ASSERT_EQ(RestoreText(text_, restorator), VORN_SUCCESS);
  const VORNDefaultVisualizationAsmReferenceArrayHandle& array = exporter.GetDefaultAsmReferences();
  ASSERT_TRUE(array);
  // The exporter hands the same array to a writer.
  VORNVisualizationAsmReferenceArray* handedOut = nullptr;
  ASSERT_TRUE(exporter.GetAsmReferences(handedOut).IsSuccess());
  // Compares addresses: the exporter must give out the array it holds, not a copy with equal
  // content.
  EXPECT_EQ(handedOut, array.GetImpl());

  const char* names[] = {"Housing", "Drive", "Motor", "Bolt", "Frame", "Rail"};
  // Runs parallel to names. Entries 1 and 4, the sub-assemblies Drive and Frame, expect the same
  // "Motor body" as Motor itself at entry 2.
  const char* bodies[] = {"Housing body", "Motor body", "Motor body",
                          "Bolt body",    "Motor body", "Rail body"};
  // Asserted rather than expected, because the loop below indexes the array up to 5.
  ASSERT_EQ(array->GetCount(), 6);
  for (int i = 0; i < 6; ++i) {
    const VORNDefaultVisualizationAsmReference* reference = array->GetDefaultAsmReference(i);
    ASSERT_NE(reference, nullptr) << i;
    EXPECT_EQ(Utf8(reference->GetReferenceName()), names[i]);
    EXPECT_EQ(Utf8(reference->GetPID()), "") << "the document carries no identifier";
    const VORNDefaultVisualizationExporter& visualization = reference->GetDefaultVisualization();
    if (!bodies[i]) continue;
    EXPECT_EQ(Tree(visualization.GetDefaultSceneRoot()), "Root(Geometry(Meshes(Mesh)))") << i;
    // Follows the tree checked above one level at a time: Geometry, then Meshes, then Mesh.
    const VORNVisualizationSceneGraphNodeHandle mesh =
        visualization.GetDefaultSceneRoot()->GetChild(0)->GetChild(0)->GetChild(0);
    const auto* body = dynamic_cast<const VORNDefaultVisualizationMeshBody*>(
        mesh->GetVisualizationMeshBody().GetImpl());
    ASSERT_NE(body, nullptr) << i;
    VORNString display;
    EXPECT_TRUE(body->GetDisplayName(display)) << i;
    EXPECT_EQ(Utf8(display), bodies[i]);
    EXPECT_FALSE(visualization.GetDefaultViews()) << i;
  }
}

// The part visualization of a reference, written through the assembly writer
// under the name the reference carries.
std::string Rewrite(
    const std::vector<std::pair<VORNString, VORNDefaultVisualizationExporter>>& refs) {
  // The array entries carry an identifier and a visualization but no name, so the names go into a
  // product structure of their own.
  VORNKvoInputProductStructure names(L"Names");
  VORNVisualizationAsmReferenceArrayHandle array(new VORNVisualizationAsmReferenceArray());
  for (std::size_t i = 0; i < refs.size(); ++i) {
    // The same identifier is given to both sides and ties a name to its visualization: "R0" for
    // the first reference, "R1" for the second. Being made from the index, it stays unique even
    // when names repeat.
    const VORNString pid = VORNString(L"R") + VORNString::FromUtf8(std::to_string(i));
    names.AddPartReference(refs[i].first).SetPID(pid);
    array->Add(VORNVisualizationAsmReferenceHandle(
        new VORNDefaultVisualizationAsmReference(pid, refs[i].second)));
  }
  VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
  data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(array));
  NUVXmlGeneratorVizAsm generator(data, &names);
  // Generation mode and root settings equal those of the fixture, so the result can be compared
  // with text_.
  generator.SetGenerationMode(3);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  return writer.SaveToString();
}

// Every reference is handed over with exactly what the part visualization reader
// restores from its element (views, captures, scene root and unit), and the
// geometry of the sample's small parts comes back as it was written.
TEST_F(AssemblyRestorSample, ReferencesCarryWhatThePartReaderRestores) {
  VORNDefaultVisualizationAsmExporter exporter;
  NUVXmlRestoratorVisuXMLAsm restorator(&exporter);
  ASSERT_EQ(RestoreText(text_, restorator), VORN_SUCCESS);
  const VORNDefaultVisualizationAsmReferenceArrayHandle& array = exporter.GetDefaultAsmReferences();
  // The same references obtained in two ways: through the assembly restorator, and by giving each
  // element to the part reader directly.
  std::vector<std::pair<VORNString, VORNDefaultVisualizationExporter>> viaAssembly, direct;
  for (int i = 0; i < array->GetCount(); ++i) {
    const VORNDefaultVisualizationAsmReference* reference = array->GetDefaultAsmReference(i);
    viaAssembly.emplace_back(reference->GetReferenceName(), reference->GetDefaultVisualization());
  }
  // The direct way walks the document by hand, from the root through "VisuPSData" and
  // "PSReferences" to each "PSReference". An iterator stands before its first element, so Next
  // must succeed before Current is used.
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text_.data(), text_.size()).IsSuccess());
  NUVXmlChildIterator mains(reader.GetRootElement(), "VisuPSData");
  ASSERT_TRUE(mains.Next());
  NUVXmlChildIterator lists(mains.Current(), "PSReferences");
  ASSERT_TRUE(lists.Next());
  NUVXmlChildIterator elements(lists.Current(), "PSReference");
  while (elements.Next()) {
    // A new exporter for each element keeps one part's scene out of the next one's result.
    VORNDefaultVisualizationExporter part;
    NUVXmlRestoratorVisuXML partReader(&part);
    ASSERT_TRUE(partReader.Restore(elements.Current()).IsSuccess());
    VORNString name;
    // The part reader hands over the visualization; the reference's name is read from the
    // element's attribute here.
    partReader.GetNodeAttribute(elements.Current(), "PSReferenceName", name);
    direct.emplace_back(name, part);
  }
  ASSERT_EQ(viaAssembly.size(), 6u);
  ASSERT_EQ(direct.size(), 6u);
  // Both lists pass through the same writer, so equal texts mean the two ways agree in everything
  // the writer puts out.
  EXPECT_EQ(Rewrite(viaAssembly), Rewrite(direct));

  // The small parts' scene graphs and attributes come back unchanged.
  pugi::xml_document first, second;
  kvoxml_test::Parse(text_, first);
  kvoxml_test::Parse(Rewrite(viaAssembly), second);
  pugi::xml_node a = first.child("Visu").child("VisuPSData").child("PSReferences").first_child();
  pugi::xml_node b = second.child("Visu").child("VisuPSData").child("PSReferences").first_child();
  int compared = 0;
  for (; a && b; a = a.next_sibling(), b = b.next_sibling()) {
    // Housing is not one of the small parts, so its geometry is left out of the text comparison.
    if (std::string(a.attribute("PSReferenceName").value()) == "Housing") continue;
    ++compared;
    EXPECT_EQ(kvoxml_test::Attributes(a), kvoxml_test::Attributes(b));
    std::ostringstream x, y;
    a.child("SceneGraph").print(x);
    b.child("SceneGraph").print(y);
    EXPECT_EQ(x.str(), y.str()) << a.attribute("PSReferenceName").value();
  }
  // Six references less Housing make five. The loop stops as soon as either list ends, so without
  // this count a shorter result would go unnoticed.
  EXPECT_EQ(compared, 5);
}

TEST_F(AssemblyRestorSample, InstancesComeBackWithTheirPlacementsGroupedByReference) {
  NameExporter exporter;
  NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
  EXPECT_EQ(restorator.GetMainNodeName(), "VisuPSData");
  ASSERT_EQ(RestoreText(text_, restorator), VORN_SUCCESS);
  EXPECT_EQ(Utf8(exporter.GetMainElementName()), "VisuPSData");
  // The results are read after the restoration has ended, so ending it must not clear them.
  EXPECT_FALSE(exporter.IsRestoring());
  std::string names;
  // Every name is followed by a space, which is why the expected text ends with one.
  for (const VORNString& name : exporter.GetAsmReferenceNames()) names += Utf8(name) + " ";
  EXPECT_EQ(names, "Housing Drive Motor Bolt Frame Rail ");
  // Instances of parts are not written; the sub-assembly instances come in the
  // writer's depth-first order, Drive.3 from inside Frame.
  EXPECT_EQ(Names(exporter.GetAsmInstances()), "Drive.1 Drive.2 Frame.1 Drive.3");
  // A group is a run of neighbouring instances. Frame.1 stands between Drive.2 and Drive.3, so
  // Drive.3 opens a second Drive group instead of joining the first.
  EXPECT_EQ(Groups(exporter.GetAsmReferenceInstances()),
            "Drive(Drive.1 Drive.2) Frame(Frame.1) Drive(Drive.3)");

  // The placements the product structure gives, rows of the 3x3 matrix and the
  // translation in the last column.
  const struct {
    // The entries follow the order of the instances above. The second, Drive.2, is a quarter turn
    // about the z axis: its first column is (0, 1, 0), its second (-1, 0, 0), and it is moved to
    // (250.5, 0, 120).
    double rows[3][3];
    double offset[3];
  } expected[] = {
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 120}},
      {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {250.5, 0, 120}},
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 0, 0}},
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {0, 600, 0}},
  };
  // Guards the indexing below, which reads four instances.
  ASSERT_EQ(exporter.GetAsmInstances().GetSize(), 4);
  for (int i = 0; i < 4; ++i) {
    const VORN4x4Matrix& m = exporter.GetAsmInstances()[i].second;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        // The matrix holds floats, so the expected double is narrowed before the exact comparison.
        // Column 3 holds the translation and is checked after this inner loop.
        EXPECT_EQ(m.GetElement(r, c), static_cast<float>(expected[i].rows[r][c]))
            << i << " " << r << c;
      }
      EXPECT_EQ(m.GetElement(r, 3), static_cast<float>(expected[i].offset[r])) << i << " " << r;
      // Row 3 must read 0 0 0 1, which makes the matrix a plain placement without projection.
      EXPECT_EQ(m.GetElement(3, r), 0.0f);
    }
    EXPECT_EQ(m.GetElement(3, 3), 1.0f);
  }
  // The groups hold the same entries.
  EXPECT_EQ(exporter.GetAsmReferenceInstances()[0].second[1].second,
            exporter.GetAsmInstances()[1].second);
}

// One instance of "PSInstances" with a name, a reference and a placement whose
// columns are U (1, 2, 3), V, W and T (10, 20, 30).
std::string Instance(const char* name, const char* of, const char* extra = "") {
  std::string text = "<PSInstance";
  // A null name leaves the attribute out, while "" writes it with an empty value; the same goes
  // for the reference below. The tests use the difference.
  if (name) text += std::string(" PSInstanceName=\"") + name + "\"";
  if (of) text += std::string(" IsAnInstanceOf=\"") + of + "\"";
  text += ">";
  // A non-empty extra replaces the whole default placement, so it has to bring along every column
  // the instance is meant to have.
  text += extra[0] ? std::string(extra)
                   : "<U X=\"1\" Y=\"2\" Z=\"3\"/><V X=\"0\" Y=\"1\" Z=\"0\"/>"
                     "<W X=\"0\" Y=\"0\" Z=\"1\"/><T X=\"10\" Y=\"20\" Z=\"30\"/>";
  return text + "</PSInstance>";
}

// Writes no "PSReferenceCount", so these documents also show that the list is read without it. An
// empty string gives a reference whose name attribute is present but empty.
std::string References(std::initializer_list<const char*> names) {
  std::string text = "<PSReferences>";
  for (const char* name : names)
    text += std::string("<PSReference PSReferenceName=\"") + name + "\"/>";
  return text + "</PSReferences>";
}

TEST(AssemblyRestorInstances, KeepsListedCompleteNamedInstancesAndGroupsRuns) {
  // The U column has no Z attribute, while the other columns are complete.
  const std::string lacksZ =
      "<U X=\"1\" Y=\"0\"/><V X=\"0\" Y=\"1\" Z=\"0\"/><W X=\"0\" Y=\"0\" Z=\"1\"/>"
      "<T X=\"0\" Y=\"0\" Z=\"0\"/>";
  // All of the T element is missing here, not just one coordinate.
  const std::string lacksT =
      "<U X=\"1\" Y=\"0\" Z=\"0\"/><V X=\"0\" Y=\"1\" Z=\"0\"/><W X=\"0\" Y=\"0\" Z=\"1\"/>";
  // "1,5" has a comma where the number format wants a point, so the attribute is present but
  // cannot be read as a number.
  const std::string unreadable =
      "<U X=\"1,5\" Y=\"0\" Z=\"0\"/><V X=\"0\" Y=\"1\" Z=\"0\"/><W X=\"0\" Y=\"0\" Z=\"1\"/>"
      "<T X=\"0\" Y=\"0\" Z=\"0\"/>";
  const struct {
    const char* what;
    std::string main;
    // The overall result and the kept instances are checked apart: a document with one failed
    // placement reports VORN_NO_DATA and still hands over its good instances.
    long result;
    // The kept instances in document order, as Names writes them.
    const char* all;
    // The same instances as Groups writes them. In the first case a1, a2, b1 and a3 refer to A, A,
    // B and A, which gives "A(a1 a2) B(b1) A(a3)", with A listed twice.
    const char* groups;
  } cases[] = {
      {"runs of one reference form one group",
       References({"A", "B"}) + "<PSInstances>" + Instance("a1", "A") + Instance("a2", "A") +
           Instance("b1", "B") + Instance("a3", "A") + "</PSInstances>",
       VORN_SUCCESS, "a1 a2 b1 a3", "A(a1 a2) B(b1) A(a3)"},
      {"an unlisted reference is skipped and the next compares with the last kept",
       References({"A", "B"}) + "<PSInstances>" + Instance("a1", "A") + Instance("c1", "C") +
           Instance("a2", "A") + "</PSInstances>",
       VORN_SUCCESS, "a1 a2", "A(a1 a2)"},
      {"names compare exactly",
       References({"a"}) + "<PSInstances>" + Instance("x", "A") + Instance("y", "a") +
           "</PSInstances>",
       VORN_SUCCESS, "y", "a(y)"},
      {"an instance without a name is skipped",
       References({"A"}) + "<PSInstances>" + Instance(nullptr, "A") + Instance("a2", "A") +
           "</PSInstances>",
       VORN_SUCCESS, "a2", "A(a2)"},
      // The reference name is not carried over from the instance before, and an
      // instance that names no reference is not filed under the empty name.
      {"an instance without a reference is skipped",
       References({"A", ""}) + "<PSInstances>" + Instance("a1", "A") + Instance("n", nullptr) +
           Instance("a2", "A") + "</PSInstances>",
       VORN_SUCCESS, "a1 a2", "A(a1 a2)"},
      // A failed placement skips its own instance only.
      {"a missing coordinate fails that instance only",
       References({"A"}) + "<PSInstances>" + Instance("a1", "A", lacksZ.c_str()) +
           Instance("a2", "A") + Instance("a3", "A", lacksT.c_str()) + Instance("a4", "A") +
           "</PSInstances>",
       VORN_NO_DATA, "a2 a4", "A(a2 a4)"},
      {"an unreadable number fails that instance",
       References({"A"}) + "<PSInstances>" + Instance("a1", "A", unreadable.c_str()) +
           Instance("a2", "A") + "</PSInstances>",
       VORN_NO_DATA, "a2", "A(a2)"},
      {"instances are not read without a reference list",
       "<PSInstances>" + Instance("a1", "A") + "</PSInstances>", VORN_SUCCESS, "", ""},
      {"a hostile reference count presizes no more than the document justifies",
       "<PSReferences PSReferenceCount=\"2000000000\"><PSReference PSReferenceName=\"A\"/>"
       "</PSReferences><PSInstances>" +
           Instance("a1", "A") + "</PSInstances>",
       VORN_SUCCESS, "a1", "A(a1)"},
  };
  for (const auto& c : cases) {
    // A new exporter and restorator for each case, so nothing kept by one case can satisfy the
    // next.
    NameExporter exporter;
    NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
    EXPECT_EQ(static_cast<long>(RestoreText(Document(c.main), restorator)), c.result) << c.what;
    EXPECT_EQ(Names(exporter.GetAsmInstances()), c.all) << c.what;
    EXPECT_EQ(Groups(exporter.GetAsmReferenceInstances()), c.groups) << c.what;
    // Holds for the cases with VORN_NO_DATA too: a failed instance must not leave the exporter in
    // the middle of a restoration.
    EXPECT_FALSE(exporter.IsRestoring()) << c.what;
  }
}

TEST(AssemblyRestorInstances, PlacementColumnsBecomeMatrixColumns) {
  NameExporter exporter;
  NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
  ASSERT_EQ(RestoreText(Document(References({"A"}) + "<PSInstances>" + Instance("a1", "A") +
                                 "</PSInstances>"),
                        restorator),
            VORN_SUCCESS);
  ASSERT_EQ(exporter.GetAsmInstances().GetSize(), 1);
  VORNVectorf u, v, w;
  VORNPointf t;
  // GetComponents takes the matrix apart by columns, so U, V, W and T must come back as they stood
  // in the document.
  exporter.GetAsmInstances()[0].second.GetComponents(u, v, w, t);
  EXPECT_EQ(u, VORNVectorf(1, 2, 3));
  EXPECT_EQ(v, VORNVectorf(0, 1, 0));
  EXPECT_EQ(w, VORNVectorf(0, 0, 1));
  EXPECT_EQ(t, VORNPointf(10, 20, 30));
  const VORN4x4Matrix& m = exporter.GetAsmInstances()[0].second;
  // Row 1 of column 0 is the Y of U. Were rows and columns swapped, this 2 would stand at (0, 1),
  // where V's X of 0 is expected below.
  EXPECT_EQ(m.GetElement(1, 0), 2.0f);
  EXPECT_EQ(m.GetElement(2, 0), 3.0f);
  EXPECT_EQ(m.GetElement(0, 1), 0.0f);
  EXPECT_EQ(m.GetElement(2, 3), 30.0f);
  // Row 4 lies outside the matrix, and such an index is expected to read as 0.
  EXPECT_EQ(m.GetElement(4, 0), 0.0f);
}

// Placements travel as doubles and are read as floats: a component too small for a
// float reads as the nearest one, a component too large fails its instance.
TEST(AssemblyRestorInstances, PlacementComponentsOutsideTheFloatRange) {
  // The smallest positive float is about 1.4e-45, so 1e-50 rounds to zero, with the sign kept.
  // 1e-40 still fits as a denormal number.
  const std::string tiny =
      "<U X=\"1\" Y=\"1e-50\" Z=\"-1e-50\"/><V X=\"0\" Y=\"1\" Z=\"0\"/>"
      "<W X=\"0\" Y=\"0\" Z=\"1\"/><T X=\"1e-40\" Y=\"0\" Z=\"0\"/>";
  // The largest float is about 3.4e38, so 1e300 has no finite float value.
  const std::string huge =
      "<U X=\"1\" Y=\"0\" Z=\"0\"/><V X=\"0\" Y=\"1\" Z=\"0\"/>"
      "<W X=\"0\" Y=\"0\" Z=\"1\"/><T X=\"1e300\" Y=\"0\" Z=\"0\"/>";
  NameExporter exporter;
  NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
  // The large instance fails and sets the result, while the small one ahead of it is still kept.
  EXPECT_EQ(RestoreText(Document(References({"A"}) + "<PSInstances>" +
                                 Instance("small", "A", tiny.c_str()) +
                                 Instance("large", "A", huge.c_str()) + "</PSInstances>"),
                        restorator),
            VORN_NO_DATA);
  ASSERT_EQ(Names(exporter.GetAsmInstances()), "small");
  VORNVectorf u, v, w;
  VORNPointf t;
  exporter.GetAsmInstances()[0].second.GetComponents(u, v, w, t);
  // Positive and negative zero compare equal, so this check cannot see the sign of a rounded
  // component; the two signbit checks below do that.
  EXPECT_EQ(u, VORNVectorf(1, 0, 0));
  EXPECT_FALSE(std::signbit(u.y));
  EXPECT_TRUE(std::signbit(u.z));
  EXPECT_EQ(t, VORNPointf(1e-40f, 0, 0));
}

// Placements are read with a point as decimal separator whatever the host's
// locale, and the host's locale is in force again afterwards.
TEST(AssemblyRestorInstances, ReadsNumbersUnderACommaLocale) {
  // Has to exist before the restoration runs. Its destructor puts the former locale back when the
  // test ends, also when an ASSERT leaves early.
  const kvoxml_test::CommaLocale comma;
  if (!comma.Available()) GTEST_SKIP() << "no locale with a decimal comma";
  // Both fractions matter: a parser following the comma locale would stop at the point and read
  // 0.5 as 0 and -12.25 as -12. Both values are exact as floats, so they can be compared without
  // tolerance.
  const std::string main = References({"A"}) +
                           "<PSInstances><PSInstance PSInstanceName=\"a\" IsAnInstanceOf=\"A\">"
                           "<U X=\"0.5\" Y=\"0\" Z=\"0\"/><V X=\"0\" Y=\"1\" Z=\"0\"/>"
                           "<W X=\"0\" Y=\"0\" Z=\"1\"/><T X=\"-12.25\" Y=\"0\" Z=\"0\"/>"
                           "</PSInstance></PSInstances>";
  NameExporter exporter;
  NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
  ASSERT_EQ(RestoreText(Document(main), restorator), VORN_SUCCESS);
  ASSERT_EQ(exporter.GetAsmInstances().GetSize(), 1);
  EXPECT_EQ(exporter.GetAsmInstances()[0].second.GetElement(0, 0), 0.5f);
  EXPECT_EQ(exporter.GetAsmInstances()[0].second.GetElement(0, 3), -12.25f);
  // The reader may change the locale while it works, but the comma locale must be back before the
  // test's own object restores the first one.
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), comma.Name());
}

TEST(AssemblyRestorPlatform, MatricesExportersAndArraysStateTheirDefaults) {
  // A default-constructed matrix must be the identity, not zeros.
  const VORN4x4Matrix identity;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_EQ(identity.GetElement(r, c), r == c ? 1.0f : 0.0f);
  }
  VORN4x4Matrix placed;
  // The arguments are columns: U = (0, 1, 0) puts 1 at (1, 0), V = (-1, 0, 0) puts -1 at (0, 1),
  // and T's Y puts 5 at (1, 3).
  placed.SetComponents(VORNVectorf(0, 1, 0), VORNVectorf(-1, 0, 0), VORNVectorf(0, 0, 1),
                       VORNPointf(4, 5, 6));
  EXPECT_NE(placed, identity);
  EXPECT_EQ(placed.GetElement(1, 0), 1.0f);
  EXPECT_EQ(placed.GetElement(0, 1), -1.0f);
  EXPECT_EQ(placed.GetElement(1, 3), 5.0f);
  EXPECT_EQ(placed.GetElement(3, 3), 1.0f);

  VORNDefaultVisualizationAsmExporter exporter;
  // The cast gives the null a definite pointer type and so selects the overload under test.
  EXPECT_EQ(
      exporter.SetAsmReferences(static_cast<VORNDefaultVisualizationAsmReferenceArray*>(nullptr)),
      VORN_NULL_ARGUMENT);
  EXPECT_FALSE(exporter.GetDefaultAsmReferences());
  VORNDefaultVisualizationAsmReferenceArrayHandle array(
      new VORNDefaultVisualizationAsmReferenceArray());
  // The refused null must not leave an entry behind: the count stays 0, and asking for index 0
  // yields null.
  EXPECT_EQ(array->AddAsmReference(nullptr), VORN_NULL_ARGUMENT);
  EXPECT_EQ(array->GetCount(), 0);
  EXPECT_EQ(array->GetDefaultAsmReference(0), nullptr);

  // A second restoration forgets what the first handed over.
  NameExporter names;
  // The names are set between begin and end, and the second begin is what clears them; ending the
  // first restoration is not expected to.
  names.BeginRestore(L"VisuPSData");
  NameExporter::NameList list;
  list.Add(VORNString(L"A"));
  names.SetAsmReferenceNames(list);
  EXPECT_TRUE(names.IsRestoring());
  names.EndRestore();
  names.BeginRestore(L"VisuPSData");
  EXPECT_EQ(names.GetAsmReferenceNames().GetSize(), 0);
}

// Counts what a reference-name exporter is handed.
class CountingExporter : public NameExporter {
 public:
  // Like the other overrides, notes the call and then forwards to the base class, so the exporter
  // behaves as usual while calls records the order.
  VORNResult BeginRestore(const VORNString& name) override {
    calls += "Begin ";
    return NameExporter::BeginRestore(name);
  }
  VORNResult SetAsmReferenceNames(const NameList& names) override {
    calls += "Names ";
    return NameExporter::SetAsmReferenceNames(names);
  }
  VORNResult SetAsmReferenceInstances(const ReferenceGroups& groups) override {
    calls += "Groups ";
    return NameExporter::SetAsmReferenceInstances(groups);
  }
  VORNResult SetAsmInstances(const InstanceList& instances) override {
    calls += "Instances ";
    return NameExporter::SetAsmInstances(instances);
  }
  VORNResult EndRestore() override {
    calls += "End";
    return NameExporter::EndRestore();
  }
  // Only "End" is added without a space after it, so a finished run reads like "Begin Names End".
  std::string calls;
};

TEST(AssemblyRestorInstances, ExporterCallsFollowTheElementsPresent) {
  const struct {
    std::string main;
    // Instances are handed over only when a reference list came first: "<PSInstances/>" alone
    // gives "Begin End". After a list, even an empty "<PSInstances/>" leads to the groups and
    // instances calls, with nothing in them.
    const char* calls;
  } cases[] = {
      {"", "Begin End"},
      {"<PSInstances/>", "Begin End"},
      {References({"A"}), "Begin Names End"},
      {References({"A"}) + "<PSInstances/>", "Begin Names Groups Instances End"},
  };
  for (const auto& c : cases) {
    CountingExporter exporter;
    NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
    EXPECT_EQ(RestoreText(Document(c.main), restorator), VORN_SUCCESS) << c.main;
    EXPECT_EQ(exporter.calls, c.calls) << c.main;
  }
}

TEST(AssemblyRestorReferences, AReferenceWhosePartVisualizationFailsIsLeftOut) {
  // The second reference's root holds a child the root does not accept.
  const std::string main =
      "<PSReferences PSReferenceCount=\"3\">"
      "<PSReference PSReferenceName=\"A\"/>"
      "<PSReference PSReferenceName=\"Bad\"><SceneGraph><SceneNode Type=\"Root\">"
      "<SceneNode Type=\"Mesh\"/></SceneNode></SceneGraph></PSReference>"
      "<PSReference/>"
      "</PSReferences>";
  VORNDefaultVisualizationAsmExporter exporter;
  NUVXmlRestoratorVisuXMLAsm restorator(&exporter);
  // One failed part does not fail the document; its reference is just missing from the array.
  EXPECT_EQ(RestoreText(Document(main), restorator), VORN_SUCCESS);
  const VORNDefaultVisualizationAsmReferenceArrayHandle& array = exporter.GetDefaultAsmReferences();
  ASSERT_TRUE(array);
  // The document has three references and announces three, but two remain. The array closes the
  // gap, so index 1 below is the third element, not "Bad".
  ASSERT_EQ(array->GetCount(), 2);
  EXPECT_EQ(Utf8(array->GetDefaultAsmReference(0)->GetReferenceName()), "A");
  // Without "PSReferenceName" the name stays empty.
  EXPECT_EQ(Utf8(array->GetDefaultAsmReference(1)->GetReferenceName()), "");
  // The third element has no scene graph, so its visualization has no root, yet the reference
  // itself is kept.
  EXPECT_FALSE(array->GetDefaultAsmReference(1)->GetDefaultVisualization().GetDefaultSceneRoot());
}

TEST(AssemblyRestorReferences, WithoutExporterOrReferenceList) {
  const std::string withList = Document(References({"A"}));
  {
    NUVXmlRestoratorVisuXMLAsm restorator(nullptr);
    // The missing exporter matters here because there is a reference list to hand over.
    EXPECT_EQ(RestoreText(withList, restorator), VORN_NO_EXPORTER);
    // Without a reference list nothing is read and nothing fails.
    EXPECT_EQ(RestoreText(Document("<PSInstances/>"), restorator), VORN_SUCCESS);
  }
  {
    // This restorator needs its exporter even for an empty main element, which fits the begin and
    // end calls it makes for any such document.
    NUVXmlRestoratorVisuXMLAssembly restorator(nullptr);
    EXPECT_EQ(RestoreText(withList, restorator), VORN_NO_EXPORTER);
    EXPECT_EQ(RestoreText(Document(""), restorator), VORN_NO_EXPORTER);
  }
  VORNDefaultVisualizationAsmExporter exporter;
  NUVXmlRestoratorVisuXMLAsm restorator(&exporter);
  EXPECT_EQ(RestoreText(Document("<PSInstances/>"), restorator), VORN_SUCCESS);
  // Without a list the array stays null, which is not the same as an array with no entries.
  EXPECT_FALSE(exporter.GetDefaultAsmReferences());
}

// An exporter whose document lives in a file.
struct FileCase {
  const char* what;
  // When false, the exporter gets a null document and hasFile has no effect.
  bool hasDocument;
  bool hasFile;
  const char* content;  // null: no file on disk
  // One value for both entry points, since they must agree on every case.
  long expected;
};

TEST(AssemblyRestorEntryPoints, ReportTheirArgumentsDocumentsAndFiles) {
  EXPECT_EQ(NUVXmlRestoratorVisuXMLAsm_DoRestore(nullptr), VORN_NULL_ARGUMENT);
  EXPECT_EQ(NUVXmlRestoratorVisuXMLAssembly_DoRestore(nullptr), VORN_NULL_ARGUMENT);
  // The cases go one step further each time: no document, no file, nothing on disk, content that
  // does not parse, a main element other than "VisuPSData", and at last a readable assembly.
  const FileCase cases[] = {
      {"no document", false, false, nullptr, VORN_NO_DATA},
      {"a document without file", true, false, nullptr, VORN_NO_DATA},
      {"a file that is not there", true, true, nullptr, VORN_IO_ERROR},
      {"a file that is not XML", true, true, "<Visu", VORN_NOT_XML},
      {"a document of another kind", true, true, "<Visu><VisuData/></Visu>", VORN_NO_DATA},
      {"an assembly visualization", true, true,
       "<Visu><VisuPSData><PSReferences><PSReference PSReferenceName=\"A\"/></PSReferences>"
       "</VisuPSData></Visu>",
       VORN_SUCCESS},
  };
  kvoxml_test::TempDir dir;
  for (const FileCase& c : cases) {
    const std::string path = dir / "asm.xml";
    // All cases share one path, so the file of the case before has to go; otherwise "a file that
    // is not there" could find one. Removing a file that does not exist is not an error.
    std::filesystem::remove(path);
    if (c.content) kvoxml_test::WriteFile(path, c.content);
    // Called once for each exporter below, so the two get separate document objects for the same
    // path.
    auto document = [&]() -> VORNDocument* {
      if (!c.hasDocument) return nullptr;
      return new VORNDocument(
          c.hasFile ? new VORNFile(VORNFilePath(VORNString::FromUtf8(path))) : nullptr, L"asm");
    };
    VORNDefaultVisualizationAsmExporter references(document());
    EXPECT_EQ(NUVXmlRestoratorVisuXMLAsm_DoRestore(&references), c.expected) << c.what;
    NameExporter names(document());
    EXPECT_EQ(NUVXmlRestoratorVisuXMLAssembly_DoRestore(&names), c.expected) << c.what;
    // The content is looked at in the one successful case; for the others the result code is the
    // whole check.
    if (c.expected == VORN_SUCCESS) {
      ASSERT_TRUE(references.GetDefaultAsmReferences());
      EXPECT_EQ(references.GetDefaultAsmReferences()->GetCount(), 1);
      ASSERT_EQ(names.GetAsmReferenceNames().GetSize(), 1);
      EXPECT_EQ(Utf8(names.GetAsmReferenceNames()[0]), "A");
    }
  }
}

// What the assembly writer's own entry point writes: empty "PSReference" elements.
TEST(AssemblyRestorEntryPoints, ReadWhatTheWriterEntryPointWrites) {
  kvoxml_test::TempDir dir;
  const std::string path = dir / "written.xml";
  // One document object serves the writer's target and both reading exporters, so all three work
  // on the same file.
  VORNDocument* file =
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"w");
  VORNRepresentation target(file);
  VORNVisualizationAsmExporter source;
  VORNVisualizationAsmReferenceArrayHandle array(new VORNVisualizationAsmReferenceArray());
  // Default references without identifier, name or scene; the writer still has to put out an
  // element for each.
  for (int i = 0; i < 3; ++i) {
    array->Add(VORNVisualizationAsmReferenceHandle(new VORNDefaultVisualizationAsmReference()));
  }
  source.SetAsmReferences(array);
  ASSERT_EQ(NUVXmlGeneratorVisuXMLAsm_DoGenerate(&target, &source), VORN_SUCCESS);

  VORNDefaultVisualizationAsmExporter references(file);
  ASSERT_EQ(NUVXmlRestoratorVisuXMLAsm_DoRestore(&references), VORN_SUCCESS);
  ASSERT_TRUE(references.GetDefaultAsmReferences());
  // All three empty elements come back as references, in contrast to the name list checked at the
  // end.
  ASSERT_EQ(references.GetDefaultAsmReferences()->GetCount(), 3);
  for (int i = 0; i < 3; ++i) {
    const VORNDefaultVisualizationAsmReference* reference =
        references.GetDefaultAsmReferences()->GetDefaultAsmReference(i);
    EXPECT_EQ(Utf8(reference->GetReferenceName()), "");
    EXPECT_FALSE(reference->GetDefaultVisualization().GetDefaultSceneRoot());
  }
  NameExporter names(file);
  ASSERT_EQ(NUVXmlRestoratorVisuXMLAssembly_DoRestore(&names), VORN_SUCCESS);
  // A reference without a name gives the assembly restorator nothing to list, so three elements
  // yield no names, and the file holds no instances to hand over either.
  EXPECT_EQ(names.GetAsmReferenceNames().GetSize(), 0);
  EXPECT_EQ(names.GetAsmInstances().GetSize(), 0);
}

}  // namespace
