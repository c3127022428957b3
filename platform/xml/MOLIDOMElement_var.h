#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>

namespace pugi {
struct xml_node_struct;
}

// A handle to one element of a DOM document, or empty. Copies refer to the same
// element. The document owns its elements: a handle is valid while the document
// writer or reader that made it lives. Every operation of the XML layer on an
// empty handle fails and changes nothing.
class MOLIDOMElement_var {
 public:
  MOLIDOMElement_var() = default;
  explicit MOLIDOMElement_var(pugi::xml_node_struct* node) : node_(node) {}

  bool IsNull() const { return node_ == nullptr; }
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const MOLIDOMElement_var& other) const { return node_ == other.node_; }
  bool operator!=(const MOLIDOMElement_var& other) const { return node_ != other.node_; }

  // The element's name; empty text for an empty handle.
  KVOXML_EXPORT const char* GetName() const;

  pugi::xml_node_struct* GetNode() const { return node_; }

 private:
  pugi::xml_node_struct* node_ = nullptr;
};
