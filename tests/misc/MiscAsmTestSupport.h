#pragma once

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "tests/misc/MiscTestSupport.h"

#include <kvoxml/misc/NUVXmlGeneratorMiscAsm.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>

// Writes the assembly misc data of a structure under the root "Asm" and parses it.
struct WrittenMiscAsm {
  VORNResult result;
  std::string text;
  pugi::xml_document doc;

  pugi::xml_node Main() const { return doc.child("Asm").child("MiscDataAsm"); }
  // The children of the main element as "Element:Name", in document order.
  std::vector<std::string> Sequence() const {
    std::vector<std::string> items;
    for (pugi::xml_node child : Main().children()) {
      if (child.type() != pugi::node_element) continue;
      items.push_back(std::string(child.name()) + ":" + child.attribute("Name").value());
    }
    return items;
  }
  // The n-th child of the main element named name.
  pugi::xml_node Nth(const char* name, int n) const {
    for (pugi::xml_node child : Main().children(name)) {
      if (n-- == 0) return child;
    }
    return pugi::xml_node();
  }
};

inline void WriteMiscAsm(NUVXmlGeneratorMiscAsm& generator, WrittenMiscAsm& out) {
  NUVXmlDocWriter writer;
  writer.Initialize("Asm", false);
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  ASSERT_TRUE(out.doc.load_string(out.text.c_str())) << out.text;
}

inline void WriteMiscAsm(const VORNKvoInputProductStructure* structure, WrittenMiscAsm& out) {
  NUVXmlGeneratorMiscAsm generator(structure);
  WriteMiscAsm(generator, out);
}
