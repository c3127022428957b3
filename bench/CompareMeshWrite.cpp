// Part visualization write of one mesh, library against a plain XML-library
// program writing the same bytes.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BenchCompare.h"
#include "bench/MeshWorkload.h"

namespace {

// The library alone at 100k, 1M and 10M triangles (the plain program would need
// about 10 GB at 10M): write times and their growth, each peak against its
// document, and the 10M document read back through the library's entry point.
int Scale(const std::string& path) {
  using namespace benchcompare;
  std::vector<Row> rows;
  bool met = true;
  for (const int triangles : {100000, 1000000, 10000000}) {
    Row row;
    row.workload = "mesh write " + std::to_string(triangles / 1000) + "k triangles";
    double fileSize = 0;
    {
      const meshworkload::Mesh mesh = meshworkload::MakeMesh(triangles);
      auto exporter = meshworkload::MakeExporter(mesh);
      std::vector<double> times;
      for (int i = 0; i < (triangles >= 10000000 ? 1 : 3); ++i) {
        times.push_back(
            TimeOnce([&] { meshworkload::LibraryWrite(exporter, path); }, row.library.peak));
      }
      row.library.seconds = Median(times);
      fileSize = static_cast<double>(std::filesystem::file_size(path));
      std::printf("%s: %.1f ms, peak %.1f MB = %.2fx the %.1f MB document\n", row.workload.c_str(),
                  row.library.seconds * 1e3, row.library.peak / 1048576.0,
                  row.library.peak / fileSize, fileSize / 1048576.0);
      if (triangles >= 10000000) {
        std::size_t peak = 0;
        const double seconds = TimeOnce(
            [&] {
              auto read = meshworkload::ReaderFor(path);
              Require(meshworkload::LibraryRead(path, read) == 0 &&
                          meshworkload::SameMesh(meshworkload::Extract(read), mesh),
                      "the library reads the large document back bit-exact");
            },
            peak);
        std::printf("mesh read %dk triangles: %.1f ms, peak %.1f MB = %.2fx the document\n",
                    triangles / 1000, seconds * 1e3, peak / 1048576.0, peak / fileSize);
      }
    }
    std::fflush(stdout);
    rows.push_back(row);
  }
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const double growth = Ratio(rows[i].library.seconds, rows[i - 1].library.seconds);
    std::printf("growth %s -> %s: %.2fx for 10x the work  %s (at most 11x)\n",
                rows[i - 1].workload.c_str(), rows[i].workload.c_str(), growth,
                growth <= 11.0 ? "met" : "MISSED");
    met &= growth <= 11.0;
  }
  std::remove(path.c_str());
  return met ? 0 : 1;
}

}  // namespace

// With --scale, the library alone up to 10M triangles (Scale); kept out of
// bench/run.sh: the 10M document is 2.9 GB and its read needs about 10 GB.
int main(int argc, char** argv) {
  using namespace benchcompare;
  if (argc > 1 && std::string(argv[1]) == "--scale") {
    return Scale(Folder() + "/kvoxml-bench-mesh-scale.xml");
  }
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
