// Comparison of two part visualization documents of one mesh, the second with one
// vertex moved, through the library's document comparison, against a plain
// XML-library program that only loads both files. The comparison is checked to
// find exactly the moved vertex, with both values, before any timing.
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "bench/BenchCompare.h"
#include "bench/MeshWorkload.h"

#include <kvoxml/frame/NUVXmlDocDiff.h>

namespace {

void WriteMesh(const meshworkload::Mesh& mesh, const std::string& path) {
  auto exporter = meshworkload::MakeExporter(mesh);
  benchcompare::Require(meshworkload::LibraryWrite(exporter, path) == 0, "library write succeeds");
}

bool PlainLoadBoth(const std::string& a, const std::string& b) {
  pugi::xml_document first, second;
  return first.load_file(a.c_str()) && second.load_file(b.c_str());
}

}  // namespace

int main() {
  using namespace benchcompare;
  const std::string oldPath = Folder() + "/kvoxml-bench-diff-old.xml";
  const std::string newPath = Folder() + "/kvoxml-bench-diff-new.xml";
  const int repetitions = Repetitions(5);
  std::vector<Row> rows;
  bool met = true;
  PrintHeader();
  for (const int triangles : {100000, 1000000}) {
    meshworkload::Mesh mesh = meshworkload::MakeMesh(triangles);
    WriteMesh(mesh, oldPath);
    // The vertex in the middle of the mesh moves by 1e-3 along X.
    const std::size_t moved = mesh.vertices.size() / 3 / 2;
    mesh.vertices[3 * moved] += 1e-3f;
    WriteMesh(mesh, newPath);

    NUVXmlDocDiffResult result;
    Require(NUVXmlDocDiff().CompareFiles(oldPath, newPath, result) == 0, "the comparison runs");
    Require(result.differences.size() == 1, "the comparison finds one difference");
    const NUVXmlDocDifference& d = result.differences.front();
    const std::string index = "[@Index=\"" + std::to_string(moved) + "\"]";
    Require(d.element == "Vertex" && d.attribute == "X" && d.path.size() > index.size() &&
                d.path.compare(d.path.size() - index.size(), index.size(), index) == 0,
            "the difference names the moved vertex and its X");
    Require(d.oldValue && d.newValue && *d.oldValue != *d.newValue, "both values are given");
    Require(PlainLoadBoth(oldPath, newPath), "plain load succeeds");

    Row row;
    row.workload = "diff " + std::to_string(triangles / 1000) + "k triangles, one moved";
    row.timeTarget = 1.5;
    row.memoryTarget = 1.5;
    Measure(
        row, repetitions,
        [&] {
          NUVXmlDocDiffResult r;
          NUVXmlDocDiff().CompareFiles(oldPath, newPath, r);
        },
        [&] { PlainLoadBoth(oldPath, newPath); });
    met &= Print(row);
    rows.push_back(row);
  }
  met &= PrintGrowth(rows[0], rows[1]);
  std::remove(oldPath.c_str());
  std::remove(newPath.c_str());
  return met ? 0 : 1;
}
