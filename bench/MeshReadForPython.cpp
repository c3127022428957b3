// The C++ side of the Python read comparison (python_mesh_read.py): writes the
// one-mesh part visualization of TRIANGLES triangles at PATH and prints the
// median time in seconds of reading it back through the library's entry point
// into arrays, over REPETITIONS runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/MeshWorkload.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: MeshReadForPython PATH TRIANGLES REPETITIONS\n");
    return 2;
  }
  const std::string path = argv[1];
  const meshworkload::Mesh mesh = meshworkload::MakeMesh(std::atoi(argv[2]));
  {
    auto exporter = meshworkload::MakeExporter(mesh);
    if (meshworkload::LibraryWrite(exporter, path) != 0) return 2;
  }
  std::vector<double> times;
  for (int i = 0; i < std::atoi(argv[3]); ++i) {
    const auto start = std::chrono::steady_clock::now();
    auto exporter = meshworkload::ReaderFor(path);
    if (meshworkload::LibraryRead(path, exporter) != 0) return 2;
    const meshworkload::Mesh read = meshworkload::Extract(exporter);
    times.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!meshworkload::SameMesh(read, mesh)) return 2;
  }
  std::sort(times.begin(), times.end());
  std::printf("%.6f\n", times[times.size() / 2]);
  return 0;
}
