#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>

// A read-only view of a loaded document of any kind, for programs that inspect
// documents rather than restore them (the command's summaries, the comparison of
// documents): element names, attributes, child nodes, text and the header records.
// Nothing is changed.
// Every handle and text handed out belongs to the document and is valid while the
// NUVXmlDocReader that loaded it lives; an empty handle reads as an element without
// name, attributes, children or text.
//
// The number readers here are lenient, as a summary of a damaged document wants
// them: they read the number at the start of the text. The restorators' readers
// (NUVXmlRestoratorA) are strict.
class KVOXML_EXPORT NUVXmlDocumentWalk {
 public:
  // The fields of the header record name ("kvoxml", "kvoxml-reference",
  // "kvoxml-product": the processing instructions before the root element). False,
  // fields unchanged, when the document has no such record or its text is not a
  // field list.
  static bool GetHeaderFields(const NUVXmlDocReader& document, const char* name,
                              NUVXmlHeaderText::Fields& fields);

  // The element's name; empty for an empty handle.
  static std::string_view GetName(const MOLIDOMElement_var& element);
  // The first child element named name; empty when there is none.
  static MOLIDOMElement_var GetChild(const MOLIDOMElement_var& element, const char* name);
  // True when the element has child nodes of any kind (elements or text).
  static bool HasChildNodes(const MOLIDOMElement_var& element);
  // The text of the element's first text child; empty when it has none.
  static std::string_view GetText(const MOLIDOMElement_var& element);

  // The raw text of attribute name; false, value unchanged, when it is absent.
  static bool GetAttribute(const MOLIDOMElement_var& element, const char* name,
                           std::string_view& value);
  // The raw text of attribute name; empty when it is absent.
  static std::string_view GetAttributeText(const MOLIDOMElement_var& element, const char* name);
  // The number at the start of attribute name's text, after white space: an
  // integer (decimal, or hexadecimal after "0x"; clamped to the range of int) or a
  // double in the "C" notation. 0 for a text that starts with no number; fallback
  // when the attribute is absent.
  static int GetIntAttribute(const MOLIDOMElement_var& element, const char* name, int fallback = 0);
  static double GetDoubleAttribute(const MOLIDOMElement_var& element, const char* name,
                                   double fallback = 0);

  // The kinds of node among an element's children. Others (processing
  // instructions inside an element) are kOther.
  enum class NodeKind { kElement, kText, kCData, kOther };

  // One child node of an element, as FirstChildNode and NextChildNode hand it out;
  // empty past the last. Its texts are NUL-terminated and belong to the document.
  class ChildNode {
   public:
    explicit operator bool() const { return position_ != nullptr; }
    NodeKind GetKind() const { return kind_; }
    // The element, for an element; empty otherwise.
    const MOLIDOMElement_var& GetElement() const { return element_; }
    // The element's name; "" for other kinds.
    const char* GetName() const { return name_; }
    // The content of a text or CDATA node, entities resolved; "" for other kinds.
    const char* GetText() const { return text_; }

   private:
    friend class NUVXmlDocumentWalk;
    void* position_ = nullptr;
    NodeKind kind_ = NodeKind::kOther;
    MOLIDOMElement_var element_;
    const char* name_ = "";
    const char* text_ = "";
  };

  // The element's first child node of any kind; empty for an element without
  // children and for an empty handle.
  static ChildNode FirstChildNode(const MOLIDOMElement_var& element);
  // The node after node among its siblings; empty after the last and for an empty
  // node.
  static ChildNode NextChildNode(const ChildNode& node);

  // One attribute of an element, as FirstAttribute and NextAttribute hand it out,
  // in the order of the document; empty past the last. Its texts are NUL-terminated
  // and belong to the document.
  class Attribute {
   public:
    explicit operator bool() const { return position_ != nullptr; }
    const char* GetName() const { return name_; }
    // The value, entities resolved.
    const char* GetValue() const { return value_; }

   private:
    friend class NUVXmlDocumentWalk;
    void* position_ = nullptr;
    const char* name_ = "";
    const char* value_ = "";
  };

  // The element's first attribute; empty for an element without attributes and for
  // an empty handle.
  static Attribute FirstAttribute(const MOLIDOMElement_var& element);
  // The attribute after attribute; empty after the last and for an empty one.
  static Attribute NextAttribute(const Attribute& attribute);

  // A processing instruction that is a child of the document itself: the header
  // records before the root element and any after it. The texts are NUL-terminated
  // and belong to the document; text is the record's raw text (NUVXmlHeaderText
  // decodes the field lists of ours).
  struct HeaderRecord {
    const char* name;
    const char* text;
  };
  // Every such record of the document, in document order, into records (cleared
  // first); none for a reader without a document.
  static void GetHeaderRecords(const NUVXmlDocReader& document, std::vector<HeaderRecord>& records);

  // Visits the elements below element depth first, in document order: visit(child,
  // depth), depth 1 for element's own children. When visit returns false the
  // visited element's children are left out. Elements more than maxDepth levels
  // below element are not visited, so that a hostile nesting costs no more than
  // maxDepth levels; the result is true when an element maxDepth levels down had
  // child nodes that were left out so.
  using Visit = std::function<bool(const MOLIDOMElement_var& element, std::size_t depth)>;
  static bool Walk(const MOLIDOMElement_var& element, std::size_t maxDepth, const Visit& visit);

 private:
  // Defined and used in the source only, on the DOM's own handles.
  template <class DomNode>
  static ChildNode MakeChildNode(const DomNode& node);
  template <class DomAttribute>
  static Attribute MakeAttribute(const DomAttribute& attribute);
};
