#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlItemReader.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

// The attribute readers every restorator uses, the reference the item reader must
// agree with.
class Reference : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "L"; }
  VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

class Builder : public NUVXmlGeneratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "L"; }
  VORNResult Generate(MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

const char* const kAsked[] = {"Index", "X", "Y", "Z"};

// What one item gives for each asked name, "-" when absent.
std::vector<std::string> Texts(const NUVXmlItemReader& items) {
  std::vector<std::string> texts;
  for (int k = 0; k < 4; ++k) {
    std::string_view text;
    texts.push_back(items.GetText(k, text) ? std::string(text) : "-");
  }
  return texts;
}

// Every item of every list, read from each end, gives what the restorator's
// readers give for the same names: the first attribute of each name, whatever
// the order, the repeats and the other attributes; only elements of the name
// count as items, not instructions or elements of other names.
TEST(ItemReaderTest, ItemsReadAsTheRestoratorReadsThem) {
  const char* const lists[] = {
      "<L><V Index=\"0\" X=\"1\" Y=\"2\" Z=\"3\"/></L>",
      "<L><V Z=\"3\" Y=\"2\" X=\"1\" Index=\"0\"/></L>",
      "<L><V X=\"1\" Index=\"0\" X=\"9\" Y=\"2\" Z=\"3\"/></L>",
      "<L><V Index=\"0\" Index=\"5\" X=\"1\" Y=\"2\" Z=\"3\"/></L>",
      "<L><V Index=\"0\" W=\"7\" X=\"1\" Z=\"3\"/></L>",
      "<L><V/><V Index=\"\" X=\" 1\"/></L>",
      "<L><V Index=\"0\" X=\"1\" Y=\"2\" Z=\"3\" X=\"4\" Y=\"5\"/></L>",
      "<L>text<?V Index=\"9\"?><W Index=\"8\"/><V Index=\"1\"/>tail<?V?></L>",
      "<L><?V?><V Index=\"2\"/><V Index=\"3\" Y=\"4\"/><W/></L>",
      "<L></L>",
  };
  Reference reference;
  for (const char* list : lists) {
    NUVXmlDocReader reader;
    ASSERT_TRUE(reader.InitializeFromMemory(list, std::string(list).size()).IsSuccess()) << list;
    const MOLIDOMElement_var root = reader.GetRootElement();
    std::vector<std::vector<std::string>> expected;
    NUVXmlChildIterator children(root, "V");
    while (children.Next()) {
      std::vector<std::string> texts;
      for (const char* name : kAsked) {
        std::string_view text;
        const bool present = reference.GetNodeAttributeText(children.Current(), name, text);
        texts.push_back(present ? std::string(text) : "-");
      }
      expected.push_back(texts);
    }

    NUVXmlItemReader forward(root, "V", kAsked, 4);
    std::vector<std::vector<std::string>> read;
    while (forward.Next()) read.push_back(Texts(forward));
    EXPECT_EQ(read, expected) << list;
    EXPECT_EQ(forward.GetItemCount(), static_cast<int>(expected.size())) << list;
    EXPECT_TRUE(forward.Current().IsNull()) << list;

    NUVXmlItemReader backward(root, "V", kAsked, 4, NUVXmlItemReader::Direction::kFromLast);
    read.clear();
    while (backward.Next()) read.insert(read.begin(), Texts(backward));
    EXPECT_EQ(read, expected) << list;

    EXPECT_GE(forward.GetMostItems(), static_cast<long long>(expected.size())) << list;
  }
}

TEST(ItemReaderTest, NumbersReadAsTheRestoratorReadsThem) {
  const char* const list =
      "<L><V Index=\"7\" X=\"0.1\" Y=\"1e-50\" Z=\"nan\"/><V Index=\"+1\" X=\"1,5\" Y=\"\" "
      "Z=\"3 \"/><V Index=\"2147483648\" X=\"-0\" Y=\"1e39\" Z=\"inf\"/></L>";
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(list, std::string(list).size()).IsSuccess());
  Reference reference;
  NUVXmlItemReader items(reader.GetRootElement(), "V", kAsked, 4);
  NUVXmlChildIterator children(reader.GetRootElement(), "V");
  while (items.Next()) {
    ASSERT_TRUE(children.Next());
    int index = -1, expectedIndex = -1;
    EXPECT_EQ(items.Get(0, index),
              reference.GetNodeAttribute(children.Current(), "Index", expectedIndex));
    EXPECT_EQ(index, expectedIndex);
    for (int k = 1; k < 4; ++k) {
      float value = 42, expectedValue = 42;
      EXPECT_EQ(items.Get(k, value),
                reference.GetNodeAttribute(children.Current(), kAsked[k], expectedValue))
          << kAsked[k];
      EXPECT_EQ(std::memcmp(&value, &expectedValue, sizeof value), 0) << kAsked[k];
    }
  }
  EXPECT_FALSE(children.Next());
}

// The bound on the items a list can hold comes from where its text lies: never
// below the items present, unknown for a document built in memory.
TEST(ItemReaderTest, MostItemsIsABoundFromTheParsedText) {
  struct Case {
    std::string list;
    long long least;  // the items present
    long long most;   // a bound the text allows at most
  };
  const Case cases[] = {
      {"<L/>", 0, 0},
      {"<L>only text</L>", 0, 1},
      {"<L><V/><V/><V/></L>", 3, 3},
      {"<L><V Index=\"0\"/><V Index=\"1\"/></L>", 2, 6},
      {"<L>" + std::string(1000, ' ') + "<V/></L>", 1, 1000},
  };
  for (const Case& c : cases) {
    NUVXmlDocReader reader;
    ASSERT_TRUE(reader.InitializeFromMemory(c.list.data(), c.list.size()).IsSuccess()) << c.list;
    const NUVXmlItemReader items(reader.GetRootElement(), "V", nullptr, 0);
    EXPECT_GE(items.GetMostItems(), c.least) << c.list;
    EXPECT_LE(items.GetMostItems(), c.most) << c.list;
  }

  NUVXmlDocWriter writer;
  ASSERT_TRUE(writer.Initialize("L", false).IsSuccess());
  Builder builder;
  MOLIDOMElement_var item;
  ASSERT_TRUE(builder.AddNode(writer.GetRootElement(), "V", item).IsSuccess());
  ASSERT_TRUE(builder.AddNode(writer.GetRootElement(), "V", item).IsSuccess());
  NUVXmlItemReader built(writer.GetRootElement(), "V", nullptr, 0);
  EXPECT_EQ(built.GetMostItems(), -1);
  while (built.Next()) {
  }
  EXPECT_EQ(built.GetItemCount(), 2);
}

}  // namespace
