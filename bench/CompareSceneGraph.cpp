// Part visualization write of a large scene graph, flat and hierarchical, library
// against a plain XML-library program walking the same graph and writing the same
// bytes.
#include <cstdio>

#include "bench/BenchCompare.h"
#include "bench/MeshWorkload.h"
#include "bench/SceneWorkload.h"

// For each shape, two graph sizes are written by both programs, compared byte by byte and only
// then timed. The plain writer walks the same exporter object, so both sides start from one graph.
int main() {
  using namespace benchcompare;
  const std::string libraryPath = Folder() + "/kvoxml-bench-scene-library.xml";
  const std::string plainPath = Folder() + "/kvoxml-bench-scene-plain.xml";
  const int repetitions = Repetitions(7);
  bool met = true;
  PrintHeader();
  for (const auto shape : {sceneworkload::Shape::kFlat, sceneworkload::Shape::kHierarchical}) {
    const char* name = shape == sceneworkload::Shape::kFlat ? "flat" : "hierarchical";
    // Rows are kept per shape, so growth compares flat with flat and hierarchical with
    // hierarchical.
    Row rows[2];
    int i = 0;
    // MakeExporter reports here how many nodes it built; the labels and the growth factor use this
    // count instead of the requested one.
    int made[2] = {0, 0};
    for (const int nodes : {10000, 100000}) {
      auto exporter = sceneworkload::MakeExporter(shape, nodes, made[i]);
      Require(meshworkload::LibraryWrite(exporter, libraryPath) == 0, "library write succeeds");
      Require(sceneworkload::PlainWrite(exporter, plainPath), "plain write succeeds");
      Require(meshworkload::ReadFile(libraryPath) == meshworkload::ReadFile(plainPath),
              "both programs write the same bytes");
      Row& row = rows[i];
      row.workload = std::string("scene graph ") + name + " " + std::to_string(made[i]) + " nodes";
      row.timeTarget = 1.3;
      row.memoryTarget = 1.3;
      Measure(
          row, repetitions, [&] { meshworkload::LibraryWrite(exporter, libraryPath); },
          [&] { sceneworkload::PlainWrite(exporter, plainPath); }, true);
      met &= Print(row);
      ++i;
    }
    // The cast avoids integer division: 100000 over 10001 nodes would give 9 instead of about 10.
    met &= PrintGrowth(rows[0], rows[1], static_cast<double>(made[1]) / made[0]);
  }
  std::remove(libraryPath.c_str());
  std::remove(plainPath.c_str());
  return met ? 0 : 1;
}
