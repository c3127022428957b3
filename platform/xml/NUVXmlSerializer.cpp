#include <pugixml.hpp>

#include <kvoxml/platform/xml/NUVXmlItemRun.h>
#include <kvoxml/platform/xml/NUVXmlSerializer.h>

namespace {

constexpr std::size_t kFlushSize = 64 * 1024;

// "&#NN;" for a control character, two digits as the XML library writes them.
void AppendCharacterReference(std::string& out, unsigned char c) {
  const char text[] = {'&', '#', char('0' + c / 10), char('0' + c % 10), ';'};
  out.append(text, sizeof text);
}

class Output {
 public:
  Output(const NUVXmlSerializer::Resolve& resolve, const NUVXmlSerializer::Sink& sink,
         unsigned threads)
      : resolve_(resolve), sink_(sink), threads_(threads) {
    text_.reserve(kFlushSize + 4096);
  }

  bool Document(pugi::xml_node document) {
    // A document without a declaration of its own gets the default one.
    bool declared = false;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
      declared = declared || node.type() == pugi::node_declaration;
    }
    if (!declared) text_ += "<?xml version=\"1.0\"?>\n";
    for (pugi::xml_node node = document.first_child(); node && ok_; node = node.next_sibling()) {
      switch (node.type()) {
        case pugi::node_declaration:
          text_ += "<?";
          text_ += node.name();
          Attributes(node);
          text_ += "?>\n";
          break;
        case pugi::node_pi:
          text_ += "<?";
          text_ += node.name();
          if (*node.value()) {
            text_ += ' ';
            text_ += node.value();
          }
          text_ += "?>\n";
          break;
        case pugi::node_element:
          Element(node, 0);
          break;
        default:
          Printed(node, 0);
          break;
      }
      Flush(kFlushSize);
    }
    return Flush(0);
  }

 private:
  // The XML library's own writer for what the layout below does not cover (mixed
  // content, node kinds no generator writes), into the same sink.
  class Forward : public pugi::xml_writer {
   public:
    explicit Forward(Output& output) : output_(output) {}
    void write(const void* data, size_t size) override {
      if (output_.ok_) output_.ok_ = output_.sink_(static_cast<const char*>(data), size);
    }

   private:
    Output& output_;
  };

  void Printed(pugi::xml_node node, int depth) {
    if (!Flush(0)) return;
    Forward forward(*this);
    node.print(forward, "\t", pugi::format_indent, pugi::encoding_utf8, unsigned(depth));
  }

  void Attributes(pugi::xml_node node) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
      text_ += ' ';
      text_ += attribute.name();
      text_ += "=\"";
      Escaped(attribute.value(), NUVXmlSerializer::AppendAttributeValue);
      text_ += '"';
    }
  }

  // Escapes value into the text a slice at a time, handing the text on as it
  // grows: a long value is never held whole a second time. Every character
  // escapes alone, so the slices give the bytes of the whole.
  void Escaped(std::string_view value, void (*append)(std::string&, std::string_view)) {
    while (value.size() > kFlushSize && ok_) {
      append(text_, value.substr(0, kFlushSize));
      value.remove_prefix(kFlushSize);
      Flush(kFlushSize);
    }
    append(text_, value);
  }

  // True when every child is an element or text held aside.
  bool Structured(pugi::xml_node node) const {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) continue;
      if (child.type() == pugi::node_comment && resolve_(child.value())) continue;
      return false;
    }
    return true;
  }

  void Element(pugi::xml_node node, int depth) {
    const pugi::xml_node first = node.first_child();
    if (first && !Structured(node) &&
        !(first.type() == pugi::node_pcdata && !first.next_sibling())) {
      Printed(node, depth);
      return;
    }
    NUVXmlSerializer::AppendIndent(text_, depth);
    text_ += '<';
    text_ += node.name();
    Attributes(node);
    if (!first) {
      text_ += " />\n";
      return;
    }
    if (first.type() == pugi::node_pcdata) {
      text_ += '>';
      Escaped(first.value(), NUVXmlSerializer::AppendElementText);
      text_ += "</";
      text_ += node.name();
      text_ += ">\n";
      return;
    }
    text_ += ">\n";
    for (pugi::xml_node child = first; child && ok_; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) {
        Element(child, depth + 1);
        Flush(kFlushSize);
      } else if (Flush(0)) {
        ok_ = resolve_(child.value())->Write(sink_, threads_);
      }
    }
    NUVXmlSerializer::AppendIndent(text_, depth);
    text_ += "</";
    text_ += node.name();
    text_ += ">\n";
  }

  // Hands the text on once it holds at least least bytes.
  bool Flush(std::size_t least) {
    if (ok_ && !text_.empty() && text_.size() >= least) ok_ = sink_(text_.data(), text_.size());
    if (text_.size() >= least) text_.clear();
    return ok_;
  }

  const NUVXmlSerializer::Resolve& resolve_;
  const NUVXmlSerializer::Sink& sink_;
  const unsigned threads_;
  std::string text_;
  bool ok_ = true;
};

}  // namespace

bool NUVXmlSerializer::Write(pugi::xml_node_struct* document, const Resolve& resolve,
                             const Sink& sink, unsigned threads) {
  Output output(resolve, sink, threads);
  return output.Document(pugi::xml_node(document));
}

void NUVXmlSerializer::AppendAttributeValue(std::string& out, std::string_view value) {
  for (const char c : value) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20) {
      AppendCharacterReference(out, u);
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '"') {
      out += "&quot;";
    } else {
      out += c;
    }
  }
}

void NUVXmlSerializer::AppendElementText(std::string& out, std::string_view value) {
  for (const char c : value) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') {
      AppendCharacterReference(out, u);
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else {
      out += c;
    }
  }
}
