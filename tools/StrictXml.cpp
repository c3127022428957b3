#include "tools/StrictXml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

struct Collector {
  std::vector<StrictXmlFinding>* findings;
  std::size_t limit;
};

// Handlers get the parser context; the collector hangs from its private field.
void Collect(void* context, xmlErrorPtr error) {
  auto* collector = static_cast<Collector*>(static_cast<xmlParserCtxtPtr>(context)->_private);
  if (!error || collector->findings->size() >= collector->limit) return;
  if (error->level < XML_ERR_ERROR) return;  // warnings are no faults of the file
  StrictXmlFinding finding;
  finding.line = error->line;
  finding.column = error->int2;
  finding.message = error->message ? error->message : "not well-formed";
  while (!finding.message.empty() &&
         (finding.message.back() == '\n' || finding.message.back() == ' ')) {
    finding.message.pop_back();
  }
  for (std::size_t at = finding.message.find('\n'); at != std::string::npos;
       at = finding.message.find('\n', at)) {
    finding.message.replace(at, 1, "; ");
  }
  // The parser repeats itself as it unwinds nested entities: one line for each place.
  const auto& last = collector->findings->empty() ? finding : collector->findings->back();
  if (&last != &finding && last.line == finding.line && last.column == finding.column &&
      last.message == finding.message) {
    return;
  }
  collector->findings->push_back(std::move(finding));
}

struct ContextFree {
  void operator()(xmlParserCtxtPtr context) const {
    if (context->myDoc) xmlFreeDoc(context->myDoc);
    context->myDoc = nullptr;
    xmlFreeParserCtxt(context);
  }
};

// The line and column of the byte at offset, counting in units of two bytes.
void PositionOfWide(std::ifstream& in, std::streamoff offset, bool littleEndian,
                    StrictXmlFinding& finding) {
  in.clear();
  in.seekg(0);
  finding.line = 1;
  finding.column = 1;
  char pair[2];
  for (std::streamoff at = 0; at + 1 < offset && in.read(pair, 2); at += 2) {
    const auto unit = static_cast<unsigned char>(littleEndian ? pair[0] : pair[1]) |
                      (static_cast<unsigned char>(littleEndian ? pair[1] : pair[0]) << 8);
    if (unit == '\n') {
      ++finding.line;
      finding.column = 1;
    } else if (unit != 0xFEFF) {
      ++finding.column;
    }
  }
}

// UTF-16 text is made of pairs of bytes; the parser drops an odd last byte.
void CheckWideLength(const std::string& path, std::vector<StrictXmlFinding>& findings) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[2] = {0, 0};
  if (!in.read(reinterpret_cast<char*>(head), 2)) return;
  const bool little = (head[0] == 0xFF && head[1] == 0xFE) || (head[0] == '<' && head[1] == 0);
  const bool big = (head[0] == 0xFE && head[1] == 0xFF) || (head[0] == 0 && head[1] == '<');
  if (!little && !big) return;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || size % 2 == 0) return;
  StrictXmlFinding finding;
  PositionOfWide(in, size, little, finding);
  finding.message = "UTF-16 text with an odd number of bytes (a last byte without its pair)";
  findings.push_back(std::move(finding));
}

// True when the file may hold a document type declaration (and so entities): it
// has the bytes "<!DOCTYPE" anywhere, or is not a byte-oriented text (UTF-16 or
// UTF-32, where they would be spelt in wider units).
bool MayDeclareEntities(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return true;
  static const char kMark[] = "<!DOCTYPE";
  constexpr std::size_t kMarkLength = sizeof kMark - 1;
  std::vector<char> buffer(1 << 16);
  std::string carry;
  bool first = true, found = false;
  while (!found) {
    const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), file);
    if (n == 0) break;
    if (first && (n < 2 || buffer[0] == 0 || buffer[1] == 0 ||
                  static_cast<unsigned char>(buffer[0]) >= 0xFE)) {
      found = true;  // wide text, or too short to tell
      break;
    }
    first = false;
    std::string window = carry + std::string(buffer.data(), n);
    found = window.find(kMark) != std::string::npos;
    carry = window.size() > kMarkLength ? window.substr(window.size() - kMarkLength) : window;
  }
  std::fclose(file);
  return found;
}

}  // namespace

std::vector<StrictXmlFinding> StrictXmlFindings(const std::string& path, std::size_t limit) {
  std::vector<StrictXmlFinding> findings;
  CheckWideLength(path, findings);
  Collector collector{&findings, limit};
  // The parser reads the file as it goes and builds no tree: of the handlers only
  // those that keep the entity declarations of an internal subset are set, so
  // that references to them are not taken for undeclared ones. (The streaming
  // text reader of the same library takes quadratic time over one huge attribute.)
  std::unique_ptr<xmlParserCtxt, ContextFree> context(xmlCreateFileParserCtxt(path.c_str()));
  if (!context) {
    findings.push_back({0, 0, "cannot be read by the strict parser"});
    return findings;
  }
  // No network, no DTD loading or validation, entities left as references. Huge
  // texts are allowed, as the readers allow them, only where no entity can be
  // declared: the same switch lifts the parser's bounds on entity expansion, and
  // a small file of nested entities would then expand to gigabytes.
  int options = XML_PARSE_NONET | XML_PARSE_NOWARNING;
  if (!MayDeclareEntities(path)) options |= XML_PARSE_HUGE;
  xmlCtxtUseOptions(context.get(), options);
  auto* handler = static_cast<xmlSAXHandler*>(xmlMalloc(sizeof(xmlSAXHandler)));
  if (!handler) {
    findings.push_back({0, 0, "cannot be read by the strict parser: out of memory"});
    return findings;
  }
  *handler = xmlSAXHandler{};
  handler->initialized = XML_SAX2_MAGIC;
  handler->startDocument = xmlSAX2StartDocument;
  handler->internalSubset = xmlSAX2InternalSubset;
  handler->entityDecl = xmlSAX2EntityDecl;
  handler->getEntity = xmlSAX2GetEntity;
  handler->getParameterEntity = xmlSAX2GetParameterEntity;
  handler->serror = Collect;
  // The context owns its handler and frees it with itself.
  xmlFree(context->sax);
  context->sax = handler;
  context->_private = &collector;
  xmlParseDocument(context.get());
  if (!context->wellFormed && findings.empty()) {
    findings.push_back({0, 0, "not well-formed XML"});
  }
  return findings;
}

std::string DescribeFinding(const std::string& file, const StrictXmlFinding& finding) {
  std::string text = file;
  if (finding.line > 0) {
    text += ":" + std::to_string(finding.line);
    if (finding.column > 0) text += ":" + std::to_string(finding.column);
  }
  return text + ": " + finding.message;
}

void PrepareStrictXml() { xmlInitParser(); }
