#include <cstring>
#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVXmlChildIterator.h>

namespace {

// The first element at or after node that carries name (any name when name is empty).
// Compared with strcmp: std::string's comparison with a C string measures the
// node's name first, a second pass over every name of a long list.
pugi::xml_node Seek(pugi::xml_node node, const std::string& name) {
  const char* const wanted = name.c_str();
  for (; node; node = node.next_sibling()) {
    if (node.type() == pugi::node_element && (!*wanted || std::strcmp(node.name(), wanted) == 0)) {
      return node;
    }
  }
  return node;
}

}  // namespace

NUVXmlChildIterator::NUVXmlChildIterator(const MOLIDOMElement_var& parent, const char* name)
    : parent_(parent), name_(name ? name : "") {}

NUVXmlChildIterator::~NUVXmlChildIterator() = default;

bool NUVXmlChildIterator::Next() {
  if (parent_.IsNull()) return false;
  pugi::xml_node next;
  if (!started_) {
    started_ = true;
    next = Seek(pugi::xml_node(parent_.GetNode()).first_child(), name_);
  } else if (!current_.IsNull()) {
    next = Seek(pugi::xml_node(current_.GetNode()).next_sibling(), name_);
  }
  current_ = MOLIDOMElement_var(next.internal_object());
  return !current_.IsNull();
}

int NUVXmlChildIterator::GetAllChildrenCount() const {
  if (count_ < 0) {
    int count = 0;
    if (!parent_.IsNull()) {
      for (pugi::xml_node child = Seek(pugi::xml_node(parent_.GetNode()).first_child(), name_);
           child; child = Seek(child.next_sibling(), name_)) {
        ++count;
      }
    }
    count_ = count;
  }
  return count_;
}
