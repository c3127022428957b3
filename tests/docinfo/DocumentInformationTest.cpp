/*
 * Checks how document information of parts and assemblies becomes XML, and what is reported when
 * input is missing or writing fails. Typically a test fills a record, attaches it to a reference
 * in a product structure or passes it as the root, and gives it to a generator. Write runs the
 * generator and returns the text, which is parsed again and compared by names, attributes and
 * values. The assembly tests share a fixture whose sub-assemblies are placed several times, so
 * that order and duplicates show. Fault scopes have to be alive while Write runs, since they make
 * chosen elements or attributes fail.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"

#include <kvoxml/docinfo/NUVXmlGeneratorAsmDocumentInformation.h>
#include <kvoxml/docinfo/NUVXmlGeneratorPartDocumentInformation.h>
#include <kvoxml/platform/assembly/VORNKvoInputProductStructure.h>
#include <kvoxml/platform/docinfo/VORNKvoDocumentInformation.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

// Runs generator under a root "Root" and parses what it wrote.
std::string Write(NUVXmlGeneratorA& generator, VORNResult* result = nullptr) {
  // The outcome of the generator is handed out, not asserted here, and the text is saved even
  // after a failure. Tests of failures need both: the result and whatever was still written.
  NUVXmlDocWriter writer;
  EXPECT_TRUE(writer.Initialize("Root", false).IsSuccess());
  const VORNResult generated = writer.Generate(generator);
  if (result) *result = generated;
  return writer.SaveToString();
}

// A missing element gives a null node in pugixml, and looking further below a null node gives null
// again. A wrong structure therefore shows up as an empty value in a comparison, not as a crash.
pugi::xml_node Documents(const pugi::xml_document& document, const char* mainName) {
  return document.child("Root").child(mainName).child("Documents");
}

VORNKvoDocumentInformation Named(const wchar_t* fileName) {
  VORNKvoDocumentInformation information;
  information.SetFileName(fileName);
  return information;
}

// A part reference of a fresh structure, with its document's information.
VORNKvoInputPSReference PartWith(const VORNKvoDocumentInformation& information,
                                 VORNKvoInputProductStructure& product) {
  // The name is fixed, which is why the part tests expect "ReferenceName=Bracket".
  VORNKvoInputPSReference part = product.AddPartReference(L"Bracket");
  part.SetDocument(VORNKvoPartDocument(information));
  return part;
}

// The child elements of node as "name=text" joined by spaces.
std::string Fields(const pugi::xml_node& node) {
  // Only the text directly inside a child is taken. A child that holds just further elements comes
  // out as "name=" with nothing after it, as "Configurations=" does below.
  std::string text;
  for (const pugi::xml_node child : node.children()) {
    if (!text.empty()) text += ' ';
    text += std::string(child.name()) + "=" + child.child_value();
  }
  return text;
}

// Each field gets a value of its own, so two swapped fields would be noticed even if all the
// elements were present.
TEST(DocumentInformationFields, EveryFieldInOrderWithItsValue) {
  VORNKvoDocumentInformation information;
  // Set in another order than written, so that the written order is the writer's own.
  information.SetActiveConfiguration(L"Heavy");
  information.SetTolerance(0.025);
  // The comment holds characters that XML must escape. Parsing turns them back, so the expected
  // text below equals the input only if the writer escaped them properly.
  information.SetComment(L"a < b & c");
  information.SetModificationDate(L"2024-01-31");
  information.SetFileName(L"bracket.prt");
  information.SetAuthor(L"Design office");
  information.SetOrganization(L"Werkst\u00e4tte");
  information.SetSourceSystem(L"Modeler");
  information.SetVersion(L"7");
  information.SetUnits(L"inch");
  information.SetDocumentType(L"Part");
  information.SetFormatType(L"Native");
  information.AddConfiguration(L"Light");
  information.AddConfiguration(L"Heavy");
  VORNKvoInputProductStructure product(L"P");
  const VORNKvoInputPSReference part = PartWith(information, product);
  NUVXmlGeneratorPartDocumentInformation generator(&part);
  // Stays unset until Write has run, so it may be read only after the Parse line below.
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(Write(generator, &result), document);
  EXPECT_TRUE(result.IsSuccess());

  const pugi::xml_node fields = Documents(document, "PartDocInfo").child("PartDocumentInfo");
  EXPECT_EQ(kvoxml_test::ChildNames(fields),
            "ModificationDate FileName Author Organization SourceSystem Version Units Comment "
            "Tolerance DocumentType FormatType ActiveConfiguration Configurations");
  EXPECT_EQ(Fields(fields),
            "ModificationDate=2024-01-31 FileName=bracket.prt Author=Design office "
            "Organization=Werkst\u00e4tte SourceSystem=Modeler Version=7 Units=inch "
            "Comment=a < b & c Tolerance=0.025 DocumentType=Part FormatType=Native "
            "ActiveConfiguration=Heavy Configurations=");
  const pugi::xml_node configurations = fields.child("Configurations");
  // The names keep the order in which they were added, Light before Heavy, whichever of them is
  // active.
  EXPECT_EQ(kvoxml_test::Attributes(configurations), "ConfigurationCount=2");
  EXPECT_EQ(Fields(configurations), "Configuration=Light Configuration=Heavy");
}

// Each field alone writes exactly its own element: no getter feeds another field.
TEST(DocumentInformationFields, EachFieldAloneWritesOnlyItself) {
  using Info = VORNKvoDocumentInformation;
  // Pairs a setter with the only child expected afterwards. The pointer type fits setters that
  // take one string, so the tolerance, a number, and the configurations, a list, are covered by
  // other tests.
  struct Case {
    void (Info::*set)(const VORNString&);
    const char* expected;
  };
  const Case cases[] = {
      {&Info::SetModificationDate, "ModificationDate=v"},
      {&Info::SetFileName, "FileName=v"},
      {&Info::SetAuthor, "Author=v"},
      {&Info::SetOrganization, "Organization=v"},
      {&Info::SetSourceSystem, "SourceSystem=v"},
      {&Info::SetVersion, "Version=v"},
      {&Info::SetUnits, "Units=v"},
      {&Info::SetComment, "Comment=v"},
      {&Info::SetDocumentType, "DocumentType=v"},
      {&Info::SetFormatType, "FormatType=v"},
      {&Info::SetActiveConfiguration, "ActiveConfiguration=v"},
  };
  for (const Case& c : cases) {
    // A new record for each case, so that no field set by an earlier case can appear in the output
    // of this one.
    Info information;
    (information.*c.set)(L"v");
    VORNKvoInputProductStructure product(L"P");
    const VORNKvoInputPSReference part = PartWith(information, product);
    NUVXmlGeneratorPartDocumentInformation generator(&part);
    pugi::xml_document document;
    kvoxml_test::Parse(Write(generator), document);
    EXPECT_EQ(Fields(Documents(document, "PartDocInfo").child("PartDocumentInfo")), c.expected);
  }
}

// Number formatting that follows the locale would write 0,5 here, which readers of the XML could
// not take as a number. The test is skipped where no such locale is installed, because it would
// then prove nothing.
TEST(DocumentInformationFields, ToleranceKeepsAPointAndEveryDigitUnderACommaLocale) {
  kvoxml_test::CommaLocale comma;
  if (!comma.Available()) GTEST_SKIP() << "no locale with a decimal comma is installed";
  const struct {
    double value;
    // The last value needs 17 significant digits to be read back as the same double; a shorter
    // default precision would round it. The small value shows that the exponent form is kept, with
    // two exponent digits.
    const char* text;
  } cases[] = {{0.5, "0.5"},
               {1e-7, "1e-07"},
               {std::numeric_limits<double>::max(), "1.7976931348623157e+308"}};
  for (const auto& c : cases) {
    VORNKvoDocumentInformation information;
    information.SetTolerance(c.value);
    VORNKvoInputProductStructure product(L"P");
    const VORNKvoInputPSReference part = PartWith(information, product);
    NUVXmlGeneratorPartDocumentInformation generator(&part);
    pugi::xml_document document;
    kvoxml_test::Parse(Write(generator), document);
    const std::string text =
        Documents(document, "PartDocInfo").child("PartDocumentInfo").child_value("Tolerance");
    EXPECT_EQ(text, c.text);
    // The point must not be gained by switching the locale and leaving it switched: after writing,
    // the comma locale is still the current one.
    EXPECT_EQ(kvoxml_test::CommaLocale::Current(), comma.Name());
  }
}

// The iterator has to hold its own share or copy of the names, because the record is destroyed at
// the end of the inner block while the iterator is still read afterwards.
TEST(DocumentInformationRecord, ConfigurationIteratorOutlivesItsRecord) {
  VORNKvoConfigurationIter* iter = nullptr;
  {
    VORNKvoDocumentInformation information;
    information.AddConfiguration(L"A");
    information.AddConfiguration(L"B");
    // The caller owns the returned iterator and deletes it at the end of the test.
    iter = information.GetConfigurationIterator();
    // A copy is independent of the original.
    VORNKvoDocumentInformation copy = information;
    copy.RemoveConfigurations();
    EXPECT_TRUE(information.HasConfigurations());
  }
  ASSERT_NE(iter, nullptr);
  // The iterator starts before the first name. Next has to be called once before Current gives
  // anything but an empty string.
  EXPECT_EQ(iter->Current(), VORNString());
  std::vector<std::wstring> names;
  while (iter->Next()) names.push_back(iter->Current().GetText());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"A", L"B"}));
  EXPECT_FALSE(iter->Next());
  // After the last name Next keeps returning false and Current is empty again, not stuck on B.
  EXPECT_EQ(iter->Current(), VORNString());
  // This is the total number of names, not the number left: it is still 2 after both were
  // consumed.
  EXPECT_EQ(iter->GetCount(), 2);
  delete iter;
}

// No list and an empty list are different states. The first writes no "Configurations" element at
// all, the second writes one with a count of 0, and removing the list leads back to the first.
TEST(DocumentInformationFields, ConfigurationListPresenceAndCount) {
  VORNKvoDocumentInformation none;
  VORNKvoDocumentInformation empty;
  // Setting an empty list still makes the list present, unlike never touching it.
  empty.SetConfigurations({});
  VORNKvoDocumentInformation removed;
  removed.AddConfiguration(L"A");
  removed.RemoveConfigurations();
  const struct {
    const char* label;
    const VORNKvoDocumentInformation* information;
    const char* children;
    const char* count;
  } cases[] = {
      {"no list", &none, "", nullptr},
      {"removed list", &removed, "", nullptr},
      {"empty list", &empty, "Configurations", "ConfigurationCount=0"},
  };
  // One structure serves all cases. It has no root instances, so the document of the root is the
  // only one written.
  VORNKvoInputProductStructure product(L"P");
  for (const auto& c : cases) {
    NUVXmlGeneratorAsmDocumentInformation generator(c.information, &product);
    pugi::xml_document document;
    kvoxml_test::Parse(Write(generator), document);
    const pugi::xml_node root = Documents(document, "AsmDocInfo").child("RootDocumentInfo");
    EXPECT_EQ(kvoxml_test::ChildNames(root), c.children) << c.label;
    // A null count marks the cases without a "Configurations" element, where there is nothing
    // further to look at.
    if (c.count) {
      EXPECT_EQ(kvoxml_test::Attributes(root.child("Configurations")), c.count) << c.label;
      EXPECT_EQ(kvoxml_test::ChildNames(root.child("Configurations")), "") << c.label;
    }
  }
}

TEST(PartDocumentInformation, PartWithoutFieldsWritesOneEmptyDocument) {
  VORNKvoInputProductStructure product(L"P");
  const VORNKvoInputPSReference part = PartWith(VORNKvoDocumentInformation(), product);
  NUVXmlGeneratorPartDocumentInformation generator(&part);
  EXPECT_EQ(generator.GetMainNodeName(), "PartDocInfo");
  VORNResult result;
  pugi::xml_document document;
  kvoxml_test::Parse(Write(generator, &result), document);
  EXPECT_TRUE(result.IsSuccess());
  const pugi::xml_node documents = Documents(document, "PartDocInfo");
  EXPECT_EQ(kvoxml_test::ChildNames(document.child("Root").child("PartDocInfo")), "Documents");
  // The document is counted even though it has no fields: the count is one per document element,
  // whatever it contains.
  EXPECT_EQ(kvoxml_test::Attributes(documents), "ReferenceName=Bracket DocumentCount=1");
  EXPECT_EQ(kvoxml_test::ChildNames(documents), "PartDocumentInfo");
  EXPECT_FALSE(documents.child("PartDocumentInfo").first_child());
}

// A default-made reference and a null pointer must end alike: no data is reported, and nothing is
// dereferenced.
TEST(PartDocumentInformation, WithoutReferenceWritesNothing) {
  const VORNKvoInputPSReference empty;
  for (const VORNKvoInputPSReference* reference :
       {&empty, static_cast<decltype(&empty)>(nullptr)}) {
    NUVXmlGeneratorPartDocumentInformation generator(reference);
    VORNResult result;
    pugi::xml_document document;
    kvoxml_test::Parse(Write(generator, &result), document);
    EXPECT_EQ(result, VORN_NO_DATA);
    // Holds whether "PartDocInfo" is absent or merely empty.
    EXPECT_FALSE(document.child("Root").child("PartDocInfo").first_child());
  }
}

TEST(PartDocumentInformation, KeepsItsOwnHandleOfTheReference) {
  VORNKvoInputProductStructure product(L"P");
  NUVXmlGeneratorPartDocumentInformation* generator = nullptr;
  {
    // The handle and the structure handle go away; the generator still shares both.
    VORNKvoInputProductStructure local(L"Q");
    const VORNKvoInputPSReference part = PartWith(Named(L"late.prt"), local);
    generator = new NUVXmlGeneratorPartDocumentInformation(&part);
  }
  // The copy is made while the first generator lives and used after that one is deleted. It needs
  // its own share of the reference; a borrowed pointer would lead to freed memory when the file
  // name is read.
  NUVXmlGeneratorPartDocumentInformation copy(*generator);
  delete generator;
  pugi::xml_document document;
  kvoxml_test::Parse(Write(copy), document);
  EXPECT_STREQ(Documents(document, "PartDocInfo").child("PartDocumentInfo").child_value("FileName"),
               "late.prt");
}

// An assembly fixture: R holds the parts P1 and P2 and the sub-assemblies
//   A (P1, B (P2), B), D (A, B), A
// so A is met three times in different branches and B four times.
class AsmDocumentInformationTest : public ::testing::Test {
 protected:
  // Builds the structure anew for every test, as GoogleTest makes a fixture object per test. Tests
  // may therefore add instances or fields without disturbing the others.
  AsmDocumentInformationTest() : product_(L"Rig") {
    product_.SetProductConfigurationName(L"Standard");
    p1_ = product_.AddPartReference(L"P1");
    p2_ = product_.AddPartReference(L"P2");
    a_ = product_.AddSubAssemblyReference(L"A");
    b_ = product_.AddSubAssemblyReference(L"B");
    // D gets no document, so its entry has to appear without fields.
    d_ = product_.AddSubAssemblyReference(L"D");
    a_.SetDocument(VORNKvoPartDocument(Named(L"a.asm")));
    b_.SetDocument(VORNKvoPartDocument(Named(L"b.asm")));
    // P1 has a document too, but an assembly run lists sub-assemblies only, so this file name must
    // not turn up there.
    p1_.SetDocument(VORNKvoPartDocument(Named(L"p1.prt")));
    a_.AddInstance(L"P1.1", p1_);
    a_.AddInstance(L"B.1", b_);
    a_.AddInstance(L"B.2", b_);
    b_.AddInstance(L"P2.1", p2_);
    d_.AddInstance(L"A.2", a_);
    d_.AddInstance(L"B.3", b_);
    // In this order the walk passes over P1, meets A and then B inside it, then D. The A and B
    // inside D and the final A are already known, which leaves A B D.
    product_.AddRootInstance(L"P1.0", p1_);
    product_.AddRootInstance(L"A.1", a_);
    product_.AddRootInstance(L"D.1", d_);
    product_.AddRootInstance(L"A.3", a_);
    root_.SetFileName(L"rig.asm");
  }

  // Returns the raw text besides filling the document, so that two runs can be compared character
  // by character.
  std::string Run(NUVXmlGeneratorAsmDocumentInformation& generator, pugi::xml_document& document,
                  VORNResult* result = nullptr) {
    const std::string text = Write(generator, result);
    kvoxml_test::Parse(text, document);
    return text;
  }

  // "SubAssemblyDocumentInfo" names in document order.
  static std::string SubAssemblies(const pugi::xml_node& documents) {
    std::string text;
    for (const pugi::xml_node sub : documents.children("SubAssemblyDocumentInfo")) {
      if (!text.empty()) text += ' ';
      text += sub.attribute("ReferenceName").value();
    }
    return text;
  }

  VORNKvoInputProductStructure product_;
  VORNKvoInputPSReference p1_, p2_, a_, b_, d_;
  VORNKvoDocumentInformation root_;
};

TEST_F(AsmDocumentInformationTest, EachSubAssemblyOnceInDepthFirstPreOrder) {
  NUVXmlGeneratorAsmDocumentInformation generator(&root_, &product_);
  EXPECT_EQ(generator.GetMainNodeName(), "AsmDocInfo");
  VORNResult result;
  pugi::xml_document document;
  Run(generator, document, &result);
  EXPECT_TRUE(result.IsSuccess());
  const pugi::xml_node documents = Documents(document, "AsmDocInfo");
  // The root and three distinct sub-assemblies make 4, although the fixture places sub-assemblies
  // more often than that.
  EXPECT_EQ(kvoxml_test::Attributes(documents),
            "ProductName=Rig ProductConfigurationName=Standard DocumentCount=4");
  EXPECT_EQ(kvoxml_test::ChildNames(documents),
            "RootDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo "
            "SubAssemblyDocumentInfo");
  EXPECT_EQ(SubAssemblies(documents), "A B D");
  EXPECT_EQ(Fields(documents.child("RootDocumentInfo")), "FileName=rig.asm");
  const pugi::xml_node a = documents.find_child_by_attribute("ReferenceName", "A");
  EXPECT_EQ(kvoxml_test::Attributes(a), "ReferenceName=A");
  EXPECT_EQ(Fields(a), "FileName=a.asm");
  EXPECT_EQ(Fields(documents.find_child_by_attribute("ReferenceName", "B")), "FileName=b.asm");
  EXPECT_EQ(Fields(documents.find_child_by_attribute("ReferenceName", "D")), "");
  // The generator's own figure has to agree with the attribute it wrote.
  EXPECT_EQ(generator.GetDocumentCount(), 4u);
}

TEST_F(AsmDocumentInformationTest, RootInstancesOfPartsOnlyWriteTheRootDocument) {
  VORNKvoInputProductStructure parts(L"Kit");
  parts.AddRootInstance(L"X.1", parts.AddPartReference(L"X"));
  parts.AddRootInstance(L"Y.1", parts.AddPartReference(L"Y"));
  NUVXmlGeneratorAsmDocumentInformation generator(&root_, &parts);
  pugi::xml_document document;
  Run(generator, document);
  const pugi::xml_node documents = Documents(document, "AsmDocInfo");
  // Parts add nothing to the count, so only the root's 1 remains. The configuration name was never
  // set, and its attribute is still written, with an empty value.
  EXPECT_EQ(kvoxml_test::Attributes(documents),
            "ProductName=Kit ProductConfigurationName= DocumentCount=1");
  EXPECT_EQ(kvoxml_test::ChildNames(documents), "RootDocumentInfo");
}

TEST_F(AsmDocumentInformationTest, MissingInputsWriteNothing) {
  // A default-made handle has no structure behind it. It is a different case from a null pointer,
  // since the address is valid and the generator must look inside to notice.
  const VORNKvoInputProductStructure withoutImpl;
  const struct {
    const char* label;
    const VORNKvoDocumentInformation* root;
    const VORNKvoInputProductStructure* product;
  } cases[] = {{"no root information", nullptr, &product_},
               {"no product structure", &root_, nullptr},
               {"structure without implementation", &root_, &withoutImpl}};
  for (const auto& c : cases) {
    NUVXmlGeneratorAsmDocumentInformation generator(c.root, c.product);
    VORNResult result;
    pugi::xml_document document;
    Run(generator, document, &result);
    EXPECT_EQ(result, VORN_NO_DATA) << c.label;
    EXPECT_FALSE(document.child("Root").child("AsmDocInfo").first_child()) << c.label;
  }
}

// What a run remembers about sub-assemblies already met must not carry over. Otherwise the second
// run would take A, B and D for duplicates and leave them out, or go on counting from 4.
TEST_F(AsmDocumentInformationTest, ASecondRunWritesTheSameDocument) {
  NUVXmlGeneratorAsmDocumentInformation generator(&root_, &product_);
  pugi::xml_document first, second;
  const std::string once = Run(generator, first);
  EXPECT_EQ(Run(generator, second), once);
  EXPECT_EQ(generator.GetDocumentCount(), 4u);
}

TEST_F(AsmDocumentInformationTest, CyclesAndDeepNestingEnd) {
  // B placed inside itself through A: each is still written once.
  b_.AddInstance(L"A.9", a_);
  // A chain far deeper than any call stack would take, hung below D.
  VORNKvoInputPSReference last = d_;
  const int depth = 200000;
  for (int i = 0; i < depth; ++i) {
    // All these references are named C but are separate objects, and each must be written.
    // Duplicates are therefore told by the reference itself and not by its name.
    VORNKvoInputPSReference next = product_.AddSubAssemblyReference(L"C");
    last.AddInstance(L"C.1", next);
    last = next;
  }
  NUVXmlGeneratorAsmDocumentInformation generator(&root_, &product_);
  VORNResult result;
  pugi::xml_document document;
  Run(generator, document, &result);
  EXPECT_TRUE(result.IsSuccess());
  const pugi::xml_node documents = Documents(document, "AsmDocInfo");
  // The chain adds one document per level to the usual 4: 4 + 200000 = 200004. The cycle adds
  // none.
  EXPECT_EQ(documents.attribute("DocumentCount").as_int(), 4 + depth);
  // The entries are siblings in one flat list however deep the nesting is, so counting the direct
  // children finds them all: the 200004 without the root.
  EXPECT_EQ(std::distance(documents.children("SubAssemblyDocumentInfo").begin(),
                          documents.children("SubAssemblyDocumentInfo").end()),
            3 + depth);
}

// A failed element stops its own branch only, and its failure reaches the result.
TEST_F(AsmDocumentInformationTest, FailedElementsStopTheirOwnBranchOnly) {
  struct Case {
    const char* label;
    const char* failing;  // element or attribute name; only its first occurrence fails
    const char* children;
    const char* subAssemblies;
    int documentCount;  // -1: no "DocumentCount"
  };
  // The count is of elements really written. Without A it is the root, B and D, so 3; without the
  // root it is A, B and D, again 3. Losing A does not hide B, which keeps its place before D, and
  // A is not tried again where it is placed later. A lost field leaves its document in place and
  // counted, so 4.
  const Case cases[] = {
      {"first sub-assembly", "SubAssemblyDocumentInfo",
       "RootDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo", "B D", 3},
      {"root document", "RootDocumentInfo",
       "SubAssemblyDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo", "A B D", 3},
      {"a field", "FileName",
       "RootDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo "
       "SubAssemblyDocumentInfo",
       "A B D", 4},
      {"the count", "DocumentCount",
       "RootDocumentInfo SubAssemblyDocumentInfo SubAssemblyDocumentInfo "
       "SubAssemblyDocumentInfo",
       "A B D", -1},
  };
  for (const Case& c : cases) {
    // Declared before the fault scope, whose function refers to it, so that it is destroyed after
    // that scope.
    int seen = 0;
    NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation, const char* name) {
      // The counter rises only when the name matches, because && stops at the first false part.
      // The first match sees 0 and fails; later ones see 1 or more and pass.
      return std::string(name) == c.failing && seen++ == 0;
    });
    NUVXmlGeneratorAsmDocumentInformation generator(&root_, &product_);
    VORNResult result;
    pugi::xml_document document;
    Run(generator, document, &result);
    // Elements written successfully after the failed one must not overwrite the failure in the
    // result.
    EXPECT_TRUE(result.IsFailure()) << c.label;
    const pugi::xml_node documents = Documents(document, "AsmDocInfo");
    EXPECT_EQ(kvoxml_test::ChildNames(documents), c.children) << c.label;
    EXPECT_EQ(SubAssemblies(documents), c.subAssemblies) << c.label;
    if (c.documentCount < 0) {
      // Reading a missing attribute as a number gives 0, so its absence is checked directly
      // instead of through the value.
      EXPECT_FALSE(documents.attribute("DocumentCount")) << c.label;
    } else {
      EXPECT_EQ(documents.attribute("DocumentCount").as_int(), c.documentCount) << c.label;
    }
  }
}

TEST_F(AsmDocumentInformationTest, FailedDocumentsElementIsReported) {
  // There is no counter here, so every attempt at "Documents" fails, and one scope serves both
  // generators.
  NUVXmlFaultScope fault([](NUVXmlFaultHook::Operation, const char* name) {
    return std::string(name) == "Documents";
  });
  NUVXmlGeneratorAsmDocumentInformation assembly(&root_, &product_);
  NUVXmlGeneratorPartDocumentInformation part(&p1_);
  for (NUVXmlGeneratorA* generator :
       {static_cast<NUVXmlGeneratorA*>(&assembly), static_cast<NUVXmlGeneratorA*>(&part)}) {
    VORNResult result;
    pugi::xml_document document;
    kvoxml_test::Parse(Write(*generator, &result), document);
    EXPECT_TRUE(result.IsFailure()) << generator->GetMainNodeName().c_str();
    // The main element may exist, but nothing may be placed in it once "Documents" has failed; in
    // particular, no document elements may end up one level too high.
    EXPECT_FALSE(document.child("Root").first_child().first_child());
  }
}

// The fixture already gave the root a file name, so without a fault the fields would be FileName,
// Units and Configurations with two names. Each case removes one thing from that.
TEST_F(AsmDocumentInformationTest, FailedConfigurationsAreReportedAndLaterFieldsStay) {
  root_.SetUnits(L"mm");
  root_.AddConfiguration(L"One");
  root_.AddConfiguration(L"Two");
  const struct {
    const char* failing;
    const char* fields;
    const char* configurations;
  } cases[] = {
      {"Configuration", "FileName Units Configurations", "Configuration"},
      {"Configurations", "FileName Units", nullptr},
      {"ConfigurationCount", "FileName Units Configurations", "Configuration Configuration"},
      {"Units", "FileName Configurations", "Configuration Configuration"},
  };
  for (const auto& c : cases) {
    int seen = 0;
    NUVXmlFaultScope fault([&](NUVXmlFaultHook::Operation, const char* name) {
      return std::string(name) == c.failing && seen++ == 0;
    });
    NUVXmlGeneratorAsmDocumentInformation generator(&root_, &product_);
    VORNResult result;
    pugi::xml_document document;
    Run(generator, document, &result);
    EXPECT_TRUE(result.IsFailure()) << c.failing;
    const pugi::xml_node root = Documents(document, "AsmDocInfo").child("RootDocumentInfo");
    EXPECT_EQ(kvoxml_test::ChildNames(root), c.fields) << c.failing;
    // Null stands for the case in which the list element failed and has no children to compare.
    if (c.configurations) {
      EXPECT_EQ(kvoxml_test::ChildNames(root.child("Configurations")), c.configurations)
          << c.failing;
      // The count is the iterator's, not the number of names that made it.
      if (std::string(c.failing) != "ConfigurationCount") {
        // With One lost, a single name is left and the attribute still says 2.
        EXPECT_EQ(kvoxml_test::Attributes(root.child("Configurations")), "ConfigurationCount=2")
            << c.failing;
      }
    }
  }
}

}  // namespace
