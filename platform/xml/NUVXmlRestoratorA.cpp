/*
 * Reads typed values out of the attributes and text of pugixml nodes, and words a diagnostic when
 * such a read has failed. The public readers go through two file-local helpers that find the raw
 * text as a view into the document, then parse or copy it into the caller's type. The reporting
 * half runs afterwards, on failure branches: it repeats the same reads to find the item at fault
 * and hands one message to the attached sink. The sink pointer is the only member used here, and
 * the report methods test it before any message is built.
 */
#include <cstring>
#include <pugixml.hpp>
#include <string>

#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDiagnostics.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

namespace {

// An attribute that is present but empty succeeds with an empty view, so absence and emptiness
// stay distinct here; the numeric readers then refuse the empty text when they parse it. The view
// points into the document's own storage and nothing is copied.
bool AttributeText(const MOLIDOMElement_var& element, const char* name, std::string_view& text) {
  if (element.IsNull() || !name) return false;
  const pugi::xml_attribute attribute = pugi::xml_node(element.GetNode()).attribute(name);
  if (!attribute) return false;
  text = attribute.value();
  return true;
}

// T selects the Parse overload and with it the accepted range. Parse is reached only once the
// attribute is found, so an absent one cannot touch value.
template <typename T>
bool AttributeNumber(const MOLIDOMElement_var& element, const char* name, T& value) {
  std::string_view text;
  return AttributeText(element, name, text) && NUVNumberText::Parse(text, value);
}

// An element whose content is empty (or white space only, which the reader drops)
// holds no value: documents mark a missing value that way.
bool ElementText(const MOLIDOMElement_var& element, std::string_view& text) {
  if (element.IsNull()) return false;
  // child_value gives the first text or CDATA child only, and an empty string when there is none,
  // which is why the emptiness test below also covers an element holding nothing but child
  // elements.
  const std::string_view content = pugi::xml_node(element.GetNode()).child_value();
  if (content.empty()) return false;
  text = content;
  return true;
}

}  // namespace

// The sink and the long lists are plain pointers that are not owned, so nothing is released here.
NUVXmlRestoratorA::~NUVXmlRestoratorA() = default;

bool NUVXmlRestoratorA::GetNode(const MOLIDOMElement_var& parent, const char* name,
                                MOLIDOMElement_var& child) const {
  if (parent.IsNull() || !name) return false;
  const pugi::xml_node node = pugi::xml_node(parent.GetNode()).child(name);
  if (!node) return false;
  // The new handle refers to the same node in the document, not to a copy of its subtree.
  child = MOLIDOMElement_var(node.internal_object());
  return true;
}

bool NUVXmlRestoratorA::GetNodeAttributeText(const MOLIDOMElement_var& element, const char* name,
                                             std::string_view& text) const {
  return AttributeText(element, name, text);
}

int NUVXmlRestoratorA::GetNodeAttributeTexts(const MOLIDOMElement_var& element,
                                             const char* const* names, int count,
                                             std::string_view* texts) {
  // Clearing comes before the argument checks, so that a null element also leaves null views and
  // no caller sees texts from an earlier element.
  for (int i = 0; i < count; ++i) texts[i] = std::string_view();
  if (element.IsNull() || !names || count <= 0) return 0;
  int found = 0;
  for (pugi::xml_attribute attribute = pugi::xml_node(element.GetNode()).first_attribute();
       attribute && found < count; attribute = attribute.next_attribute()) {
    const char* const name = attribute.name();
    for (int i = 0; i < count; ++i) {
      // The first byte rules out most names without a call.
      if (texts[i].data() || !names[i] || names[i][0] != name[0] ||
          std::strcmp(names[i], name) != 0) {
        continue;
      }
      texts[i] = attribute.value();
      ++found;
      break;
    }
  }
  return found;
}

bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                         VORNString& value) const {
  std::string_view text;
  if (!AttributeText(element, name, text)) return false;
  value = VORNString::FromUtf8(text);
  return true;
}

bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                         Gk_ROString& value) const {
  std::string_view text;
  if (!AttributeText(element, name, text)) return false;
  value = Gk_ROString(std::string(text));
  return true;
}

bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                         MOLUnicodeString& value) const {
  std::string_view text;
  if (!AttributeText(element, name, text)) return false;
  value = MOLUnicodeString(text.data(), text.size());
  return true;
}

bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& e, const char* n, int& v) const {
  return AttributeNumber(e, n, v);
}
bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& e, const char* n,
                                         bool& v) const {
  return AttributeNumber(e, n, v);
}
bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& e, const char* n,
                                         unsigned short& v) const {
  return AttributeNumber(e, n, v);
}
bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& e, const char* n,
                                         float& v) const {
  return AttributeNumber(e, n, v);
}
bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& e, const char* n,
                                         double& v) const {
  return AttributeNumber(e, n, v);
}
bool NUVXmlRestoratorA::GetNodeAttribute(const MOLIDOMElement_var& e, const char* n,
                                         unsigned long long& v) const {
  return AttributeNumber(e, n, v);
}

bool NUVXmlRestoratorA::GetValueNode(const MOLIDOMElement_var& element, int& value) const {
  std::string_view text;
  return ElementText(element, text) && NUVNumberText::Parse(text, value);
}

bool NUVXmlRestoratorA::GetValueNode(const MOLIDOMElement_var& element, double& value) const {
  std::string_view text;
  return ElementText(element, text) && NUVNumberText::Parse(text, value);
}

