/*
 * Runs the assembly-visualization document kind through its roundtrip, its summary and the help
 * text of the command. The pump structure is turned into a file by a generator and writer, or a
 * short document is typed in by hand, and the kind then reads that file from a temporary
 * directory. Roundtrip results are parsed again and compared by node, attribute and order, while
 * the summary is checked as JSON. Expected counts and placements follow from the pump fixture, so
 * a change there has to be matched here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "assembly/AssemblyTestSupport.h"
#include "tools/DocumentKind.h"
#include "tools/SampleAssembly.h"

#include <kvoxml/assembly/NUVXmlGeneratorVizAsm.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

namespace {

// A missing kind is recorded as a failure without stopping the test, because a fatal assertion
// cannot be used in a function that returns a value. The first kind is then returned only to have
// something to refer to, which needs a list that is not empty.
const DocumentKind& AssemblyKind() {
  for (const DocumentKind* kind : DocumentKinds()) {
    if (std::string(kind->Name()) == "assembly-visualization") return *kind;
  }
  ADD_FAILURE() << "no assembly visualization kind";
  return *DocumentKinds().front();
}

// Serializes the whole subtree, so comparing two results covers names, attributes, text and child
// order at once. An empty node gives an empty string.
std::string Print(const pugi::xml_node& node) {
  std::ostringstream text;
  node.print(text);
  return text.str();
}

// A pump assembly with visualizations on its sub-assemblies Drive and Frame, so
// that their instances name listed references, written to path.
void WriteAssembly(const std::string& path) {
  VORNKvoInputProductStructure product = assemblytest::PumpStructure();
  VORNKvoVizPSDataImpl* data = new VORNKvoVizPSDataImpl();
  data->SetPSReferences(new VORNKvoVizPSReferenceIterImpl(product.MakeVisualizationReferences()));
  // The generator is handed the address of product, which therefore has to stay alive until
  // Generate is done.
  NUVXmlGeneratorVizAsm generator(data, &product);
  generator.SetGenerationMode(3);
  NUVXmlDocWriter writer;
  writer.SetProductInfo("Unknown", "/models/pump.asm");
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  // A fatal failure here leaves only this function; the calling test carries on with its next
  // statement.
  ASSERT_TRUE(writer.Save(path.c_str()).IsSuccess());
}

TEST(AssemblyRestorTool, RoundtripKeepsInstancesNamesAndPlacementsAndSettles) {
  const DocumentKind& kind = AssemblyKind();
  EXPECT_TRUE(kind.HasReader());
  // Has to be fatal: the next line builds a string from this pointer, which must not be null.
  ASSERT_NE(kind.RoundtripNote(), nullptr);
  EXPECT_NE(std::string(kind.RoundtripNote()).find("on one level"), std::string::npos);

  kvoxml_test::TempDir dir;
  const std::string in = dir / "in.xml", once = dir / "once.xml", twice = dir / "twice.xml";
  WriteAssembly(in);
  ToolWarnings warnings;
  std::string error;
  ASSERT_TRUE(kind.Roundtrip(in, once, warnings, error)) << error;
  // The second pass takes the first one's output as input, so equal files show that a rewrite is
  // stable. The generated input itself need not match byte for byte.
  ASSERT_TRUE(kind.Roundtrip(once, twice, warnings, error)) << error;
  EXPECT_EQ(kvoxml_test::ReadFile(once), kvoxml_test::ReadFile(twice));

  pugi::xml_document original, rewritten;
  // The default parse options drop processing instructions, and the product header looked up
  // further down is one.
  ASSERT_TRUE(original.load_file(in.c_str(), pugi::parse_default | pugi::parse_pi));
  ASSERT_TRUE(rewritten.load_file(once.c_str(), pugi::parse_default | pugi::parse_pi));
  const pugi::xml_node a = original.child("Visu").child("VisuPSData");
  const pugi::xml_node b = rewritten.child("Visu").child("VisuPSData");
  // The instances were written flat already: they come back element for element.
  EXPECT_EQ(Print(b.child("PSInstances")), Print(a.child("PSInstances")));
  // Counts distinct references, not uses: Drive is placed three times in the pump but adds one to
  // the six.
  EXPECT_EQ(kvoxml_test::Attributes(b), "PSReferenceCount=6");
  std::string names;
  for (const pugi::xml_node reference : b.child("PSReferences").children("PSReference")) {
    names += std::string(reference.attribute("PSReferenceName").value()) + ":" +
             reference.attribute("Index").value() + " ";
  }
  // Index follows the order in which the pump creates its references, and the elements must also
  // stand in that order.
  EXPECT_EQ(names, "Housing:0 Drive:1 Motor:2 Bolt:3 Frame:4 Rail:5 ");
  // The small visualizations' scene graphs come back as written.
  const pugi::xml_node motorA =
      a.child("PSReferences").find_child_by_attribute("PSReference", "PSReferenceName", "Motor");
  const pugi::xml_node motorB =
      b.child("PSReferences").find_child_by_attribute("PSReference", "PSReferenceName", "Motor");
  EXPECT_EQ(Print(motorB.child("SceneGraph")), Print(motorA.child("SceneGraph")));
  // The product header names the same product.
  const pugi::xml_node header = rewritten.find_child([](const pugi::xml_node& node) {
    return node.type() == pugi::node_pi && std::string(node.name()) == "kvoxml-product";
  });
  EXPECT_NE(std::string(header.value()).find("/models/pump.asm"), std::string::npos);
}

// Sub-assembly instances nested in the product structure are written flat, so a
// rewrite places each at the level the document gives: the order and placements
// stay, and instances of references the document does not list are not carried.
TEST(AssemblyRestorTool, RoundtripOfUnlistedReferencesKeepsReferencesOnly) {
  kvoxml_test::TempDir dir;
  const std::string in = dir / "in.xml", out = dir / "out.xml";
  kvoxml_test::WriteFile(
      in,
      "<Visu><VisuPSData PSReferenceCount=\"1\"><PSInstances>"
      "<PSInstance PSInstanceName=\"S.1\" IsAnInstanceOf=\"S\"><U X=\"1\" Y=\"0\" Z=\"0\"/>"
      "<V X=\"0\" Y=\"1\" Z=\"0\"/><W X=\"0\" Y=\"0\" Z=\"1\"/><T X=\"0\" Y=\"0\" Z=\"0\"/>"
      "</PSInstance></PSInstances><PSReferences PSReferenceCount=\"1\">"
      "<PSReference PSReferenceName=\"P\" Index=\"0\"/></PSReferences></VisuPSData></Visu>");
  ToolWarnings warnings;
  std::string error;
  ASSERT_TRUE(AssemblyKind().Roundtrip(in, out, warnings, error)) << error;
  pugi::xml_document rewritten;
  kvoxml_test::Parse(kvoxml_test::ReadFile(out), rewritten);
  const pugi::xml_node main = rewritten.child("Visu").child("VisuPSData");
  EXPECT_EQ(kvoxml_test::ChildNames(main), "PSInstances PSReferences");
  // The PSInstances element is still written, but empty: its one instance, S.1, names S, while the
  // document lists only P.
  EXPECT_FALSE(main.child("PSInstances").first_child());
  EXPECT_EQ(kvoxml_test::Attributes(main.child("PSReferences").child("PSReference")),
            "PSReferenceName=P Index=0");
}

TEST(AssemblyRestorTool, RoundtripHelpSaysWhatCannotBeCarriedBack) {
  const std::string tool = KVOXML_TEST_TOOL;
  if (tool.empty()) GTEST_SKIP() << "the command is not built";
  kvoxml_test::TempDir dir;
  const std::string out = dir / "help.txt";
  // The output is redirected to a file because std::system passes back only a status. The quotes
  // keep paths with spaces in one piece.
  ASSERT_EQ(std::system(("'" + tool + "' roundtrip --help >'" + out + "'").c_str()), 0);
  EXPECT_NE(kvoxml_test::ReadFile(out).find(AssemblyKind().RoundtripNote()), std::string::npos);
}

TEST(AssemblyRestorTool, SummaryListsReferencesAndInstancePlacements) {
  kvoxml_test::TempDir dir;
  const std::string in = dir / "in.xml";
  WriteAssembly(in);
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.Initialize(in.c_str()).IsSuccess());
  nlohmann::ordered_json summary;
  AssemblyKind().Summarize(reader, summary);
  ASSERT_EQ(summary["references"].size(), 6u);
  EXPECT_EQ(summary["references"][0]["name"], "Housing");
  // Four nodes are the root, geometry, meshes and mesh nodes that each small visualization is
  // built from.
  EXPECT_EQ(summary["references"][0]["sceneNodeCount"], 4);
  EXPECT_EQ(summary["references"][2]["name"], "Motor");
  EXPECT_EQ(summary["references"][2]["sceneNodeCount"], 4);
  // Four matches the sub-assembly instances at every level: Drive.1, Drive.2, Frame.1 and Drive.3.
  // Part instances such as Housing.1 are not among them, which is why Drive.2 stands at index 1
  // and not 2.
  ASSERT_EQ(summary["instances"].size(), 4u);
  const nlohmann::ordered_json& drive2 = summary["instances"][1];
  EXPECT_EQ(drive2["name"], "Drive.2");
  EXPECT_EQ(drive2["instanceOf"], "Drive");
  // U and V are the columns of the rotation matrix, not its rows. The quarter turn has the rows
  // (0, -1, 0) and (1, 0, 0), so its first column gives U = (0, 1, 0) and its second V = (-1, 0,
  // 0); reading rows would flip the signs.
  EXPECT_EQ(drive2["placement"]["U"], nlohmann::ordered_json({0.0, 1.0, 0.0}));
  EXPECT_EQ(drive2["placement"]["V"], nlohmann::ordered_json({-1.0, 0.0, 0.0}));
  EXPECT_EQ(drive2["placement"]["T"], nlohmann::ordered_json({250.5, 0.0, 120.0}));
}

}  // namespace
