// kvoxml: writes sample documents, summarises documents, checks them and reads and
// rewrites them.
//
// stdout carries the data a verb produces (the paths written, the summary, the
// check report); every message and the progress go to stderr. No colour is used.

#include <dirent.h>
#include <fcntl.h>
#include <libxml/xmlversion.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tools/CensusTaking.h"
#include "tools/CheckReport.h"
#include "tools/DiffReport.h"
#include "tools/DocumentKind.h"
#include "tools/DocumentSummary.h"
#include "tools/FileBatch.h"
#include "tools/GltfExportDocument.h"
#include "tools/RoundtripLoss.h"
#include "tools/StrictXml.h"
#include "tools/TerminalText.h"
#include "tools/VisualizationCheck.h"

#include <kvoxml/frame/NUVXmlDocDiff.h>
#include <kvoxml/platform/base/VORNFileSave.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlInputEnd.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

// What every verb may be told besides its files.
struct Options {
  bool quiet = false;   // no notes and no warnings, only failures
  bool strict = false;  // a note is a failure
};

constexpr const char* kExitCodes =
    "Exit status:\n"
    "  0  success (failure codes of the readers and writers are warnings on stderr)\n"
    "  1  the input cannot be used (missing, empty, not XML, truncated, an unknown kind),\n"
    "     the output cannot be written, or check found a failure code\n"
    "  2  wrong usage";

// Documents larger than this show their progress on stderr when it is a terminal.
constexpr std::uintmax_t kProgressBytes = 4u << 20;

// Messages may carry text of a document (an element name, a root name): shown
// escaped, as everything the command prints from a document.
void Fail(std::ostream& err, const std::string& message) {
  err << "kvoxml: " << TerminalText(message) << '\n';
}
void Fail(const std::string& message) { Fail(std::cerr, message); }

void Report(std::ostream& err, const ToolWarnings& warnings) {
  for (const auto& item : warnings.items) {
    err << "kvoxml: warning: " << TerminalText(item.operation) << " returned "
        << DescribeCode(item.code) << '\n';
  }
}
void Report(const ToolWarnings& warnings) { Report(std::cerr, warnings); }

// Where the work on one file prints: the standard streams for a file named alone,
// buffers printed in the order of the inputs when there are many.
struct Sink {
  std::ostream& out;
  std::ostream& err;
  bool progress = true;      // the file's own progress line on a terminal
  bool passUnknown = false;  // found below a folder: what is not a document is passed over
  bool passed = false;       // set when it was
  bool many = false;         // one of many files: messages that do not name it do
  // Where check leaves its findings as JSON for a batch's JSON line, when set.
  nlohmann::ordered_json* report = nullptr;
};

// The stage of long work on one line of a terminal, rewritten as the work goes on
// and cleared when it ends. Silent for small documents and when stderr is not a
// terminal, so that scripts and logs see only messages.
class Progress {
 public:
  explicit Progress(const std::string& path, bool allowed = true) : path_(path) {
    std::error_code ec;
    const std::uintmax_t size = allowed ? std::filesystem::file_size(path, ec) : 0;
    enabled_ = allowed && !ec && size > kProgressBytes && ::isatty(STDERR_FILENO) == 1;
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
    if (enabled_) Show(std::string("kvoxml: ") + what + " " + TerminalText(path_) + size_ + " ...");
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
    for (const auto& path : written) std::cout << TerminalText(path) << '\n';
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
template <typename Names>
bool Load(const std::string& path, NUVXmlDocReader& reader, const DocumentKind*& kind,
          Progress& progress, const Names& names, Sink& sink) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    Fail(sink.err, path + ": is a folder, not a document");
    return false;
  }
  progress.Stage("loading");
  if (reader.Initialize(path).IsFailure()) {
    progress.Clear();
    Fail(sink.err, names.Shown(reader.GetLastError()));
    std::size_t line = 0, column = 0;
    if (!sink.many && reader.GetLastErrorPosition(line, column) && ::isatty(STDERR_FILENO) == 1) {
      const std::string excerpt = SourceExcerpt(path, line, column);
      if (!excerpt.empty()) sink.err << TerminalText(excerpt) << '\n';
    }
    return false;
  }
  kind = FindDocumentKind(reader);
  if (!kind && sink.passUnknown) {
    sink.passed = true;
    return false;
  }
  if (!kind) {
    progress.Clear();
    Fail(sink.err, names.Shown(path) + ": not a document kvoxml knows (root element \"" +
                       RootName(reader) + "\")");
    return false;
  }
  return true;
}

// Replaces every occurrence of from in text by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  if (from.empty()) return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// "-" names standard input as IN and standard output as OUT.
constexpr const char kStandardStream[] = "-";

