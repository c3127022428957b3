#pragma once

#include <string>
#include <vector>

// A strict second look at the raw bytes of a document, for `check` and
// `roundtrip`: the library's readers are tolerant (they take duplicate
// attributes, a second root element, raw control characters, bytes that are not
// UTF-8 and an odd byte at the end of UTF-16 text), a strict XML 1.0 parser is
// not. The document is read as a stream, so memory stays small whatever its size.
struct StrictXmlFinding {
  int line = 0;    // 1-based; 0 when unknown
  int column = 0;  // 1-based; 0 when unknown
  std::string message;
};

// What a strict parser finds wrong with the file at path, at most limit findings
// (a strict parser stops at the first error of well-formedness, so usually one).
// Empty when the file is well-formed XML 1.0. No other file is opened and no
// entity is expanded.
std::vector<StrictXmlFinding> StrictXmlFindings(const std::string& path, std::size_t limit = 20);

// Sets up the strict parser's own global state. It does so by itself on first use,
// but not safely on several threads at once: a program that checks files on many
// threads calls this once before they start.
void PrepareStrictXml();

// "FILE:3:7: Attribute x redefined", the place as compilers name it (the file
// alone when the parser gave no line).
std::string DescribeFinding(const std::string& file, const StrictXmlFinding& finding);
