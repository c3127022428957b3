#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/TestSupport.h"

#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlItemWriter.h>
#include <kvoxml/platform/xml/NUVXmlSerializer.h>

// The streamed document writer against the DOM one, its reference: the same
// bytes and the same result for every shape a generator can build. The fixture
// table of GoldenFixturesTest runs every generator through both modes as well.
namespace {

using Mode = NUVXmlDocWriter::Mode;

// A generator whose document is whatever body builds.
class Generator : public NUVXmlGeneratorA {
 public:
  using Body = std::function<VORNResult(Generator&, MOLIDOMElement_var&)>;
  explicit Generator(Body body) : body_(std::move(body)) {}
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Generate(MOLIDOMElement_var& main) override { return body_(*this, main); }

 private:
  Body body_;
};

struct Written {
  std::string text;
  std::string file;
  VORNResult result;
  std::string names;  // as the writer tells them
};

// "depth:element" and "depth:element@attribute" lines in document order.
void AddName(std::string& names, int depth, const char* element, const char* attribute) {
  names += std::to_string(depth) + ":" + element;
  if (attribute) names += std::string("@") + attribute;
  names += '\n';
}

// The same lines for a document loaded from text.
std::string NamesRead(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text.c_str()));
  std::string names;
  const std::function<void(pugi::xml_node, int)> walk = [&](pugi::xml_node node, int depth) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      AddName(names, depth, child.name(), nullptr);
      for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute()) {
        AddName(names, depth, child.name(), a.name());
      }
      walk(child, depth + 1);
    }
  };
  walk(document, 0);
  return names;
}

// The streamed writer may format long runs on threads of its own.
Written Write(Mode mode, const Generator::Body& body) {
  NUVXmlDocWriter writer(mode);
  if (mode == Mode::kStream) writer.SetSaveThreads(4);
  writer.SetDocumentInfo(NUVXmlDocumentInfo("Doc<&>\"", "Key\t\n\r", "1.0", 7));
  writer.SetProductInfo("T", "/a/\x01?>b");
  writer.Initialize("Root", true);
  Generator generator(body);
  Written out;
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  kvoxml_test::TempDir dir;
  const std::string path = dir / "out.xml";
  EXPECT_TRUE(writer.Save(path.c_str()).IsSuccess()) << writer.GetLastError();
  out.file = kvoxml_test::ReadFile(path);
  writer.ForEachName([&out](int depth, const char* element, const char* attribute) {
    AddName(out.names, depth, element, attribute);
  });
  return out;
}

// Items of a list written through the item writer, with every item's attributes.
VORNResult Items(Generator& g, const MOLIDOMElement_var& list, int count) {
  NUVXmlItemWriter items(g, list);
  VORNResult result;
  for (int i = 0; i < count; ++i) {
    VORNResult item = items.Begin("Vertex");
    if (item.IsFailure()) {
      result |= item;
      continue;
    }
    item &= items.AddInt("Index", i);
    item &= items.AddDouble("X", 0.1 * i - 1e-300);
    item &= items.AddDouble("Y", i % 2 ? -0.0 : 3.4028234663852886e38);
    result |= item;
  }
  return result;
}

