/*
 * Builds small sets of entity data, runs them through the entity generator and checks the
 * resulting XML as a single line of text. Generate and InspectorOf let a document writer produce
 * the XML, save it to a string, parse it again with pugixml and pass one element to Describe, so
 * the expected strings use Describe's notation and not raw XML. The tests cover element order,
 * counts, text forms, the numeric locale, shared data and failures. For failures, FailNth builds a
 * predicate that a fault scope installs around the generator run, and the tests then look at the
 * returned result and, in one test, at what was still written.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include <kvoxml/identifiers/NUVXmlGeneratorEntity.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

// An element as one line: Name{attr=value,...}"text"[child ...], in document order.
std::string Describe(const pugi::xml_node& node) {
  // A null node has an empty name, no attributes and no children, so it comes out as "{}[]". A
  // missing element therefore shows up as a mismatch, while an element that exists but is empty
  // still carries its name, as in "EntityData{}[]".
  std::string text = node.name();
  text += '{';
  bool first = true;
  for (const pugi::xml_attribute& a : node.attributes()) {
    if (!first) text += ',';
    first = false;
    text += a.name();
    text += '=';
    text += a.value();
  }
  text += '}';
  // The quoted part appears only for non-empty text. An element written with an empty value reads
  // "EntityName{}[]", and one that was not written at all is absent from its parent's list.
  if (*node.child_value()) text += std::string("\"") + node.child_value() + "\"";
  text += '[';
  first = true;
  for (const pugi::xml_node& child : node.children(/*any element*/)) {
    // The range also yields text nodes, whose content was already added above. Without this test
    // they would appear as nameless "{}[]" entries.
    if (child.type() != pugi::node_element) continue;
    if (!first) text += ' ';
    first = false;
    text += Describe(child);
  }
  return text + ']';
}

// Runs the generator into a document of the caller and returns its main element.
std::string Generate(VORNKvoEntityDataImpl* entities, VORNResult* result = nullptr) {
  NUVXmlDocWriter writer;
  // The name given here is the root element that the lookup below starts from, so both must change
  // together.
  writer.Initialize("Entities", true);
  NUVXmlGeneratorEntity generator(entities);
  const VORNResult generated = writer.Generate(generator);
  // Stored before parsing, so the caller gets the generator's result even when the text cannot be
  // parsed.
  if (result) *result = generated;
  pugi::xml_document document;
  // Parsing turns escapes back into characters and, with the default options, drops whitespace
  // between elements, so neither escaping nor indentation reaches the expected strings.
  if (!document.load_string(writer.SaveToString().c_str())) return "unparsable";
  return Describe(document.child("Entities").child("EntityData"));
}

// The caller hands the pointer to a generator and does not delete it: generators share the data
// through a use count, as CopiesShareTheEntityData shows. The tests do not touch the pointer once
// the last generator is gone.
VORNKvoEntityDataImpl* NewData() { return new VORNKvoEntityDataImpl(); }

// Must stay in step with kFullInspector, which spells out the element expected for this entity.
// The name holds characters that XML has to escape and the alias holds a non-ASCII letter, so both
// conversions are exercised.
VORNKvoTopologicalEntityInspectorData FullEntity() {
  VORNKvoTopologicalEntityInspectorData entity;
  entity.SetPersistentID(VORNPersistentID(new VORNPersistentIDNuv(12)));
  entity.SetName(L"Face <1>");
  entity.SetAlias(L"Deckfl\u00e4che");
  entity.SetIsHidden(true);
  entity.SetLineType(VORN_Line_Font_DashDot);
  entity.SetLineThickness(0.25);
  entity.SetSheetMetalThickness(1.5);
  entity.AddPersistentName(L"PN.1");
  entity.AddPersistentName(L"PN.2");
  entity.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_FromInstance);
  return entity;
}

