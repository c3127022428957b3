// Reading the visualization document of a mesh of 1,000,000 triangles back into
// the visualization model, side by side with a plain pugixml program that loads
// the same file and converts every attribute to its number. Each case also runs
// once in a child process, whose peak resident memory is reported as
// "peak_rss_MB"; the document is written by another child, so that both readers
// start from the same small parent.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

constexpr int kColumns = 1000;  // quads per row
constexpr int kRows = 500;      // 2 * 1000 * 500 = 1,000,000 triangles
constexpr int kVertices = (kColumns + 1) * (kRows + 1);
constexpr int kIndices = 6 * kColumns * kRows;

using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

// Writes the document of one face of a kColumns x kRows quad grid to path.
void WriteGridDocument(const std::string& path) {
  std::vector<float> vertices, normals;
  std::vector<int> indices;
  vertices.reserve(3 * static_cast<std::size_t>(kVertices));
  normals.reserve(3 * static_cast<std::size_t>(kVertices));
  indices.reserve(kIndices);
  for (int r = 0; r <= kRows; ++r) {
    for (int c = 0; c <= kColumns; ++c) {
      vertices.insert(vertices.end(), {c * 0.1f, r * 0.1f, 0.001f * ((r * 7 + c * 3) % 97)});
      normals.insert(normals.end(), {0.0f, 0.6f, 0.8f});
    }
  }
  const int stride = kColumns + 1;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      const int a = r * stride + c, b = a + 1, d = a + stride, e = d + 1;
      indices.insert(indices.end(), {a, b, e, a, e, d});
    }
  }
  NodeHandle root(new VORNDefaultVisualizationSceneGraphNode(L"Root"));
  NodeHandle geometry(new VORNDefaultVisualizationSceneGraphNode(L"Geometry"));
  NodeHandle meshes(new VORNDefaultVisualizationSceneGraphNode(L"Meshes"));
  NodeHandle mesh(new VORNDefaultVisualizationSceneGraphNode(L"Mesh"));
  root->AddChild(VORNVisualizationSceneGraphNodeHandle(geometry.GetImpl()));
  geometry->AddChild(VORNVisualizationSceneGraphNodeHandle(meshes.GetImpl()));
  meshes->AddChild(VORNVisualizationSceneGraphNodeHandle(mesh.GetImpl()));
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(std::move(vertices));
  VORNVisualizationNormalsArrayHandle normalArray(new VORNDefaultVisualizationNormalsArrayFloat());
  normalArray->SetNormals(std::move(normals));
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  polygons->AddTessellationData(1, indices.data(), kIndices);
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(points, normalArray, polygons, {});
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->AddFace(face);
  mesh->SetVisualizationMeshBody(body);

  auto* data = new VORNKvoVizDataImpl();
  data->SetSceneRoot(new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(root.GetImpl())));
  NUVXmlGeneratorViz generator(data);
  generator.SetGenerationMode(3);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  if (writer.Save(path.c_str()).IsFailure()) std::abort();
}

// Runs work once in a child process; returns the child's peak resident set in MB.
double InChild(void (*work)(const std::string&), const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    work(path);
    std::_Exit(0);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  return usage.ru_maxrss / 1024.0;
}

const std::string& ThePath() {
  static const std::string path = [] {
    const std::string p = "/tmp/kvoxml_bench_restore_" + std::to_string(::getpid()) + ".xml";
    InChild(&WriteGridDocument, p);
    std::atexit([] { std::remove(ThePath().c_str()); });
    return p;
  }();
  return path;
}

// The library: the entry point restores the document into an exporter.
void ReadWithLibrary(const std::string& path) {
  VORNDefaultVisualizationExporter exporter(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(path))), L"grid"));
  if (NUVXmlRestoratorVisuXML_DoRestore(&exporter) != VORN_SUCCESS) std::abort();
  const auto leaf = exporter.GetDefaultSceneRoot()->GetChild(0)->GetChild(0)->GetChild(0);
  const auto& face = leaf->GetVisualizationMeshBody()->GetFaces().at(0);
  const int* indices = nullptr;
  if (face->GetPoints()->GetPointCount() != kVertices ||
      face->GetNormals()->GetNormalCount() != kVertices ||
      face->GetTessellation()->GetIndices(0, indices) != kIndices) {
    std::abort();
  }
  benchmark::DoNotOptimize(indices);
}

// The plain program: loads the file and converts every attribute to its number
// (coordinates as float, the rest as int), walking the tree without recursion.
void ReadWithPlainPugixml(const std::string& path) {
  pugi::xml_document document;
  if (!document.load_file(path.c_str())) std::abort();
  double sum = 0;
  long long count = 0;
  std::vector<pugi::xml_node> stack{document.document_element()};
  while (!stack.empty()) {
    const pugi::xml_node node = stack.back();
    stack.pop_back();
    for (const pugi::xml_attribute attribute : node.attributes()) {
      const char* name = attribute.name();
      const bool coordinate = (name[0] == 'X' || name[0] == 'Y' || name[0] == 'Z' ||
                               (name[0] == 'N' && name[2] == '\0'));
      sum += coordinate ? attribute.as_float() : attribute.as_int();
      ++count;
    }
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) stack.push_back(child);
    }
  }
  if (count < 4LL * kVertices) std::abort();
  benchmark::DoNotOptimize(sum);
}

void BM_RestoreMeshLibrary(benchmark::State& state) {
  const std::string& path = ThePath();
  state.counters["peak_rss_MB"] = InChild(&ReadWithLibrary, path);
  for (auto _ : state) ReadWithLibrary(path);
}

void BM_RestoreMeshPlainPugixml(benchmark::State& state) {
  const std::string& path = ThePath();
  state.counters["peak_rss_MB"] = InChild(&ReadWithPlainPugixml, path);
  for (auto _ : state) ReadWithPlainPugixml(path);
}

BENCHMARK(BM_RestoreMeshPlainPugixml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RestoreMeshLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
