// What the command does with a large part visualization, against plain XML-library
// programs doing the same in one run:
// - `kvoxml roundtrip` (the command's own read-and-rewrite of the kind) against a
//   plain program that loads the file, converts the mesh, builds the document again
//   and saves it as safely (synced temporary, rename);
// - `kvoxml export` (the command's own read and glTF write) against the library's
//   read of the same file alone.
// Peaks are given as multiples of the file beside the ratio to the other side.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench/BenchCompare.h"
#include "bench/MeshWorkload.h"
#include "tools/DocumentKind.h"
#include "tools/GltfExportDocument.h"

namespace {

const DocumentKind& VisualizationKind() {
  for (const DocumentKind* kind : DocumentKinds()) {
    if (std::string(kind->Name()) == "part-visualization") return *kind;
  }
  benchcompare::Require(false, "the command knows part visualizations");
  std::abort();
}

void PrintFileShare(const char* what, const benchcompare::Row& row, std::uintmax_t file,
                    double target) {
  const double library = static_cast<double>(row.library.peak) / static_cast<double>(file);
  const double plain = static_cast<double>(row.plain.peak) / static_cast<double>(file);
  std::printf("%s: peak %.2fx the %.1f MB file (plain %.2fx)  %s (at most %.1fx)\n", what, library,
              file / 1048576.0, plain, library <= target ? "met" : "MISSED", target);
  std::fflush(stdout);
}

}  // namespace

int main() {
  using namespace benchcompare;
  const std::string in = Folder() + "/kvoxml-bench-roundtrip-in.xml";
  const std::string out = Folder() + "/kvoxml-bench-roundtrip-out.xml";
  const std::string plainOut = Folder() + "/kvoxml-bench-roundtrip-plain.xml";
  const std::string glb = Folder() + "/kvoxml-bench-export.glb";
  const int repetitions = Repetitions(3);
  const int triangles = 1000000;
  bool met = true;
  const meshworkload::Mesh mesh = meshworkload::MakeMesh(triangles);
  {
    auto exporter = meshworkload::MakeExporter(mesh);
    Require(meshworkload::LibraryWrite(exporter, in) == 0, "library write succeeds");
  }
  const std::uintmax_t file = std::filesystem::file_size(in);
  const DocumentKind& kind = VisualizationKind();
  const auto roundtrip = [&] {
    ToolWarnings warnings;
    std::string error;
    Require(kind.Roundtrip(in, out, warnings, error) && warnings.items.empty(),
            "the command's roundtrip succeeds");
  };
  const auto plainRoundtrip = [&] {
    meshworkload::Mesh read;
    Require(meshworkload::PlainRead(in, read), "plain read succeeds");
    plainsave::CurrentMode() = plainsave::Mode::kDurable;
    Require(meshworkload::PlainWrite(read, plainOut), "plain write succeeds");
    plainsave::CurrentMode() = plainsave::Mode::kDirect;
  };
  roundtrip();
  plainRoundtrip();
  {
    // The command's read states the mesh's geometry type, which the workload leaves
    // out; every value must come back.
    auto exporter = meshworkload::ReaderFor(out);
    Require(meshworkload::LibraryRead(out, exporter) == 0 &&
                meshworkload::SameMesh(meshworkload::Extract(exporter), mesh),
            "the roundtrip writes every value back bit-exact");
  }
  Require(ReadFile(plainOut) == ReadFile(in), "the plain program writes the same document");

  PrintHeader();
  Row row;
  row.workload = "roundtrip 1,000k triangles";
  row.timeTarget = 0.75;
  row.memoryTarget = 1.0;
  Measure(row, repetitions, roundtrip, plainRoundtrip);
  met &= Print(row);
  PrintFileShare("roundtrip", row, file, 3.0);
  met &= static_cast<double>(row.library.peak) <= 3.0 * static_cast<double>(file);

  const auto exportGltf = [&] {
    ToolWarnings warnings;
    std::string error;
    GltfExportFigures figures;
    Require(ExportDocumentToGltf(in, glb, GltfExportOptions(), &figures, warnings, error) &&
                figures.triangles == triangles,
            "the export writes every triangle");
  };
  const auto read = [&] {
    auto exporter = meshworkload::ReaderFor(in);
    Require(meshworkload::LibraryRead(in, exporter) == 0, "library read succeeds");
  };
  Row exportRow;
  exportRow.workload = "export 1,000k vs library read";
  exportRow.timeTarget = 1.5;
  exportRow.memoryTarget = 1.5;
  Measure(exportRow, repetitions, exportGltf, read);
  met &= Print(exportRow);
  for (const std::string& path : {in, out, plainOut, glb}) std::remove(path.c_str());
  return met ? 0 : 1;
}
