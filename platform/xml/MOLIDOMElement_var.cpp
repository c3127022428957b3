#include "platform/xml/MOLIDOMElement_var.h"

#include <pugixml.hpp>

const char* MOLIDOMElement_var::GetName() const {
  return node_ ? pugi::xml_node(node_).name() : "";
}
