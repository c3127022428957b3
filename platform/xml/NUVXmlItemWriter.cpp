/*
 * Sends each item either to the generator as a DOM element or, in a streaming document, to an item
 * run as records. The constructor settles which for the writer's whole life. Begin opens an item,
 * the Add calls fill it and Finish closes it; open_ guards the streamed way and item_ the DOM one.
 */
#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlItemRun.h>
#include <kvoxml/platform/xml/NUVXmlItemWriter.h>

namespace {

using Op = NUVXmlFaultHook::Operation;

// The depth of node's children, the root element's being 1.
int ChildDepth(pugi::xml_node node) {
  // For a parent directly under the root element the loop counts the parent and the root, giving
  // 2; the document node above them ends it.
  int depth = 0;
  for (; node && node.type() == pugi::node_element; node = node.parent()) ++depth;
  return depth;
}

}  // namespace

NUVXmlItemWriter::NUVXmlItemWriter(const NUVXmlGeneratorA& generator,
                                   const MOLIDOMElement_var& parent)
    : generator_(generator), parent_(parent) {
  const NUVXmlDocWriter* writer = generator.GetDocWriter();
  streamed_ = writer && writer->GetMode() == NUVXmlDocWriter::Mode::kStream && !parent.IsNull();
  if (streamed_) depth_ = ChildDepth(pugi::xml_node(parent.GetNode()));
}

NUVXmlItemWriter::~NUVXmlItemWriter() { Finish(); }

VORNResult NUVXmlItemWriter::Begin(const char* name) {
  // Comes before any check, so that a refused Begin leaves no earlier item open to collect the
  // attributes that follow.
  Finish();
  if (!streamed_) return generator_.AddNode(parent_, name, item_);
  if (!name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNode, name)) return VORN_NO_DATA;
  generator_.GetDocWriter()->ItemRun(parent_, depth_, placeholder_, run_).Begin(name);
  // Set last: run_ is used only while open_ is true, which a failed Begin never makes it.
  open_ = true;
  return VORN_SUCCESS;
}

VORNResult NUVXmlItemWriter::Admit(const char* name) const {
  if (!open_ || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNodeAttribute, name)) return VORN_NO_DATA;
  return VORN_SUCCESS;
}

VORNResult NUVXmlItemWriter::AddInt(const char* name, int value) {
  if (!streamed_) return generator_.AddIntAttribute(item_, name, value);
  const VORNResult admitted = Admit(name);
  if (admitted.IsSuccess()) run_->AddInt(name, value);
  return admitted;
}

VORNResult NUVXmlItemWriter::AddDouble(const char* name, double value) {
  if (!streamed_) return generator_.AddDoubleAttribute(item_, name, value);
  const VORNResult admitted = Admit(name);
  if (admitted.IsSuccess()) run_->AddDouble(name, value);
  return admitted;
}

void NUVXmlItemWriter::Finish() {
  item_ = MOLIDOMElement_var();
  if (!open_) return;
  open_ = false;
  run_->End();
}
