/*
 * Checks how a counted list adds up the results and number of its items, where its count attribute
 * lands, and how a reader walks such a list. The writing tests hand a lambda to Write, which runs
 * it during Generate, saves the document and parses the text again. Checks inside the lambda see
 * the list while it is in use, those on Outcome see the saved text. The reading test starts from
 * inline text and steps through the items with Next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestSupport.h"

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>

namespace {

using kvoxml_test::Attributes;
using kvoxml_test::ChildNames;

// Runs write on the main element "Main" and returns the text of the main element's
// children, the result with it.
class ListWriter : public NUVXmlGeneratorA {
 public:
  explicit ListWriter(std::function<VORNResult(const NUVXmlGeneratorA&, MOLIDOMElement_var&)> w)
      : write_(std::move(w)) {}
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Generate(MOLIDOMElement_var& main) override { return write_(*this, main); }

 private:
  std::function<VORNResult(const NUVXmlGeneratorA&, MOLIDOMElement_var&)> write_;
};

// main is a handle into document, so it can be used only while document lives.
struct Outcome {
  VORNResult result;
  pugi::xml_document document;
  pugi::xml_node main;
};

void Write(const std::function<VORNResult(const NUVXmlGeneratorA&, MOLIDOMElement_var&)>& write,
           Outcome& out) {
  NUVXmlDocWriter writer;
  writer.Initialize("Root", false);
  ListWriter generator(write);
  out.result = writer.Generate(generator);
  kvoxml_test::Parse(writer.SaveToString(), out.document);
  out.main = out.document.child("Root").child("Main");
}

// Three items, the second of which fails.
void AddThree(const NUVXmlGeneratorA& g, NUVXmlCountedList& list) {
  for (int i = 0; i < 3; ++i) {
    MOLIDOMElement_var item;
    VORNResult r = g.AddNode(list.GetElement(), "Item", item);
    // The failure is folded in after AddNode, so the second element is in the document and still
    // counts.
    if (i == 1) r &= VORN_NO_DATA;
    list.Add(r);
  }
}

TEST(CountedListTest, ItemsFoldAndCountAfterAFailureAndTheCountComesLast) {
  Outcome out;
  Write(
      [](const NUVXmlGeneratorA& g, MOLIDOMElement_var& main) {
        NUVXmlCountedList owned(g, main, "MainCount");
        AddThree(g, owned);
        // made puts its count on an element of its own while owned counts on main, so the two
        // counts do not mix.
        NUVXmlCountedList made = NUVXmlCountedList::Make(g, main, "List", "Count");
        EXPECT_TRUE(made.IsWritable());
        const VORNResult empty = made.Close();
        EXPECT_EQ(empty, VORN_SUCCESS);
        return owned.Close();
      },
      out);
  // The failure of the second item is the result, yet the third is added too and the count reaches
  // 3.
  EXPECT_EQ(out.result, VORN_NO_DATA);
  EXPECT_EQ(ChildNames(out.main), "Item Item Item List");
  EXPECT_EQ(Attributes(out.main), "MainCount=3");
  EXPECT_EQ(Attributes(out.main.child("List")), "Count=0");
}

TEST(CountedListTest, AListLeftOutByItsGateStillCountsAndWritesNothing) {
  Outcome out;
  int count = -1;
  Write(
      [&count](const NUVXmlGeneratorA& g, MOLIDOMElement_var& main) {
        // The gate leaves the list out, which is not a failure: IsWritable is false, but two calls
        // of Skip still raise the count to 2.
        NUVXmlCountedList list =
            NUVXmlCountedList::Make(g, main, "List", "Count", NUVXmlGate(2), 0);
        EXPECT_FALSE(list.IsWritable());
        EXPECT_FALSE(list.HasFailed());
        list.Skip();
        list.Skip();
        count = list.GetCount();
        // The count has a level of its own.
        NUVXmlCountedList quiet(g, main, "Hidden", NUVXmlGate(2), 1);
        // main itself serves as the list element here, so only the count is gated and Close must
        // not write Hidden.
        quiet.Add(VORN_SUCCESS);
        VORNResult r = quiet.Close();
        r &= list.Close();
        return r;
      },
      out);
  EXPECT_EQ(out.result, VORN_SUCCESS);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(ChildNames(out.main), "");
  EXPECT_EQ(Attributes(out.main), "");
}

TEST(CountedListTest, AFailedListElementEndsTheListWithItsFailure) {
  // Fails AddNode for the name List only, so After, added by the same operation, goes through. The
  // scope has to stay alive until Write returns.
  NUVXmlFaultScope fault([](NUVXmlFaultHook::Operation op, const char* name) {
    return op == NUVXmlFaultHook::Operation::kAddNode && std::string(name) == "List";
  });
  Outcome out;
  Write(
      [](const NUVXmlGeneratorA& g, MOLIDOMElement_var& main) {
        NUVXmlCountedList list = NUVXmlCountedList::Make(g, main, "List", "Count");
        EXPECT_TRUE(list.HasFailed());
        EXPECT_FALSE(list.IsWritable());
        const VORNResult failed = list.Close();
        // A sibling after the failed list is still written.
        MOLIDOMElement_var after;
        g.AddNode(main, "After", after);
        return failed;
      },
      out);
  EXPECT_TRUE(out.result.IsFailure());
  EXPECT_EQ(ChildNames(out.main), "After");
}

TEST(CountedListTest, ACountKnownFirstIsWrittenOnceBeforeTheItems) {
  Outcome out;
  Write(
      [](const NUVXmlGeneratorA& g, MOLIDOMElement_var& main) {
        NUVXmlCountedList list = NUVXmlCountedList::Make(g, main, "List", "Count");
        // The count is written at once, ahead of After, and Close must not add a second one.
        // GetCount stays 0 because neither AddCount nor Fold counts an item.
        list.AddCount(5);
        g.AddIntAttribute(list.GetElement(), "After", 1);
        list.Fold(VORN_SUCCESS);
        EXPECT_EQ(list.GetCount(), 0);
        return list.Close();
      },
      out);
  EXPECT_EQ(Attributes(out.main.child("List")), "Count=5 After=1");
}

TEST(CountedListTest, ReaderPresizesAndPlacesItemsByTheirIndex) {
  const std::string text =
      R"(<R><L Count="4"><I Index="2"/><I/><J Index="0"/><I Index="4"/><I Index="-1"/></L></R>)";
  NUVXmlDocReader reader;
  ASSERT_TRUE(reader.InitializeFromMemory(text.data(), text.size()).IsSuccess());
  struct Any : NUVXmlRestoratorA {
    MOLUnicodeString GetMainNodeName() const override { return "L"; }
    VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
  } restorator;
  MOLIDOMElement_var list;
  ASSERT_TRUE(restorator.GetNode(reader.GetRootElement(), "L", list));
  NUVXmlCountedListReader items(restorator, list, "Count", "I");
  EXPECT_EQ(items.GetPresize(), NUVXmlEncodings::PresizeCount(restorator, list, "Count", "I"));
  using P = NUVXmlCountedListReader::Position;
  // Next passes over J, which leaves four items. With a size of 4, index 2 fits, a missing index
  // gives kNone, and 4 and -1 fall outside 0 to 3.
  const P expected[] = {P::kAt, P::kNone, P::kOutside, P::kOutside};
  int n = 0;
  while (items.Next()) {
    int index = -7;
    // Stops before expected is read past its end if Next yields too many items.
    ASSERT_LT(n, 4);
    EXPECT_EQ(items.GetPosition(4, index), expected[n]) << "item " << n;
    if (expected[n] == P::kAt) {
      EXPECT_EQ(index, 2);
    }
    ++n;
  }
  EXPECT_EQ(n, 4);
  // A null list element reads as an empty list.
  NUVXmlCountedListReader none(restorator, MOLIDOMElement_var(), "Count", "I");
  EXPECT_EQ(none.GetPresize(), 0);
  EXPECT_FALSE(none.Next());
}

}  // namespace
