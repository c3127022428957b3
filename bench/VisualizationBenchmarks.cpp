// Google Benchmark cases of the part visualization writer: one mesh through the
// document entry point, and the scene graph walks of the generator, each beside
// the plain XML-library program that writes the same bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/MeshWorkload.h"
#include "bench/SceneWorkload.h"

#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorVisuXML.h>

namespace {

// An unset and an empty variable both fall back to /tmp.
std::string Path(const char* name) {
  const char* folder = std::getenv("KVOXML_BENCH_DIR");
  return std::string(folder && *folder ? folder : "/tmp") + "/" + name;
}

// The mesh and its exporter are built before the loop, so only the writing is timed. Each
// iteration overwrites the same file.
void BM_MeshWrite(benchmark::State& state) {
  const meshworkload::Mesh mesh = meshworkload::MakeMesh(static_cast<int>(state.range(0)));
  auto exporter = meshworkload::MakeExporter(mesh);
  const std::string path = Path("kvoxml-gbench-mesh.xml");
  for (auto _ : state) {
    if (meshworkload::LibraryWrite(exporter, path) != 0) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Takes the mesh itself rather than an exporter, and writes to a file name of its own, so the
// library's output stays beside it for comparison.
void BM_MeshWritePlain(benchmark::State& state) {
  const meshworkload::Mesh mesh = meshworkload::MakeMesh(static_cast<int>(state.range(0)));
  const std::string path = Path("kvoxml-gbench-mesh-plain.xml");
  for (auto _ : state) {
    if (!meshworkload::PlainWrite(mesh, path)) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The generator alone over the scene graph, in memory: range(1) is the walk
// (1 follows the hierarchy, 0 walks the flat list of nodes).
void BM_SceneGraphGenerate(benchmark::State& state, sceneworkload::Shape shape) {
  // MakeExporter sets this to the real size of the graph, which can differ from the requested one.
  // The item rate below uses it, so nodes per second stays right for both shapes.
  int made = 0;
  auto exporter = sceneworkload::MakeExporter(shape, static_cast<int>(state.range(0)), made);
  for (auto _ : state) {
    // Generator and writer are created anew in each iteration, so their construction and
    // destruction are part of the measured time, and no document carries over to the next round.
    NUVXmlGeneratorVisuXML generator(&exporter);
    generator.SetPreserveStructureMode(static_cast<int>(state.range(1)));
    NUVXmlDocWriter writer;
    writer.Initialize("Visu", true);
    if (writer.Generate(generator).IsFailure()) state.SkipWithError("generate failed");
    // Nothing else reads the finished document, so this keeps its result in use for the compiler.
    benchmark::DoNotOptimize(writer.GetRootElement());
  }
  state.SetItemsProcessed(state.iterations() * made);
}

// The whole path to disk, unlike BM_SceneGraphGenerate: the mesh workload's LibraryWrite also
// accepts the exporter of a scene graph.
void BM_SceneGraphWrite(benchmark::State& state, sceneworkload::Shape shape) {
  int made = 0;
  auto exporter = sceneworkload::MakeExporter(shape, static_cast<int>(state.range(0)), made);
  const std::string path = Path("kvoxml-gbench-scene.xml");
  for (auto _ : state) {
    if (meshworkload::LibraryWrite(exporter, path) != 0) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * made);
}

// Walks a graph built by the same MakeExporter call as in BM_SceneGraphWrite, so both have the
// same number of nodes to write.
void BM_SceneGraphWritePlain(benchmark::State& state, sceneworkload::Shape shape) {
  int made = 0;
  auto exporter = sceneworkload::MakeExporter(shape, static_cast<int>(state.range(0)), made);
  const std::string path = Path("kvoxml-gbench-scene-plain.xml");
  for (auto _ : state) {
    if (!sceneworkload::PlainWrite(exporter, path)) state.SkipWithError("write failed");
  }
  state.SetItemsProcessed(state.iterations() * made);
}

}  // namespace

// Two sizes a factor of ten apart show whether the time grows in step with the mesh.
BENCHMARK(BM_MeshWrite)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeshWritePlain)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The first argument is the requested number of nodes, the second the walk.
BENCHMARK_CAPTURE(BM_SceneGraphGenerate, flat, sceneworkload::Shape::kFlat)
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
// Here 100,000 requested nodes become 99,113, as the leaves are shared out evenly among the
// groups.
BENCHMARK_CAPTURE(BM_SceneGraphGenerate, hierarchical, sceneworkload::Shape::kHierarchical)
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);
// The write cases take the node count only. Each shape is registered for the library and then for
// the plain program, with equal arguments, so that the results can be read in pairs.
BENCHMARK_CAPTURE(BM_SceneGraphWrite, flat, sceneworkload::Shape::kFlat)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneGraphWritePlain, flat, sceneworkload::Shape::kFlat)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneGraphWrite, hierarchical, sceneworkload::Shape::kHierarchical)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneGraphWritePlain, hierarchical, sceneworkload::Shape::kHierarchical)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
