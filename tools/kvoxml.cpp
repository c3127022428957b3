// kvoxml: writes sample documents, summarises documents and reads and rewrites them.
//
// Exit status: 0 success, 1 the input cannot be used or the output cannot be
// written, 2 wrong usage.

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "platform/xml/NUVXmlDocReader.h"
#include "platform/xml/NUVXmlVersion.h"
#include "tools/DocumentKind.h"
#include "tools/DocumentSummary.h"

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitBadInput = 1;
constexpr int kExitUsage = 2;

constexpr const char* kExitCodes =
    "Exit status: 0 success, 1 the input cannot be used or the output cannot be written, "
    "2 wrong usage.";

void Fail(const std::string& message) { std::cerr << "kvoxml: " << message << '\n'; }

void Report(const ToolWarnings& warnings) {
  for (const auto& item : warnings.items) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned>(item.code));
    std::cerr << "kvoxml: warning: " << item.operation << " returned " << code << '\n';
  }
}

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
    if (!kind->WriteSample(folder, written, warnings, error)) {
      Report(warnings);
      Fail(error);
      return kExitBadInput;
    }
    for (const auto& path : written) std::cout << path << '\n';
  }
  Report(warnings);
  return kExitSuccess;
}

bool Load(const std::string& path, NUVXmlDocReader& reader, const DocumentKind*& kind) {
  if (reader.Initialize(path).IsFailure()) {
    Fail(reader.GetLastError());
    return false;
  }
  kind = FindDocumentKind(reader);
  if (!kind) {
    Fail(path + ": not a document kvoxml knows (root element \"" + RootName(reader) + "\")");
    return false;
  }
  return true;
}

int Info(const std::string& path, bool json) {
  NUVXmlDocReader reader;
  const DocumentKind* kind = nullptr;
  if (!Load(path, reader, kind)) return kExitBadInput;
  nlohmann::ordered_json summary;
  summary["file"] = path;
  summary["kind"] = kind->Name();
  summary.update(SummarizeDocument(reader));
  kind->Summarize(reader, summary);
  if (json) {
    std::cout << summary.dump(2) << '\n';
  } else {
    std::cout << SummaryText(summary);
  }
  return kExitSuccess;
}

int Roundtrip(const std::string& in, const std::string& out) {
  NUVXmlDocReader reader;
  const DocumentKind* kind = nullptr;
  if (!Load(in, reader, kind)) return kExitBadInput;
  ToolWarnings warnings;
  std::string error;
  const bool ok = kind->Roundtrip(in, out, warnings, error);
  Report(warnings);
  if (!ok) {
    Fail(error);
    return kExitBadInput;
  }
  return kExitSuccess;
}

int Check(const std::string& path) {
  NUVXmlDocReader reader;
  const DocumentKind* kind = nullptr;
  if (!Load(path, reader, kind)) return kExitBadInput;
  ToolWarnings findings;
  std::string error;
  if (!kind->Check(path, findings, error)) {
    Fail(error);
    return kExitBadInput;
  }
  for (const auto& item : findings.items) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%x", static_cast<unsigned>(item.code));
    std::cout << path << ": " << item.operation << ": " << code << '\n';
  }
  if (!findings.items.empty()) return kExitBadInput;
  std::cout << path << ": ok\n";
  return kExitSuccess;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Write, inspect and rewrite kvoxml documents.", "kvoxml"};
  // What the kinds say about their samples, in the help of the command and of `sample`.
  std::string sampleFooter;
  for (const DocumentKind* kind : DocumentKinds()) {
    if (kind->SampleNote()) sampleFooter += std::string(kind->SampleNote()) + "\n";
  }
  app.footer(sampleFooter + kExitCodes);
  app.set_version_flag("--version", std::string(NUVXmlVersion::GetCurrentProductVersionAsString()));
  app.require_subcommand(1);

  std::string folder;
  CLI::App* sample =
      app.add_subcommand("sample", "Write one document of every kind from built-in sample data.");
  sample->add_option("DIR", folder, "Folder to write into (made when missing)")->required();
  sample->footer(sampleFooter + kExitCodes);

  std::string file;
  bool json = false;
  CLI::App* info = app.add_subcommand("info", "Summarise a document: its kind and counts.");
  info->add_option("FILE", file, "Document to summarise")->required();
  info->add_flag("--json", json, "Print the summary as one JSON object");
  info->footer(kExitCodes);

  std::string in, out;
  CLI::App* roundtrip =
      app.add_subcommand("roundtrip", "Read a document through the library and write it back.");
  roundtrip->add_option("IN", in, "Document to read")->required();
  roundtrip->add_option("OUT", out, "File to write")->required();
  std::string roundtripFooter;
  for (const DocumentKind* kind : DocumentKinds()) {
    if (kind->RoundtripNote()) roundtripFooter += std::string(kind->RoundtripNote()) + "\n";
  }
  roundtrip->footer(roundtripFooter + kExitCodes);

  CLI::App* check =
      app.add_subcommand("check", "Read a document and report every failure code of its readers.");
  check->add_option("FILE", file, "Document to check")->required();
  check->footer(kExitCodes);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Help and version are successes; every other parse error is a usage error.
    const int printed = app.exit(e);
    return printed == 0 ? kExitSuccess : kExitUsage;
  }

  if (*sample) return Sample(folder);
  if (*info) return Info(file, json);
  if (*roundtrip) return Roundtrip(in, out);
  if (*check) return Check(file);
  return kExitUsage;
}
