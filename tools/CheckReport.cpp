/*
 * Turns the findings about one document into text lines or one JSON object, and cuts a source line
 * out of a file for display. Both report forms take the same two lists, the failures in
 * ToolWarnings and the places a strict parse refused. The text form puts the strict ones first,
 * the JSON form keeps them in separate arrays. The excerpt reads the file itself and shares no
 * state with the reports.
 */
#include "tools/CheckReport.h"

#include <cstdio>
#include <fstream>
#include <limits>

namespace {

std::string CodeText(int code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(code));
  return text;
}

std::string Meaning(int code) {
  const char* meaning = VORNResult::GetCodeText(code);
  // A std::string must not be built from a null pointer, so a code without a text becomes an empty
  // string.
  return meaning ? meaning : "";
}

std::string Place(const std::string& file, std::size_t line, std::size_t column) {
  if (line == 0) return file;
  return file + ":" + std::to_string(line) + ":" + std::to_string(column);
}

}  // namespace

std::vector<std::string> CheckReportLines(const std::string& file, const ToolWarnings& findings,
                                          const std::vector<StrictXmlFinding>& strict) {
  std::vector<std::string> lines;
  for (const StrictXmlFinding& finding : strict) {
    lines.push_back(DescribeFinding(file, finding) + ": not well-formed XML");
  }
  for (const ToolWarnings::Item& item : findings.items) {
    std::string line = Place(file, item.line, item.column) + ": " +
                       (item.path.empty() ? item.operation : item.path) + ": " +
                       DescribeCode(item.code);
    if (!item.reason.empty()) line += ": " + item.reason;
    lines.push_back(std::move(line));
  }
  if (findings.dropped > 0) {
    lines.push_back(file + ": " + std::to_string(findings.dropped) +
                    " further failures not listed");
  }
  return lines;
}

nlohmann::ordered_json CheckReportJson(const std::string& file, const ToolWarnings& findings,
                                       const std::vector<StrictXmlFinding>& strict) {
  nlohmann::ordered_json report;
  report["file"] = file;
  // Dropped failures count too: a report whose lists are empty is still not ok if some were left
  // out.
  report["ok"] = findings.items.empty() && strict.empty() && findings.dropped == 0;
  // A default-constructed value would print as null; array() makes an empty list print as [].
  nlohmann::ordered_json items = nlohmann::ordered_json::array();
  for (const ToolWarnings::Item& item : findings.items) {
    nlohmann::ordered_json entry;
    entry["path"] = item.path.empty() ? item.operation : item.path;
    entry["line"] = item.line;
    entry["column"] = item.column;
    entry["code"] = CodeText(item.code);
    entry["meaning"] = Meaning(item.code);
    entry["reason"] = item.reason;
    items.push_back(std::move(entry));
  }
  report["findings"] = std::move(items);
  nlohmann::ordered_json places = nlohmann::ordered_json::array();
  for (const StrictXmlFinding& finding : strict) {
    places.push_back(
        {{"line", finding.line}, {"column", finding.column}, {"message", finding.message}});
  }
  report["notWellFormed"] = std::move(places);
  report["dropped"] = findings.dropped;
  return report;
}

std::string SourceExcerpt(const std::string& path, std::size_t line, std::size_t column) {
  if (line == 0 || column == 0) return {};
  std::ifstream in(path, std::ios::binary);
  for (std::size_t i = 1; in && i < line; ++i) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  }
  // A hostile line may be huge: only the part around the column is read.
  constexpr std::size_t kWidth = 76;
  // Column 100 gives skip 62, so the text starts at the 63rd byte of the line and the caret
  // follows 37 spaces. Up to column 38 nothing is skipped.
  const std::size_t skip = column > kWidth / 2 ? column - kWidth / 2 : 0;
  std::string text;
  char c = 0;
  // Stopping at '\r' as well keeps the carriage return of a CRLF file out of the output.
  for (std::size_t i = 0; in.get(c) && c != '\n' && c != '\r' && i < skip + kWidth; ++i) {
    // A tab becomes one space, so that each byte takes one place and the caret's count of spaces
    // still fits.
    if (i >= skip) text += c == '\t' ? ' ' : c;
  }
  if (!in && text.empty() && skip == 0) return {};
  return text + "\n" + std::string(column - 1 - skip, ' ') + "^";
}
