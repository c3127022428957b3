#include <gtest/gtest.h>
#include <locale.h>

#include <atomic>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "tools/DocumentKind.h"

#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlItemWriter.h>

// Separate documents on separate threads: each thread writes the sample of every
// kind and reads back every kind that has a reader, while a host thread formats
// and parses numbers under a locale with a decimal comma.
namespace {

using kvoxml_test::TempDir;

// File name -> content of every document one pass wrote: the samples, and the
// roundtrip of each one that can be read back (named "roundtrip-" + its name).
using Documents = std::map<std::string, std::string>;

bool WriteEveryKind(const TempDir& dir, Documents& documents, std::string& error) {
  for (const DocumentKind* kind : DocumentKinds()) {
    std::vector<std::string> written;
    ToolWarnings warnings;
    if (!kind->WriteSample(dir.path().string(), written, warnings, error)) return false;
    for (const std::string& path : written) {
      const std::string name = std::filesystem::path(path).filename().string();
      documents[name] = kvoxml_test::ReadFile(path);
      if (!kind->HasReader()) continue;
      const std::string copy = dir / ("roundtrip-" + name);
      if (!kind->Roundtrip(path, copy, warnings, error)) return false;
      documents["roundtrip-" + name] = kvoxml_test::ReadFile(copy);
    }
  }
  return true;
}

// Formats and parses numbers with the C library under the process's locale until
// stopped; counts every result that is not the locale's.
class HostNumbers {
 public:
  explicit HostNumbers(std::atomic<bool>& stop) : stop_(stop) {}
  void operator()() {
    while (!stop_.load(std::memory_order_relaxed)) {
      char text[32];
      std::snprintf(text, sizeof text, "%.1f", 0.5);
      if (std::strcmp(text, "0,5") != 0) ++wrong;
      char* end = nullptr;
      const char input[] = "0,25";
      if (std::strtod(input, &end) != 0.25 || end != input + 4) ++wrong;
      ++calls;
    }
  }
  long calls = 0;
  long wrong = 0;

 private:
  std::atomic<bool>& stop_;
};

TEST(ConcurrentDocumentsTest, ThreadsWriteAndReadEveryKindAsOneThreadDoesAndLeaveTheHostLocale) {
  Documents expected;
  {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteEveryKind(dir, expected, error)) << error;
  }
  ASSERT_FALSE(expected.empty());

  kvoxml_test::CommaLocale comma;
  if (!comma.Available()) GTEST_SKIP() << "no locale with a decimal comma is installed";

  std::atomic<bool> stop{false};
  HostNumbers host(stop);
  std::thread hostThread([&host] { host(); });

  constexpr int kThreads = 8;
  constexpr int kPasses = 2;
  std::vector<std::vector<std::string>> problems(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t, &expected, &problems] {
      for (int pass = 0; pass < kPasses; ++pass) {
        TempDir dir;
        Documents documents;
        std::string error;
        if (!WriteEveryKind(dir, documents, error)) {
          problems[t].push_back(error);
          continue;
        }
        for (const auto& [name, text] : expected) {
          if (documents[name] != text) problems[t].push_back(name + " differs");
        }
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  stop = true;
  hostThread.join();

  for (int t = 0; t < kThreads; ++t) {
    for (const std::string& problem : problems[t])
      ADD_FAILURE() << "thread " << t << ": " << problem;
  }
  EXPECT_GT(host.calls, 0);
  EXPECT_EQ(host.wrong, 0) << "of " << host.calls << " calls";
  EXPECT_EQ(kvoxml_test::CommaLocale::Current(), comma.Name());
}

// The bracket switches the calling thread only, and puts back a locale of the
// thread's own.
TEST(ConcurrentDocumentsTest, TheBracketKeepsAThreadLocaleOfTheHost) {
  Documents expected;
  {
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteEveryKind(dir, expected, error)) << error;
  }
  locale_t comma = ::newlocale(LC_NUMERIC_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  if (comma == static_cast<locale_t>(0)) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  const locale_t before = ::uselocale(comma);
  {
    TempDir dir;
    Documents documents;
    std::string error;
    EXPECT_TRUE(WriteEveryKind(dir, documents, error)) << error;
    EXPECT_TRUE(documents == expected);
  }
  EXPECT_EQ(::uselocale(static_cast<locale_t>(0)), comma);
  char text[16];
  std::snprintf(text, sizeof text, "%.1f", 1.5);
  EXPECT_STREQ(text, "1,5");
  ::uselocale(before);
  ::freelocale(comma);
}

// A main element holding one long run of items.
class LongRun : public NUVXmlGeneratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return "Main"; }
  VORNResult Generate(MOLIDOMElement_var& main) override {
    NUVXmlItemWriter items(*this, main);
    VORNResult result;
    for (int i = 0; i < 150000; ++i) {
      result &= items.Begin("Vertex");
      result &= items.AddInt("Index", i);
      result &= items.AddDouble("X", 0.1 * i);
      result &= items.AddDouble("Y", -1.0 / (i + 1));
    }
    return result;
  }
};

std::string LongRunText(NUVXmlDocWriter::Mode mode) {
  NUVXmlDocWriter writer(mode);
  writer.SetSaveThreads(4);
  writer.Initialize("Root", false);
  LongRun generator;
  writer.Generate(generator);
  return writer.SaveToString();
}

// A long run of a streamed document is formatted on threads of the save's own;
// saves on separate threads at once still give the bytes of the DOM.
TEST(ConcurrentDocumentsTest, LongRunsSavedOnThreadsAtOnceGiveTheBytesOfTheDom) {
  const std::string expected = LongRunText(NUVXmlDocWriter::Mode::kDom);
  constexpr int kThreads = 3;
  std::vector<std::string> texts(kThreads);
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([t, &texts] { texts[t] = LongRunText(NUVXmlDocWriter::Mode::kStream); });
  }
  for (std::thread& worker : workers) worker.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(texts[t] == expected) << "thread " << t;
}

}  // namespace
