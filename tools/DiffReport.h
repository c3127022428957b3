#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include <kvoxml/frame/NUVXmlDocDiffResult.h>

// Prints what a document comparison found. Text: one line per difference
// ("PATH: ATTRIBUTE: OLD -> NEW", "+ PATH" for an insertion, "- PATH" for a removal),
// then one line per element name ("Vertex: 12 changed, 1 inserted"). Document text
// in these lines has its control characters and backslashes escaped (\x1b, \\), so
// that a line is one line and nothing in a document reaches the terminal raw.
void PrintDiffText(std::ostream& out, const NUVXmlDocDiffResult& result);

// One JSON document: the two files, whether they are equal, whether the comparison
// stopped early, every difference and the counts by element name.
void PrintDiffJson(std::ostream& out, const std::string& oldPath, const std::string& newPath,
                   const NUVXmlDocDiffResult& result);

// text with control characters (C0, DEL, C1) written as \xNN and backslashes doubled.
std::string EscapeForTerminal(std::string_view text);
