// Writing a scene graph stays linear in the number of scene nodes: a group with
// ten times as many non-leaf children takes about ten times as long.
#include <benchmark/benchmark.h>

#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>

namespace {

using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

NodeHandle AddChild(const NodeHandle& parent, const wchar_t* name) {
  NodeHandle child(new VORNDefaultVisualizationSceneGraphNode(VORNString(name)));
  parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
  return child;
}

// A root whose geometry group holds `groups` meshes groups, each with one mesh.
NodeHandle WideScene(int groups) {
  NodeHandle root(new VORNDefaultVisualizationSceneGraphNode(L"Root"));
  NodeHandle geometry = AddChild(root, L"Geometry");
  const VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  for (int i = 0; i < groups; ++i) {
    AddChild(AddChild(geometry, L"Meshes"), L"Mesh")->SetVisualizationMeshBody(body);
  }
  return root;
}

void BM_WideSceneGraph(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  const NodeHandle root = WideScene(groups);
  for (auto _ : state) {
    auto* data = new VORNKvoVizDataImpl();
    data->SetSceneRoot(
        new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(root.GetImpl())));
    NUVXmlGeneratorViz generator(data);
    generator.SetGenerationMode(3);
    NUVXmlDocWriter writer;
    writer.Initialize("Visu", true);
    benchmark::DoNotOptimize(writer.Generate(generator));
  }
  state.SetComplexityN(groups);
  state.counters["scene_nodes"] = 3.0 + 2.0 * groups;
}
BENCHMARK(BM_WideSceneGraph)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
