// Writing the visualization document of a mesh of 1,000,000 triangles, side by
// side with a plain pugixml program that builds and saves the same bytes. Each
// case also runs once in a child process, whose peak resident memory is reported
// as "peak_rss_MB" (both children start from the same parent with the same mesh).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>

namespace {

constexpr int kColumns = 1000;  // quads per row
constexpr int kRows = 500;      // 2 * 1000 * 500 = 1,000,000 triangles

// Flat arrays: three floats per vertex, normals in the same order as the vertices, and three
// indices per triangle.
struct Grid {
  std::vector<float> vertices, normals;
  std::vector<int> indices;
};

// Built on the first call and shared from then on, so both programs work from identical numbers.
const Grid& TheGrid() {
  static const Grid grid = [] {
    Grid g;
    // Both loops include their upper bound, as a row of 1000 quads needs 1001 vertices: 1001 * 501
    // = 501,501 in all.
    for (int r = 0; r <= kRows; ++r) {
      for (int c = 0; c <= kColumns; ++c) {
        // The remainder gives a small uneven height from 0 to about 0.096; row 1, column 2 has 13
        // % 97 = 13, so about 0.013.
        g.vertices.insert(g.vertices.end(), {c * 0.1f, r * 0.1f, 0.001f * ((r * 7 + c * 3) % 97)});
        g.normals.insert(g.normals.end(), {0.0f, 0.0f, 1.0f});
      }
    }
    const int stride = kColumns + 1;
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        // The corners of one quad, split along the diagonal a-e. The first quad has a = 0, b = 1,
        // d = 1001, e = 1002 and gives the triangles 0, 1, 1002 and 0, 1002, 1001, both turning
        // the same way.
        const int a = r * stride + c, b = a + 1, d = a + stride, e = d + 1;
        g.indices.insert(g.indices.end(), {a, b, e, a, e, d});
      }
    }
    return g;
  }();
  return grid;
}

using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

// Builds the chain Root, Geometry, Meshes, Mesh with the whole grid as a single face on the last
// node. Plain::Write spells out this same structure by hand, so a change here needs the matching
// change there.
NodeHandle MeshScene() {
  const Grid& g = TheGrid();
  NodeHandle root(new VORNDefaultVisualizationSceneGraphNode(L"Root"));
  NodeHandle geometry(new VORNDefaultVisualizationSceneGraphNode(L"Geometry"));
  NodeHandle meshes(new VORNDefaultVisualizationSceneGraphNode(L"Meshes"));
  NodeHandle mesh(new VORNDefaultVisualizationSceneGraphNode(L"Mesh"));
  root->AddChild(VORNVisualizationSceneGraphNodeHandle(geometry.GetImpl()));
  geometry->AddChild(VORNVisualizationSceneGraphNodeHandle(meshes.GetImpl()));
  meshes->AddChild(VORNVisualizationSceneGraphNodeHandle(mesh.GetImpl()));
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(g.vertices);
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(g.normals);
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  // All 3,000,000 indices go in as one block, which matches the single Polygon element of the
  // plain program.
  polygons->AddTessellationData(1, g.indices.data(), static_cast<int>(g.indices.size()));
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(points, normals, polygons, {});
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->AddFace(face);
  mesh->SetVisualizationMeshBody(body);
  return root;
}

// Kept for the whole process, so the scene is built once and children forked later find it ready.
const NodeHandle& TheScene() {
  static const NodeHandle scene = MeshScene();
  return scene;
}

// The process id keeps simultaneous runs apart, the name keeps the programs of one run apart.
std::string OutputPath(const char* name) {
  return std::string("/tmp/kvoxml_bench_") + std::to_string(::getpid()) + "_" + name + ".xml";
}

// The library: the visualization writer over the model, saved by the document writer.
void WriteWithLibrary(const std::string& path, std::string* text = nullptr) {
  auto* data = new VORNKvoVizDataImpl();
  data->SetSceneRoot(
      new VORNKvoVizNodeImpl(VORNVisualizationSceneGraphNodeHandle(TheScene().GetImpl())));
  NUVXmlGeneratorViz generator(data);
  generator.SetGenerationMode(3);
  NUVXmlDocWriter writer;
  writer.Initialize("Visu", true);
  writer.Generate(generator);
  // With text given the document stays in memory and path is not used; otherwise a failed save
  // ends the process, as a timing without a file would mean nothing.
  if (text) {
    *text = writer.SaveToString();
  } else if (writer.Save(path.c_str()).IsFailure()) {
    std::abort();
  }
}

