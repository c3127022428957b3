// What the command does with a large part visualization, against plain XML-library
// programs doing the same in one run:
// - `kvoxml roundtrip` (the command's own read-and-rewrite of the kind) against a
//   plain program that loads the file, converts the mesh, builds the document again
//   and saves it as safely (synced temporary, rename);
// - `kvoxml export` (the command's own read and glTF write) against the library's
//   read of the same file alone.
// Peaks are given as multiples of the file beside the ratio to the other side.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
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

// Runs program with arguments as its own process, with its messages dropped:
// false when it does not exit 0. The process's own peak resident size comes back.
bool RunProcess(const char* program, const std::vector<std::string>& arguments, double& seconds,
                std::size_t& peakBytes) {
  std::vector<char*> argv{const_cast<char*>(program)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    std::freopen("/dev/null", "w", stderr);
    ::execv(program, argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child) return false;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The plain program: load, convert, build again, save as safely.
bool PlainRoundtrip(const std::string& in, const std::string& out) {
  meshworkload::Mesh read;
  if (!meshworkload::PlainRead(in, read)) return false;
  plainsave::CurrentMode() = plainsave::Mode::kDurable;
  const bool written = meshworkload::PlainWrite(read, out);
  plainsave::CurrentMode() = plainsave::Mode::kDirect;
  return written;
}

constexpr const char* kPlainProcess = "--plain-roundtrip";

}  // namespace

int main(int argc, char** argv) {
  using namespace benchcompare;
  // The plain program as a process of its own, started by the run below.
  if (argc == 4 && std::string(argv[1]) == kPlainProcess)
    return PlainRoundtrip(argv[2], argv[3]) ? 0 : 1;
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
    Require(PlainRoundtrip(in, plainOut), "the plain roundtrip succeeds");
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

#ifdef KVOXML_BENCH_TOOL
  {
    // The command as a user runs it: the kind's roundtrip plus telling the kind
    // and what did not come back. Its peak is the whole process's resident size.
    // Beside the plain program in this process, the same program run as a process
    // of its own, which starts with no memory to reuse and gives it back at exit
    // as the command does.
    std::vector<double> command, plain, plainProcess;
    std::size_t commandPeak = 0, plainPeak = 0, plainProcessPeak = 0;
    for (int run = 0; run < repetitions; ++run) {
      double seconds = 0;
      std::size_t peak = 0;
      Require(RunProcess(KVOXML_BENCH_TOOL, {"roundtrip", in, out}, seconds, peak),
              "kvoxml roundtrip succeeds");
      command.push_back(seconds);
      commandPeak = std::max(commandPeak, peak);
      plain.push_back(TimeOnce(plainRoundtrip, plainPeak));
      Require(RunProcess(argv[0], {kPlainProcess, in, plainOut}, seconds, peak),
              "the plain roundtrip as a process succeeds");
      plainProcess.push_back(seconds);
      plainProcessPeak = std::max(plainProcessPeak, peak);
    }
    const double processRatio = Median(command) / Median(plainProcess);
    std::printf(
        "kvoxml roundtrip (command) %9.2f ms vs plain as a process %9.2f ms  ratio %.2f  "
        "%s (0.75x); peak resident %.1f MB vs %.1f MB\n",
        Median(command) * 1000, Median(plainProcess) * 1000, processRatio,
        processRatio <= 0.75 ? "met" : "MISSED", commandPeak / 1048576.0,
        plainProcessPeak / 1048576.0);
    const double ratio = Median(command) / Median(plain);
    const double share = static_cast<double>(commandPeak) / static_cast<double>(file);
    std::printf("kvoxml roundtrip (command) %9.2f ms vs plain %9.2f ms  ratio %.2f  %s (0.75x)\n",
                Median(command) * 1000, Median(plain) * 1000, ratio,
                ratio <= 0.75 ? "met" : "MISSED");
    std::printf(
        "kvoxml roundtrip (command): peak resident %.1f MB = %.2fx the file (plain heap "
        "%.2fx)  %s (at most 3.0x)\n",
        commandPeak / 1048576.0, share, static_cast<double>(plainPeak) / static_cast<double>(file),
        share <= 3.0 ? "met" : "MISSED");
    std::fflush(stdout);
    met &= ratio <= 0.75 && share <= 3.0;
  }
#endif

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
  // KVOXML_BENCH_KEEP leaves the input for measuring the command by hand.
  if (!std::getenv("KVOXML_BENCH_KEEP")) std::remove(in.c_str());
  for (const std::string& path : {out, plainOut, glb}) std::remove(path.c_str());
  return met ? 0 : 1;
}
