#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <utility>
#include <vector>

#include <kvoxml/misc/NUVXmlGeneratorMisc.h>
#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

// Writes misc data through a document writer and parses what was written.
struct WrittenMisc {
  VORNResult result;
  std::string text;
  pugi::xml_document doc;

  pugi::xml_node Main() const { return doc.child("Misc").child("MiscData"); }
  pugi::xml_node Section(const char* name) const { return Main().child(name); }
};

// The generator with its item writers open to the tests.
class ExposedMiscGenerator : public NUVXmlGeneratorMisc {
 public:
  using NUVXmlGeneratorMisc::AddGroup;
  using NUVXmlGeneratorMisc::NUVXmlGeneratorMisc;
};

inline void WriteMisc(VORNKvoMiscDataImpl* misc, VORNKvoMappingDataImpl* mapping,
                      WrittenMisc& out) {
  NUVXmlDocWriter writer;
  writer.Initialize("Misc", false);
  NUVXmlGeneratorMisc generator(misc, mapping);
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  ASSERT_TRUE(out.doc.load_string(out.text.c_str())) << out.text;
}

// The attributes of node as (name, value) pairs, in document order.
inline std::vector<std::pair<std::string, std::string>> Attributes(pugi::xml_node node) {
  std::vector<std::pair<std::string, std::string>> attributes;
  for (pugi::xml_attribute a : node.attributes()) attributes.emplace_back(a.name(), a.value());
  return attributes;
}

// The names of node's child elements, in document order.
inline std::vector<std::string> ChildNames(pugi::xml_node node) {
  std::vector<std::string> names;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) names.emplace_back(child.name());
  }
  return names;
}

using AttributeList = std::vector<std::pair<std::string, std::string>>;
using NameList = std::vector<std::string>;

inline VORNPersistentID Tag(unsigned int tag) {
  return VORNPersistentID(new VORNPersistentIDNuv(tag));
}
