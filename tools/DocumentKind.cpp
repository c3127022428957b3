#include "tools/DocumentKind.h"

#include <cstdio>

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

std::vector<const DocumentKind*>& DocumentKinds() {
  static std::vector<const DocumentKind*> kinds;
  return kinds;
}

const DocumentKind* FindDocumentKind(const NUVXmlDocReader& document) {
  for (const DocumentKind* kind : DocumentKinds()) {
    if (kind->Matches(document)) return kind;
  }
  return nullptr;
}

void DocumentKind::Summarize(const NUVXmlDocReader&, nlohmann::ordered_json&) const {}

bool DocumentKind::Roundtrip(const std::string& in, const std::string&, ToolWarnings&,
                             std::string& error) const {
  error = in + ": the library has no reader for " + Name() + " documents";
  return false;
}

bool DocumentKind::Check(const std::string& in, ToolWarnings&, std::string& error) const {
  error = in + ": the library has no reader for " + Name() + " documents";
  return false;
}

std::string RootName(const NUVXmlDocReader& document) {
  return document.GetRootElement().GetName();
}

bool HasMainElement(const NUVXmlDocReader& document, const char* name) {
  NUVXmlChildIterator children(document.GetRootElement(), name);
  return children.Next();
}

void RestoreMainElement(NUVXmlDocReader& document, NUVXmlRestoratorA& restorator, bool required,
                        ToolWarnings& findings) {
  const MOLUnicodeString name = restorator.GetMainNodeName();
  if (!required && !HasMainElement(document, name.c_str())) return;
  findings.Add(name.c_str(), document.Restore(restorator));
}

std::string DescribeCode(int code) {
  const char* meaning = code == VORN_SUCCESS ? nullptr : VORNResult::GetCodeText(code);
  char text[64];
  if (meaning) {
    std::snprintf(text, sizeof text, "0x%x (%s)", static_cast<unsigned>(code), meaning);
  } else {
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(code));
  }
  return text;
}
