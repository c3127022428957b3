#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDocWriter.h>
#include <kvoxml/platform/xml/NUVXmlFaultHook.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>
#include <kvoxml/platform/xml/NUVXmlItemWriter.h>
#include <kvoxml/platform/xml/NUVXmlTextBlocks.h>

namespace {

using Op = NUVXmlFaultHook::Operation;

// The depth of node's children, the root element's being 1.
int ChildDepth(pugi::xml_node node) {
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

NUVXmlItemWriter::~NUVXmlItemWriter() {
  // Only ever reached with an item open when the run was cut short; what is held
  // is complete markup, and running out here leaves an item out, as a failed
  // append of the DOM would.
  try {
    Finish();
  } catch (...) {
  }
}

VORNResult NUVXmlItemWriter::Begin(const char* name) {
  Finish();
  if (!streamed_) return generator_.AddNode(parent_, name, item_);
  if (!name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNode, name)) return VORN_NO_DATA;
  line_.assign(std::size_t(depth_), '\t');
  line_ += '<';
  line_ += name;
  open_ = true;
  return VORN_SUCCESS;
}

VORNResult NUVXmlItemWriter::AddInt(const char* name, int value) {
  if (!streamed_) return generator_.AddIntAttribute(item_, name, value);
  char text[NUVNumberText::kBufferSize];
  return AddNumber(name, text, NUVNumberText::Format(text, value));
}

VORNResult NUVXmlItemWriter::AddDouble(const char* name, double value) {
  if (!streamed_) return generator_.AddDoubleAttribute(item_, name, value);
  char text[NUVNumberText::kBufferSize];
  return AddNumber(name, text, NUVNumberText::Format(text, value));
}

// Number texts hold nothing an attribute value must escape.
VORNResult NUVXmlItemWriter::AddNumber(const char* name, const char* text, std::size_t size) {
  if (!open_ || !name || !*name) return VORN_NULL_ARGUMENT;
  if (NUVXmlFaultHook::ShouldFail(Op::kAddNodeAttribute, name)) return VORN_NO_DATA;
  line_ += ' ';
  line_ += name;
  line_ += "=\"";
  line_.append(text, size);
  line_ += '"';
  return VORN_SUCCESS;
}

void NUVXmlItemWriter::Finish() {
  item_ = MOLIDOMElement_var();
  if (!open_) return;
  open_ = false;
  line_ += " />\n";
  NUVXmlDocWriter* writer = generator_.GetDocWriter();
  NUVXmlTextBlocks& text = writer->ItemText(parent_, placeholder_, text_);
  text.Append(line_.data(), line_.size());
}
