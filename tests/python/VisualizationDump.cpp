// Writes what the C++ reader restores of a part visualization document as raw
// bytes, for the Python tests to compare with the package's arrays bit for bit.
// Per face, in scene-graph order (depth first): int32 vertex count, normal count
// and polygon count, the vertices and normals as float32 triples, then per polygon
// its int32 format, index count and indices.
#include <cstdint>
#include <cstdio>
#include <vector>

#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDocument.h>
#include <kvoxml/platform/viz/VORNFile.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

void Put(std::FILE* out, const void* data, std::size_t bytes) {
  if (bytes) std::fwrite(data, 1, bytes, out);
}

void PutInt(std::FILE* out, std::int32_t value) { Put(out, &value, sizeof value); }

void Dump(std::FILE* out, const VORNVisualizationSceneGraphNodeHandle& node) {
  if (!node) return;
  if (const auto body = node->GetVisualizationMeshBody()) {
    for (const auto& face : body->GetFaces()) {
      const auto& points = face->GetPoints();
      const auto& normals = face->GetNormals();
      const auto& polygons = face->GetTessellation();
      const int nv = points ? points->GetPointCount() : 0;
      const int nn = normals ? normals->GetNormalCount() : 0;
      const int np = polygons ? polygons->GetPolygonCount() : 0;
      PutInt(out, nv);
      PutInt(out, nn);
      PutInt(out, np);
      Put(out, nv ? points->GetData() : nullptr, 12 * static_cast<std::size_t>(nv));
      Put(out, nn ? normals->GetData() : nullptr, 12 * static_cast<std::size_t>(nn));
      for (int p = 0; p < np; ++p) {
        const int* indices = nullptr;
        const int count = polygons->GetIndices(p, indices);
        PutInt(out, polygons->GetFormat(p));
        PutInt(out, count);
        Put(out, indices, 4 * static_cast<std::size_t>(count));
      }
    }
  }
  for (int i = 0; i < node->GetChildCount(); ++i) Dump(out, node->GetChild(i));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kvoxml_visualization_dump IN OUT\n");
    return 2;
  }
  VORNDefaultVisualizationExporter exporter(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString::FromUtf8(argv[1]))), VORNString()));
  const long read = NUVXmlRestoratorVisuXML_DoRestore(&exporter);
  if (read != 0) {
    std::fprintf(stderr, "reading %s returned %ld\n", argv[1], read);
    return 1;
  }
  std::FILE* out = std::fopen(argv[2], "wb");
  if (!out) return 1;
  Dump(out, exporter.GetDefaultSceneRoot());
  return std::fclose(out) == 0 ? 0 : 1;
}
