/*
 * Prints the result of a document comparison, as text for a terminal or as JSON. Both printers
 * walk the differences first and the counts by element name after them, and only read the result.
 * The text printer passes document text through EscapeForTerminal, directly or by way of Value,
 * while the JSON printer hands it over raw and leaves the escaping to the JSON library.
 */
#include "tools/DiffReport.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace {

using Kind = NUVXmlDocDifference::Kind;

void AppendHex(std::string& out, unsigned char c) {
  // Backslash, x, two digits and the closing null fill the five chars exactly; an unsigned char
  // never needs a third digit.
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02x", c);
  out += text;
}

// Keeps a missing value apart from an empty one, which is shown as a pair of quotes.
std::string Value(const std::optional<std::string>& value) {
  if (!value) return "(absent)";
  if (value->empty()) return "\"\"";
  return EscapeForTerminal(*value);
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kChanged:
      return "changed";
    case Kind::kInserted:
      return "inserted";
    case Kind::kRemoved:
      return "removed";
  }
  // Reached only by a value outside the three enumerators; the function must return something on
  // that path too.
  return "changed";
}

}  // namespace

std::string EscapeForTerminal(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the test below for
    // control characters, so UTF-8 text would be escaped.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) {
      AppendHex(out, c);
    } else if (c == '\\') {
      // Doubling keeps the output unambiguous: the byte 0x1b prints as \x1b, while the four
      // characters \x1b in a document print as \\x1b.
      out += "\\\\";
    } else if (c == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // A C1 control in UTF-8: some terminals act on it as on an escape sequence.
      AppendHex(out, c);
      // The increment consumes the second byte here, so the loop does not see it again. U+009B,
      // bytes c2 9b, prints as \xc2\x9b; c2 a0 lies outside the range and passes unchanged.
      AppendHex(out, static_cast<unsigned char>(text[++i]));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void PrintDiffText(std::ostream& out, const NUVXmlDocDiffResult& result) {
  for (const NUVXmlDocDifference& d : result.differences) {
    switch (d.kind) {
      case Kind::kChanged:
        out << EscapeForTerminal(d.path) << ": " << EscapeForTerminal(d.attribute) << ": "
            << Value(d.oldValue) << " -> " << Value(d.newValue) << '\n';
        break;
      case Kind::kInserted:
        out << "+ " << EscapeForTerminal(d.path) << '\n';
        break;
      case Kind::kRemoved:
        out << "- " << EscapeForTerminal(d.path) << '\n';
        break;
    }
  }
  for (const NUVXmlDocDiffResult::Count& count : result.summary) {
    out << EscapeForTerminal(count.element) << ':';
    // The first count printed follows a space, later ones a comma. Zero counts are skipped without
    // touching the separator, so 12 changed, 0 inserted and 3 removed give "Vertex: 12 changed, 3
    // removed".
    const char* separator = " ";
    for (const auto& part :
         {std::make_pair(count.changed, "changed"), std::make_pair(count.inserted, "inserted"),
          std::make_pair(count.removed, "removed")}) {
      if (part.first == 0) continue;
      out << separator << part.first << ' ' << part.second;
      separator = ", ";
    }
    out << '\n';
  }
}

void PrintDiffJson(std::ostream& out, const std::string& oldPath, const std::string& newPath,
                   const NUVXmlDocDiffResult& result) {
  nlohmann::ordered_json json;
  json["old"] = oldPath;
  json["new"] = newPath;
  json["equal"] = result.IsEqual();
  json["truncated"] = result.truncated;
  nlohmann::ordered_json differences = nlohmann::ordered_json::array();
  for (const NUVXmlDocDifference& d : result.differences) {
    nlohmann::ordered_json item;
    item["change"] = KindName(d.kind);
    item["path"] = d.path;
    item["element"] = d.element;
    // Insertions and removals have no attribute, old or new key at all. In a change, null means
    // the attribute was absent and "" that it was empty.
    if (d.kind == Kind::kChanged) {
      item["attribute"] = d.attribute;
      item["old"] = d.oldValue ? nlohmann::ordered_json(*d.oldValue) : nlohmann::ordered_json();
      item["new"] = d.newValue ? nlohmann::ordered_json(*d.newValue) : nlohmann::ordered_json();
    }
    differences.push_back(std::move(item));
  }
  json["differences"] = std::move(differences);
  nlohmann::ordered_json summary = nlohmann::ordered_json::array();
  for (const NUVXmlDocDiffResult::Count& count : result.summary) {
    summary.push_back({{"element", count.element},
                       {"changed", count.changed},
                       {"inserted", count.inserted},
                       {"removed", count.removed}});
  }
  json["summary"] = std::move(summary);
  // Without the replace handler, dump throws on text that is not valid UTF-8; with it, the bad
  // bytes become U+FFFD and the document is still printed.
  out << json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}
