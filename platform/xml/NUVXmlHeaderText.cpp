#include <pugixml.hpp>
#include <sstream>

#include <kvoxml/platform/xml/NUVXmlHeaderText.h>

// The pairs are written and read as the attributes of a one-element document, so
// that the XML library does the escaping. '>' is escaped as well, which keeps "?>"
// out of the instruction.
std::string NUVXmlHeaderText::Encode(const Fields& fields) {
  pugi::xml_document document;
  pugi::xml_node node = document.append_child("h");
  for (const auto& field : fields) {
    node.append_attribute(field.first.c_str()).set_value(field.second.c_str());
  }
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  std::string text = out.str();
  // "<h a="..."/>" to "a="...""
  text = text.size() >= 5 ? text.substr(3, text.size() - 5) : std::string();
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

bool NUVXmlHeaderText::Decode(std::string_view text, Fields& fields) {
  const std::string source = "<h " + std::string(text) + "/>";
  pugi::xml_document document;
  if (!document.load_buffer(source.data(), source.size(), pugi::parse_escapes | pugi::parse_eol,
                            pugi::encoding_utf8)) {
    return false;
  }
  fields.clear();
  for (const pugi::xml_attribute attribute : document.child("h").attributes()) {
    fields.emplace_back(attribute.name(), attribute.value());
  }
  return true;
}
