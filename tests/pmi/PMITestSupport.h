/*
 * Feeds PMI data through the XML generator and restorator and gives tests results they can
 * compare. Write turns a container into text and parses that text again with pugixml, so checks
 * look at the document as a reader would see it. Restore goes the other way: it wraps a fragment
 * in the Data and PMIData elements and runs the restorator over it, with RestoreView and
 * Annotation supplying common fragments.
 */
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoMappingDataImpl.h>
#include <kvoxml/platform/pmi/VORNKvoPMIDataImpl.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/pmi/NUVXmlGeneratorPMI.h>
#include <kvoxml/pmi/NUVXmlRestoratorPMI.h>

namespace pmitest {

// A PMI container held for the length of a test.
struct PMI {
  VORNUseCountedHolder<VORNKvoPMIDataImpl> holder{new VORNKvoPMIDataImpl};
  VORNKvoPMIDataImpl& operator*() const { return *holder; }
  VORNKvoPMIDataImpl* operator->() const { return holder.GetImpl(); }
};

// What the PMI generator wrote for a container, parsed back.
struct Written {
  VORNResult result;
  std::string text;
  pugi::xml_document document;
  // A handle into document, so it is usable only while this Written lives. It is a null node when
  // the element was not written.
  pugi::xml_node pmi;  // "PMIData"
};

// Fills out in place, since a pugi::xml_document cannot be copied. Text and document are filled
// even when generation fails, so a test can inspect partial output.
inline void Write(VORNKvoPMIDataImpl* data, Written& out) {
  NUVXmlDocWriter writer;
  writer.Initialize("Data", false);
  NUVXmlGeneratorPMI generator(data);
  out.result = writer.Generate(generator);
  out.text = writer.SaveToString();
  out.document.load_string(out.text.c_str());
  out.pmi = out.document.child("Data").child("PMIData");
}

// Restores "PMIData" holding pmiContent into pmi; the result is the restorator's.
inline VORNResult Restore(const std::string& pmiContent, VORNKvoPMIDataImpl& pmi,
                          VORNKvoMappingDataImpl* mapping) {
  const std::string text = "<Data><PMIData>" + pmiContent + "</PMIData></Data>";
  NUVXmlDocReader reader;
  // Text the reader refuses ends here with its own code, before the restorator is made.
  if (reader.InitializeFromMemory(text.data(), text.size()).IsFailure()) return VORN_NOT_XML;
  NUVXmlRestoratorPMI restorator(pmi, mapping);
  return reader.Restore(restorator);
}

// One set with one view holding annotations, then captures.
inline VORNResult RestoreView(const std::string& annotations, VORNKvoPMIDataImpl& pmi,
                              VORNKvoMappingDataImpl* mapping, const std::string& captures = "") {
  return Restore(R"(<AnnotationSet><AnnotationView Name="V" IsHidden="false" ID="v">)" +
                     annotations + "</AnnotationView>" + captures + "</AnnotationSet>",
                 pmi, mapping);
}

inline std::string Annotation(const std::string& id) {
  return R"(<Annotation Name="A" IsHidden="false" ID=")" + id + R"(" />)";
}

inline std::vector<std::string> AttributeNames(const pugi::xml_node& node) {
  std::vector<std::string> names;
  for (const pugi::xml_attribute& a : node.attributes()) names.push_back(a.name());
  return names;
}

inline std::vector<std::string> ChildNames(const pugi::xml_node& node) {
  std::vector<std::string> names;
  for (const pugi::xml_node& child : node.children()) {
    // Text and comments between elements are left out.
    if (child.type() == pugi::node_element) names.push_back(child.name());
  }
  return names;
}

// A missing attribute gives the same empty string as an empty one; AttributeNames tells the two
// apart.
inline std::string Attr(const pugi::xml_node& node, const char* name) {
  return node.attribute(name).value();
}

}  // namespace pmitest
