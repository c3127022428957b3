// Reading the instances of an assembly visualization document stays linear in
// their number, also when every instance belongs to one reference (one long group,
// the case where copying the group for every instance would be quadratic).
//
// One run on the shared build machine (load about 5 to 9): one group 29.9 ms for
// 20,000 instances and 374 ms for 200,000; 1,000 references in turn 26.2 ms and
// 553 ms (Google Benchmark fits O(N) to both).
#include <benchmark/benchmark.h>

#include <string>

#include <kvoxml/assembly/NUVXmlRestoratorVisuXMLAssembly.h>
#include <kvoxml/platform/assembly/VORNDefaultReferenceNameAssemblyExporter.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

namespace {

// count instances; with `references` names in turn (1: a single group).
std::string InstanceDocument(int count, int references) {
  std::string text = "<Visu><VisuPSData><PSInstances>";
  text.reserve(static_cast<std::size_t>(count) * 200 + 1000);
  for (int i = 0; i < count; ++i) {
    text += "<PSInstance PSInstanceName=\"I." + std::to_string(i) + "\" IsAnInstanceOf=\"R" +
            std::to_string(i % references) +
            "\"><U X=\"1\" Y=\"0\" Z=\"0\"/><V X=\"0\" Y=\"1\" Z=\"0\"/>"
            "<W X=\"0\" Y=\"0\" Z=\"1\"/><T X=\"10.5\" Y=\"-2\" Z=\"3\"/></PSInstance>";
  }
  text += "</PSInstances><PSReferences>";
  for (int r = 0; r < references; ++r) {
    text += "<PSReference PSReferenceName=\"R" + std::to_string(r) + "\"/>";
  }
  return text + "</PSReferences></VisuPSData></Visu>";
}

void RestoreInstances(benchmark::State& state, int references) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = InstanceDocument(count, references);
  NUVXmlDocReader reader;
  if (reader.InitializeFromMemory(text.data(), text.size()).IsFailure()) {
    state.SkipWithError("document does not load");
    return;
  }
  for (auto _ : state) {
    VORNDefaultReferenceNameAssemblyExporter exporter;
    NUVXmlRestoratorVisuXMLAssembly restorator(&exporter);
    benchmark::DoNotOptimize(reader.Restore(restorator));
  }
  state.SetComplexityN(count);
}

void BM_AsmRestoreOneGroup(benchmark::State& state) { RestoreInstances(state, 1); }
BENCHMARK(BM_AsmRestoreOneGroup)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_AsmRestoreManyReferences(benchmark::State& state) { RestoreInstances(state, 1000); }
BENCHMARK(BM_AsmRestoreManyReferences)
    ->Arg(20000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
