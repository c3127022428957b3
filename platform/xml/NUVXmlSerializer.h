#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include <kvoxml/platform/base/KvoxmlExport.h>

namespace pugi {
struct xml_node_struct;
}
class NUVXmlItemRun;

// The text of a document as the XML library's own save writes it with one tab of
// indent per level, UTF-8 and no byte order mark: the same layout and the same
// escapes, byte for byte, for documents whose finished parts are already text.
// Such a part is a comment node of the DOM that stands for a run of items held
// aside; resolve names the run for the comment's value.
class KVOXML_EXPORT NUVXmlSerializer {
 public:
  // Receives the text in order; false stops the save.
  using Sink = std::function<bool(const char* data, std::size_t size)>;
  using Resolve = std::function<const NUVXmlItemRun*(const char* value)>;

  // Writes the document (the DOM's document node); false when sink refused. A
  // long run of items may be formatted on up to threads threads (started and
  // joined within the call); 1 keeps to the calling thread.
  static bool Write(pugi::xml_node_struct* document, const Resolve& resolve, const Sink& sink,
                    unsigned threads = 1);

  // Appends value as an attribute value between double quotes would carry it.
  static void AppendAttributeValue(std::string& out, std::string_view value);
  // Appends value as the text content of an element.
  static void AppendElementText(std::string& out, std::string_view value);
  // Appends the indent of an element at depth (the root element has depth 0).
  static void AppendIndent(std::string& out, int depth) { out.append(std::size_t(depth), '\t'); }
};
