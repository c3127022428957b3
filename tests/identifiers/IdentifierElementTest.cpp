#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/platform/base/VORNKvoPersistentIDInstanceName.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

namespace {

struct AnyReader : NUVXmlRestoratorA {
  MOLUnicodeString GetMainNodeName() const override { return "I"; }
  VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

// The number of instance levels of id.
int Levels(const VORNPersistentID& id) {
  int levels = 0;
  VORNPersistentID current = id;
  VORNString name;
  VORNPersistentID nested;
  while (current.GetInstanceNamePID(name, nested)) {
    ++levels;
    current = nested;
  }
  return levels;
}

// Instance levels up to the depth limit are read with the part inside them; one
// more and the innermost part is out of reach: the levels read are kept, and the
// read reports the identifier incomplete.
TEST(IdentifierElementTest, ReaderWalksNestedLevelsUpToTheDepthLimit) {
  const int limit = NUVXmlLimits::kMaxNestingDepth;
  const struct {
    int levels;
    bool complete;
    int kept;
  } cases[] = {
      {1, true, 1}, {limit - 1, true, limit - 1}, {limit, false, limit}, {limit + 5, false, limit}};
  for (const auto& c : cases) {
    std::string text;
    for (int i = 0; i < c.levels; ++i) text += R"(<I Instance="n">)";
    text += R"(<I Description="NUV PersistentTag" UInt="5"/>)";
    for (int i = 0; i < c.levels; ++i) text += "</I>";
    NUVXmlDocReader reader;
    ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
    VORNPersistentID id;
    EXPECT_EQ(NUVXmlIdentifierElement::Get(AnyReader(), reader.GetRootElement(), "I", id),
              c.complete)
        << c.levels;
    EXPECT_EQ(Levels(id), c.kept) << c.levels;
  }
}

// The visualization writes identifiers at a level: a gate that does not admit it
// keeps the elements and leaves out their attributes.
TEST(IdentifierElementTest, GatedWriterKeepsTheElementsWithoutAttributes) {
  struct Writer : NUVXmlGeneratorA {
    NUVXmlGate gate;
    MOLUnicodeString GetMainNodeName() const override { return "Main"; }
    VORNResult Generate(MOLIDOMElement_var& main) override {
      const VORNPersistentID id(new VORNKvoPersistentIDInstanceName(
          L"a", VORNPersistentID(new VORNPersistentIDNuv(3000000000u))));
      return NUVXmlIdentifierElement::Add(*this, main, "ID", id, gate, 0);
    }
  };
  for (const int mode : {3, 2}) {
    Writer writer;
    writer.gate = NUVXmlGate(mode);
    NUVXmlDocWriter document;
    document.Initialize("Root", false);
    EXPECT_EQ(document.Generate(writer), VORN_SUCCESS);
    pugi::xml_document parsed;
    kvoxml_test::Parse(document.SaveToString(), parsed);
    const pugi::xml_node outer = parsed.child("Root").child("Main").child("ID");
    EXPECT_EQ(kvoxml_test::Attributes(outer), mode == 3 ? "Instance=a" : "") << mode;
    EXPECT_EQ(kvoxml_test::Attributes(outer.child("ID")),
              mode == 3 ? "Description=NUV PersistentTag UInt=-1294967296" : "")
        << mode;
  }
}

}  // namespace
