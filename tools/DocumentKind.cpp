#include "tools/DocumentKind.h"

#include "platform/xml/NUVXmlChildIterator.h"
#include "platform/xml/NUVXmlRestoratorA.h"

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

bool DocumentKind::Roundtrip(const std::string&, const std::string&, ToolWarnings&,
                             std::string& error) const {
  error = std::string("the library has no reader for ") + Name() + " documents";
  return false;
}

bool DocumentKind::Check(const std::string&, ToolWarnings&, std::string& error) const {
  error = std::string("the library has no reader for ") + Name() + " documents";
  return false;
}

std::string RootName(const NUVXmlDocReader& document) {
  return document.GetRootElement().GetName();
}

bool HasMainElement(const NUVXmlDocReader& document, const char* name) {
  NUVXmlChildIterator children(document.GetRootElement(), name);
  return children.Next();
}