struct Case {
  const char* name;
  Generator::Body body;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"empty main", [](Generator&, MOLIDOMElement_var&) { return VORNResult(); }},
      {"texts to escape and replace",
       [](Generator& g, MOLIDOMElement_var& main) {
         MOLIDOMElement_var e;
         VORNResult r = g.AddNode(main, "E", e);
         r &= g.AddNodeAttribute(e, "A", std::string("&<>\"' \t\n\r end"));
         r &= g.AddNodeAttribute(e, "Bad", std::string("a\x01\xff\xed\xa0\x80 b", 9));
         r &= g.AddNodeAttribute(e, "Wide", VORNString(L"\u00e9\U0001F527\xD800"));
         r &= g.AddNodeAttribute(e, "Empty", "");
         MOLIDOMElement_var v;
         r &= g.AddValueNode(main, "V", std::string("&<>\"' \t\n\r\x02 \xef\xbf\xbe"), v);
         r &= g.AddValueNode(main, "Blank", "", v);
         r &= g.AddValueNode(main, "Spaces", "  ", v);
         return r;
       }},
      // Longer than the serializer's slices, with characters to escape on
      // either side of each slice's end.
      {"long texts to escape",
       [](Generator& g, MOLIDOMElement_var& main) {
         std::string text(200000, 'a');
         for (std::size_t at = 65536; at < text.size(); at += 65536) {
           text.replace(at - 2, 4, "&<\t\"");
         }
         MOLIDOMElement_var e, v;
         VORNResult r = g.AddNode(main, "E", e);
         r &= g.AddNodeAttribute(e, "Long", text);
         r &= g.AddValueNode(main, "V", text + ">\x01", v);
         return r;
       }},
      {"attributes after children and refreshed counts",
       [](Generator& g, MOLIDOMElement_var& main) {
         MOLIDOMElement_var a, b, c;
         VORNResult r = g.AddNode(main, "A", a);
         r &= g.AddNode(a, "B", b);
         r &= g.AddNode(main, "C", c);
         r &= g.SetIntAttribute(a, "Count", 1);
         r &= g.AddNode(a, "B", b);  // back under an element moved past
         r &= g.SetIntAttribute(a, "Count", 2);
         r &= g.AddIntAttribute(main, "Total", 3);
         return r;
       }},
      {"empty list", [](Generator& g, MOLIDOMElement_var& main) { return Items(g, main, 0); }},
      {"items",
       [](Generator& g, MOLIDOMElement_var& main) {
         MOLIDOMElement_var list;
         VORNResult r = g.AddNode(main, "Vertices", list);
         r &= g.AddIntAttribute(list, "VertexCount", 5);
         r &= Items(g, list, 5);
         r &= g.AddIntAttribute(list, "After", 1);
         return r;
       }},
      {"items between elements",
       [](Generator& g, MOLIDOMElement_var& main) {
         MOLIDOMElement_var e;
         VORNResult r = g.AddNode(main, "First", e);
         r &= Items(g, main, 2);
         r &= g.AddNode(main, "Middle", e);
         r &= Items(g, main, 3);
         r &= Items(g, main, 1);  // a second writer continues the run
         r &= g.AddNode(e, "Deeper", e);
         r &= Items(g, e, 2);
         return r;
       }},
      {"items on an empty handle",
       [](Generator& g, MOLIDOMElement_var&) { return Items(g, MOLIDOMElement_var(), 2); }},
      {"attributes of a failed item",
       [](Generator& g, MOLIDOMElement_var& main) {
         NUVXmlItemWriter items(g, main);
         VORNResult r = items.Begin("");
         r |= items.AddInt("Index", 1);
         r |= items.Begin("Ok");
         r |= items.AddInt("", 1);
         return r;
       }},
      // Enough records to be formatted on threads of their own, block by block.
      {"a run of many blocks",
       [](Generator& g, MOLIDOMElement_var& main) { return Items(g, main, 250000); }},
      {"one item per list, many lists",
       [](Generator& g, MOLIDOMElement_var& main) {
         VORNResult r;
         for (int i = 0; i < 40; ++i) {
           MOLIDOMElement_var list;
           r &= g.AddNode(main, "L", list);
           r &= Items(g, list, i % 3);
         }
         return r;
       }},
  };
  return cases;
}

