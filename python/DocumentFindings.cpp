#include "python/DocumentFindings.h"

#include "tools/DocumentKind.h"

#include <kvoxml/platform/base/VORNResult.h>

bool CheckDocument(const DocumentKind& kind, const std::string& in,
                   std::vector<DocumentFinding>& findings, std::string& error) {
  ToolWarnings items;
  if (!kind.Check(in, items, error)) return false;
  findings.clear();
  for (const auto& item : items.items) {
    const char* meaning = VORNResult::GetCodeText(item.code);
    findings.push_back({item.code, meaning ? meaning : "", item.operation, 0});
  }
  return true;
}
