#pragma once

#include <string>
#include <vector>

class DocumentKind;

// One failure a check found: the result code and its meaning, and where in the
// document it arose.
struct DocumentFinding {
  int code = 0;
  std::string meaning;
  std::string path;  // the element concerned
  int line = 0;      // 1-based line of that element; 0 when unknown
};

// Reads the document at in, of kind, with each of its kind's readers and returns
// every failure they report; a kind without a reader has its structure checked
// instead. False with a message in error when in cannot be loaded.
//
// The readers name the main element they read and no line yet, so path is that
// element's name and line is 0; once the readers give per-element places, only
// this function changes.
bool CheckDocument(const DocumentKind& kind, const std::string& in,
                   std::vector<DocumentFinding>& findings, std::string& error);