// The plain program: the same elements and attributes built directly with pugixml.
class Plain {
 public:
  // The order of the append calls is the order in the document. Several counts are added to an
  // element after its children, yet appear in its start tag: Face gets Index, VertexCount,
  // NormalsCount and PolygonCount, in that order. Moving such a call changes the bytes and makes
  // CheckSameBytes abort.
  static void Write(const std::string& path, std::string* text = nullptr) {
    const Grid& g = TheGrid();
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node main = doc.append_child("Visu").append_child("VisuData");
    pugi::xml_node graph = main.append_child("SceneGraph");
    pugi::xml_node root = Scene(graph, 0, "Root", false);
    pugi::xml_node geometry = Scene(root, 1, "Geometry", false);
    pugi::xml_node meshes = Scene(geometry, 2, "Meshes", false);
    pugi::xml_node node = Scene(meshes, 3, "Mesh", true);
    pugi::xml_node mesh = node.append_child("Mesh");
    pugi::xml_node faces = mesh.append_child("Faces");
    pugi::xml_node face = faces.append_child("Face");
    Int(face, "Index", 0);
    // Three floats make one vertex: 1,504,503 / 3 = 501,501.
    const int n = static_cast<int>(g.vertices.size() / 3);
    pugi::xml_node vertices = face.append_child("Vertices");
    Int(vertices, "VertexCount", n);
    for (int i = 0; i < n; ++i) {
      pugi::xml_node v = vertices.append_child("Vertex");
      Int(v, "Index", i);
      Real(v, "X", g.vertices[3 * i]);
      Real(v, "Y", g.vertices[3 * i + 1]);
      Real(v, "Z", g.vertices[3 * i + 2]);
    }
    // The count stands on Vertices and again on Face; the normals below are handled alike.
    Int(face, "VertexCount", n);
    pugi::xml_node normals = face.append_child("Normals");
    Int(normals, "NormalsCount", n);
    for (int i = 0; i < n; ++i) {
      pugi::xml_node v = normals.append_child("Normal");
      Int(v, "Index", i);
      Real(v, "NX", g.normals[3 * i]);
      Real(v, "NY", g.normals[3 * i + 1]);
      Real(v, "NZ", g.normals[3 * i + 2]);
    }
    Int(face, "NormalsCount", n);
    pugi::xml_node polygons = face.append_child("Polygons");
    pugi::xml_node polygon = polygons.append_child("Polygon");
    Int(polygon, "Index", 0);
    polygon.append_attribute("Type") = "Triangle";
    pugi::xml_node indices = polygon.append_child("Indices");
    // Counts indices, not triangles; TriangleCount below is m / 3 = 1,000,000.
    const int m = static_cast<int>(g.indices.size());
    Int(indices, "IndexCount", m);
    for (int i = 0; i < m; ++i) {
      pugi::xml_node v = indices.append_child("Index");
      Int(v, "Index", i);
      Int(v, "PolygonIndex", g.indices[i]);
    }
    // An array rather than a map, because its order becomes the attribute order.
    const std::pair<const char*, int> counts[] = {{"PolygonCount", 1},  {"TriStripCount", 0},
                                                  {"TriFanCount", 0},   {"TriangleCount", m / 3},
                                                  {"EdgeLoopCount", 0}, {"UnknownCount", 0}};
    for (const auto& c : counts) Int(polygons, c.first, c.second);
    Int(face, "PolygonCount", 1);
    Int(faces, "MeshFaceCount", 1);
    Int(mesh, "MeshFaceCount", 1);
    pugi::xml_node edges = mesh.append_child("Edges");
    // The mesh has no edges, but the element and its five zero counts are still written.
    for (const char* name : {"MeshEdgeCount", "LineStripCount", "LineLoopCount",
                             "LineLoopFilledCount", "UnknownCount"}) {
      Int(edges, name, 0);
    }
    Int(mesh, "MeshEdgeCount", 0);
    // Each scene node counts the nodes below it, so the values rise from 1 to 3 toward the root.
    // The graph and VisuData include the root too, hence 4.
    Int(meshes, "SceneNodeCount", 1);
    Int(geometry, "SceneNodeCount", 2);
    Int(root, "SceneNodeCount", 3);
    Int(meshes, "MeshesCount", 1);
    Int(geometry, "GeometryCount", 1);
    Int(graph, "SceneNodeCount", 4);
    Int(main, "SceneNodeCount", 4);
    // Both branches use the same indent, flags and encoding, so the comparison made on the text
    // also holds for the file.
    if (text) {
      std::ostringstream out;
      doc.save(out, "\t", pugi::format_indent, pugi::encoding_utf8);
      *text = out.str();
    } else if (!doc.save_file(path.c_str(), "\t", pugi::format_indent, pugi::encoding_utf8)) {
      std::abort();
    }
  }