// A private folder for files on their way in or out, removed with what it holds.
class Staging {
 public:
  // In near, when it can be made there (so that a large file is copied within one
  // disk), else in the system's temporary folder.
  explicit Staging(const std::string& near = std::string()) {
    for (const std::filesystem::path& base :
         {near.empty() ? std::filesystem::path() : std::filesystem::path(near),
          std::filesystem::temp_directory_path()}) {
      if (base.empty()) continue;
      std::string pattern = (base / ".kvoxml-XXXXXX").string();
      if (::mkdtemp(pattern.data())) {
        folder_ = std::move(pattern);  // no allocation between making and owning it
        return;
      }
    }
  }
  // Plain system calls, which allocate nothing that can throw: the folder goes
  // also when memory ran out.
  ~Staging() {
    if (folder_.empty()) return;
    if (DIR* dir = ::opendir(folder_.c_str())) {
      while (const dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
          ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
      }
      ::closedir(dir);
    }
    ::rmdir(folder_.c_str());
  }
  Staging(const Staging&) = delete;
  Staging& operator=(const Staging&) = delete;
  bool Ready() const { return !folder_.empty(); }
  const std::string& Folder() const { return folder_; }
  std::string operator/(const std::string& name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

// Copies the file at from into a save, which the caller commits.
VORNResult CopyInto(const std::string& from, VORNFileSave& save) {
  const int source = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) return VORN_IO_ERROR;
  std::vector<char> buffer(1 << 16);
  VORNResult result;
  while (result.IsSuccess()) {
    const ssize_t n = ::read(source, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) result = VORN_IO_ERROR;
    if (n <= 0) break;
    result = save.Write(buffer.data(), static_cast<std::size_t>(n));
  }
  ::close(source);
  return result;
}

// Copies the staged file from to standard output.
bool CopyToStandardOutput(const std::string& from, std::string& error) {
  std::cout.flush();
  VORNFileSave save;
  save.OpenDescriptor(STDOUT_FILENO, "standard output");
  VORNResult result = CopyInto(from, save);
  if (result.IsSuccess()) result = save.Commit();
  if (result.IsFailure()) {
    error = save.GetLastError().empty() ? "cannot write to standard output" : save.GetLastError();
  }
  return result.IsSuccess();
}

// The document a verb reads: the file named, or, for standard input and for what
// cannot be read twice (a pipe, a device, a file of /proc), what it holds, kept in a
// private file: the verbs read their input more than once (the readers, the strict
// parser, the excerpt of a failure). The copy ends where the library's reader would
// stop: one byte past its most bytes of a document, or the first block with a NUL
// byte in a text that cannot hold one. The reader then refuses the copy in its own
// words, which name the input as the user named it.
class Input {
 public:
  explicit Input(const std::string& name) : name_(name), path_(name) {}
  // False with a message when the input cannot be taken.
  bool Take(std::string& error) {
    const bool standard = name_ == kStandardStream;
    if (!standard && !MustCopy(name_)) return true;
    const std::string shown = standard ? std::string("standard input") : name_;
    int descriptor = STDIN_FILENO;
    if (!standard) {
      descriptor = ::open(name_.c_str(), O_RDONLY | O_CLOEXEC);
      if (descriptor < 0) {
        error = name_ + ": cannot open: " + std::strerror(errno);
        return false;
      }
    }
    const bool ok = Copy(descriptor, shown, error);
    if (!standard) ::close(descriptor);
    return ok;
  }
  // Where the library reads the document.
  const std::string& Path() const { return path_; }
  // A message with the private file named as the user named the input.
  std::string Shown(const std::string& text) const {
    return path_ == name_
               ? text
               : Replaced(text, path_, name_ == kStandardStream ? "standard input" : name_);
  }
  void Show(ToolWarnings& warnings) const {
    for (auto& item : warnings.items) item.operation = Shown(item.operation);
  }

 private:
  // Anything but a folder (told as one later) and a regular file that tells its
  // size (one of /proc tells none, and its text may change from one read to the next).
  static bool MustCopy(const std::string& name) {
    struct stat status {};
    return ::stat(name.c_str(), &status) == 0 && !S_ISDIR(status.st_mode) &&
           !(S_ISREG(status.st_mode) && status.st_size > 0);
  }

  bool Copy(int descriptor, const std::string& shown, std::string& error) {
    staging_ = std::make_unique<Staging>();
    if (!staging_->Ready()) {
      error = "cannot keep " + shown + ": no temporary folder";
      return false;
    }
    path_ = *staging_ / "standard-input.xml";
    VORNFileSave save;
    VORNResult result = save.Open(path_);
    std::vector<char> buffer(1 << 16);
    // The copy ends where the reader would stop reading, so that it holds what
    // the reader would have read (one byte past the limit tells it too large).
    NUVXmlInputEnd end(NUVXmlDocReader::kDefaultMaxInputSize);
    while (result.IsSuccess()) {
      const std::size_t want = end.Want(buffer.size());
      if (want == 0) break;
      const ssize_t n = ::read(descriptor, buffer.data(), want);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        error = shown + ": cannot read: " + std::strerror(errno);
        return false;
      }
      if (n == 0) break;
      const auto got = static_cast<std::size_t>(n);
      result = save.Write(buffer.data(), got);
      if (end.Take(buffer.data(), got)) break;
    }
    if (result.IsSuccess()) result = save.Commit();
    if (result.IsFailure()) {
      error = "cannot keep " + shown + ": " + save.GetLastError();
      return false;
    }
    return true;
  }

 private:
  std::string name_, path_;
  std::unique_ptr<Staging> staging_;
};

// Tells what the rewrite at out lacks against the census of the input; empty when
// out cannot be loaded (a rewrite into a pipe or device cannot be read again).
// The census of out comes from the kind's writer when it gave one, and from
// loading out otherwise. OUT is complete by then: running out of memory in the
// comparison costs the note only, never the rewrite.
std::string LossNote(const RoundtripCensus& in, const std::string& out,
                     const std::optional<RoundtripCensus>& written) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(out, ec)) return std::string();
  try {
    if (written) return DescribeRoundtripLoss(RoundtripLoss(in, *written));
    RoundtripCensus rewritten;
    {
      NUVXmlDocReader rewrite;
      if (rewrite.Initialize(out).IsFailure()) return std::string();
      rewritten = RoundtripCensus::Of(rewrite);
    }
    return DescribeRoundtripLoss(RoundtripLoss(in, rewritten));
  } catch (const std::bad_alloc&) {
    return std::string();
  }
}