const char* const kFullInspector =
    "EntityInspector{}[PersistentID{Description=NUV PersistentTag,UInt=12}[] "
    "EntityName{}\"Face <1>\"[] Alias{}\"Deckfl\xc3\xa4"
    "che\"[] IsShow{}\"false\"[] "
    "LineType{}\"DashDot\"[] LineThickness{}\"0.25\"[] SheetMetalThickness{}\"1.5\"[] "
    "PersistentNames{PersistentNameCount=2}[PersistentName{}\"PN.1\"[] "
    "PersistentName{}\"PN.2\"[]] "
    "ColorInheritanceFlag{}\"ColorInheritanceMode_FromInstance\"[]]";

TEST(EntityGeneratorTest, EmptyEntityDataWritesBothListsWithZeroCounts) {
  VORNResult result = VORN_NO_DATA;
  EXPECT_EQ(Generate(NewData(), &result),
            "EntityData{TopologicalEntityCount=0,UntranslatedEntityCount=0}["
            "TopologicalEntities{TopologicalEntityCount=0}[] "
            "UntranslatedEntities{UntranslatedEntityCount=0}[]]");
  EXPECT_TRUE(result.IsSuccess());
}

TEST(EntityGeneratorTest, WritesEveryReportedValueInOrderAndBothListsInOrder) {
  VORNKvoEntityDataImpl* data = NewData();
  data->AddTopologicalEntity(FullEntity());
  // An entity that reports nothing but its (empty) identifier.
  data->AddTopologicalEntity(VORNKvoTopologicalEntityInspectorData());
  VORNKvoTopologicalEntityInspectorData untranslated;
  // One identifier wrapped in another: the outer one gives the Instance attribute, the inner one a
  // nested PersistentID element with UInt=3.
  const VORNPersistentID inner(new VORNPersistentIDNuv(3));
  untranslated.SetPersistentID(
      VORNPersistentID(new VORNKvoPersistentIDInstanceName(L"Bolt.1", inner)));
  untranslated.SetName(L"Bolt");
  data->AddUntranslatedEntity(untranslated);

  VORNResult result = VORN_NO_DATA;
  // kFullInspector is a pointer and cannot join the neighbouring literals, hence the std::string
  // that starts the concatenation. Each count is expected twice, on EntityData and on its own
  // list.
  EXPECT_EQ(Generate(data, &result),
            std::string("EntityData{TopologicalEntityCount=2,UntranslatedEntityCount=1}["
                        "TopologicalEntities{TopologicalEntityCount=2}[") +
                kFullInspector +
                " EntityInspector{}[PersistentNames{PersistentNameCount=0}[]]] "
                "UntranslatedEntities{UntranslatedEntityCount=1}[EntityInspector{}["
                "PersistentID{Instance=Bolt.1}[PersistentID{Description=NUV "
                "PersistentTag,UInt=3}[]] "
                "EntityName{}\"Bolt\"[] PersistentNames{PersistentNameCount=0}[]]]]");
  EXPECT_TRUE(result.IsSuccess());
}

// The inspector of one entity that reports only what `set` gives it.
std::string InspectorOf(void (*set)(VORNKvoTopologicalEntityInspectorData&)) {
  // Takes a plain function pointer, so the lambdas passed in cannot capture anything. The
  // generator's result is not looked at; if nothing usable was written, the lookup ends in a null
  // node and the returned "{}[]" fails the comparison.
  VORNKvoEntityDataImpl* data = NewData();
  VORNKvoTopologicalEntityInspectorData entity;
  set(entity);
  data->AddTopologicalEntity(entity);
  NUVXmlDocWriter writer;
  writer.Initialize("Entities", true);
  NUVXmlGeneratorEntity generator(data);
  writer.Generate(generator);
  pugi::xml_document document;
  document.load_string(writer.SaveToString().c_str());
  return Describe(document.child("Entities")
                      .child("EntityData")
                      .child("TopologicalEntities")
                      .child("EntityInspector"));
}

