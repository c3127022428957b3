#pragma once

#include <initializer_list>
#include <string_view>

#include <kvoxml/platform/base/Gk_ROString.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

class NUVXmlDiagnostics;
class NUVXmlLongLists;

// Abstract base of every restorator: a restorator reads one main element of a
// document back into the objects it was made over. A restorator, its document and
// the objects it fills are used by one thread at a time; restorators of separate
// documents may run on separate threads at once.
//
// The readers below return true only when the asked item is present and reads as
// the asked type. On false the output is left unchanged, so callers preset it to
// their default. Numbers are read over the whole attribute text: a sign where the
// type has none, trailing characters, empty text or an out-of-range value read as
// absent (NUVNumberText::Parse states the range of each type).
class KVOXML_EXPORT NUVXmlRestoratorA {
 public:
  NUVXmlRestoratorA(const NUVXmlRestoratorA& other) = default;
  NUVXmlRestoratorA& operator=(const NUVXmlRestoratorA& other) = default;
  virtual ~NUVXmlRestoratorA();

  // The name of the main element this restorator reads.
  virtual MOLUnicodeString GetMainNodeName() const = 0;
  // Reads the document content under mainElement.
  virtual VORNResult Restore(const MOLIDOMElement_var& mainElement) = 0;

  // The first child element of parent named name.
  bool GetNode(const MOLIDOMElement_var& parent, const char* name, MOLIDOMElement_var& child) const;
  bool GetNode(const MOLIDOMElement_var& parent, const MOLUnicodeString& name,
               MOLIDOMElement_var& child) const {
    return GetNode(parent, name.c_str(), child);
  }

  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                        VORNString& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                        Gk_ROString& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                        MOLUnicodeString& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name, int& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name, bool& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                        unsigned short& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name, float& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name, double& value) const;
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                        unsigned long long& value) const;
  template <typename T>
  bool GetNodeAttribute(const MOLIDOMElement_var& element, const MOLUnicodeString& name,
                        T& value) const {
    return GetNodeAttribute(element, name.c_str(), value);
  }

  // The raw text of an attribute, valid while the document lives; false when absent.
  bool GetNodeAttributeText(const MOLIDOMElement_var& element, const char* name,
                            std::string_view& text) const;
  // The raw texts of several attributes in one pass over element's attributes:
  // texts[i] is the text of the first attribute named names[i], as
  // GetNodeAttributeText would give it, or a view with a null data() when there is
  // none (an empty attribute has a non-null one). Returns how many were found.
  // It needs no restorator: the item reader takes its items' attributes so too.
  static int GetNodeAttributeTexts(const MOLIDOMElement_var& element, const char* const* names,
                                   int count, std::string_view* texts);

  // The text content of element. An element without text content (<V/>, <V></V>, or
  // only white space) reads as absent, also for the text forms.
  bool GetValueNode(const MOLIDOMElement_var& element, int& value) const;
  bool GetValueNode(const MOLIDOMElement_var& element, double& value) const;
  bool GetValueNode(const MOLIDOMElement_var& element, VORNString& value) const;
  bool GetValueNode(const MOLIDOMElement_var& element, MOLUnicodeString& value) const;

  // Splits what ColorAsString wrote into four components. VORN_SUCCESS when all four
  // were read; otherwise VORN_NO_DATA with the components that were not read left
  // unchanged.
  static VORNResult ColorFromString(const MOLUnicodeString& text, int& r, int& g, int& b, int& a);

  static VORNString MOLUnicodeStringToVORNString(const MOLUnicodeString& text) {
    return VORNString::FromUtf8(text.GetText());
  }

  // Where the failures met while reading are recorded; null (the default) records
  // nothing. The sink is not owned and must outlive the reading. Copies of a
  // restorator, as the readers of sub-elements are, record into the same sink.
  void SetDiagnostics(NUVXmlDiagnostics* diagnostics) { diagnostics_ = diagnostics; }
  NUVXmlDiagnostics* GetDiagnostics() const { return diagnostics_; }

  // The long lists the document being read keeps out of its nodes, as their text;
  // null when it keeps none. The document reader sets them for the time of a read,
  // and copies of a restorator read the same. A reader of such a list that cannot
  // read it from its parts asks for the whole document (AskForFullDocument), and is
  // then run again on it, after OnReadAgain.
  void SetLongLists(const NUVXmlLongLists* lists) { longLists_ = lists; }
  const NUVXmlLongLists* GetLongLists() const { return longLists_; }
  // Called before a restorator is run again on the whole document: one that keeps
  // figures of its own across a read starts them again. The objects it fills are
  // filled again, as by a first read. The default does nothing.
  virtual void OnReadAgain() {}

  // Records a failure code met for element with a short reason ("vertex has no Z")
  // into the attached sink, and returns code, so that a failure is recorded where it
  // is returned: `return Report(vertex, VORN_NO_DATA, "vertex has no Z");`. A success,
  // or no sink, records nothing.
  VORNResult Report(const MOLIDOMElement_var& element, VORNResult code,
                    std::string_view reason) const {
    if (diagnostics_ && code.IsFailure()) Record(element, code, reason, nullptr);
    return code;
  }
  // As Report, with the reason an attribute gives: "Vertex has no Z" when it is
  // absent, "Vertex has Z \"abc\", which is not a valid value" otherwise.
  VORNResult ReportAttribute(const MOLIDOMElement_var& element, VORNResult code,
                             const char* attribute) const {
    if (diagnostics_ && code.IsFailure()) Record(element, code, {}, attribute);
    return code;
  }

  // What an attribute must hold to read, for ReportAttributes.
  enum class Holds { kText, kInteger, kFlag, kNumber, kSingle };
  struct Expected {
    const char* name;
    Holds holds;
  };
  // For the failure of a group of attributes read together: records, as
  // ReportAttribute, the first of them that element lacks or that does not read as
  // what it must hold, or reason when each of them reads. It reads them again, so it
  // belongs on failure branches only.
  VORNResult ReportAttributes(const MOLIDOMElement_var& element, VORNResult code,
                              std::initializer_list<Expected> expected,
                              std::string_view reason) const;
  // For the failure of a child read as numbers (a coordinate): the parent "has no
  // NAME" when it has no such child, else the child's first attribute of names that
  // does not read as holds, or reason.
  VORNResult ReportChild(const MOLIDOMElement_var& parent, VORNResult code, const char* name,
                         const char* const* names, int n, Holds holds,
                         std::string_view reason) const;

 protected:
  NUVXmlRestoratorA() = default;

 private:
  void Record(const MOLIDOMElement_var& element, VORNResult code, std::string_view reason,
              const char* attribute) const;

  NUVXmlDiagnostics* diagnostics_ = nullptr;
  const NUVXmlLongLists* longLists_ = nullptr;
};