// Hands out a document whose last holder lets it go on a thread of its own, so that
// freeing its nodes does not hold up what comes next (on the holder's thread when
// no thread can be had). The thread is joined when this goes, which must be after
// every holder.
class BackgroundRelease {
 public:
  BackgroundRelease() = default;
  BackgroundRelease(const BackgroundRelease&) = delete;
  BackgroundRelease& operator=(const BackgroundRelease&) = delete;
  ~BackgroundRelease() {
    if (thread_.joinable()) thread_.join();
  }

  std::shared_ptr<NUVXmlDocReader> Hold(std::unique_ptr<NUVXmlDocReader> document) {
    return std::shared_ptr<NUVXmlDocReader>(document.release(),
                                            [this](NUVXmlDocReader* held) { Release(held); });
  }

 private:
  void Release(NUVXmlDocReader* document) {
    try {
      thread_ = std::thread([document] { delete document; });
    } catch (const std::system_error&) {
      delete document;
    }
  }
  std::thread thread_;
};

// The strict parser's findings of a file, taken on a thread of their own while the
// caller goes on (the parser streams the file and shares nothing with the
// readers), or on the caller's thread when no thread can be had.
class StrictCheck {
 public:
  explicit StrictCheck(const std::string& path) : path_(path) {
    PrepareStrictXml();
    try {
      thread_ = std::thread([this] {
        try {
          findings_ = StrictXmlFindings(path_);
          taken_ = true;
        } catch (const std::exception&) {
          // Taken again on the caller's thread, where a failure is reported.
        }
      });
    } catch (const std::system_error&) {
    }
  }
  StrictCheck(const StrictCheck&) = delete;
  StrictCheck& operator=(const StrictCheck&) = delete;
  ~StrictCheck() {
    if (thread_.joinable()) thread_.join();
  }
  const std::vector<StrictXmlFinding>& Findings() {
    if (thread_.joinable()) thread_.join();
    if (!taken_) {
      findings_ = StrictXmlFindings(path_);
      taken_ = true;
    }
    return findings_;
  }

 private:
  std::string path_;
  std::vector<StrictXmlFinding> findings_;
  bool taken_ = false;
  std::thread thread_;
};

// The kind reads the input through its own readers and writes out through the
// library's save: out is replaced only when the whole rewrite succeeded, a link is
// written through, a pipe or device written into; "-" is standard output, written
// once the document is complete. What did not come back is one note; strict makes
// it a failure.
int Roundtrip(const std::string& inName, const std::string& out, const Options& options,
              Sink& sink) {
  Input input(inName);
  std::string error;
  if (!input.Take(error)) {
    Fail(sink.err, error);
    return kExitBadInput;
  }
  const std::string& in = input.Path();
  Progress progress(in, sink.progress);
  const DocumentKind* kind = nullptr;
  // Loaded once: it tells the kind, the kind reads it, and the census of what was
  // there is taken from it meanwhile; it goes when both are done, while the
  // rewrite is built.
  BackgroundRelease release;
  auto loaded = std::make_unique<NUVXmlDocReader>();
  // A part visualization's long lists are read from their text, never held as nodes.
  NUVXmlRestoratorVisuXML::KeepLongListsOut(*loaded);
  if (!Load(in, *loaded, kind, progress, input, sink)) return kExitBadInput;
  if (loaded->GetLongLists() && !kind->ReadsLongLists() && loaded->LoadInFull().IsFailure()) {
    progress.Clear();
    Fail(sink.err, input.Shown(loaded->GetLastError()));
    return kExitBadInput;
  }
  std::shared_ptr<NUVXmlDocReader> reader = release.Hold(std::move(loaded));
  // A folder's document that cannot be read back is not one to rewrite.
  if (sink.passUnknown && !kind->HasReader()) {
    sink.passed = true;
    return kExitSuccess;
  }
  // Without it there is only no note: the rewrite does not depend on it. A pipe or
  // device that out names cannot be read again, so it gets none.
  std::error_code ec;
  const std::filesystem::file_status outStatus = std::filesystem::status(out, ec);
  CensusTaking census;
  const bool noted = out == kStandardStream || !std::filesystem::exists(outStatus) ||
                     std::filesystem::is_regular_file(outStatus);
  if (noted) census.Start(reader);

  // A rewrite in place is looked at once written, as the file it leaves.
  std::unique_ptr<StrictCheck> strict;
  std::error_code same;
  if (!options.quiet && (out == kStandardStream || !std::filesystem::equivalent(in, out, same))) {
    strict = std::make_unique<StrictCheck>(in);
  }

  progress.Stage("reading and writing");
  ToolWarnings warnings;
  bool ok = false;
  std::string loss;
  std::optional<RoundtripCensus> written;
  if (out == kStandardStream) {
    Staging staging;
    const std::string staged = staging / "standard-output.xml";
    ok = staging.Ready() && kind->RoundtripLoaded(std::move(reader), in, staged, warnings, error,
                                                  noted ? &written : nullptr);
    census.Wait();
    if (ok) {
      progress.Stage("comparing");
      if (const RoundtripCensus* before = census.Result()) {
        loss = LossNote(*before, staged, written);
      }
      ok = CopyToStandardOutput(staged, error);
    }
    if (!staging.Ready()) error = "cannot write standard output: no temporary folder";
    error = Replaced(error, staged, "standard output");
    for (auto& item : warnings.items) {
      item.operation = Replaced(item.operation, staged, "standard output");
    }
  } else {
    ok = kind->RoundtripLoaded(std::move(reader), in, out, warnings, error,
                               noted ? &written : nullptr);
    census.Wait();
    const RoundtripCensus* before = census.Result();
    if (ok && before) {
      progress.Stage("comparing");
      loss = LossNote(*before, out, written);
    }
  }
  progress.Clear();
  input.Show(warnings);
  if (!options.quiet) Report(sink.err, warnings);
  if (!ok) {
    Fail(sink.err, input.Shown(error));
    return kExitBadInput;
  }
  // What a strict parser refuses was read tolerantly; the rewrite is well-formed.
  if (!options.quiet) {
    if (!strict) strict = std::make_unique<StrictCheck>(in);
    for (const StrictXmlFinding& finding : strict->Findings()) {
      sink.err << "kvoxml: warning: " << TerminalText(DescribeFinding(inName, finding))
               << ": not well-formed XML, read tolerantly\n";
    }
  }
  if (loss.empty()) return kExitSuccess;
  if (options.strict) {
    Fail(sink.err, inName + ": not carried back: " + loss);
    return kExitBadInput;
  }
  if (!options.quiet) Fail(sink.err, "note: " + inName + ": not carried back: " + loss);
  return kExitSuccess;
}