 private:
  // Sets the three attributes that start every SceneNode; the counts are added by the caller
  // later, behind them.
  static pugi::xml_node Scene(pugi::xml_node parent, int level, const char* type, bool leaf) {
    pugi::xml_node node = parent.append_child("SceneNode");
    Int(node, "Level", level);
    node.append_attribute("Type") = type;
    node.append_attribute("IsLeaf") = leaf ? "true" : "false";
    return node;
  }
  // The last byte is held back for the terminator, which to_chars does not write.
  static void Int(pugi::xml_node node, const char* name, int value) {
    char buffer[32];
    *std::to_chars(buffer, buffer + 31, value).ptr = '\0';
    node.append_attribute(name).set_value(buffer);
  }
  // Widening to double first makes to_chars give the shortest text that restores the double, not
  // the float: 0.1f becomes 0.10000000149011612.
  static void Real(pugi::xml_node node, const char* name, float value) {
    char buffer[32];
    *std::to_chars(buffer, buffer + 31, static_cast<double>(value)).ptr = '\0';
    node.append_attribute(name).set_value(buffer);
  }
};

// Runs write once in a child process and returns the child's peak resident set in MB.
double PeakMegabytes(void (*write)(const std::string&, std::string*), const char* name) {
  // Made before the fork, so parent and child agree on the name and the parent can remove the file
  // afterwards.
  const std::string path = OutputPath(name);
  const pid_t child = ::fork();
  if (child == 0) {
    write(path, nullptr);
    // Leaves without running exit handlers or flushing output buffers copied from the parent,
    // which could otherwise print the parent's text twice.
    std::_Exit(0);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  std::remove(path.c_str());
  // Linux reports the peak in kilobytes, so 204,800 becomes 200.
  return usage.ru_maxrss / 1024.0;
}

// The comparison runs once per process; later calls only look at the stored result. Aborting on a
// difference keeps times for unequal work from being reported.
void CheckSameBytes() {
  static const bool same = [] {
    std::string library, plain;
    WriteWithLibrary("", &library);
    Plain::Write("", &plain);
    return library == plain;
  }();
  if (!same) {
    std::fprintf(stderr, "the two programs do not write the same document\n");
    std::abort();
  }
}

// The order matters: the scene is built first so that neither the child nor the loop pays for it,
// then the outputs are compared, then the child measures memory, and only the loop is timed.
void BM_MeshLibrary(benchmark::State& state) {
  TheScene();
  CheckSameBytes();
  state.counters["peak_rss_MB"] = PeakMegabytes(&WriteWithLibrary, "library");
  const std::string path = OutputPath("library");
  for (auto _ : state) WriteWithLibrary(path);
  std::remove(path.c_str());
}

// Same steps as BM_MeshLibrary with the other writer, to keep the two results comparable.
void BM_MeshPlainPugixml(benchmark::State& state) {
  TheScene();
  CheckSameBytes();
  state.counters["peak_rss_MB"] = PeakMegabytes(&Plain::Write, "plain");
  const std::string path = OutputPath("plain");
  for (auto _ : state) Plain::Write(path);
  std::remove(path.c_str());
}

// The plain program again, flushing the file to disk before it returns, as the
// library's Save does (it writes a temporary file, syncs it and renames it).
void BM_MeshPlainPugixmlSynced(benchmark::State& state) {
  TheScene();
  const std::string path = OutputPath("synced");
  for (auto _ : state) {
    // The save has closed its file, so it is opened again for the flush; fsync works on the file's
    // data, whichever descriptor wrote it.
    Plain::Write(path);
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) std::abort();
    ::close(fd);
  }
  std::remove(path.c_str());
}

// A fixed three iterations keep the run short, since each one writes the whole document of a
// million triangles.
BENCHMARK(BM_MeshPlainPugixml)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MeshPlainPugixmlSynced)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MeshLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
