// Google Benchmark cases of the part-data document: write and read of
// annotations, materials and mapping pairs, each beside the plain XML-library
// program that writes the same bytes or reads the same values.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/PartDataWorkload.h"

namespace {

using namespace partdataworkload;

std::string Path(const char* name) {
  const char* folder = std::getenv("KVOXML_BENCH_DIR");
  return std::string(folder && *folder ? folder : "/tmp") + "/" + name;
}

// range(0) is the scale: annotations, a tenth as many materials, ten times as
// many mapping pairs.
Size SizeOf(const benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  return {n, n / 10, n * 10};
}

void BM_PartDataWrite(benchmark::State& state) {
  VORNKvoPartImportResult data = MakeImportResult(SizeOf(state));
  const std::string path = Path("kvoxml-gbench-partdata.xmlData");
  for (auto _ : state) {
    if (LibraryWrite(data, path) != 0) state.SkipWithError("write failed");
  }
}

void BM_PartDataWritePlain(benchmark::State& state) {
  const Size size = SizeOf(state);
  const std::string path = Path("kvoxml-gbench-partdata-plain.xmlData");
  for (auto _ : state) {
    if (!PlainWrite(size, path)) state.SkipWithError("write failed");
  }
}

void BM_PartDataRead(benchmark::State& state) {
  const Size size = SizeOf(state);
  const std::string path = Path("kvoxml-gbench-partdata-read.xmlData");
  if (!PlainWrite(size, path)) state.SkipWithError("write failed");
  for (auto _ : state) {
    VORNKvoPartImportResult data = VORNKvoPartImportResult::MakeWithEmptyContainers();
    if (LibraryRead(path, data) != 0) state.SkipWithError("read failed");
  }
}

void BM_PartDataReadPlain(benchmark::State& state) {
  const Size size = SizeOf(state);
  const std::string path = Path("kvoxml-gbench-partdata-read.xmlData");
  if (!PlainWrite(size, path)) state.SkipWithError("write failed");
  for (auto _ : state) {
    PlainData data;
    if (!PlainRead(path, data)) state.SkipWithError("read failed");
  }
}

}  // namespace

BENCHMARK(BM_PartDataWrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartDataWritePlain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartDataRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartDataReadPlain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