int Info(const std::string& name, bool json, Sink& sink) {
  Input input(name);
  std::string error;
  if (!input.Take(error)) {
    Fail(sink.err, error);
    return kExitBadInput;
  }
  const std::string& path = input.Path();
  Progress progress(path, sink.progress);
  nlohmann::ordered_json summary;
  {
    // The document goes before the text is made: a summary of a huge name holds it
    // once as data and once as text, never beside the document as well.
    NUVXmlDocReader reader;
    const DocumentKind* kind = nullptr;
    if (!Load(path, reader, kind, progress, input, sink)) return kExitBadInput;
    progress.Stage("summarising");
    summary["file"] = name;
    summary["kind"] = kind->Name();
    summary.update(SummarizeDocument(reader));
    kind->Summarize(reader, summary);
  }
  std::string text;
  if (json) {
    text = SummaryJson(summary);
    summary = nullptr;
    text = TerminalJson(text);
  } else {
    nlohmann::ordered_json shown = TerminalTexts(summary);
    summary = nullptr;
    text = SummaryText(shown);
  }
  progress.Clear();
  sink.out << text;
  return kExitSuccess;
}

int Check(const std::string& name, bool json, Sink& sink) {
  Input input(name);
  std::string error;
  if (!input.Take(error)) {
    Fail(sink.err, error);
    return kExitBadInput;
  }
  const std::string& file = input.Path();
  Progress progress(file, sink.progress);
  const DocumentKind* kind = nullptr;
  ToolWarnings findings;
  {
    NUVXmlDocReader reader;
    if (!Load(file, reader, kind, progress, input, sink)) return kExitBadInput;
    progress.Stage("checking");
    AddNonFiniteNumbers(reader, findings);
    kind->Check(reader, findings);
  }
  const std::string& path = name;
  // The readers take what a strict parser refuses; check does not.
  const std::vector<StrictXmlFinding> strict = StrictXmlFindings(file);
  progress.Clear();
  if (sink.report) *sink.report = CheckReportJson(path, findings, strict);
  if (json) {
    sink.out << TerminalJson(CheckReportJson(path, findings, strict).dump(2)) << '\n';
  } else {
    for (const std::string& line : CheckReportLines(path, findings, strict)) {
      sink.out << TerminalText(line) << '\n';
    }
  }
  if (!strict.empty()) {
    Fail(sink.err, path + ": not well-formed XML (" + std::to_string(strict.size()) +
                       (strict.size() == 1 ? " place" : " places") + "), read tolerantly");
  }
  if (!findings.items.empty()) {
    Fail(sink.err, path + ": " + std::to_string(findings.items.size()) +
                       (findings.items.size() == 1 ? " failure code" : " failure codes") +
                       " from the readers");
  }
  if (!strict.empty() || !findings.items.empty()) return kExitBadInput;
  if (!json) sink.out << TerminalText(path) << ": ok\n";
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
      {"um", 1e-6},   {"mm", 0.001},  {"cm", 0.01},   {"m", 1.0},       {"km", 1000.0},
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

// True unless path is a binary glTF file whose header states another length than
// the file has: a writer that ran out of memory part way may leave a short one.
bool CompleteBinaryGltf(const std::string& path) {
  unsigned char header[12] = {};
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return false;
  const std::size_t got = std::fread(header, 1, sizeof header, file);
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::fclose(file);
  if (got != sizeof header || std::memcmp(header, "glTF", 4) != 0) return true;
  const unsigned long stated = header[8] | (header[9] << 8) | (header[10] << 16) |
                               (static_cast<unsigned long>(header[11]) << 24);
  return size >= 0 && static_cast<unsigned long>(size) == stated;
}

// The glTF writer writes into a private folder; each file it made there then goes
// through the library's save, the main one to out (or standard output) and any other
// (a buffer beside a JSON file) beside out under its own name.
bool ExportThrough(const Input& input, const std::string& out, const GltfExportOptions& options,
                   GltfExportFigures& figures, ToolWarnings& warnings, std::string& error) {
  const bool toStream = out == kStandardStream;
  const std::filesystem::path target(toStream ? std::string("standard-output.glb") : out);
  const std::filesystem::path folder = target.parent_path();
  Staging staging(toStream ? std::string() : (folder.empty() ? "." : folder.string()));
  if (!staging.Ready()) {
    error = "cannot write " + out + ": no folder for the file on its way";
    return false;
  }
  const std::string main = staging / target.filename().string();
  const auto shown = [&](std::string text) {
    text = Replaced(text, main, toStream ? std::string("standard output") : out);
    return Replaced(text, staging.Folder(), folder.empty() ? "." : folder.string());
  };
  bool ok = ExportDocumentToGltf(input.Path(), main, options, &figures, warnings, error);
  for (auto& item : warnings.items) item.operation = shown(item.operation);
  if (ok && (warnings.OutOfMemory() || !CompleteBinaryGltf(main))) {
    error = "out of memory: " + out + " was not written";
    return false;
  }
  if (!ok) {
    error = shown(error);
    return false;
  }
  if (toStream) return CopyToStandardOutput(main, error);
  std::vector<std::string> made;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(staging.Folder(), ec)) {
    made.push_back(entry.path().filename().string());
  }
  // The main file last: the files it refers to (a buffer beside a JSON file) are
  // in place before it is.
  const auto last = std::find(made.begin(), made.end(), target.filename().string());
  if (ec || last == made.end()) {
    error = "cannot write " + out + ": the file made could not be found";
    return false;
  }
  std::iter_swap(last, made.end() - 1);
  for (const std::string& name : made) {
    const std::string destination = staging / name == main ? out : (folder / name).string();
    std::string message;
    const std::string from = staging / name;
    if (VORNFileSave::Save(
            destination, [&](VORNFileSave& save) { return CopyInto(from, save); }, &message)
            .IsFailure()) {
      error = message.empty() ? "cannot write " + destination : message;
      return false;
    }
  }
  return true;
}

