/*
 * Reads an element's name through pugixml, whose header stays out of the handle's own.
 */
#include <pugixml.hpp>

#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

const char* MOLIDOMElement_var::GetName() const {
  return node_ ? pugi::xml_node(node_).name() : "";
}
