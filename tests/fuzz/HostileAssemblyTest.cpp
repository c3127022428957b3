/*
 * Feeds the shared table of hostile documents to two assembly restorators and checks what each
 * hands back. AssemblyReader supplies the document layout and a run function;
 * ExpectEveryCaseAnswered builds each document from it, passes the text to run and compares the
 * returned Outcome with the table. Both runs read the same documents but collect the entries from
 * different exporters. Neither fills the rewritten text, so the check on written-back XML does not
 * apply here.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/fuzz/HostileInputSupport.h"

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAsm.h>
#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/assembly/VORNDefaultVisualizationAsmExporter.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

// The two assembly visualization readers over the hostile table, through the list
// of references; the part visualizations inside the references and the rewriting
// are left to the fuzz harnesses.
namespace {

using namespace hostiletest;

Outcome RunReferences(const std::string& text) {
  Outcome outcome;
  NUVXmlDocReader reader;
  outcome.loaded = reader.InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNDefaultVisualizationAsmExporter exporter;
  NUVXmlRestoratorVisuXMLAsm restorator(&exporter);
  // Restore is called just for a document that loaded; otherwise the result is VORN_NO_DATA. The
  // exporter is read in both cases, and the table expects 0 items from it after a failed load.
  outcome.restored = outcome.loaded ? reader.Restore(restorator) : VORNResult(VORN_NO_DATA);
  if (const VORNDefaultVisualizationAsmReferenceArray* array =
          exporter.GetDefaultAsmReferences().GetImpl()) {
    outcome.items = array->GetCount();
    const VORNDefaultVisualizationAsmReference* first = array->GetDefaultAsmReference(0);
    if (first) outcome.firstText = first->GetReferenceName().ToUtf8();
  }
  outcome.reserved = outcome.items;
  return outcome;
}

Outcome RunInstances(const std::string& text) {
  Outcome outcome;
  NUVXmlDocReader reader;
  outcome.loaded = reader.InitializeFromMemory(text.data(), text.size()).IsSuccess();
  VORNDefaultReferenceNameAssemblyExporter exporter;
  NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
  outcome.restored = outcome.loaded ? reader.Restore(restorator) : VORNResult(VORN_NO_DATA);
  for (const VORNString& name : exporter.GetAsmReferenceNames()) {
    // The counter goes up for each name, but its old value is 0 just once, so the text kept is
    // that of the first name.
    if (outcome.items++ == 0) outcome.firstText = name.ToUtf8();
  }
  outcome.reserved = outcome.items;
  return outcome;
}

// The values follow the order in which Reader declares its members. In the last document an
// instance refers to "missing", a name neither reference has, and the two references carry the
// indices 2147483647 and -1.
Reader AssemblyReader(const char* name, Outcome (*run)(const std::string&)) {
  return {
      name,
      [](const std::string& attributes, const std::string& entries) {
        // attributes must be empty or start with a space, since it follows the element name
        // directly.
        return "<Visu><VisuPSData><PSInstances/><PSReferences" + attributes + ">" + entries +
               "</PSReferences></VisuPSData></Visu>";
      },
      "PSReferenceCount",
      R"(<PSReference PSReferenceName="Housing" Index="0"/>)",
      R"(<PSReference PSReferenceName="Drive" Index="1"/>)",
      [](const std::string& text) { return R"(<PSReference PSReferenceName=")" + text + R"("/>)"; },
      [](const std::string& number) {
        return R"(<PSReference PSReferenceName="n" Index=")" + number + R"(" ViewCount=")" +
               number + R"("/>)";
      },
      [](int levels) {
        // Each level opens two elements, so the table's 200000 levels nest 400000 elements inside
        // the entry.
        return R"(<PSReference PSReferenceName="d">)" +
               Repeat("<PSReferences><PSReference>", levels) +
               Repeat("</PSReference></PSReferences>", levels) + "</PSReference>";
      },
      R"(<Visu><VisuPSData PSReferenceCount="2147483647"><PSInstances><PSInstance PSInstanceName="a" IsAnInstanceOf="missing"><U X="1" Y="0" Z="0"/><V X="0" Y="1" Z="0"/><W X="0" Y="0" Z="1"/><T X="0" Y="0" Z="0"/></PSInstance></PSInstances>)"
      R"(<PSReferences PSReferenceCount="-1"><PSReference PSReferenceName="A" Index="2147483647"/><PSReference PSReferenceName="B" Index="-1"/></PSReferences></VisuPSData></Visu>)",
      run};
}

TEST(HostileAssemblyTest, ReferenceReader) {
  ExpectEveryCaseAnswered(AssemblyReader("assembly references", RunReferences));
}
TEST(HostileAssemblyTest, InstanceReader) {
  ExpectEveryCaseAnswered(AssemblyReader("assembly instances", RunInstances));
}

}  // namespace
