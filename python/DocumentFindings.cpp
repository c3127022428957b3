/*
 * Loads a document, lets its DocumentKind check it, and flattens the resulting warnings into a
 * list of findings.
 */
#include "python/DocumentFindings.h"

#include "tools/DocumentKind.h"

#include <kvoxml/platform/base/VORNResult.h>

void AppendFindings(const ToolWarnings& items, std::vector<DocumentFinding>& findings) {
  for (const auto& item : items.items) {
    const char* meaning = VORNResult::GetCodeText(item.code);
    // A finding without a path shows the operation instead, and a code without a text gets an
    // empty meaning, since a std::string must not be built from null.
    findings.push_back({item.code, meaning ? meaning : "",
                        item.path.empty() ? item.operation : item.path, static_cast<int>(item.line),
                        static_cast<int>(item.column), item.reason});
  }
}

bool CheckDocument(const DocumentKind& kind, const std::string& in,
                   std::vector<DocumentFinding>& findings, std::string& error) {
  NUVXmlDocReader document;
  if (document.Initialize(in).IsFailure()) {
    error = document.GetLastError();
    return false;
  }
  ToolWarnings items;
  kind.Check(document, items);
  // Cleared only once the file has loaded, so a failed load leaves the caller's earlier findings
  // alone and sets error. True means the check ran, even if it found problems.
  findings.clear();
  AppendFindings(items, findings);
  return true;
}