bool NUVXmlRestoratorA::GetValueNode(const MOLIDOMElement_var& element, VORNString& value) const {
  std::string_view text;
  if (!ElementText(element, text)) return false;
  value = VORNString::FromUtf8(text);
  return true;
}

bool NUVXmlRestoratorA::GetValueNode(const MOLIDOMElement_var& element,
                                     MOLUnicodeString& value) const {
  std::string_view text;
  if (!ElementText(element, text)) return false;
  value = MOLUnicodeString(text.data(), text.size());
  return true;
}

// The first three parts must be followed by a comma and the fourth must not. "255,128,0,64" gives
// r=255, g=128, b=0, a=64. Components are written as they are read, so "10,20" sets r and g before
// failing, and "1,2,3,4,5" sets all four and still returns VORN_NO_DATA. Callers must therefore go
// by the result, not by the outputs.
VORNResult NUVXmlRestoratorA::ColorFromString(const MOLUnicodeString& text, int& r, int& g, int& b,
                                              int& a) {
  int* out[4] = {&r, &g, &b, &a};
  std::string_view rest = text.GetText();
  for (int i = 0; i < 4; ++i) {
    const auto comma = rest.find(',');
    // Without a comma the count is npos, so the part is all that remains, as the last component
    // needs.
    const std::string_view part = rest.substr(0, comma);
    int value = 0;
    if (!NUVNumberText::Parse(part, value)) return VORN_NO_DATA;
    *out[i] = value;
    if (i < 3) {
      if (comma == std::string_view::npos) return VORN_NO_DATA;
      // After a trailing comma, comma + 1 equals the size, which substr allows; the next part is
      // then empty and fails to parse.
      rest = rest.substr(comma + 1);
    } else if (comma != std::string_view::npos) {
      return VORN_NO_DATA;
    }
  }
  return VORN_SUCCESS;
}

// Dereferences the sink unchecked, so callers must have tested it, as Report and ReportAttribute
// do. When attribute is given, reason is ignored and the text is built from the element.
void NUVXmlRestoratorA::Record(const MOLIDOMElement_var& element, VORNResult code,
                               std::string_view reason, const char* attribute) const {
  if (!attribute) {
    diagnostics_->Record(element, code.GetCode(), reason);
    return;
  }
  std::string text = element.GetName();
  std::string_view value;
  // Presence alone picks the wording, since nothing is parsed here: pass only an attribute that
  // has already failed to read, or a good value would be called invalid.
  if (AttributeText(element, attribute, value)) {
    // A hostile value may be long; the start of it tells enough.
    constexpr std::size_t kShown = 40;
    text += std::string(" has ") + attribute + " \"" + std::string(value.substr(0, kShown)) +
            (value.size() > kShown ? "...\"" : "\"") + ", which is not a valid value";
  } else {
    text += std::string(" has no ") + attribute;
  }
  diagnostics_->Record(element, code.GetCode(), text);
}

namespace {

// Reads into a throwaway value through the public getters, so the verdict follows the same parsing
// rules as a restorator's own read of that type.
bool Reads(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element, const char* name,
           NUVXmlRestoratorA::Holds holds) {
  using H = NUVXmlRestoratorA::Holds;
  switch (holds) {
    case H::kInteger: {
      int value = 0;
      return r.GetNodeAttribute(element, name, value);
    }
    case H::kFlag: {
      bool value = false;
      return r.GetNodeAttribute(element, name, value);
    }
    case H::kNumber: {
      double value = 0;
      return r.GetNodeAttribute(element, name, value);
    }
    // Kept apart from kNumber because the ranges differ: 1e300 reads as a double but is out of
    // range for a float.
    case H::kSingle: {
      float value = 0;
      return r.GetNodeAttribute(element, name, value);
    }
    // Text fails only when the attribute is absent, which the read after the switch decides.
    case H::kText:
      break;
  }
  Gk_ROString value;
  return r.GetNodeAttribute(element, name, value);
}

}  // namespace

// The order of expected decides which attribute is named when several are bad, and only one record
// is made per call. With X, Y and Z expected and Y holding "abc", the record names Y and Z is not
// looked at.
VORNResult NUVXmlRestoratorA::ReportAttributes(const MOLIDOMElement_var& element, VORNResult code,
                                               std::initializer_list<Expected> expected,
                                               std::string_view reason) const {
  if (!diagnostics_ || !code.IsFailure()) return code;
  for (const Expected& e : expected) {
    if (!Reads(*this, element, e.name, e.holds)) return ReportAttribute(element, code, e.name);
  }
  return Report(element, code, reason);
}

VORNResult NUVXmlRestoratorA::ReportChild(const MOLIDOMElement_var& parent, VORNResult code,
                                          const char* name, const char* const* names, int n,
                                          Holds holds, std::string_view reason) const {
  if (!diagnostics_ || !code.IsFailure()) return code;
  MOLIDOMElement_var child;
  // A missing child has no element to attach the record to, so it goes to the parent; later
  // failures are recorded on the child itself.
  if (!GetNode(parent, name, child)) {
    return Report(parent, code, std::string(parent.GetName()) + " has no " + name);
  }
  for (int i = 0; i < n; ++i) {
    if (!Reads(*this, child, names[i], holds)) return ReportAttribute(child, code, names[i]);
  }
  return Report(child, code, reason);
}
