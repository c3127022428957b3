/*
 * Replaces the global operator new family and the DOM library's allocator with one counting
 * allocator that can refuse every request after a chosen number. Each test runs a save or a load
 * once without a limit to learn how many allocations it makes, then repeats it with thresholds
 * from zero up to that count. A limited run must either give the complete result or report
 * VORN_NO_MEMORY, and a failed save must also leave the old file content. The counters are per
 * thread and are armed and disarmed by the scope of an AllocationLimit.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <pugixml.hpp>
#include <string>

#include "TestSupport.h"
#include "tests/fuzz/SafeSaveSupport.h"
#include "tools/SampleData.h"

#include <kvoxml/frame/VORNKvoNuvXmlDocReader.h>
#include <kvoxml/frame/VORNKvoNuvXmlDocWriter.h>

// Running out of memory is a failure, never a short document: every allocation,
// of the DOM and of everything else, fails from a chosen one on (the threshold
// allocator of the XML library's own tests), over the whole range of thresholds.
namespace {

// Allocations this thread may still make; negative: no limit. Only the thread that
// arms it is affected.
thread_local long t_allowed = -1;
// Counts attempts, refused ones included, since the last AllocationLimit was made on this thread.
thread_local long t_made = 0;

// With t_allowed at 2, two calls pass and bring it to 0, and every later call is refused. Zero is
// not lowered further, because -1 would mean no limit.
bool Allow() {
  ++t_made;
  if (t_allowed < 0) return true;
  if (t_allowed == 0) return false;
  --t_allowed;
  return true;
}

// malloc(0) may return null, which operator new would take for a failure, so at least one byte is
// requested.
void* Allocate(std::size_t size) { return Allow() ? std::malloc(size == 0 ? 1 : size) : nullptr; }

}  // namespace

// Every form, so that whatever allocates is released by its own partner.
void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

// Arms the limit (and the DOM's allocator) for its lifetime.
class AllocationLimit {
 public:
  // pugixml takes its memory from malloc by default, which the replaced operator new does not
  // reach, so the same function is installed there.
  explicit AllocationLimit(long allowed) {
    pugi::set_memory_management_functions(Allocate, std::free);
    t_made = 0;
    t_allowed = allowed;
  }
  // Blocks are released with std::free under both settings, so what was allocated under the limit
  // may be freed after it ends.
  ~AllocationLimit() {
    t_allowed = -1;
    pugi::set_memory_management_functions(std::malloc, std::free);
  }
  long Made() const { return t_made; }
};

// The caller's objects are made before the limit is armed: only the library's
// calls run under it.
VORNResult WritePartData(VORNKvoPartImportResult& data, const VORNFilePath& path) {
  VORNKvoNuvXmlDocWriter writer;
  VORNResult result = writer.Generate(data);
  result &= writer.Save(path);
  return result;
}

VORNFilePath PathOf(const std::string& path) { return VORNFilePath(VORNString::FromUtf8(path)); }

TEST(AllocationFailureTest, AWriteThatRunsOutWritesNothing) {
  kvoxml_test::TempDir dir;
  VORNKvoPartImportResult data = SampleData::MakePartImportResult();
  const std::string reference = dir / "reference.xmlData";
  ASSERT_TRUE(WritePartData(data, PathOf(reference)).IsSuccess());
  const std::string expected = kvoxml_test::ReadFile(reference);
  long total = 0;
  {
    // The path and the writer exist before counting starts, so the total covers the same calls as
    // the limited runs below.
    const VORNFilePath counted = PathOf(dir / "counted.xmlData");
    VORNKvoNuvXmlDocWriter writer;
    AllocationLimit unlimited(-1);
    writer.Generate(data);
    writer.Save(counted);
    total = unlimited.Made();
  }
  ASSERT_GT(total, 10);
  const std::string path = dir / "out.xmlData";
  const VORNFilePath out = PathOf(path);
  int failed = 0;
  // The step is 1 for totals below 2000, which tries every threshold. A total of 5000 gives a step
  // of 5, which keeps the number of runs near a thousand.
  for (long allowed = 0; allowed <= total; allowed += std::max(1L, total / 1000)) {
    kvoxml_test::WriteFile(path, "old");
    VORNResult result;
    {
      // The limit is declared after the writer and so ends first: neither the writer's destructor
      // nor the ReadFile below runs under it.
      VORNKvoNuvXmlDocWriter writer;
      AllocationLimit limit(allowed);
      result = writer.Generate(data);
      result &= writer.Save(out);
    }
    const std::string written = kvoxml_test::ReadFile(path);
    if (result.IsSuccess()) {
      EXPECT_TRUE(written == expected) << "with " << allowed << " allocations: " << written.size()
                                       << " bytes instead of " << expected.size();
    } else {
      ++failed;
      EXPECT_EQ(result, VORN_NO_MEMORY) << "with " << allowed << " allocations";
      EXPECT_TRUE(written == "old")
          << "with " << allowed << " allocations: " << written.size() << " bytes written";
    }
  }
  EXPECT_GT(failed, 0);
  // Any temporary file left by one of the failed saves would show up here.
  EXPECT_EQ(savetest::Listing(dir.path()), "counted.xmlData out.xmlData reference.xmlData");
}

TEST(AllocationFailureTest, AReadThatRunsOutIsAFailure) {
  kvoxml_test::TempDir dir;
  VORNKvoPartImportResult sample = SampleData::MakePartImportResult();
  const std::string path = dir / "in.xmlData";
  ASSERT_TRUE(WritePartData(sample, PathOf(path)).IsSuccess());
  const VORNString in = VORNString::FromUtf8(path);
  // The reader is made before the limit is armed, and Restore runs only on a document that was
  // loaded, so an early failure comes back with its own code.
  const auto read = [&in](VORNKvoPartImportResult& data, long allowed, long* made) {
    VORNKvoNuvXmlDocReader reader;
    AllocationLimit limit(allowed);
    VORNResult result = reader.Initialize(in);
    if (result.IsSuccess()) result = reader.Restore(data);
    if (made) *made = limit.Made();
    return result;
  };
  VORNKvoPartImportResult complete = VORNKvoPartImportResult::MakeWithEmptyContainers();
  long total = 0;
  ASSERT_TRUE(read(complete, -1, &total).IsSuccess());
  const int mappings = complete.GetMappingDataImpl()->GetCount();
  for (long allowed = 0; allowed <= total; allowed += std::max(1L, total / 1000)) {
    // Fresh containers in each round keep mappings of an earlier read out of the count.
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    const VORNResult result = read(data, allowed, nullptr);
    if (result.IsSuccess()) {
      // A read that lost mappings but still claimed success would be caught by this comparison
      // with the unlimited read.
      EXPECT_EQ(data.GetMappingDataImpl()->GetCount(), mappings) << allowed;
    } else {
      EXPECT_EQ(result, VORN_NO_MEMORY) << allowed;
    }
  }
}

}  // namespace
