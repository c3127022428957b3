#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/DocumentKind.h"
#include "tools/StrictXml.h"

// What `check` prints about one file.

// One line per finding, in the order found (the readers record the innermost
// element first): "FILE:LINE:COLUMN: PATH: CODE (meaning): reason" for a finding
// with a place, "FILE: PATH: CODE (meaning): reason" for one without a line, and
// one line per place a strict parser refuses, "FILE:LINE:COLUMN: what: not
// well-formed XML". Texts of the document come as they are; the caller escapes them
// for the terminal.
std::vector<std::string> CheckReportLines(const std::string& file, const ToolWarnings& findings,
                                          const std::vector<StrictXmlFinding>& strict);

// The same as one JSON object: {"file", "ok", "findings": [{"path", "line",
// "column", "code", "meaning", "reason"}], "notWellFormed": [{"line", "column",
// "message"}], "dropped"}; line and column 0 when unknown, code as "0x1000001".
nlohmann::ordered_json CheckReportJson(const std::string& file, const ToolWarnings& findings,
                                       const std::vector<StrictXmlFinding>& strict);

// The line of the file at path that holds line, and under it a caret at column, as
// a compiler shows the place of an error; empty when the line cannot be read.
// Lines longer than a terminal's width are cut around the column.
std::string SourceExcerpt(const std::string& path, std::size_t line, std::size_t column);
