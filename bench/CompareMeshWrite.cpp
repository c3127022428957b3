// Part visualization write of one mesh, library against a plain XML-library
// program writing the same bytes.
#include <cstdio>
#include <vector>

#include "bench/BenchCompare.h"
#include "bench/MeshWorkload.h"

int main() {
  using namespace benchcompare;
  const std::string libraryPath = Folder() + "/kvoxml-bench-mesh-library.xml";
  const std::string plainPath = Folder() + "/kvoxml-bench-mesh-plain.xml";
  const int repetitions = Repetitions(5);
  std::vector<Row> rows;
  bool met = true;
  PrintHeader();
  for (const int triangles : {100000, 1000000, 4000000}) {
    const meshworkload::Mesh mesh = meshworkload::MakeMesh(triangles);
    auto exporter = meshworkload::MakeExporter(mesh);
    Require(meshworkload::LibraryWrite(exporter, libraryPath) == 0, "library write succeeds");
    Require(meshworkload::PlainWrite(mesh, plainPath), "plain write succeeds");
    const std::string written = ReadFile(libraryPath);
    Require(written == ReadFile(plainPath), "both programs write the same bytes");
    const double fileSize = static_cast<double>(written.size());

    Row row;
    row.workload = "mesh write " + std::to_string(triangles / 1000) + "k triangles";
    // At most half the time of the plain program that saves as safely, and a peak
    // heap no larger than the document written.
    row.timeTarget = 0.5;
    // Keep the largest case affordable: its time dwarfs the noise anyway.
    Measure(
        row, triangles >= 4000000 ? std::min(repetitions, 3) : repetitions,
        [&] { meshworkload::LibraryWrite(exporter, libraryPath); },
        [&] { meshworkload::PlainWrite(mesh, plainPath); }, true);
    row.memoryTarget = fileSize / static_cast<double>(row.plain.peak);
    met &= Print(row);
    std::printf("  document %.1f MB: kvoxml peak %.2fx it, plain peak %.2fx it\n",
                fileSize / 1048576.0, row.library.peak / fileSize, row.plain.peak / fileSize);
    rows.push_back(row);
  }
  met &= PrintGrowth(rows[0], rows[1]);
  std::remove(libraryPath.c_str());
  std::remove(plainPath.c_str());
  return met ? 0 : 1;
}