int Export(const std::string& inName, const std::string& out, const GltfExportOptions& options,
           Sink& sink) {
  Input input(inName);
  ToolWarnings warnings;
  GltfExportFigures figures;
  std::string error;
  const bool ok = input.Take(error) && ExportThrough(input, out, options, figures, warnings, error);
  input.Show(warnings);
  Report(sink.err, warnings);
  if (!ok) {
    Fail(sink.err, input.Shown(error));
    return kExitBadInput;
  }
  for (const std::string& line : GltfLeftOut(figures)) {
    sink.err << "kvoxml: warning: " << (sink.many ? TerminalText(inName) + ": " : "") << line
             << '\n';
  }
  // Standard output carries the file itself then; the figures are a message.
  std::ostream& report = out == kStandardStream ? sink.err : sink.out;
  report << (out == kStandardStream ? "kvoxml: standard output" : TerminalText(out)) << ": "
         << figures.vertices << " vertices, " << figures.triangles << " triangles, "
         << figures.segments << " line segments, " << figures.points << " points, "
         << figures.materials << " materials, " << figures.cameras << " cameras\n";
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
  if (a == kStandardStream && b == kStandardStream) {
    Fail("diff: standard input can be only one of the two documents");
    return kExitUsage;
  }
  Input inputA(a), inputB(b);
  std::string error;
  if (!inputA.Take(error) || !inputB.Take(error)) {
    Fail(error);
    return kExitUsage;
  }
  NUVXmlDocReader oldDocument, newDocument;
  const DocumentKind* oldKind = nullptr;
  const DocumentKind* newKind = nullptr;
  Progress progress(inputA.Path()), progressB(inputB.Path());
  Sink sink{std::cout, std::cerr};
  if (!Load(inputA.Path(), oldDocument, oldKind, progress, inputA, sink) ||
      !Load(inputB.Path(), newDocument, newKind, progressB, inputB, sink)) {
    return kExitUsage;
  }
  if (oldKind != newKind) {
    Fail(inputA.Shown(inputA.Path()) + " is a " + oldKind->Name() + " document and " +
         inputB.Shown(inputB.Path()) + " a " + newKind->Name() +
         " document: only documents of one kind are compared");
    return kExitUsage;
  }
  progress.Stage("comparing");
  NUVXmlDocDiffResult result;
  const VORNResult compared = NUVXmlDocDiff(options).Compare(oldDocument, newDocument, result);
  progress.Clear();
  if (compared.IsFailure()) {
    // The reason may quote names from the documents.
    Fail(inputA.Shown(inputA.Path()) + " and " + inputB.Shown(inputB.Path()) + ": " +
         EscapeForTerminal(result.error));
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

constexpr const char* kManyFiles =
    "Several files, or folders (every document below them, told by its content, in sorted\n"
    "order), are worked on --jobs at a time and reported in the order given, each as it\n"
    "would be alone; exit 1 when any failed. A terminal shows one progress line on stderr\n"
    "(files done, failures, rate). --json prints one JSON object per line and file:\n"
    "{\"file\", \"status\", \"output\": [lines] (\"summary\" for info), \"report\" (check's\n"
    "findings, as check --json gives them for one file), \"messages\": [lines]}.\n\n";

bool IsFolder(const std::string& name) {
  std::error_code ec;
  return name != kStandardStream && std::filesystem::is_directory(name, ec);
}

// True when names are worked on as a batch rather than as one file alone.
bool Many(const std::vector<std::string>& names, bool json) {
  return json || names.size() > 1 || std::any_of(names.begin(), names.end(), IsFolder);
}

// True unless the file is a document of another kind than visualization (one that
// cannot be loaded is left to the export, which says why).
bool IsVisualization(const std::string& path) {
  NUVXmlDocReader reader;
  if (reader.Initialize(path).IsFailure()) return true;
  const DocumentKind* kind = FindDocumentKind(reader);
  if (!kind) return true;
  const std::string name = kind->Name();
  return name == "part-visualization" || name == "assembly-visualization";
}

std::vector<std::string> Lines(const std::string& text, const std::string& prefix = std::string()) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!prefix.empty() && line.compare(0, prefix.size(), prefix) == 0)
      line.erase(0, prefix.size());
    lines.push_back(line);
  }
  return lines;
}