TEST(StreamWriterTest, EveryCaseStreamsTheBytesAndResultOfTheDom) {
  // With and without the fault hook failing every other item and every third
  // coordinate, as a generator meets failures.
  for (const bool faulted : {false, true}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (faulted ? ", faulted" : ""));
      int seen = 0;
      const auto write = [&](Mode mode) {
        seen = 0;
        if (!faulted) return Write(mode, c.body);
        NUVXmlFaultScope scope([&](NUVXmlFaultHook::Operation, const char* name) {
          const std::string n = name;
          return (n == "Vertex" || n == "Y" || n == "B") && ++seen % 2 == 0;
        });
        return Write(mode, c.body);
      };
      const Written dom = write(Mode::kDom);
      const Written streamed = write(Mode::kStream);
      EXPECT_EQ(streamed.result, dom.result);
      EXPECT_EQ(streamed.text, dom.text);
      EXPECT_EQ(streamed.file, dom.text);
      EXPECT_EQ(dom.file, dom.text);
      // What the writer tells of its names is what a reader of the file finds.
      const std::string read = NamesRead(dom.file);
      EXPECT_NE(read, "");
      EXPECT_EQ(dom.names, read);
      EXPECT_EQ(streamed.names, read);
    }
  }
}

// A save starts no threads when told so, as many as it was given otherwise (a few
// at the most), and joins them before it returns.
TEST(StreamWriterTest, ASaveStartsTheThreadsItWasGiven) {
  kvoxml_test::TempDir dir;
  const std::string path = dir / "out.xml";
  const std::size_t before = kvoxml_test::ThreadWatch::Count();
  for (const unsigned threads : {0u, 1u, 3u, 64u}) {
    SCOPED_TRACE(threads);
    NUVXmlDocWriter writer(Mode::kStream);
    writer.SetSaveThreads(threads);
    writer.Initialize("Root", false);
    Generator generator(
        [](Generator& g, MOLIDOMElement_var& main) { return Items(g, main, 250000); });
    ASSERT_TRUE(writer.Generate(generator).IsSuccess());
    kvoxml_test::ThreadWatch watch;
    const VORNResult saved = writer.Save(path.c_str());
    const std::size_t most = watch.Stop();
    ASSERT_TRUE(saved.IsSuccess()) << writer.GetLastError();
    // The watcher is one more.
    if (threads > 1) {
      EXPECT_EQ(most, before + 1 + std::min(threads - 1, 4u));
    } else {
      EXPECT_EQ(most, before + 1);
    }
    EXPECT_EQ(kvoxml_test::ThreadWatch::Count(), before);
  }
}

// The serializer against the XML library's own save, on every sample document as
// loaded (its declaration and header instructions kept).
TEST(StreamWriterTest, TheSerializerWritesEverySampleAsTheXmlLibrarySaves) {
  int seen = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(KVOXML_GOLDEN_DIR) / "sample")) {
    SCOPED_TRACE(entry.path().string());
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(entry.path().c_str(),
                                   pugi::parse_default | pugi::parse_declaration | pugi::parse_pi));
    std::ostringstream expected;
    document.save(expected, "\t", pugi::format_indent, pugi::encoding_utf8);
    std::string text;
    ASSERT_TRUE(NUVXmlSerializer::Write(
        document.internal_object(), [](const char*) { return nullptr; },
        [&](const char* data, std::size_t size) {
          text.append(data, size);
          return true;
        }));
    EXPECT_EQ(text, expected.str());
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

// Mixed content and node kinds no generator writes take the XML library's own
// layout.
TEST(StreamWriterTest, TheSerializerFollowsTheXmlLibraryOnMixedContent) {
  const char* const sources[] = {
      "<a><m>x<k/>y</m><n><k/>y<j><q/></j></n><e></e><c><!--c--></c></a>",
      "<a b='&#9;&#10;&#13;&amp;&lt;&gt;&quot;&apos;'>&#9;&#10;&#13;&amp;&lt;&gt;\"'</a>",
      "<?xml version='1.0'?><!DOCTYPE a><?p?><?q v?><a><![CDATA[x]]></a>",
  };
  for (const char* source : sources) {
    SCOPED_TRACE(source);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(source, pugi::parse_full));
    std::ostringstream expected;
    document.save(expected, "\t", pugi::format_indent, pugi::encoding_utf8);
    std::string text;
    NUVXmlSerializer::Write(
        document.internal_object(), [](const char*) { return nullptr; },
        [&](const char* data, std::size_t size) {
          text.append(data, size);
          return true;
        });
    EXPECT_EQ(text, expected.str());
  }
}

}  // namespace
