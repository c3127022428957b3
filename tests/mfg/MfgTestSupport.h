#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include <kvoxml/mfg/NUVXmlGeneratorMfg.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

namespace mfgtest {

using Attributes = std::vector<std::pair<std::string, std::string>>;
using Names = std::vector<std::string>;

// The text AsString(double) gives the largest finite double.
inline const std::string kLargest = "1.7976931348623157e+308";

// The attributes of node, in document order.
inline Attributes AttributesOf(const pugi::xml_node& node) {
  Attributes out;
  for (const pugi::xml_attribute& a : node.attributes()) out.emplace_back(a.name(), a.value());
  return out;
}

// The names of node's child elements, in document order.
inline Names ChildrenOf(const pugi::xml_node& node) {
  Names out;
  for (const pugi::xml_node& c : node.children()) {
    if (c.type() == pugi::node_element) out.emplace_back(c.name());
  }
  return out;
}

// Runs the generator over mfg (and mapping) in a document with the root
// "MfgDocument", and parses what it wrote.
class MfgDocument {
 public:
  explicit MfgDocument(VORNKvoMfgDataImpl* mfg, VORNKvoMappingDataImpl* mapping = nullptr) {
    NUVXmlDocWriter writer;
    writer.Initialize("MfgDocument", false);
    NUVXmlGeneratorMfg generator(mfg, mapping);
    result = writer.Generate(generator);
    text = writer.SaveToString();
    parsed = document.load_string(text.c_str());
  }

  // The element at a slash-separated path below "MfgData", each step the first
  // child of that name; an empty node when a step is missing.
  pugi::xml_node At(const std::string& path) const {
    pugi::xml_node node = Main();
    std::size_t start = 0;
    while (node && start <= path.size() && !path.empty()) {
      const std::size_t slash = path.find('/', start);
      const std::string step =
          path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
      node = node.child(step.c_str());
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return node;
  }
  pugi::xml_node Main() const { return document.child("MfgDocument").child("MfgData"); }

  VORNResult result;
  std::string text;
  pugi::xml_document document;
  pugi::xml_parse_result parsed;
};

// A fresh mfg container held for the test's duration.
struct MfgData {
  MfgData() : holder(new VORNKvoMfgDataImpl) {}
  VORNKvoMfgDataImpl* operator->() const { return holder.GetImpl(); }
  VORNKvoMfgDataImpl* get() const { return holder.GetImpl(); }
  VORNUseCountedHolder<VORNKvoMfgDataImpl> holder;
};

}  // namespace mfgtest
