#pragma once

#include <string>
#include <vector>

class DocumentKind;
struct ToolWarnings;

// One failure a check found: the result code and its meaning, and where in the
// document it arose.
struct DocumentFinding {
  int code = 0;
  std::string meaning;
  std::string path;  // the element concerned, as "/Visu/VisuData/SceneNode[1]/..."
  int line = 0;      // 1-based line of that element; 0 when unknown
  int column = 0;    // 1-based column of its start tag; 0 when unknown
  std::string reason;
};

// Reads the document at in, of kind, with each of its kind's readers and returns
// every failure they report; a kind without a reader has its structure checked
// instead. False with a message in error when in cannot be loaded.
// Each failure is named by the element where it arose, innermost first; a finding
// the readers cannot place (a count of items left out) has line 0.
bool CheckDocument(const DocumentKind& kind, const std::string& in,
                   std::vector<DocumentFinding>& findings, std::string& error);

// Appends the failures of items, each named by its element's path and place.
void AppendFindings(const ToolWarnings& items, std::vector<DocumentFinding>& findings);
