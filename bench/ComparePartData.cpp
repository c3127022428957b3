// Part-data document write and read (annotations, materials, mapping pairs),
// library against a plain XML-library program writing the same bytes and reading
// the same document into the same values.
#include <cstdio>

#include "bench/BenchCompare.h"
#include "bench/PartDataWorkload.h"

// Writing and reading are each proven right before they are timed, since Measure's lambdas drop
// the results of the calls they run. The exit code is 0 only if all Print and PrintGrowth calls
// return true.
int main() {
  using namespace benchcompare;
  using namespace partdataworkload;
  const std::string libraryPath = Folder() + "/kvoxml-bench-partdata-library.xmlData";
  const std::string plainPath = Folder() + "/kvoxml-bench-partdata-plain.xmlData";
  const int repetitions = Repetitions(7);
  bool met = true;
  PrintHeader();
  Row writes[2], reads[2];
  // Each count grows tenfold from the first size to the second, so the growth checks after the
  // loop compare runs of the same mix.
  const Size sizes[2] = {{1000, 100, 10000}, {10000, 1000, 100000}};
  for (int n = 0; n < 2; ++n) {
    const Size& size = sizes[n];
    const std::string name = std::to_string(size.annotations) + "/" +
                             std::to_string(size.materials) + "/" + std::to_string(size.pairs);
    VORNKvoPartImportResult data = MakeImportResult(size);
    // An empty text from Check means no difference. Testing the workload first keeps a mistake in
    // MakeImportResult from looking like a fault of the writers.
    Require(Check(Extract(data), size).empty(), "the workload holds what it was made of");
    Require(LibraryWrite(data, libraryPath) == 0, "library write succeeds");
    Require(PlainWrite(size, plainPath), "plain write succeeds");
    Require(ReadFile(libraryPath) == ReadFile(plainPath), "both programs write the same bytes");

    Row& write = writes[n];
    write.workload = "part-data write " + name;
    write.timeTarget = 1.3;
    write.memoryTarget = 1.3;
    Measure(
        write, repetitions, [&] { LibraryWrite(data, libraryPath); },
        [&] { PlainWrite(size, plainPath); }, true);
    // The &= still evaluates Print after an earlier miss, so later rows are measured and printed
    // as well.
    met &= Print(write);

    // Both read what the library wrote; every value read back is checked bit for
    // bit before any timing.
    {
      // The block ends the life of both restored copies before the read is measured.
      VORNKvoPartImportResult restored = VORNKvoPartImportResult::MakeWithEmptyContainers();
      Require(LibraryRead(libraryPath, restored) == 0, "library read succeeds");
      const std::string difference = Check(Extract(restored), size);
      if (!difference.empty())
        std::fprintf(stderr, "library read differs at %s\n", difference.c_str());
      Require(difference.empty(), "the library reads back every value bit-exact");
      PlainData plain;
      Require(PlainRead(libraryPath, plain), "plain read succeeds");
      Require(Check(plain, size).empty(), "the plain program reads back every value bit-exact");
    }
    Row& read = reads[n];
    read.workload = "part-data read " + name;
    read.timeTarget = 1.3;
    read.memoryTarget = 1.5;
    Measure(
        read, repetitions,
        [&] {
          // A fresh result in each run keeps values of the previous run out of the containers;
          // making and destroying it is part of the measured work, as with PlainData on the other
          // side.
          VORNKvoPartImportResult restored = VORNKvoPartImportResult::MakeWithEmptyContainers();
          LibraryRead(libraryPath, restored);
        },
        [&] {
          PlainData plain;
          PlainRead(libraryPath, plain);
        });
    met &= Print(read);
  }
  met &= PrintGrowth(writes[0], writes[1]);
  met &= PrintGrowth(reads[0], reads[1]);
  std::remove(libraryPath.c_str());
  std::remove(plainPath.c_str());
  return met ? 0 : 1;
}
