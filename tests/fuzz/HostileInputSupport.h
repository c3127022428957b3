#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"

#include <kvoxml/platform/base/VORNResult.h>

// The table of hostile documents, built for each reader from the layout of its
// documents, and the checks every reader must pass on it.
namespace hostiletest {

inline std::string Repeat(const std::string& piece, int n) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) text += piece;
  return text;
}

// What a reader made of a document.
struct Outcome {
  bool loaded = false;    // the XML layer accepted the document
  VORNResult restored;    // the reader's own result
  int items = 0;          // list entries read (mappings, options)
  int reserved = 0;       // room the reader set aside for them
  std::string firstText;  // the text of the first entry, as read
  std::string rewritten;  // the document written back from what was read, if any
};

// How a document of one reader is laid out: a list of entries under a counted
// list element, with entries that carry a text, a number or a deep nesting.
struct Reader {
  const char* name;
  std::function<std::string(const std::string& listAttributes, const std::string& entries)>
      document;
  const char* countAttribute;
  std::string entry;                                           // one well-formed entry
  std::string otherEntry;                                      // another, distinct one
  std::function<std::string(const std::string&)> textEntry;    // an entry holding a text
  std::function<std::string(const std::string&)> numberEntry;  // an entry holding numbers
  std::function<std::string(int)> deepEntry;                   // an entry nesting n levels
  // A whole document whose indices or numbered references point outside their lists.
  std::string outsideIndices;
  std::function<Outcome(const std::string&)> run;
};

inline constexpr int kUnchecked = -1;

struct Hostile {
  const char* name;
  std::function<std::string(const Reader&)> document;
  bool loads;        // whether the XML layer accepts the document at all
  int items;         // entries the reader must hand back, or kUnchecked
  const char* text;  // the first entry's text as read, or nullptr for unchecked
};

inline const char kLaughs[] =
    R"(<?xml version="1.0"?><!DOCTYPE Data [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;"><!ENTITY d "&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;">]>)";
inline const char kExternal[] =
    R"(<?xml version="1.0"?><!DOCTYPE Data [<!ENTITY f SYSTEM "file:///etc/passwd">]>)";

inline std::vector<Hostile> HostileDocuments() {
  return {
      {"billion laughs",
       [](const Reader& r) { return kLaughs + r.document("", r.textEntry("&d;&d;&d;")); }, true, 1,
       "&d;&d;&d;"},
      {"external entity",
       [](const Reader& r) { return kExternal + r.document("", r.textEntry("&f;")); }, true, 1,
       "&f;"},
      {"nested a million deep",
       [](const Reader&) { return Repeat("<Data>", 1000000) + Repeat("</Data>", 1000000); }, true,
       0, nullptr},
      {"entries nested deep", [](const Reader& r) { return r.document("", r.deepEntry(200000)); },
       true, kUnchecked, nullptr},
      {"count -1",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"-1\"", r.entry);
       },
       true, 1, nullptr},
      {"count 0",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"0\"", r.entry + r.otherEntry);
       },
       true, 2, nullptr},
      {"count 2147483647",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"2147483647\"", r.entry);
       },
       true, 1, nullptr},
      {"indices outside their lists", [](const Reader& r) { return r.outsideIndices; }, true,
       kUnchecked, nullptr},
      {"trailing garbage",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"3abc\"",
                           r.numberEntry("12abc"));
       },
       true, kUnchecked, nullptr},
      {"nan, inf and overflow",
       [](const Reader& r) {
         return r.document(std::string(" ") + r.countAttribute + "=\"nan\"",
                           r.numberEntry("nan") + r.numberEntry("inf") + r.numberEntry("1e400") +
                               r.numberEntry("99999999999999999999"));
       },
       true, kUnchecked, nullptr},
      {"invalid UTF-8",
       [](const Reader& r) { return r.document("", r.textEntry("\xff\xfe\xc3\x28\xed\xa0\x80")); },
       true, 1, nullptr},
      {"NUL byte",
       [](const Reader& r) {
         const std::string text = r.document("", r.entry);
         return text.substr(0, text.size() / 2) + std::string(1, '\0') +
                text.substr(text.size() / 2);
       },
       false, 0, nullptr},
      {"truncated",
       [](const Reader& r) {
         const std::string text = r.document("", r.entry);
         return text.substr(0, text.size() - 10);
       },
       false, 0, nullptr},
      {"empty", [](const Reader&) { return std::string(); }, false, 0, nullptr},
      // Read as they are (the readers are tolerant); written back replaced, so
      // that the rewritten document stays well-formed.
      {"characters XML cannot carry",
       [](const Reader& r) { return r.document("", r.textEntry("a&#1;b&#27;[31m&#xFFFE;c")); },
       true, 1,
       "a\x01"
       "b\x1b[31m\xEF\xBF\xBE"
       "c"},
      {"100 MB attribute",
       [](const Reader& r) { return r.document("", r.textEntry(std::string(100u << 20, 'a'))); },
       true, 1, nullptr},
  };
}

// Runs every hostile document through reader: each gives a failure code or a
// defined partial result, and nothing is sized by a hostile count.
inline void ExpectEveryCaseAnswered(const Reader& reader) {
  for (const Hostile& hostile : HostileDocuments()) {
    SCOPED_TRACE(std::string(reader.name) + ": " + hostile.name);
    const Outcome outcome = reader.run(hostile.document(reader));
    EXPECT_EQ(outcome.loaded, hostile.loads);
    if (hostile.items != kUnchecked) {
      EXPECT_EQ(outcome.items, hostile.items);
    }
    if (hostile.text) {
      EXPECT_EQ(outcome.firstText, hostile.text);
    }
    // Nothing that was read may have been sized by a hostile count.
    EXPECT_LE(outcome.reserved, 65536);
    // What is written back is well-formed XML for a strict parser too.
    if (!outcome.rewritten.empty() && kvoxml_test::HaveXmllint()) {
      EXPECT_EQ(kvoxml_test::XmllintComplaint(outcome.rewritten), "");
    }
  }
}

}  // namespace hostiletest
