/*
 * Checks the document walk helpers on small texts parsed from memory: depth-first visits with a
 * depth bound, lenient reading of attributes and text, enumeration of child nodes and attributes,
 * and the processing instructions outside the root. The tests load through the fixture's reader
 * and query from the root element or from the reader itself. Null elements and readers that have
 * loaded nothing are passed in as well and must give empty or false results instead of failing.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>

namespace {

using Walk = NUVXmlDocumentWalk;

class DocumentWalkTest : public ::testing::Test {
 protected:
  // The reader is a member because the returned handle is used after this call. A parse failure is
  // recorded without ending the test, since gtest's ASSERT macros cannot be used in a function
  // that returns a value.
  MOLIDOMElement_var Load(const std::string& text) {
    EXPECT_TRUE(reader_.InitializeFromMemory(text.data(), text.size()).IsSuccess()) << text;
    return reader_.GetRootElement();
  }
  NUVXmlDocReader reader_;
};

// Elements below the start in document order, each with its depth; a refusing visit
// leaves out the children, and the depth bound leaves out what lies below it.
TEST_F(DocumentWalkTest, VisitsElementsDepthFirstInDocumentOrder) {
  // Text, a comment and a tail stand between the elements to show that only elements reach the
  // visitor.
  const MOLIDOMElement_var root =
      Load("<r><a><b><c/>text</b><d/></a><!-- note --><e><f/></e>tail<g/></r>");
  // Children of the root have depth 1. With a bound of 2 only c, at depth 3, is lost, and that
  // makes the walk report truncation. Refusing a loses b, c and d, yet the result stays false
  // because the visitor chose it. A bound of 0 visits nothing and still reports the root's
  // children as left out.
  const struct {
    std::size_t maxDepth;
    const char* skip;
    const char* visited;
    bool truncated;
  } cases[] = {
      {10, "", "a1 b2 c3 d2 e1 f2 g1", false},
      {10, "a", "a1 e1 f2 g1", false},
      {2, "", "a1 b2 d2 e1 f2 g1", true},
      {1, "", "a1 e1 g1", true},
      {0, "", "", true},
  };
  for (const auto& c : cases) {
    std::string visited;
    const bool truncated =
        Walk::Walk(root, c.maxDepth, [&](const MOLIDOMElement_var& element, std::size_t depth) {
          if (!visited.empty()) visited += ' ';
          visited += std::string(Walk::GetName(element)) + std::to_string(depth);
          return Walk::GetName(element) != c.skip;
        });
    EXPECT_EQ(visited, c.visited) << c.maxDepth << " " << c.skip;
    EXPECT_EQ(truncated, c.truncated) << c.maxDepth << " " << c.skip;
  }
  // A text child alone counts as something left out below the bound.
  const MOLIDOMElement_var leaf = Load("<r><a>deep</a></r>");
  EXPECT_TRUE(Walk::Walk(leaf, 1, [](const MOLIDOMElement_var&, std::size_t) { return true; }));
  // A null start has nothing below it, so nothing counts as left out.
  EXPECT_FALSE(Walk::Walk(MOLIDOMElement_var(), 1,
                          [](const MOLIDOMElement_var&, std::size_t) { return true; }));
}

TEST_F(DocumentWalkTest, ReadsNamesAttributesTextAndLenientNumbers) {
  const MOLIDOMElement_var root =
      Load(R"(<r n=" 12abc" h="0x1F" big="99999999999" d="2.5e1x" empty="" s="a&amp;b">)"
           "<c>first<x/>second</c><c>other</c><none/></r>");
  EXPECT_EQ(Walk::GetName(root), "r");
  // Leading blanks are skipped and reading stops at the first character that does not fit, so "
  // 12abc" gives 12. The hexadecimal 0x1F is 16 + 15 = 31, and a number too large for an int is
  // held at the largest one.
  EXPECT_EQ(Walk::GetIntAttribute(root, "n"), 12);
  EXPECT_EQ(Walk::GetIntAttribute(root, "h"), 31);
  EXPECT_EQ(Walk::GetIntAttribute(root, "big"), 2147483647);
  EXPECT_EQ(Walk::GetIntAttribute(root, "s"), 0);
  // The caller's default is returned when the attribute is absent.
  EXPECT_EQ(Walk::GetIntAttribute(root, "missing", -4), -4);
  // The exponent is read before the stray x ends the number: 2.5 times 10.
  EXPECT_EQ(Walk::GetDoubleAttribute(root, "d"), 25.0);
  EXPECT_EQ(Walk::GetDoubleAttribute(root, "missing", 1.5), 1.5);
  // The view is filled beforehand to show that a miss leaves it alone, while an attribute with an
  // empty value counts as found and overwrites it.
  std::string_view text = "unchanged";
  EXPECT_FALSE(Walk::GetAttribute(root, "missing", text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(Walk::GetAttribute(root, "empty", text));
  EXPECT_EQ(text, "");
  EXPECT_EQ(Walk::GetAttributeText(root, "s"), "a&b");
  const MOLIDOMElement_var c = Walk::GetChild(root, "c");
  // Two elements are named c, and the first one is taken. Its text is the piece before x, not
  // joined with "second".
  EXPECT_EQ(Walk::GetText(c), "first");
  EXPECT_TRUE(Walk::HasChildNodes(c));
  EXPECT_FALSE(Walk::HasChildNodes(Walk::GetChild(root, "none")));
  EXPECT_TRUE(Walk::GetChild(root, "absent").IsNull());
  EXPECT_EQ(Walk::GetName(MOLIDOMElement_var()), "");
  EXPECT_EQ(Walk::GetText(MOLIDOMElement_var()), "");
}

TEST_F(DocumentWalkTest, HeaderRecordsAreDecodedByName) {
  // Written raw, the ?> in this path would end the processing instruction early and the quotes
  // would end the field, so the value survives only if Encode and the decoding match.
  const NUVXmlHeaderText::Fields product = {{"Type", "Unknown"}, {"Path", "/a ?> \"b\" & c"}};
  Load("<?xml version=\"1.0\"?><?kvoxml-product " + NUVXmlHeaderText::Encode(product) +
       "?><?kvoxml-broken no quotes?><r/>");
  NUVXmlHeaderText::Fields fields;
  ASSERT_TRUE(Walk::GetHeaderFields(reader_, "kvoxml-product", fields));
  EXPECT_EQ(fields, product);
  fields.clear();
  // One record exists but is not a field list, the next does not exist. Both return false and
  // leave the fields empty.
  EXPECT_FALSE(Walk::GetHeaderFields(reader_, "kvoxml-broken", fields));
  EXPECT_FALSE(Walk::GetHeaderFields(reader_, "kvoxml-reference", fields));
  EXPECT_TRUE(fields.empty());
  NUVXmlDocReader empty;
  EXPECT_FALSE(Walk::GetHeaderFields(empty, "kvoxml", fields));
}

// Child nodes come in document order with their kind: an element with its name and
// handle, text and CDATA with their content, anything else as other.
TEST_F(DocumentWalkTest, EnumeratesChildNodesWithTheirKind) {
  // The reference in the text is decoded while the CDATA content stays as written. The processing
  // instruction comes as kOther, the comment yields no node at all, and d is not listed because it
  // is not a direct child.
  const MOLIDOMElement_var root =
      Load("<r>a&amp;b<![CDATA[<raw>]]><?inner x?><c><d/></c><!-- gone -->tail<e/></r>");
  using Kind = Walk::NodeKind;
  const struct {
    Kind kind;
    const char* name;
    const char* text;
  } expected[] = {
      {Kind::kText, "", "a&b"},  {Kind::kCData, "", "<raw>"}, {Kind::kOther, "", ""},
      {Kind::kElement, "c", ""}, {Kind::kText, "", "tail"},   {Kind::kElement, "e", ""},
  };
  std::size_t i = 0;
  for (Walk::ChildNode node = Walk::FirstChildNode(root); node; node = Walk::NextChildNode(node)) {
    // Asserted before expected[i] is read, so a surplus node ends the test instead of running past
    // the array. The check after the loop catches missing nodes.
    ASSERT_LT(i, std::size(expected));
    EXPECT_EQ(node.GetKind(), expected[i].kind) << i;
    EXPECT_STREQ(node.GetName(), expected[i].name) << i;
    EXPECT_STREQ(node.GetText(), expected[i].text) << i;
    EXPECT_EQ(node.GetElement().IsNull(), expected[i].kind != Kind::kElement) << i;
    if (expected[i].kind == Kind::kElement) {
      // The handle from the enumeration must equal the one found by name.
      EXPECT_EQ(node.GetElement(), Walk::GetChild(root, expected[i].name));
    }
    ++i;
  }
  EXPECT_EQ(i, std::size(expected));
  // The enumeration ends, and starts empty, without touching anything.
  EXPECT_FALSE(Walk::FirstChildNode(Walk::GetChild(root, "e")));
  EXPECT_FALSE(Walk::FirstChildNode(MOLIDOMElement_var()));
  EXPECT_FALSE(Walk::NextChildNode(Walk::ChildNode()));
}

TEST_F(DocumentWalkTest, EnumeratesAttributesInDocumentOrder) {
  // The names are not in alphabetical order, so a sorted result would be noticed. The empty m must
  // still be listed.
  const MOLIDOMElement_var root = Load(R"(<r z="1" a="x&lt;y" m=""><c/></r>)");
  std::string seen;
  for (Walk::Attribute a = Walk::FirstAttribute(root); a; a = Walk::NextAttribute(a)) {
    seen += std::string(a.GetName()) + "=" + a.GetValue() + ";";
  }
  EXPECT_EQ(seen, "z=1;a=x<y;m=;");
  EXPECT_FALSE(Walk::FirstAttribute(Walk::GetChild(root, "c")));
  EXPECT_FALSE(Walk::FirstAttribute(MOLIDOMElement_var()));
  EXPECT_FALSE(Walk::NextAttribute(Walk::Attribute()));
}

// Every processing instruction of the document itself, before and after the root,
// raw whether or not it is a field list; none inside elements.
TEST_F(DocumentWalkTest, ListsTheHeaderRecordsOfTheDocument) {
  // The XML declaration looks like a processing instruction but is not expected among the records.
  Load(
      "<?xml version=\"1.0\"?><?kvoxml Name=\"a\"?><?kvoxml-broken no quotes?>"
      "<r><?inner x?></r><?after?>");
  // The stale entry must be gone afterwards: the call replaces the vector's content instead of
  // appending to it.
  std::vector<Walk::HeaderRecord> records{{"stale", "stale"}};
  Walk::GetHeaderRecords(reader_, records);
  std::string seen;
  for (const Walk::HeaderRecord& record : records) {
    seen += std::string(record.name) + "[" + record.text + "]";
  }
  EXPECT_EQ(seen, "kvoxml[Name=\"a\"]kvoxml-broken[no quotes]after[]");
  NUVXmlDocReader empty;
  // The vector still holds three records here, so a reader without a document must clear it too.
  Walk::GetHeaderRecords(empty, records);
  EXPECT_TRUE(records.empty());
}

}  // namespace
