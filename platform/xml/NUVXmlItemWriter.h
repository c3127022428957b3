#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>

class NUVXmlGeneratorA;
class NUVXmlItemRun;

// Writes a long run of small elements under one parent, each carrying numeric
// attributes only (the vertices, normals and indices of a mesh). The calls have the
// meaning, the results and the fault hook of the generator's AddNode,
// AddIntAttribute and AddDoubleAttribute; items are appended after what the parent
// holds so far, and the parent may still get attributes and further children.
//
// In a document its writer streams (NUVXmlDocWriter::Mode::kStream) the items are
// formatted straight into the document's text and never become elements of the
// DOM; otherwise, and for a generator without a document writer, they are DOM
// elements like any other. An item ends at the next Begin or at Finish (also run
// by the destructor); the parent must not get other children while an item is
// open. One writer is used by one thread, for one parent, at a time.
class KVOXML_EXPORT NUVXmlItemWriter {
 public:
  NUVXmlItemWriter(const NUVXmlGeneratorA& generator, const MOLIDOMElement_var& parent);
  ~NUVXmlItemWriter();
  NUVXmlItemWriter(const NUVXmlItemWriter&) = delete;
  NUVXmlItemWriter& operator=(const NUVXmlItemWriter&) = delete;

  // Starts an item element named name; on failure nothing is written and the
  // attributes added up to the next Begin fail with VORN_NULL_ARGUMENT, as on an
  // empty element handle.
  VORNResult Begin(const char* name);
  VORNResult AddInt(const char* name, int value);
  VORNResult AddDouble(const char* name, double value);
  // Ends the open item, if any.
  void Finish();

 private:
  // Checks a streamed attribute as the generator's calls do.
  VORNResult Admit(const char* name) const;

  const NUVXmlGeneratorA& generator_;
  MOLIDOMElement_var parent_;
  MOLIDOMElement_var item_;  // the open item of a DOM document
  // The run streamed items go into and its place among the parent's children.
  NUVXmlItemRun* run_ = nullptr;
  pugi::xml_node_struct* placeholder_ = nullptr;
  bool streamed_ = false;
  bool open_ = false;  // a streamed item is open
  int depth_ = 0;      // of the items
};
