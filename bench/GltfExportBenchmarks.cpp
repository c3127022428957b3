// Exporting a mesh of 1,000,000 triangles to binary glTF: building the glTF model
// from the visualization model and writing the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "bench/MeshWorkload.h"
#include "tools/GltfExport.h"

namespace {

void BM_GltfExportMillionTriangles(benchmark::State& state) {
  const meshworkload::Mesh mesh = meshworkload::MakeMesh(1000000);
  const VORNDefaultVisualizationExporter exporter = meshworkload::MakeExporter(mesh);
  const std::string path = "/tmp/kvoxml-gltf-bench-" + std::to_string(::getpid()) + ".glb";
  for (auto _ : state) {
    std::string error;
    GltfExportFigures figures;
    if (!ExportPartVisualizationToGltf(exporter, "bench", path, GltfExportOptions(), &figures,
                                      error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(figures.triangles);
  }
  std::remove(path.c_str());
  state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_GltfExportMillionTriangles)->Unit(benchmark::kMillisecond);

}  // namespace