// One file's result as one JSON line; info's summary is kept as the object it is.
std::string JsonLine(const BatchFile& file, const BatchResult& result, bool summary,
                     const nlohmann::ordered_json& report) {
  nlohmann::ordered_json line;
  line["file"] = file.path;
  line["status"] = result.status;
  nlohmann::ordered_json parsed = summary && result.status == 0
                                      ? nlohmann::ordered_json::parse(result.out, nullptr, false)
                                      : nlohmann::ordered_json();
  if (parsed.is_object()) {
    line["summary"] = std::move(parsed);
  } else {
    line["output"] = Lines(result.out);
  }
  if (!report.is_null()) line["report"] = report;
  line["messages"] = Lines(result.err, "kvoxml: ");
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

// Runs one on every file of the batch, each into its own buffers, and prints them in
// order; one reads nothing but its file and the read-only kinds and options.
int RunMany(const std::vector<BatchFile>& batch, unsigned jobs, bool json, bool summary,
            const std::function<int(const BatchFile&, Sink&)>& one) {
  PrepareStrictXml();
  const std::size_t failed = RunBatch(
      batch, jobs,
      [&](const BatchFile& file) {
        BatchResult result;
        if (file.found && !LooksLikeXml(file.path)) {
          result.skipped = true;
          return result;
        }
        std::ostringstream out, err;
        nlohmann::ordered_json report;
        Sink sink{out, err, false, file.found, false, true, json ? &report : nullptr};
        result.status = one(file, sink);
        if (sink.passed) {
          result.status = kExitSuccess;
          result.skipped = true;
          return result;
        }
        result.out = out.str();
        result.err = err.str();
        if (json) {
          result.out = JsonLine(file, result, summary, report);
          result.err.clear();
        }
        return result;
      },
      true);
  return failed == 0 ? kExitSuccess : kExitBadInput;
}

int RunMany(const std::vector<std::string>& names, unsigned jobs, bool json, bool summary,
            const std::function<int(const BatchFile&, Sink&)>& one) {
  std::vector<BatchFile> batch;
  std::string error;
  if (!ExpandBatch(names, batch, error)) {
    Fail(error);
    return kExitBadInput;
  }
  if (std::count(names.begin(), names.end(), kStandardStream) > 1) {
    Fail("standard input (-) can be read once only");
    return kExitUsage;
  }
  return RunMany(batch, jobs, json, summary, one);
}

// The batch of ins and, for each file, where it is written below the folder out
// (extension, when given, replacing the file's); the folders are made first. Another
// status than success, with a message, when the files cannot be written so.
int PrepareOutputs(const std::vector<std::string>& ins, const std::string& out,
                   const char* extension, std::vector<BatchFile>& batch,
                   std::vector<std::string>& outs) {
  if (std::find(ins.begin(), ins.end(), kStandardStream) != ins.end()) {
    Fail("standard input (-) cannot be one of several documents; name the files");
    return kExitUsage;
  }
  if (out == kStandardStream) {
    Fail("several documents cannot be written to standard output: OUT must be a folder");
    return kExitUsage;
  }
  std::string error;
  if (!ExpandBatch(ins, batch, error)) {
    Fail(error);
    return kExitBadInput;
  }
  std::error_code ec;
  if (std::filesystem::exists(out, ec) && !IsFolder(out)) {
    Fail(out + ": is not a folder, and several documents are written into a folder");
    return kExitUsage;
  }
  std::map<std::string, std::size_t> taken;
  std::set<std::filesystem::path> folders;
  for (std::size_t i = 0; i < batch.size(); ++i) {
    std::filesystem::path target = std::filesystem::path(out) / batch[i].relative;
    if (extension) target.replace_extension(extension);
    const auto [at, fresh] = taken.emplace(target.lexically_normal().string(), i);
    if (!fresh) {
      Fail(batch[at->second].path + " and " + batch[i].path + " would both be written to " +
           target.string());
      return kExitUsage;
    }
    outs.push_back(target.string());
    folders.insert(target.parent_path());
  }
  for (const std::filesystem::path& folder : folders) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      Fail("cannot create " + folder.string() + ": " + ec.message());
      return kExitBadInput;
    }
  }
  return kExitSuccess;
}

// The name of names nearest to given, within two edits (insertions, deletions,
// substitutions); empty when none is that near.
std::string NearestName(const std::string& given, const std::vector<std::string>& names) {
  std::string best;
  std::size_t bestDistance = 3;
  for (const std::string& name : names) {
    std::vector<std::size_t> row(name.size() + 1);
    for (std::size_t j = 0; j <= name.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= given.size(); ++i) {
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= name.size(); ++j) {
        const std::size_t above = row[j];
        row[j] = std::min(
            {row[j] + 1, row[j - 1] + 1, diagonal + (given[i - 1] == name[j - 1] ? 0u : 1u)});
        diagonal = above;
      }
    }
    if (row[name.size()] < bestDistance) {
      bestDistance = row[name.size()];
      best = name;
    }
  }
  return best;
}

// The command's version, then one line per library it was built with, as the
// headers (or, for tinygltf, which has no version macro, its package) state it;
// pugixml's is the library's.
std::string VersionText() {
  const auto dotted = [](int major, int minor, int patch) {
    return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  };
  return "kvoxml " + std::string(NUVXmlVersion::GetCurrentProductVersionAsString()) + "\n" +
         "pugixml " + std::string(NUVXmlVersion::GetXmlLibraryVersionAsString()) + "\n" +
         "libxml2 " + LIBXML_DOTTED_VERSION + "\n" + "CLI11 " + CLI11_VERSION + "\n" +
         "nlohmann-json " +
         dotted(NLOHMANN_JSON_VERSION_MAJOR, NLOHMANN_JSON_VERSION_MINOR,
                NLOHMANN_JSON_VERSION_PATCH) +
         "\n" + "tinygltf " + KVOXML_TINYGLTF_VERSION;
}

