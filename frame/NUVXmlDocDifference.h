#pragma once

#include <optional>
#include <string>

// One difference between two documents, as NUVXmlDocDiff records it.
//
// path names the element with XPath steps from the root: the name, its position
// among the siblings of that name (1-based, left out where the name is unique in
// both documents) and, where the element was matched by its identifier, that
// identifier: /Visu/VisuData/Views/View[2][@ID="VIEW-2"]. Positions are those of
// the second document, except the last step of a removed element, which has none
// there. Header processing instructions are steps of their own: /?kvoxml.
struct NUVXmlDocDifference {
  enum class Kind {
    kChanged,   // an attribute, a header field or the text of a matched element
    kInserted,  // an element only in the second document (its content is not listed)
    kRemoved,   // an element only in the first document
  };
  Kind kind = Kind::kChanged;
  std::string path;
  // The name of the element concerned ("?kvoxml" for a header instruction).
  std::string element;
  // For a change: the attribute or header field, or "text()" for the element's text.
  std::string attribute;
  // For a change: the texts as the documents hold them; empty where the attribute
  // or text is absent from that document.
  std::optional<std::string> oldValue;
  std::optional<std::string> newValue;
};