TEST(EntityGeneratorTest, EachValueIsWrittenInItsDocumentForm) {
  struct Case {
    const char* what;
    void (*set)(VORNKvoTopologicalEntityInspectorData&);
    const char* children;  // what stands before "PersistentNames", or after it
  };
  using Data = VORNKvoTopologicalEntityInspectorData;
  // A leading '|' marks text expected after PersistentNames; it is not part of the document.
  // Entries without it stand before PersistentNames and end with the blank that separates them
  // from it.
  const Case cases[] = {
      {"hidden is not shown", [](Data& e) { e.SetIsHidden(true); }, "IsShow{}\"false\"[] "},
      {"visible is shown", [](Data& e) { e.SetIsHidden(false); }, "IsShow{}\"true\"[] "},
      {"line type 1", [](Data& e) { e.SetLineType(VORN_Line_Font_Solid); },
       "LineType{}\"Solid\"[] "},
      {"line type 24 keeps its trailing blank",
       [](Data& e) { e.SetLineType(VORN_Line_Font_FenceSquare); }, "LineType{}\"FenceSquare \"[] "},
      {"line type 27", [](Data& e) { e.SetLineType(VORN_Line_Font_Tracks); },
       "LineType{}\"Tracks\"[] "},
      {"line type 0", [](Data& e) { e.SetLineType(VORN_Line_Font_Unknown); },
       "LineType{}\"Unknown\"[] "},
      {"line type 28", [](Data& e) { e.SetLineType(static_cast<VORN_Attribute_Line_Font>(28)); },
       "LineType{}\"Unknown\"[] "},
      {"line type -1", [](Data& e) { e.SetLineType(static_cast<VORN_Attribute_Line_Font>(-1)); },
       "LineType{}\"Unknown\"[] "},
      {"thicknesses in order, line before sheet metal",
       [](Data& e) {
         // Set in the opposite order to the expected output, which shows that the order of
         // elements does not follow the order of the setter calls.
         e.SetSheetMetalThickness(-1.0);
         e.SetLineThickness(1e-07);
       },
       "LineThickness{}\"1e-07\"[] SheetMetalThickness{}\"-1\"[] "},
      {"empty name and alias are still written",
       [](Data& e) {
         e.SetAlias(L"");
         e.SetName(L"");
       },
       "EntityName{}[] Alias{}[] "},
      {"colour mode 0 is not written",
       [](Data& e) { e.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_None); }, ""},
      {"colour mode 2",
       [](Data& e) { e.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_AlwaysOwn); },
       "|ColorInheritanceFlag{}\"ColorInheritanceMode_AlwaysOwn\"[]"},
      {"colour mode 5",
       [](Data& e) {
         // The modes 3, 5 and -1 still produce an element, with the text for an unknown mode,
         // whereas mode 0 produces none.
         e.SetColorInheritanceFlag(
             static_cast<VORNKvoTopologicalEntityColorInheritanceModeType>(5));
       },
       "|ColorInheritanceFlag{}\"ColorInheritanceMode_Unknown\"[]"},
      {"colour mode 3",
       [](Data& e) {
         e.SetColorInheritanceFlag(
             static_cast<VORNKvoTopologicalEntityColorInheritanceModeType>(3));
       },
       "|ColorInheritanceFlag{}\"ColorInheritanceMode_Unknown\"[]"},
      {"colour mode -1",
       [](Data& e) {
         e.SetColorInheritanceFlag(
             static_cast<VORNKvoTopologicalEntityColorInheritanceModeType>(-1));
       },
       "|ColorInheritanceFlag{}\"ColorInheritanceMode_Unknown\"[]"},
  };
  const std::string names = "PersistentNames{PersistentNameCount=0}[]";
  for (const Case& c : cases) {
    const std::string children = c.children;
    // An empty entry gives "EntityInspector{}[PersistentNames{PersistentNameCount=0}[]]". For
    // "|ColorInheritanceFlag..." the names come first, then a blank, then the entry without its
    // marker.
    const std::string expected =
        children.empty() || children[0] != '|'
            ? "EntityInspector{}[" + children + names + "]"
            : "EntityInspector{}[" + names + " " + children.substr(1) + "]";
    EXPECT_EQ(InspectorOf(c.set), expected) << c.what;
  }
}