std::string KindsFooter() {
  std::string text =
      "Document kinds (kinds marked * can be read back by roundtrip; check reads those and\n"
      "checks the structure of the others):\n ";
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
  app.set_version_flag("--version", VersionText());
  app.require_subcommand(1);
  Options options;
  // Given before or after the verb.
  app.fallthrough();
  app.add_flag("-q,--quiet", options.quiet, "Print no notes and no warnings, only failures");

  std::string folder;
  CLI::App* sample =
      app.add_subcommand("sample", "Write one document of every kind from built-in sample data.");
  sample->add_option("DIR", folder, "Folder to write into (made when missing)")->required();
  sample->footer("Prints the path of every document written, one per line.\n" + sampleNotes + "\n" +
                 kExitCodes);

  std::vector<std::string> files;
  bool json = false;
  unsigned jobs = DefaultJobs();
  const std::string jobsHelp =
      "Work on N files at a time (default: the number of cores, " + std::to_string(jobs) + ")";
  const auto addJobs = [&](CLI::App* verb) {
    verb->add_option("-j,--jobs", jobs, jobsHelp)->type_name("N")->check(CLI::PositiveNumber);
  };
  CLI::App* info = app.add_subcommand("info", "Summarise documents: their kind and counts.");
  info->add_option("FILE", files, "Documents or folders to summarise (- for standard input)")
      ->required();
  info->add_flag("--json", json,
                 "Print the summary as one JSON object (several files: one JSON line per file)");
  addJobs(info);
  info->footer(
      "Prints the kind, the header, the elements by name, the identifiers and the figures of\n"
      "the kind (scene nodes by type, vertices, triangles and the bounding box of the\n"
      "geometry for visualization documents).\n\n" +
      std::string(kManyFiles) + std::string(kExitCodes));

  std::vector<std::string> inOut;
  CLI::App* roundtrip =
      app.add_subcommand("roundtrip", "Read documents through the library and write them back.");
  roundtrip
      ->add_option("IN... OUT", inOut,
                   "Documents or folders to read (- for standard input), then the file to write "
                   "(- for standard output) or, for several, the folder to write into")
      ->required()
      ->expected(2, -1);
  roundtrip->add_flag("--json", json, "Print one JSON line per file");
  addJobs(roundtrip);
  roundtrip->add_flag("--strict", options.strict,
                      "Fail (exit 1) when something of IN did not come back in OUT");
  std::string roundtripFooter;
  for (const DocumentKind* kind : DocumentKinds()) {
    if (kind->RoundtripNote()) roundtripFooter += std::string(kind->RoundtripNote()) + "\n";
  }
  roundtrip->footer(
      "OUT is replaced only when IN was read and the whole of OUT was written; otherwise\n"
      "it is neither created nor changed. A link is written through (it stays a link),\n"
      "a pipe or device is written into, an existing file keeps its permissions.\n\n"
      "Then IN and OUT are compared, and what OUT holds fewer of is one note on stderr:\n"
      "  kvoxml: note: IN: not carried back: VisuMaterial x2, Face@Tolerance x3, ...\n"
      "element names with how many fewer, and attributes as ELEMENT@ATTRIBUTE (not for an\n"
      "element name that is gone altogether). The readers leave these out by design; the\n"
      "table in docs/roundtrip.md says, per kind, what they leave out and why. With\n"
      "--strict the note is a failure (exit 1). OUT that is a pipe or device is not compared.\n\n" +
      (roundtripFooter.empty() ? std::string() : roundtripFooter + "\n") +
      "Several documents, or a folder, are written into the folder OUT (made when missing)\n"
      "under their path below the folder given (their file name when named); documents of a\n"
      "folder that cannot be read back are passed over.\n\n" +
      std::string(kManyFiles) + std::string(kExitCodes));

  CLI::App* check =
      app.add_subcommand("check", "Read documents and report every failure code of their readers.");
  check->add_option("FILE", files, "Documents or folders to check (- for standard input)")
      ->required();
  check->add_flag("--json", json,
                  "Print the findings as one JSON document (one JSON line per file for several)");
  addJobs(check);
  check->footer(
      "Prints one line per failure the readers met, innermost element first\n"
      "(\"FILE:LINE:COLUMN: PATH: CODE (meaning): reason\", PATH as\n"
      "/Visu/VisuData/SceneNode[1]/Mesh[1]/Faces[1]/Face[2]), one per place where a strict\n"
      "XML 1.0 parser refuses the file (\"FILE:LINE:COLUMN: WHAT: not well-formed XML\":\n"
      "duplicate attributes, a second root element, raw control characters, bytes that are\n"
      "not UTF-8, an odd byte at the end of UTF-16 text; the readers take these, roundtrip\n"
      "warns), one per coordinate or placement that is not a finite number, or \"FILE: ok\".\n"
      "A kind the library has no reader for (mfg, entity-inspector, document-information,\n"
      "assembly-misc) is checked for what can be told without one: its main element, element\n"
      "names its vocabulary knows, and every list's count attribute against the elements the\n"
      "list holds, one line \"FILE: PATH: WHAT\" per place.\n"
      "A file that is not XML is told as \"FILE:LINE:COLUMN: what\".\n\n" +
      std::string(kManyFiles) + std::string(kExitCodes));

  GltfExportOptions exportOptions;
  bool yUp = false;
  std::string unit;
  CLI::App* exporter = app.add_subcommand(
      "export", "Read a part or assembly visualization document and write it as glTF 2.0.");
  exporter
      ->add_option("IN... OUT", inOut,
                   "Part or assembly visualization documents or folders to read (- for standard "
                   "input), then the glTF file to write: OUT.glb or OUT.gltf (- for binary glTF "
                   "on standard output) or, for several, the folder to write into")
      ->required()
      ->expected(2, -1);
  exporter->add_flag("--json", json, "Print one JSON line per file");
  addJobs(exporter);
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
      "count (textures without image data, clipping planes, ...).\n\n"
      "Several documents, or a folder, are written into the folder OUT (made when missing) as\n"
      "binary glTF, under their path below the folder given with .glb for their extension;\n"
      "documents of a folder that are not visualization documents are passed over.\n\n" +
      std::string(kManyFiles) + std::string(kExitCodes));

  std::string diffOld, diffNew;
  NUVXmlDocDiffOptions diffOptions;
  bool diffJson = false;
  CLI::App* diff = app.add_subcommand("diff", "Compare two documents of one kind as data.");
  diff->add_option("OLD", diffOld, "The first document (- for standard input)")->required();
  diff->add_option("NEW", diffNew, "The second document (- for standard input)")->required();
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

  // `help` and `help VERB` are --help; a verb that does not exist is named with the
  // nearest one.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto verb = std::find_if(arguments.begin(), arguments.end(),
                                 [](const std::string& a) { return a.empty() || a[0] != '-'; });
  if (verb != arguments.end() && *verb == "help") {
    arguments.erase(verb);
    const auto named = std::find_if(arguments.begin(), arguments.end(),
                                    [](const std::string& a) { return a.empty() || a[0] != '-'; });
    arguments.insert(named == arguments.end() ? named : named + 1, "--help");
  }
  const auto first = std::find_if(arguments.begin(), arguments.end(),
                                  [](const std::string& a) { return a.empty() || a[0] != '-'; });
  if (first != arguments.end()) {
    std::vector<std::string> verbs;
    for (const CLI::App* command : app.get_subcommands({})) verbs.push_back(command->get_name());
    if (std::find(verbs.begin(), verbs.end(), *first) == verbs.end()) {
      const std::string nearest = NearestName(*first, verbs);
      Fail("unknown command '" + *first + "'" +
           (nearest.empty() ? std::string("; kvoxml --help lists the commands")
                            : "; did you mean '" + nearest + "'?"));
      return kExitUsage;
    }
  }
  try {
    std::reverse(arguments.begin(), arguments.end());
    app.parse(arguments);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return ExitStatusOf(e);
  }

  if (*sample) return Sample(folder);
  Sink standard{std::cout, std::cerr};
  if (*info) {
    if (!Many(files, false)) return Info(files[0], json, standard);
    return RunMany(files, jobs, json, json,
                   [&](const BatchFile& file, Sink& sink) { return Info(file.path, json, sink); });
  }
  if (*check) {
    if (!Many(files, false)) return Check(files[0], json, standard);
    return RunMany(files, jobs, json, false, [&](const BatchFile& file, Sink& sink) {
      return Check(file.path, false, sink);
    });
  }
  if (*diff) return Diff(diffOld, diffNew, diffOptions, diffJson);
  if (inOut.size() < 2) return kExitUsage;
  // roundtrip and export: the inputs, then where they go.
  const std::vector<std::string> ins(inOut.begin(), inOut.end() - 1);
  const std::string out = inOut.back();
  const bool many = Many(ins, json);
  if (*roundtrip) {
    if (!many) return Roundtrip(ins[0], out, options, standard);
    std::vector<BatchFile> batch;
    std::vector<std::string> outs;
    const int prepared = PrepareOutputs(ins, out, nullptr, batch, outs);
    if (prepared != kExitSuccess) return prepared;
    return RunMany(batch, jobs, json, false, [&](const BatchFile& file, Sink& sink) {
      return Roundtrip(file.path, outs[&file - batch.data()], options, sink);
    });
  }
  if (*exporter) {
    exportOptions.zUp = !yUp;
    if (many) {
      if (!unit.empty() && !MetresPerUnit(unit, exportOptions.metresPerUnit)) {
        Fail("unknown unit '" + unit + "' for --unit: um, mm, cm, m, km, in, ft, yd or mi");
        return kExitUsage;
      }
      std::vector<BatchFile> batch;
      std::vector<std::string> outs;
      const int prepared = PrepareOutputs(ins, out, ".glb", batch, outs);
      if (prepared != kExitSuccess) return prepared;
      exportOptions.format = GltfFileFormat::kBinary;
      return RunMany(batch, jobs, json, false, [&](const BatchFile& file, Sink& sink) {
        if (file.found && !IsVisualization(file.path)) {
          sink.passed = true;
          return kExitSuccess;
        }
        return Export(file.path, outs[&file - batch.data()], exportOptions, sink);
      });
    }
    if (!GltfFormatOf(out, exportOptions.format)) {
      Fail("cannot write " + out +
           ": the file name must end in .glb (binary glTF) or .gltf "
           "(JSON glTF)");
      return kExitUsage;
    }
    if (!unit.empty() && !MetresPerUnit(unit, exportOptions.metresPerUnit)) {
      Fail("unknown unit '" + unit + "' for --unit: um, mm, cm, m, km, in, ft, yd or mi");
      return kExitUsage;
    }
    return Export(ins[0], out, exportOptions, standard);
  }
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // A file size limit then fails the write, which the save cleans up, instead of
  // ending the process with a temporary file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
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
