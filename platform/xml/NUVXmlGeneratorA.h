#pragma once

#include <string>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

class NUVXmlDocWriter;

// Abstract base of every generator: a generator builds one main element of a
// document from the data it was made over. A generator, its document and its data
// are used by one thread at a time; generators of separate documents may run on
// separate threads at once. Its element writers are built on the
// operations below. Each returns VORN_SUCCESS or, when the element handle is empty
// or the XML layer refuses the call, a failure code with nothing written.
//
// Every text value (attributes and element texts, whole, NUL bytes included for
// the string forms) goes through the text rule of NUVXmlText: a text holding what
// XML 1.0 cannot carry is written with those characters replaced by U+FFFD and
// the call returns VORN_NO_DATA, the code of a failed attribute, so that the
// document stays well-formed and the caller learns that the text was changed.
class KVOXML_EXPORT NUVXmlGeneratorA {
 public:
  NUVXmlGeneratorA(const NUVXmlGeneratorA& other) = default;
  NUVXmlGeneratorA& operator=(const NUVXmlGeneratorA& other) = default;
  virtual ~NUVXmlGeneratorA();

  // The name of the main element this generator writes.
  virtual MOLUnicodeString GetMainNodeName() const = 0;
  // Writes the document content under mainElement.
  virtual VORNResult Generate(MOLIDOMElement_var& mainElement) = 0;

  // Appends an element named name as the last child of parent and hands it back in
  // child. On failure child is left empty.
  VORNResult AddNode(const MOLIDOMElement_var& parent, const char* name,
                     MOLIDOMElement_var& child) const;
  VORNResult AddNode(const MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                     MOLIDOMElement_var& child) const {
    return AddNode(parent, name.c_str(), child);
  }

  // Appends an attribute. Attributes appear in the order they are added.
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                              const char* value) const;
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                              const std::string& value) const;
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                              const MOLUnicodeString& value) const {
    return AddNodeAttribute(element, name, value.GetText());
  }
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const MOLUnicodeString& name,
                              const MOLUnicodeString& value) const {
    return AddNodeAttribute(element, name.c_str(), value.GetText());
  }
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                              const VORNString& value) const;

  // Typed attributes: the same text as AddNodeAttribute with AsString, without
  // building a string first.
  VORNResult AddIntAttribute(const MOLIDOMElement_var& element, const char* name, int value) const;
  VORNResult AddBoolAttribute(const MOLIDOMElement_var& element, const char* name,
                              bool value) const;
  VORNResult AddDoubleAttribute(const MOLIDOMElement_var& element, const char* name,
                                double value) const;
  VORNResult AddULongLongAttribute(const MOLIDOMElement_var& element, const char* name,
                                   unsigned long long value) const;
  // Sets an int attribute: replaces the value of the element's attribute of that
  // name, keeping its place, or appends the attribute when the element has none.
  // For writers that refresh a value written earlier.
  VORNResult SetIntAttribute(const MOLIDOMElement_var& element, const char* name, int value) const;

  // Appends an element named name whose text content is value.
  VORNResult AddValueNode(const MOLIDOMElement_var& parent, const char* name, const char* value,
                          MOLIDOMElement_var& child) const;
  VORNResult AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                          const std::string& value, MOLIDOMElement_var& child) const;
  VORNResult AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                          const MOLUnicodeString& value, MOLIDOMElement_var& child) const {
    return AddValueNode(parent, name, value.GetText(), child);
  }
  VORNResult AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                          const VORNString& value, MOLIDOMElement_var& child) const;

  // Text forms of values: decimal integers, "true"/"false", and the shortest text
  // that reads back as the same double.
  static MOLUnicodeString AsString(int value);
  static MOLUnicodeString AsString(bool value);
  static MOLUnicodeString AsString(unsigned long long value);
  static MOLUnicodeString AsString(double value);
  // Four colour components as "r,g,b,a" (decimal); ColorFromString reads it back.
  static MOLUnicodeString ColorAsString(unsigned int r, unsigned int g, unsigned int b,
                                        unsigned int a);

  static MOLUnicodeString VORNStringToMOLUnicodeString(const VORNString& text);

  // Makes this generator write into writer's document (a generator nested in
  // another's document). The writer must outlive the generator's use.
  VORNResult UseSharedDocWriter(NUVXmlDocWriter& writer);
  // The document writer this generator writes into, or null.
  NUVXmlDocWriter* GetDocWriter() const { return docWriter_; }

 protected:
  NUVXmlGeneratorA() = default;

 private:
  VORNResult AddValueNode(const MOLIDOMElement_var& parent, const char* name,
                          std::string_view value, MOLIDOMElement_var& child) const;

  // How many times the DOM of this thread could not allocate, for the document
  // writer, which then refuses to save a document that is missing parts.
  static unsigned long long AllocationFailures();

  friend class NUVXmlDocWriter;
  NUVXmlDocWriter* docWriter_ = nullptr;
};
