// kvoxml: writes sample documents, summarises documents, checks them and reads and
// rewrites them.
//
// stdout carries the data a verb produces (the paths written, the summary, the
// check report); every message and the progress go to stderr. No colour is used.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "tools/DiffReport.h"
#include "tools/DocumentKind.h"
#include "tools/DocumentSummary.h"
#include "tools/GltfExportDocument.h"

#include <kvoxml/frame/NUVXmlDocDiff.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

constexpr const char* kExitCodes =
    "Exit status:\n"
    "  0  success (failure codes of the readers and writers are warnings on stderr)\n"
    "  1  the input cannot be used (missing, empty, not XML, truncated, an unknown kind),\n"
    "     the output cannot be written, or check found a failure code\n"
    "  2  wrong usage";

// Documents larger than this show their progress on stderr when it is a terminal.
constexpr std::uintmax_t kProgressBytes = 4u << 20;

void Fail(const std::string& message) { std::cerr << "kvoxml: " << message << '\n'; }

void Report(const ToolWarnings& warnings) {
  for (const auto& item : warnings.items) {
    std::cerr << "kvoxml: warning: " << item.operation << " returned " << DescribeCode(item.code)
              << '\n';
  }
}

// The stage of long work on one line of a terminal, rewritten as the work goes on
// and cleared when it ends. Silent for small documents and when stderr is not a
// terminal, so that scripts and logs see only messages.
class Progress {
 public:
  explicit Progress(const std::string& path) : path_(path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    enabled_ = !ec && size > kProgressBytes && ::isatty(STDERR_FILENO) == 1;
    if (enabled_) {
      char megabytes[32];
      std::snprintf(megabytes, sizeof megabytes, " (%.1f MB)", static_cast<double>(size) / 1e6);
      size_ = megabytes;
    }
  }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress() { Clear(); }

  void Stage(const char* what) {
    if (enabled_) Show(std::string("kvoxml: ") + what + " " + path_ + size_ + " ...");
  }

  void Clear() {
    if (enabled_ && shown_ > 0) Show("");
  }

 private:
  // Overwrites what the line showed before; a shorter text is padded with blanks.
  void Show(const std::string& line) {
    std::cerr << '\r' << line;
    if (shown_ > line.size()) std::cerr << std::string(shown_ - line.size(), ' ') << '\r' << line;
    std::cerr << std::flush;
    shown_ = line.size();
  }

  std::string path_, size_;
  bool enabled_ = false;
  std::size_t shown_ = 0;
};

int Sample(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    Fail("cannot create " + folder + ": " + ec.message());
    return kExitBadInput;
  }
  ToolWarnings warnings;
  for (const DocumentKind* kind : DocumentKinds()) {
    std::vector<std::string> written;
    std::string error;
    const bool ok = kind->WriteSample(folder, written, warnings, error);
    for (const auto& path : written) std::cout << path << '\n';
    if (!ok) {
      Report(warnings);
      Fail(error);
      return kExitBadInput;
    }
  }
  Report(warnings);
  return kExitSuccess;
}

// Loads the document at path and finds its kind; false with one message when the file
// cannot be used.
bool Load(const std::string& path, NUVXmlDocReader& reader, const DocumentKind*& kind,
          Progress& progress) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    Fail(path + ": is a folder, not a document");
    return false;
  }
  progress.Stage("loading");
  if (reader.Initialize(path).IsFailure()) {
    progress.Clear();
    Fail(reader.GetLastError());
    return false;
  }
  kind = FindDocumentKind(reader);
  if (!kind) {
    progress.Clear();
    Fail(path + ": not a document kvoxml knows (root element \"" + RootName(reader) + "\")");
    return false;
  }
  return true;
}

int Info(const std::string& path, bool json) {
  Progress progress(path);
  NUVXmlDocReader reader;
  const DocumentKind* kind = nullptr;
  if (!Load(path, reader, kind, progress)) return kExitBadInput;
  progress.Stage("summarising");
  nlohmann::ordered_json summary;
  summary["file"] = path;
  summary["kind"] = kind->Name();
  summary.update(SummarizeDocument(reader));
  kind->Summarize(reader, summary);
  const std::string text = json ? SummaryJson(summary) : SummaryText(summary);
  progress.Clear();
  std::cout << text;
  return kExitSuccess;
}