TEST(EntityGeneratorTest, ThicknessesCarryAPointUnderACommaLocale) {
  // Copied into a string because a later setlocale call may overwrite the buffer behind the
  // returned pointer.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  // A failed setlocale leaves the locale unchanged, so the skip has nothing to restore.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no comma-decimal locale";
  const std::string host = std::setlocale(LC_NUMERIC, nullptr);
  const std::string inspector = InspectorOf([](VORNKvoTopologicalEntityInspectorData& e) {
    e.SetLineThickness(0.25);
    e.SetSheetMetalThickness(1234.5);
  });
  // Has to be read before the restore below: it checks that writing the document left the process
  // locale as the test had set it.
  EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), host);
  // The locale belongs to the whole process, so leaving it changed would affect tests that run
  // later.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(inspector,
            "EntityInspector{}[LineThickness{}\"0.25\"[] SheetMetalThickness{}\"1234.5\"[] "
            "PersistentNames{PersistentNameCount=0}[]]");
}

// The main element is still there, but without the two counts that empty entity data would give
// it.
TEST(EntityGeneratorTest, WithoutEntityDataNothingIsWritten) {
  VORNResult result;
  EXPECT_EQ(Generate(nullptr, &result), "EntityData{}[]");
  EXPECT_EQ(result, VORN_NO_DATA);
}

TEST(EntityGeneratorTest, CopiesShareTheEntityData) {
  VORNKvoEntityDataImpl* data = NewData();
  const NUVXmlGeneratorEntity original(data);
  // Starts without data, so the assignment has to take a share of its own; with the original and
  // the copy that makes the three uses expected below.
  NUVXmlGeneratorEntity assigned(nullptr);
  assigned = original;
  NUVXmlGeneratorEntity copied(original);
  EXPECT_EQ(data->GetUseCount(), 3);
  // Added after the copies were made. Both then write a count of 1, which they could not do if
  // they had cloned the data.
  data->AddTopologicalEntity(VORNKvoTopologicalEntityInspectorData());
  for (NUVXmlGeneratorEntity* generator : {&assigned, &copied}) {
    NUVXmlDocWriter writer;
    writer.Initialize("Entities", true);
    EXPECT_TRUE(writer.Generate(*generator).IsSuccess());
    // Searches the saved XML directly, so the attribute value is in quotes here, unlike in
    // Describe's notation.
    EXPECT_NE(writer.SaveToString().find("TopologicalEntityCount=\"1\""), std::string::npos);
  }
  EXPECT_EQ(std::string(original.GetMainNodeName()), "EntityData");
}

// Builds a predicate that is true for exactly one call, the n-th with this operation and name. The
// counter lives behind a shared pointer because the lambda's own captures are const and because
// copies of the predicate must count together.
NUVXmlFaultHook::Predicate FailNth(NUVXmlFaultHook::Operation operation, std::string name, int n) {
  auto seen = std::make_shared<int>(0);
  return [=](NUVXmlFaultHook::Operation op, const char* called) {
    // The order of the conditions matters: the counter moves only when operation and name both
    // match. With n = 1 the first match gives 1 and fails, the second gives 2 and passes.
    return op == operation && name == called && ++*seen == n;
  };
}

