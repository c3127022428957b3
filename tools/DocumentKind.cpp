/*
 * Gathers failures met while reading documents and finds which registered kind a document belongs
 * to. Kinds enter one shared list through DocumentKindRegistration, and FindDocumentKind asks them
 * in turn. A kind's reader runs through RestoreMainElement or RestoreChecked, which append to the
 * caller's ToolWarnings and never clear it, so several readers can share one list. The defaults of
 * DocumentKind serve kinds that cannot be read back.
 */
#include "tools/DocumentKind.h"

#include <cstdio>

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDiagnostics.h>
#include <kvoxml/platform/xml/NUVXmlElementPath.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

void ToolWarnings::Add(const NUVXmlDiagnostics& diagnostics) {
  for (const NUVXmlDiagnostics::Entry& entry : diagnostics.GetEntries()) {
    // The path serves as the operation too, so that a message built from either field names the
    // element.
    items.push_back({entry.path, entry.code, entry.path, entry.line, entry.column, entry.reason});
  }
  dropped += diagnostics.GetDroppedCount();
}

void ToolWarnings::AddAt(const NUVXmlDocReader& document, const MOLIDOMElement_var& element,
                         VORNResult result, const std::string& reason) {
  // Nothing is appended on success, so a caller may touch items.back() afterwards only if it knows
  // the result was no success.
  if (result.IsSuccess()) return;
  Item item{NUVXmlElementPath::Of(element), result.GetCode(), {}, 0, 0, reason};
  item.path = item.operation;
  document.GetPosition(element, item.line, item.column);
  items.push_back(std::move(item));
}

std::vector<const DocumentKind*>& DocumentKinds() {
  // A static local is built on the first call, so registrations may run during static
  // initialisation of any source file, in any order.
  static std::vector<const DocumentKind*> kinds;
  return kinds;
}

const DocumentKind* FindDocumentKind(const NUVXmlDocReader& document) {
  for (const DocumentKind* kind : DocumentKinds()) {
    // The first match wins. Registration order across source files is not fixed, so two kinds
    // should not match the same document.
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

bool DocumentKind::RoundtripLoaded(std::shared_ptr<NUVXmlDocReader> document, const std::string& in,
                                   const std::string& out, ToolWarnings& warnings,
                                   std::string& error, std::optional<RoundtripCensus>*) const {
  // Lets go of this share before the file is loaded again, so that it does not keep the first copy
  // in memory beside the second.
  document.reset();
  return Roundtrip(in, out, warnings, error);
}

std::string RootName(const NUVXmlDocReader& document) {
  return document.GetRootElement().GetName();
}

bool HasMainElement(const NUVXmlDocReader& document, const char* name) {
  NUVXmlChildIterator children(document.GetRootElement(), name);
  return children.Next();
}

void RestoreMainElement(NUVXmlDocReader& document, NUVXmlRestoratorA& restorator, bool required,
                        ToolWarnings& findings, bool located) {
  // The local keeps the returned string alive for as long as the c_str() pointers below are used.
  const MOLUnicodeString name = restorator.GetMainNodeName();
  // A required element that is missing goes on to the reader, whose failure code then becomes the
  // finding.
  if (!required && !HasMainElement(document, name.c_str())) return;
  if (located) {
    RestoreChecked(document, restorator, name.c_str(), findings);
  } else {
    findings.Add(name.c_str(), document.Restore(restorator));
  }
}

void RestoreChecked(NUVXmlDocReader& document, NUVXmlRestoratorA& restorator,
                    const std::string& operation, ToolWarnings& findings) {
  NUVXmlDiagnostics diagnostics;
  NUVXmlDiagnostics* const before = restorator.GetDiagnostics();
  restorator.SetDiagnostics(&diagnostics);
  const VORNResult result = document.Restore(restorator);
  // The restorator outlives this call but diagnostics does not, so the earlier pointer must be put
  // back before returning.
  restorator.SetDiagnostics(before);
  // Added before the result is looked at: failures recorded on the way are kept even when the
  // restorator reports success.
  findings.Add(diagnostics);
  if (result.IsSuccess()) return;
  const MOLUnicodeString name = restorator.GetMainNodeName();
  NUVXmlChildIterator mains(document.GetRootElement(), name.c_str());
  if (!mains.Next()) {
    findings.Add(operation, result);
    return;
  }
  findings.AddAt(document, mains.Current(), result);
  // The success case has returned above, so AddAt did append and back() is its item. Only the
  // operation is replaced; the path and place stay.
  findings.items.back().operation = operation;
}

std::string DescribeCode(int code) {
  // Success is given as the bare number, without a meaning.
  const char* meaning = code == VORN_SUCCESS ? nullptr : VORNResult::GetCodeText(code);
  char text[64];
  if (meaning) {
    // snprintf cuts a meaning too long for the buffer instead of writing past it.
    std::snprintf(text, sizeof text, "0x%x (%s)", static_cast<unsigned>(code), meaning);
  } else {
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(code));
  }
  return text;
}
