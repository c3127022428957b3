// Part visualization read of one mesh through the library's entry point, against
// a plain XML-library program loading the same file and converting its vertices,
// normals and indices. Both are checked to read every value back bit for bit.
#include <cstdio>
#include <vector>

#include "bench/BenchCompare.h"
#include "bench/MeshWorkload.h"

int main() {
  using namespace benchcompare;
  const std::string path = Folder() + "/kvoxml-bench-mesh-read.xml";
  const int repetitions = Repetitions(5);
  std::vector<Row> rows;
  bool met = true;
  PrintHeader();
  for (const int triangles : {100000, 1000000, 4000000}) {
    const meshworkload::Mesh mesh = meshworkload::MakeMesh(triangles);
    {
      auto exporter = meshworkload::MakeExporter(mesh);
      Require(meshworkload::LibraryWrite(exporter, path) == 0, "library write succeeds");
    }
    {
      auto exporter = meshworkload::ReaderFor(path);
      Require(meshworkload::LibraryRead(path, exporter) == 0, "library read succeeds");
      Require(meshworkload::SameMesh(meshworkload::Extract(exporter), mesh),
              "the library reads back every value bit-exact");
      meshworkload::Mesh plain;
      Require(meshworkload::PlainRead(path, plain), "plain read succeeds");
      Require(meshworkload::SameMesh(plain, mesh),
              "the plain program reads back every value bit-exact");
    }
    Row row;
    row.workload = "mesh read " + std::to_string(triangles / 1000) + "k triangles";
    row.timeTarget = 1.0;
    row.memoryTarget = 1.5;
    Measure(
        row, triangles >= 4000000 ? std::min(repetitions, 3) : repetitions,
        [&] {
          auto exporter = meshworkload::ReaderFor(path);
          meshworkload::LibraryRead(path, exporter);
        },
        [&] {
          meshworkload::Mesh plain;
          meshworkload::PlainRead(path, plain);
        });
    met &= Print(row);
    rows.push_back(row);
  }
  met &= PrintGrowth(rows[0], rows[1]);
  std::remove(path.c_str());
  return met ? 0 : 1;
}