TEST(EntityGeneratorTest, AFailedElementStopsOnlyItsOwnBranch) {
  using Op = NUVXmlFaultHook::Operation;
  struct Case {
    Op operation;
    const char* name;
    int nth;
    const char* line;
  };
  const Case cases[] = {
      // The topological list cannot be made: its count is 0, the other list follows.
      {Op::kAddNode, "TopologicalEntities", 1,
       "EntityData{TopologicalEntityCount=0,UntranslatedEntityCount=1}["
       "UntranslatedEntities{UntranslatedEntityCount=1}[EntityInspector{}["
       "EntityName{}\"U\"[] PersistentNames{PersistentNameCount=0}[]]]]"},
      // A failed inspector still counts; the next one is written.
      {Op::kAddNode, "EntityInspector", 1,
       "EntityData{TopologicalEntityCount=2,UntranslatedEntityCount=1}["
       "TopologicalEntities{TopologicalEntityCount=2}[EntityInspector{}["
       "EntityName{}\"T2\"[] PersistentNames{PersistentNameCount=0}[]]] "
       "UntranslatedEntities{UntranslatedEntityCount=1}[EntityInspector{}["
       "EntityName{}\"U\"[] PersistentNames{PersistentNameCount=0}[]]]]"},
      // A failed persistent name still counts.
      {Op::kAddValueNode, "PersistentName", 1,
       "EntityData{TopologicalEntityCount=2,UntranslatedEntityCount=1}["
       "TopologicalEntities{TopologicalEntityCount=2}[EntityInspector{}["
       "EntityName{}\"T1\"[] PersistentNames{PersistentNameCount=2}["
       "PersistentName{}\"b\"[]] ColorInheritanceFlag{}\"ColorInheritanceMode_AlwaysOwn\"[]] "
       "EntityInspector{}[EntityName{}\"T2\"[] PersistentNames{PersistentNameCount=0}[]]] "
       "UntranslatedEntities{UntranslatedEntityCount=1}[EntityInspector{}["
       "EntityName{}\"U\"[] PersistentNames{PersistentNameCount=0}[]]]]"},
  };
  // The data is built anew for each case, with two topological entities and one untranslated, so a
  // branch that stops can be told from its neighbours that go on.
  for (const Case& c : cases) {
    VORNKvoEntityDataImpl* data = NewData();
    VORNKvoTopologicalEntityInspectorData first;
    first.SetName(L"T1");
    first.AddPersistentName(L"a");
    first.AddPersistentName(L"b");
    first.SetColorInheritanceFlag(VORNKvoColorInheritanceMode_AlwaysOwn);
    data->AddTopologicalEntity(first);
    VORNKvoTopologicalEntityInspectorData second;
    second.SetName(L"T2");
    data->AddTopologicalEntity(second);
    VORNKvoTopologicalEntityInspectorData untranslated;
    untranslated.SetName(L"U");
    data->AddUntranslatedEntity(untranslated);

    VORNResult result;
    std::string line;
    {
      // The inner block limits the fault to this one run; the checks come after the scope has
      // ended.
      NUVXmlFaultScope fault(FailNth(c.operation, c.name, c.nth));
      line = Generate(data, &result);
    }
    EXPECT_EQ(line, c.line) << c.name;
    // The rest of the document is written, yet the failure must still reach the caller.
    EXPECT_TRUE(result.IsFailure()) << c.name;
  }
}

TEST(EntityGeneratorTest, AFailedValueOrCountFailsTheGeneration) {
  // Each name must be one that the data below causes to be written. Otherwise the fault would not
  // strike and the run would not fail.
  const char* const valueNodes[] = {"EntityName", "IsShow", "LineType", "SheetMetalThickness",
                                    "ColorInheritanceFlag"};
  const char* const attributes[] = {"PersistentNameCount", "TopologicalEntityCount",
                                    "UntranslatedEntityCount", "UInt"};
  for (const char* name : valueNodes) {
    VORNKvoEntityDataImpl* data = NewData();
    // The topological list stays empty here, but its count is written even when zero, so the fault
    // on TopologicalEntityCount still finds a call to hit.
    data->AddUntranslatedEntity(FullEntity());
    VORNResult result;
    NUVXmlFaultScope fault(FailNth(NUVXmlFaultHook::Operation::kAddValueNode, name, 1));
    Generate(data, &result);
    EXPECT_TRUE(result.IsFailure()) << name;
  }
  for (const char* name : attributes) {
    VORNKvoEntityDataImpl* data = NewData();
    data->AddUntranslatedEntity(FullEntity());
    VORNResult result;
    // UInt belongs to the entity's PersistentID, so this also covers a failure inside the nested
    // identifier. Only the result is checked, not the document left behind.
    NUVXmlFaultScope fault(FailNth(NUVXmlFaultHook::Operation::kAddNodeAttribute, name, 1));
    Generate(data, &result);
    EXPECT_TRUE(result.IsFailure()) << name;
  }
}

}  // namespace
