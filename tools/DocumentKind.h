#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/RoundtripLoss.h"

#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>

class NUVXmlDiagnostics;
class NUVXmlRestoratorA;

// Failure codes that a writer or reader returned while the command still produced
// its output; the command reports them as warnings.
struct ToolWarnings {
  void Add(const std::string& operation, VORNResult result) {
    if (result.IsFailure()) items.push_back({operation, result.GetCode(), {}, 0, 0, {}});
  }
  // True when a reader or writer ran out of memory: what it read or built is
  // short, and nothing may be written from it.
  bool OutOfMemory() const {
    for (const Item& item : items) {
      if (item.code == VORN_NO_MEMORY) return true;
    }
    return false;
  }
  // Adds what a restorator recorded, each named by its element's path.
  void Add(const NUVXmlDiagnostics& diagnostics);
  // A failure of element of document, named by its path and place.
  void AddAt(const NUVXmlDocReader& document, const MOLIDOMElement_var& element, VORNResult result,
             const std::string& reason = std::string());
  struct Item {
    std::string operation;
    int code;
    // Where the failure arose, when known: the element's path ("/Visu/VisuData/...")
    // and its line and column (0 when unknown), and a reason in words.
    std::string path;
    std::size_t line = 0;
    std::size_t column = 0;
    std::string reason;
  };
  std::vector<Item> items;
  // Failures the readers met beyond what they keep (NUVXmlDiagnostics::kMaxEntries).
  std::size_t dropped = 0;
};

// One kind of document the command knows: how to recognise it, write a sample of
// it, summarise it and, where the library can read it, read and rewrite it.
class DocumentKind {
 public:
  virtual ~DocumentKind() = default;
  // A short name, as "part-data".
  virtual const char* Name() const = 0;
  // A line for `kvoxml sample --help` about this kind's sample (file and document
  // frame), or null when there is nothing to say.
  virtual const char* SampleNote() const { return nullptr; }
  // A line for `kvoxml roundtrip --help` about what a document of this kind cannot
  // carry back, or null when there is nothing to say.
  virtual const char* RoundtripNote() const { return nullptr; }
  // True when a loaded document is of this kind.
  virtual bool Matches(const NUVXmlDocReader& document) const = 0;
  // Writes this kind's sample documents into folder and appends their paths to
  // written. False with a message when a file cannot be written.
  virtual bool WriteSample(const std::string& folder, std::vector<std::string>& written,
                           ToolWarnings& warnings, std::string& error) const = 0;
  // Adds kind-specific figures to a summary (the element counts are added for every kind).
  virtual void Summarize(const NUVXmlDocReader& document, nlohmann::ordered_json& summary) const;
  // Reads the file at in through the library's readers and writes it back to out.
  // False with a message when in cannot be read or out cannot be written; the
  // default says the kind has no reader.
  virtual bool Roundtrip(const std::string& in, const std::string& out, ToolWarnings& warnings,
                         std::string& error) const;
  // As Roundtrip, for the file at in already loaded into document (one that
  // FindDocumentKind gave this kind), so that it is not loaded twice. The kind only
  // reads document, and lets go of its share once it has read it, before out is
  // built; others may read it at the same time on other threads. The default lets
  // go at once and reads in again. With written, a kind that saves through a writer
  // of its own sets it to the census of what it saved, so that out need not be
  // loaded again to tell what it holds; it stays empty otherwise.
  virtual bool RoundtripLoaded(std::shared_ptr<NUVXmlDocReader> document, const std::string& in,
                               const std::string& out, ToolWarnings& warnings, std::string& error,
                               std::optional<RoundtripCensus>* written) const;
  // True when the library can read this kind back.
  virtual bool HasReader() const { return false; }
  // True when the kind reads a document that keeps long lists out of its nodes
  // (NUVXmlDocReader::SetLongLists with the lists of a part visualization); a
  // document of another kind is loaded in full before it is read. Such a document
  // may be parsed again in full while it is read, so RoundtripLoaded reads it alone.
  virtual bool ReadsLongLists() const { return false; }
  // Reads a loaded document of this kind with each of the kind's readers (or, for a
  // kind without one, checks its structure) and adds every failure they met, named
  // by the element concerned.
  virtual void Check(NUVXmlDocReader& document, ToolWarnings& findings) const = 0;
};

// The kinds, in the order they registered.
std::vector<const DocumentKind*>& DocumentKinds();
// The kind of a loaded document, or null.
const DocumentKind* FindDocumentKind(const NUVXmlDocReader& document);

// Registers a kind when the program starts; one static instance per kind.
struct DocumentKindRegistration {
  explicit DocumentKindRegistration(const DocumentKind* kind) { DocumentKinds().push_back(kind); }
};

// Root element name and the names of its child elements.
std::string RootName(const NUVXmlDocReader& document);
bool HasMainElement(const NUVXmlDocReader& document, const char* name);

// Lets restorator read its main element of a loaded document and adds the code it
// returns to findings, named by the main element. A main element that is missing is
// skipped unless required, in which case it is a finding of its own (VORN_NO_DATA).
// With located, each failure the restorator met on the way comes before it, named
// by its element (as RestoreChecked).
void RestoreMainElement(NUVXmlDocReader& document, NUVXmlRestoratorA& restorator, bool required,
                        ToolWarnings& findings, bool located = false);
// Lets restorator read its main element with diagnostics attached and adds every
// failure it met, then its own code named operation at the main element's place.
void RestoreChecked(NUVXmlDocReader& document, NUVXmlRestoratorA& restorator,
                    const std::string& operation, ToolWarnings& findings);

// A result code as text for messages: "0x1000001 (no data)".
std::string DescribeCode(int code);