// Replaces every occurrence of from in text by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The permissions out is to have: those of the file it replaces, or those of a new
// file under the process's umask.
mode_t ModeFor(const std::string& out) {
  struct stat existing {};
  if (::stat(out.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Where a rewritten document goes. A regular file, or a link to one, is replaced by
// renaming a finished file onto it (the link is kept). Anything else that exists and
// is not a folder (a terminal, a pipe, /dev/stdout) is written into once the work is
// done: renaming onto it would replace the device itself.
struct Output {
  std::string target;  // the path renamed onto, or written into
  bool stream = false;
};

bool ResolveOutput(const std::string& out, Output& output, std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(out, ec);
  output.target = out;
  if (std::filesystem::is_directory(status)) {
    error = "cannot write " + out + ": is a folder";
    return false;
  }
  if (std::filesystem::is_regular_file(status)) {
    if (std::filesystem::is_symlink(out, ec)) {
      output.target = std::filesystem::canonical(out, ec).string();
      if (ec) {
        error = "cannot write " + out + ": " + ec.message();
        return false;
      }
    }
  } else if (std::filesystem::exists(status)) {
    output.stream = true;
  }
  return true;
}

// Copies the file at from into the existing file at to.
bool CopyInto(const std::string& from, const std::string& to) {
  const int source = ::open(from.c_str(), O_RDONLY);
  if (source < 0) return false;
  const int sink = ::open(to.c_str(), O_WRONLY);
  bool ok = sink >= 0;
  char buffer[1 << 16];
  while (ok) {
    const ssize_t n = ::read(source, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    for (ssize_t done = 0; ok && done < n;) {
      const ssize_t written = ::write(sink, buffer + done, static_cast<std::size_t>(n - done));
      if (written < 0 && errno == EINTR) continue;
      ok = written > 0;
      if (ok) done += written;
    }
  }
  const int saved = errno;
  ::close(source);
  if (sink >= 0 && ::close(sink) != 0) ok = false;
  if (!ok && errno == 0) errno = saved;
  return ok;
}

// The kind writes to a new file, which becomes out only when the whole rewrite
// succeeded: out is never created, truncated or half written on a failure, whichever
// kind does the writing.
int Roundtrip(const std::string& in, const std::string& out) {
  Progress progress(in);
  const DocumentKind* kind = nullptr;
  {
    // Only to know the kind: the kind loads the file through its own readers.
    NUVXmlDocReader reader;
    if (!Load(in, reader, kind, progress)) return kExitBadInput;
  }

  Output output;
  std::string error;
  if (!ResolveOutput(out, output, error)) {
    progress.Clear();
    Fail(error);
    return kExitBadInput;
  }
  std::filesystem::path folder = output.stream ? std::filesystem::temp_directory_path()
                                               : std::filesystem::path(output.target).parent_path();
  if (folder.empty()) folder = ".";
  std::string temp = (folder / ".kvoxml-roundtrip-XXXXXX").string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    progress.Clear();
    Fail("cannot write " + out + ": " + std::strerror(errno));
    return kExitBadInput;
  }
  ::close(fd);

  progress.Stage("reading and writing");
  ToolWarnings warnings;
  bool ok = kind->Roundtrip(in, temp, warnings, error);
  if (ok) {
    errno = 0;
    ok = output.stream ? CopyInto(temp, output.target)
                       : ::chmod(temp.c_str(), ModeFor(output.target)) == 0 &&
                             ::rename(temp.c_str(), output.target.c_str()) == 0;
    if (!ok) error = "cannot write " + out + ": " + std::strerror(errno);
  }
  if (!ok || output.stream) ::unlink(temp.c_str());
  progress.Clear();
  for (auto& item : warnings.items) item.operation = Replaced(item.operation, temp, out);
  Report(warnings);
  if (!ok) {
    Fail(Replaced(error, temp, out));
    return kExitBadInput;
  }
  return kExitSuccess;
}

int Check(const std::string& path) {
  Progress progress(path);
  const DocumentKind* kind = nullptr;
  {
    NUVXmlDocReader reader;
    if (!Load(path, reader, kind, progress)) return kExitBadInput;
  }
  progress.Stage("checking");
  ToolWarnings findings;
  std::string error;
  const bool ok = kind->Check(path, findings, error);
  progress.Clear();
  if (!ok) {
    Fail(error);
    return kExitBadInput;
  }
  for (const auto& item : findings.items) {
    std::cout << path << ": " << item.operation << ": " << DescribeCode(item.code) << '\n';
  }
  if (!findings.items.empty()) {
    Fail(path + ": " + std::to_string(findings.items.size()) +
         (findings.items.size() == 1 ? " failure code" : " failure codes") + " from the readers");
    return kExitBadInput;
  }
  std::cout << path << ": ok\n";
  return kExitSuccess;
}

// CLI11 reports help and version as a parse "error" with code 0; a missing input
// file found by a validator is unusable input; everything else is wrong usage.
int ExitStatusOf(const CLI::ParseError& error) {
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) return kExitSuccess;
  if (error.get_exit_code() == static_cast<int>(CLI::ExitCodes::FileError)) return kExitBadInput;
  return kExitUsage;
}

// The format OUT names: ".glb" binary glTF, ".gltf" JSON glTF; "-" (standard
// output) is binary. False for any other name.
bool GltfFormatOf(const std::string& out, GltfFileFormat& format) {
  std::string extension = std::filesystem::path(out).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (out == "-" || extension == ".glb") {
    format = GltfFileFormat::kBinary;
    return true;
  }
  if (extension == ".gltf") {
    format = GltfFileFormat::kJson;
    return true;
  }
  return false;
}

// Metres per unit for the names --unit takes; false for another name.
bool MetresPerUnit(const std::string& name, double& metres) {
  static const std::pair<const char*, double> kUnits[] = {
      {"um", 1e-6},   {"mm", 0.001}, {"cm", 0.01},     {"m", 1.0},       {"km", 1000.0},
      {"in", 0.0254}, {"ft", 0.3048}, {"yd", 0.9144}, {"mi", 1609.344},
  };
  for (const auto& unit : kUnits) {
    if (name == unit.first) {
      metres = unit.second;
      return true;
    }
  }
  return false;
}

int Export(const std::string& in, const std::string& out, const GltfExportOptions& options) {
  ToolWarnings warnings;
  GltfExportFigures figures;
  std::string error;
  const bool ok = ExportDocumentToGltf(in, out, options, &figures, warnings, error);
  Report(warnings);
  if (!ok) {
    Fail(error);
    return kExitBadInput;
  }
  for (const std::string& line : GltfLeftOut(figures)) {
    std::cerr << "kvoxml: warning: " << line << '\n';
  }
  std::cout << out << ": " << figures.vertices << " vertices, " << figures.triangles
            << " triangles, " << figures.segments << " line segments, " << figures.points
            << " points, " << figures.materials << " materials, " << figures.cameras
            << " cameras\n";
  return kExitSuccess;
}

constexpr const char* kDiffHelp =
    "Compares the documents as data: attribute order, number spelling and indentation do\n"
    "not count. Elements are matched by path and position, and by their identifier where\n"
    "they have one (an \"ID\" or \"Index\" attribute, an identifier element such as\n"
    "\"PersistentID\", or the \"ID\" of an only child such as an annotation's), so that an\n"
    "inserted element is one insertion. Values that read as numbers on both sides compare\n"
    "as numbers: integers exactly, others as doubles, bit for bit unless a tolerance is\n"
    "given (1 equals 1.0, 1e3 equals 1000, -0 differs from 0); two texts that read as\n"
    "bools (true, True, false, False) compare as bools; everything else as text. Element\n"
    "texts and the header fields compare the same way.\n\n"
    "Output, one line per difference, then one line per element name:\n"
    "  PATH: ATTRIBUTE: OLD -> NEW    a changed attribute, header field or text()\n"
    "  + PATH                         an element only in NEW\n"
    "  - PATH                         an element only in OLD\n"
    "  Vertex: 12 changed, 1 inserted\n"
    "PATH is /Root/Child[2][@ID=\"x\"]/...: positions among siblings of the same name (in\n"
    "NEW, and in OLD for the removed element), with the identifier where it matched.\n"
    "An attribute missing on one side shows as (absent). Control characters and\n"
    "backslashes of document text are escaped (\\x1b, \\\\). Nothing is printed when the\n"
    "documents are equal. --json prints one JSON document instead: {\"old\", \"new\",\n"
    "\"equal\", \"truncated\", \"differences\": [{\"change\", \"path\", \"element\",\n"
    "\"attribute\", \"old\", \"new\"}], \"summary\": [{\"element\", \"changed\", \"inserted\",\n"
    "\"removed\"}]}, with null for an absent value.\n\n"
    "Exit status (as diff and cmp):\n"
    "  0  the documents are equal as data\n"
    "  1  they differ\n"
    "  2  wrong usage, a document that cannot be read, or documents of different kinds";

// Compares two documents of one kind; the exit status tells equal, different or
// not comparable.
int Diff(const std::string& a, const std::string& b, const NUVXmlDocDiffOptions& options,
         bool json) {
  NUVXmlDocReader oldDocument, newDocument;
  const DocumentKind* oldKind = nullptr;
  const DocumentKind* newKind = nullptr;
  Progress progress(a), progressB(b);
  if (!Load(a, oldDocument, oldKind, progress) || !Load(b, newDocument, newKind, progressB)) {
    return kExitUsage;
  }
  if (oldKind != newKind) {
    Fail(a + " is a " + oldKind->Name() + " document and " + b + " a " + newKind->Name() +
         " document: only documents of one kind are compared");
    return kExitUsage;
  }
  progress.Stage("comparing");
  NUVXmlDocDiffResult result;
  const VORNResult compared = NUVXmlDocDiff(options).Compare(oldDocument, newDocument, result);
  progress.Clear();
  if (compared.IsFailure()) {
    // The reason may quote names from the documents.
    Fail(a + " and " + b + ": " + EscapeForTerminal(result.error));
    return kExitUsage;
  }
  if (json) {
    PrintDiffJson(std::cout, a, b, result);
  } else {
    PrintDiffText(std::cout, result);
  }
  if (result.truncated) {
    std::cerr << "kvoxml: stopped after " << result.differences.size()
              << (result.differences.size() == 1 ? " difference\n" : " differences\n");
  }
  return result.IsEqual() ? kExitSuccess : kExitBadInput;
}

std::string KindsFooter() {
  std::string text = "Document kinds (kinds marked * can be read back by roundtrip and check):\n ";
  for (const DocumentKind* kind : DocumentKinds()) {
    text += std::string(" ") + kind->Name() + (kind->HasReader() ? "*" : "");
  }
  return text + "\n\n";
}

int Run(int argc, char** argv) {
  CLI::App app{"Write, inspect, check and rewrite kvoxml documents.", "kvoxml"};
  // What the kinds say about their samples, in the help of the command and of `sample`.
  std::string sampleNotes;
  for (const DocumentKind* kind : DocumentKinds()) {
    if (kind->SampleNote()) sampleNotes += std::string(kind->SampleNote()) + "\n";
  }
  app.footer(KindsFooter() + (sampleNotes.empty() ? "" : sampleNotes + "\n") + kExitCodes);
  app.set_version_flag("--version", std::string(NUVXmlVersion::GetCurrentProductVersionAsString()));
  app.require_subcommand(1);

  std::string folder;
  CLI::App* sample =
      app.add_subcommand("sample", "Write one document of every kind from built-in sample data.");
  sample->add_option("DIR", folder, "Folder to write into (made when missing)")->required();
  sample->footer("Prints the path of every document written, one per line.\n" + sampleNotes + "\n" +
                 kExitCodes);

  std::string file;
  bool json = false;
  CLI::App* info = app.add_subcommand("info", "Summarise a document: its kind and counts.");
  info->add_option("FILE", file, "Document to summarise")->required();
  info->add_flag("--json", json, "Print the summary as one JSON object");
  info->footer(
      "Prints the kind, the header, the elements by name, the identifiers and the figures of\n"
      "the kind (scene nodes by type, vertices, triangles and the bounding box of the\n"
      "geometry for visualization documents).\n\n" +
      std::string(kExitCodes));

  std::string in, out;
  CLI::App* roundtrip =
      app.add_subcommand("roundtrip", "Read a document through the library and write it back.");
  roundtrip->add_option("IN", in, "Document to read")->required();
  roundtrip->add_option("OUT", out, "File to write")->required();
  std::string roundtripFooter;
  for (const DocumentKind* kind : DocumentKinds()) {
    if (kind->RoundtripNote()) roundtripFooter += std::string(kind->RoundtripNote()) + "\n";
  }
  roundtrip->footer(
      "OUT is replaced only when IN was read and the whole of OUT was written; otherwise\n"
      "it is neither created nor changed.\n\n" +
      (roundtripFooter.empty() ? std::string() : roundtripFooter + "\n") + std::string(kExitCodes));

  CLI::App* check =
      app.add_subcommand("check", "Read a document and report every failure code of its readers.");
  check->add_option("FILE", file, "Document to check")->required();
  check->footer("Prints one line per failure code (\"FILE: ELEMENT: CODE\"), or \"FILE: ok\".\n\n" +
                std::string(kExitCodes));

  GltfExportOptions exportOptions;
  bool yUp = false;
  std::string unit;
  CLI::App* exporter = app.add_subcommand(
      "export", "Read a part or assembly visualization document and write it as glTF 2.0.");
  exporter->add_option("IN", in, "Part or assembly visualization document to read")->required();
  exporter->add_option("OUT", out, "glTF file to write: OUT.glb or OUT.gltf")->required();
  exporter->add_flag("--y-up", yUp, "The document is Y-up already: do not turn Z up into Y up");
  exporter->add_flag("--hidden", exportOptions.includeHidden,
                     "Write the geometry of hidden nodes, faces and edges too");
  exporter->add_option("--unit", unit,
                       "The document's length unit: um, mm, cm, m, km, in, ft, yd or mi "
                       "(default: the unit the document states, else mm)");
  exporter->footer(
      "OUT.glb is written as binary glTF; OUT.gltf as JSON glTF with its buffer embedded as a\n"
      "base64 data URI (one file, nothing beside it). glTF is in metres: the top node scales\n"
      "the document's unit. Prints one warning per kind of thing glTF cannot carry, with its\n"
      "count (textures without image data, clipping planes, ...).\n\n" +
      std::string(kExitCodes));

  std::string diffOld, diffNew;
  NUVXmlDocDiffOptions diffOptions;
  bool diffJson = false;
  CLI::App* diff = app.add_subcommand("diff", "Compare two documents of one kind as data.");
  diff->add_option("OLD", diffOld, "The first document")->required();
  diff->add_option("NEW", diffNew, "The second document")->required();
  diff->add_option("--tolerance", diffOptions.absoluteTolerance,
                   "Floating-point values within ABS of each other are equal")
      ->type_name("ABS")
      ->check(CLI::NonNegativeNumber);
  diff->add_option("--relative", diffOptions.relativeTolerance,
                   "Floating-point values within REL times the larger magnitude are equal")
      ->type_name("REL")
      ->check(CLI::NonNegativeNumber);
  diff->add_option("--max", diffOptions.maxDifferences, "Stop after N differences")
      ->type_name("N")
      ->check(CLI::PositiveNumber);
  diff->add_flag("--json", diffJson, "Print the differences as one JSON document");
  diff->footer(kDiffHelp);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return ExitStatusOf(e);
  }

  if (*sample) return Sample(folder);
  if (*info) return Info(file, json);
  if (*roundtrip) return Roundtrip(in, out);
  if (*check) return Check(file);
  if (*diff) return Diff(diffOld, diffNew, diffOptions, diffJson);
  if (*exporter) {
    exportOptions.zUp = !yUp;
    if (!GltfFormatOf(out, exportOptions.format)) {
      Fail("cannot write " + out + ": the file name must end in .glb (binary glTF) or .gltf "
           "(JSON glTF)");
      return kExitUsage;
    }
    if (!unit.empty() && !MetresPerUnit(unit, exportOptions.metresPerUnit)) {
      Fail("unknown unit '" + unit + "' for --unit: um, mm, cm, m, km, in, ft, yd or mi");
      return kExitUsage;
    }
    return Export(in, out, exportOptions);
  }
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  int status = kExitBadInput;
  try {
    status = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    Fail("out of memory");
    return kExitBadInput;
  } catch (const std::exception& e) {
    Fail(std::string("internal error: ") + e.what());
    return kExitBadInput;
  }
  // Data that could not be written is a failure too (a full disk, a closed pipe).
  std::cout.flush();
  if (!std::cout) {
    Fail("cannot write to standard output");
    return kExitBadInput;
  }
  return status;
}
