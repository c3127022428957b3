/*
 * Compares two loaded XML documents by meaning rather than by text and lists what was changed,
 * inserted or removed, each with a path. Compare turns away unloaded documents and documents of
 * different kinds, then Comparison walks the header instructions and the element tree. Elements
 * pairs children in step while names and identifiers agree; from the first break on, Rest groups
 * the remaining children by name, and Match and Align pair each group. ValueRule decides when
 * values are equal and KeyRule what identifies an element. Once stop_ is set, the walk winds down.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <kvoxml/frame/NUVXmlDocDiff.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/xml/NUVNumberText.h>
#include <kvoxml/platform/xml/NUVXmlDocumentInfo.h>
#include <kvoxml/platform/xml/NUVXmlDocumentWalk.h>
#include <kvoxml/platform/xml/NUVXmlHeaderText.h>

namespace {

using Walk = NUVXmlDocumentWalk;
using Element = MOLIDOMElement_var;
using ChildNode = Walk::ChildNode;
using NodeKind = Walk::NodeKind;
using Kind = NUVXmlDocDifference::Kind;

// Stands in the attribute field of a difference that concerns text content, so that one record
// type serves attributes and text.
constexpr const char* kTextStep = "text()";

// Text and CDATA children together make an element's text.
bool IsText(const ChildNode& node) {
  return node.GetKind() == NodeKind::kText || node.GetKind() == NodeKind::kCData;
}

// ---------------------------------------------------------------------------
// Values

struct Number {
  enum class Type { kNone, kInteger, kFloating };
  Type type = Type::kNone;
  // Sign and magnitude are held apart so that one form covers the signed and the unsigned 64-bit
  // range without loss. The double in value is for comparison with floating values and may be
  // rounded.
  bool negative = false;
  unsigned long long magnitude = 0;  // of an integer
  double value = 0;
};

// Tries the narrowest reading first: signed, then unsigned, then floating. 18446744073709551615
// does not fit the signed type and is taken as unsigned. Text that is none of these leaves the
// type kNone.
Number ReadNumber(std::string_view text) {
  Number number;
  long long signedValue = 0;
  unsigned long long unsignedValue = 0;
  double floating = 0;
  // "-0" is how a negative zero double is written, never an integer.
  if (NUVNumberText::Parse(text, signedValue) && !(signedValue == 0 && text.front() == '-')) {
    number.type = Number::Type::kInteger;
    number.negative = signedValue < 0;
    // Negating in unsigned arithmetic avoids overflow for the smallest signed value:
    // -9223372036854775808 gives the magnitude 9223372036854775808, which no signed 64-bit integer
    // can hold.
    number.magnitude = number.negative ? 0ULL - static_cast<unsigned long long>(signedValue)
                                       : static_cast<unsigned long long>(signedValue);
    number.value = static_cast<double>(signedValue);
  } else if (NUVNumberText::Parse(text, unsignedValue)) {
    number.type = Number::Type::kInteger;
    number.magnitude = unsignedValue;
    number.value = static_cast<double>(unsignedValue);
  } else if (NUVNumberText::Parse(text, floating)) {
    number.type = Number::Type::kFloating;
    number.value = floating;
  }
  return number;
}

// Whether an integer's double is the integer itself, not a rounding of it.
bool IsExact(const Number& n) {
  if (n.type != Number::Type::kInteger) return true;
  // A double holds every integer up to 2^53. Above that some are rounded: 9007199254740993 becomes
  // 9007199254740992, so the cast back differs and the number is not exact.
  constexpr unsigned long long kExactLimit = 1ULL << 53;
  if (n.magnitude <= kExactLimit) return true;
  const double magnitude = std::fabs(n.value);
  // The bound of 2^64 is tested before the cast, because converting a double that large to the
  // unsigned type is undefined. 18446744073709551615 rounds up to exactly that bound.
  return magnitude < 18446744073709551616.0 &&
         static_cast<unsigned long long>(magnitude) == n.magnitude;
}

// Comparing bits tells 0 from -0 and makes a NaN equal to itself, neither of which the == operator
// does.
std::uint64_t Bits(double value) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Decides whether two attribute or text values mean the same. It tries identical text, then
// booleans, then numbers; differing texts of which one is not a number are different.
class ValueRule {
 public:
  explicit ValueRule(const NUVXmlDocDiffOptions& options)
      : absolute_(options.absoluteTolerance),
        relative_(options.relativeTolerance),
        tolerant_(options.absoluteTolerance > 0 || options.relativeTolerance > 0) {}

  bool Same(std::string_view x, std::string_view y) const {
    if (x == y) return true;
    bool bx = false, by = false;
    if (NUVNumberText::Parse(x, bx) && NUVNumberText::Parse(y, by)) return bx == by;
    const Number nx = ReadNumber(x);
    if (nx.type == Number::Type::kNone) return false;
    const Number ny = ReadNumber(y);
    if (ny.type == Number::Type::kNone) return false;
    // Two integers are compared exactly even when a tolerance is set. With an absolute tolerance
    // of 5, 100 and 101 still differ.
    if (nx.type == Number::Type::kInteger && ny.type == Number::Type::kInteger) {
      return nx.negative == ny.negative && nx.magnitude == ny.magnitude;
    }
    const double a = nx.value, b = ny.value;
    // The exactness test is needed beside the bits: 9007199254740993 and 9007199254740992.5 could
    // share a double after rounding, yet an integer that was rounded must not count as equal to a
    // floating value.
    if (std::isnan(a) || std::isnan(b) || !tolerant_) {
      return Bits(a) == Bits(b) && IsExact(nx) && IsExact(ny);
    }
    // Settles equal infinities, whose difference would be NaN, and lets 0 and -0 agree when a
    // tolerance is set.
    if (a == b) return true;
    // Without this, a relative tolerance times infinity would be infinite and would accept any
    // finite value against it.
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    // The wider of the two tolerances applies. With absolute 0.01 and relative 0.001, 100.5 and
    // 100.55 may differ by 0.10055, so their difference of 0.05 passes.
    const double allowed = std::max(absolute_, relative_ * std::max(std::fabs(a), std::fabs(b)));
    return std::fabs(a - b) <= allowed;
  }

 private:
  double absolute_, relative_;
  bool tolerant_;
};

// ---------------------------------------------------------------------------
// Hashing, only to find runs of equal siblings: equal content hashes equally
// without a tolerance, and every pair matched on a hash is compared in full.

std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  // The result depends on the order of the calls, which suits child nodes, whose order matters.
  h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

// Spreads the bits of a value over the whole word, so that the hashes of similar attributes can be
// added up in Hash without their patterns lining up.
std::uint64_t Scramble(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

std::uint64_t HashText(std::string_view text) { return std::hash<std::string_view>()(text); }

// Follows the order of readings in ValueRule::Same, so that values equal without a tolerance get
// one hash. An integer is hashed through its double, which makes 1 and 1.0 agree; large integers
// that round to one double merely collide.
std::uint64_t HashValue(std::string_view text) {
  bool flag = false;
  if (NUVNumberText::Parse(text, flag)) return flag ? 0x7472756555ULL : 0x66616c7365ULL;
  const Number n = ReadNumber(text);
  if (n.type != Number::Type::kNone) return Scramble(Bits(n.value));
  return HashText(text);
}

// ---------------------------------------------------------------------------
// Identifiers

struct Key {
  enum class Type { kNone, kAttribute, kElement, kChildAttribute };
  // Tells which of the fields below are filled. For kElement the content is in element and value
  // stays empty; for the two attribute kinds it is the other way round.
  Type type = Type::kNone;
  const char* name = "";       // the attribute, identifier element or child
  const char* attribute = "";  // the child's attribute
  // A view into the document, not a copy, so the document must stay loaded while the key is in
  // use.
  std::string_view value;      // of an attribute
  Element element;             // the identifier element
};

// One text for every spelling of a value that compares equal without a tolerance,
// so that the identifiers "1" and "1.0" are one identifier.
void AppendCanonicalValue(std::string& out, std::string_view text) {
  bool flag = false;
  // Booleans and numbers start with a control character of their own, which keeps the boolean
  // true, a number and a plain text from running together in one canonical form.
  if (NUVNumberText::Parse(text, flag)) {
    out += '\x01';
    out += flag ? "true" : "false";
    return;
  }
  const Number n = ReadNumber(text);
  char number[NUVNumberText::kBufferSize];
  // An integer that its double cannot hold is written by its digits. Going through the bits would
  // merge 9007199254740993 with 9007199254740992.
  if (n.type == Number::Type::kInteger && !IsExact(n)) {
    out += '\x02';
    if (n.negative) out += '-';
    NUVNumberText::Format(number, n.magnitude);
    out += number;
  } else if (n.type != Number::Type::kNone) {
    // The bits, not a text: NaNs of different bits differ.
    out += '\x03';
    NUVNumberText::Format(number, static_cast<unsigned long long>(Bits(n.value)));
    out += number;
  } else {
    out += text;
  }
}

// Identifiers compare as values, without a tolerance.
bool SameKeyValue(std::string_view x, std::string_view y) {
  // Identical spelling is settled here without building two strings.
  if (x == y) return true;
  std::string cx, cy;
  AppendCanonicalValue(cx, x);
  AppendCanonicalValue(cy, y);
  return cx == cy;
}

// The content of an identifier element in one canonical text: attributes sorted by
// name, children in order.
void AppendCanonical(const Element& element, std::string& out, int depth) {
  out += element.GetName();
  std::vector<std::pair<std::string_view, std::string_view>> attributes;
  for (Walk::Attribute a = Walk::FirstAttribute(element); a; a = Walk::NextAttribute(a)) {
    attributes.emplace_back(a.GetName(), a.GetValue());
  }
  // Attribute order carries no meaning in XML, so sorting makes two elements that list the same
  // attributes differently give one text.
  std::sort(attributes.begin(), attributes.end());
  for (const auto& a : attributes) {
    out += '\x1f';
    out += a.first;
    out += '=';
    AppendCanonicalValue(out, a.second);
  }
  out += '{';
  for (ChildNode child = Walk::FirstChildNode(element); child; child = Walk::NextChildNode(child)) {
    // The depth limit bounds the recursion. Child elements beyond it add nothing to the text.
    if (child.GetKind() == NodeKind::kElement && depth < NUVXmlLimits::kMaxNestingDepth) {
      AppendCanonical(child.GetElement(), out, depth + 1);
    } else if (IsText(child)) {
      AppendCanonicalValue(out, child.GetText());
    }
  }
  out += '}';
}

std::string Canonical(const Element& element) {
  std::string text;
  AppendCanonical(element, text, 0);
  return text;
}

// Two keys of type kNone count as the same here, so callers that need a real identifier have to
// test for kNone first, as Elements does.
bool SameKey(const Key& x, const Key& y) {
  if (x.type != y.type) return false;
  switch (x.type) {
    case Key::Type::kNone:
      return true;
    case Key::Type::kAttribute:
      // Names are compared by content, since the pointers may come from the options or from either
      // document.
      return std::strcmp(x.name, y.name) == 0 && SameKeyValue(x.value, y.value);
    case Key::Type::kChildAttribute:
      return std::strcmp(x.name, y.name) == 0 && std::strcmp(x.attribute, y.attribute) == 0 &&
             SameKeyValue(x.value, y.value);
    case Key::Type::kElement:
      return Canonical(x.element) == Canonical(y.element);
  }
  return false;
}

// One text per key, for hash maps: the kind, the names and the value.
std::string KeyText(const Key& key) {
  // The leading digit for the kind means the text is never empty, and Match uses an empty string
  // to mark an element without a key. Keys that SameKey calls equal must give equal texts here, or
  // the hash maps would miss pairs.
  std::string text(1, static_cast<char>('0' + static_cast<int>(key.type)));
  text += key.name;
  text += '\x1e';
  text += key.attribute;
  text += '\x1e';
  if (key.type == Key::Type::kElement) {
    text += Canonical(key.element);
  } else {
    AppendCanonicalValue(text, key.value);
  }
  return text;
}

class KeyRule {
 public:
  explicit KeyRule(const NUVXmlDocDiffOptions& options) : options_(options) {}

  // The place of name among the identifier attributes, or -1.
  int Rank(const char* name) const {
    // The position in the list is the priority, lower being stronger. The first character is
    // compared before strcmp because this runs for attributes of siblings in long runs.
    for (std::size_t i = 0; i < options_.identifierAttributes.size(); ++i) {
      const std::string& candidate = options_.identifierAttributes[i];
      if (!candidate.empty() && candidate[0] == name[0] &&
          std::strcmp(candidate.c_str(), name) == 0) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // The names a key holds are the options' own or the document's, so a key lives
  // as long as the comparison.
  Key Of(const Element& element) const {
    Key key;
    // Identifier attributes win over anything below the element, and among them the order of the
    // options decides, not the order in the document.
    for (const std::string& name : options_.identifierAttributes) {
      if (Walk::GetAttribute(element, name.c_str(), key.value)) {
        key.type = Key::Type::kAttribute;
        key.name = name.c_str();
        return key;
      }
    }
    ChildNode candidate;
    const char* candidateAttribute = "";
    std::string_view candidateValue;
    for (ChildNode child = Walk::FirstChildNode(element); child;
         child = Walk::NextChildNode(child)) {
      if (child.GetKind() != NodeKind::kElement) continue;
      // An identifier element is taken even when an earlier child has already become the
      // candidate, so the loop has to look at the children up to the first match.
      for (const std::string& name : options_.identifierElements) {
        if (std::strcmp(name.c_str(), child.GetName()) == 0) {
          key.type = Key::Type::kElement;
          key.name = child.GetName();
          key.element = child.GetElement();
          return key;
        }
      }
      // The first child with an identifying attribute is the candidate. Later children are still
      // visited, but only in search of an identifier element.
      if (candidate) continue;
      for (const std::string& name : options_.childIdentifierAttributes) {
        if (Walk::GetAttribute(child.GetElement(), name.c_str(), candidateValue)) {
          candidate = child;
          candidateAttribute = name.c_str();
          break;
        }
      }
    }
    // A child can stand for its parent only if its name occurs once. With two children of that
    // name, neither tells which parent this is, and the element is left without a key.
    if (!candidate) return key;
    for (ChildNode child = Walk::FirstChildNode(element); child;
         child = Walk::NextChildNode(child)) {
      if (child.GetKind() == NodeKind::kElement && child.GetElement() != candidate.GetElement() &&
          std::strcmp(child.GetName(), candidate.GetName()) == 0) {
        return key;
      }
    }
    key.type = Key::Type::kChildAttribute;
    key.name = candidate.GetName();
    key.attribute = candidateAttribute;
    key.value = candidateValue;
    return key;
  }

 private:
  const NUVXmlDocDiffOptions& options_;
};

// ---------------------------------------------------------------------------
// Names of the children of one element pair

// The child element names of an element pair, with their counts on each side.
class NameTable {
 public:
  struct Entry {
    // Borrowed from the document, as are the map's keys, so both documents must outlive the table.
    const char* name;
    // Index 0 counts the old document's children and index 1 the new one's.
    std::size_t count[2] = {0, 0};
    bool Many() const { return count[0] > 1 || count[1] > 1; }
  };

  // The returned index stays valid for the table's life, since entries are only appended. A
  // reference to an entry does not: a later Add may move the vector.
  std::size_t Add(const char* name, int side) {
    const std::size_t i = Find(name, true);
    ++entries_[i].count[side];
    return i;
  }

  std::vector<Entry>& Entries() { return entries_; }

 private:
  static constexpr std::size_t kLinearLimit = 16;

  std::size_t Find(const char* name, bool add) {
    // Siblings of one name often follow each other, so the last entry found is tried before any
    // search.
    if (last_ < entries_.size() && std::strcmp(entries_[last_].name, name) == 0) return last_;
    if (entries_.size() <= kLinearLimit) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (std::strcmp(entries_[i].name, name) == 0) return last_ = i;
      }
    } else {
      const auto found = index_.find(name);
      if (found != index_.end()) return last_ = found->second;
    }
    if (!add) return last_;  // unreachable for names added before
    entries_.push_back(Entry{name});
    // The map comes into use with the 17th name. It is then filled with all entries at once and
    // kept up to date by each later addition, so the lookup above can rely on it alone.
    if (entries_.size() > kLinearLimit) {
      if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].name, i);
      } else {
        index_.emplace(name, entries_.size() - 1);
      }
    }
    return last_ = entries_.size() - 1;
  }

  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, std::size_t> index_;
  std::size_t last_ = 0;
};

// The text content of an element: its text and CDATA children, joined.
class TextContent {
 public:
  void Add(const char* text) {
    // A single piece of text is kept as a view into the document. A string is built only when a
    // second piece arrives, as with text broken up by a child element or a CDATA section.
    if (count_++ == 0) {
      first_ = text;
      return;
    }
    if (count_ == 2) joined_.assign(first_.data(), first_.size());
    joined_ += text;
  }
  // An empty piece of text still counts as present, which keeps it apart from having no text node.
  bool Present() const { return count_ > 0; }
  std::string_view View() const { return count_ > 1 ? std::string_view(joined_) : first_; }

 private:
  std::size_t count_ = 0;
  std::string_view first_;
  std::string joined_;
};

// ---------------------------------------------------------------------------
// The comparison of one document pair

// One matched step of the path: an element pair, a header instruction pair, or an
// element on one side only.
struct Frame {
  // Points to the parent's frame on the call stack, so a frame may be used only while the calls
  // above it are running.
  const Frame* up = nullptr;
  Element a, b;
  // Positions count from 1 among the siblings of one name, separately on each side. A side that
  // lacks the element keeps 0.
  std::size_t positionA = 0, positionB = 0;
  // Whether its name repeats among the siblings: 1, 0, or -1 for not known yet.
  mutable int many = 0;
  bool keyed = false;  // matched by its identifier, where it has one
  // Set for header instructions only; a and b are then empty, so this must be tested before a name
  // is asked for.
  const char* instruction = nullptr;
  // Keeps an element with several differing attributes from being counted more than once in the
  // summary.
  mutable bool counted = false;  // in the summary as changed

  // What paths need, found once per element however many differences lie below:
  // the identifier of b, and how often each name occurs among the children (the
  // larger count of the two sides).
  mutable std::optional<Key> key;
  mutable std::unique_ptr<std::unordered_map<std::string_view, std::size_t>> childNames;

  std::size_t ChildCount(const char* name) const {
    // Counted on the first request and then kept, so elements without differences below them do
    // not pay for it.
    if (!childNames) {
      childNames = std::make_unique<std::unordered_map<std::string_view, std::size_t>>();
      std::unordered_map<std::string_view, std::size_t> other;
      for (ChildNode c = Walk::FirstChildNode(a); c; c = Walk::NextChildNode(c)) {
        if (c.GetKind() == NodeKind::kElement) ++other[c.GetName()];
      }
      for (ChildNode c = Walk::FirstChildNode(b); c; c = Walk::NextChildNode(c)) {
        if (c.GetKind() == NodeKind::kElement) ++(*childNames)[c.GetName()];
      }
      for (const auto& entry : other) {
        std::size_t& count = (*childNames)[entry.first];
        // A name that occurs once in one document and three times in the other counts as 3, so
        // that its paths carry a position on both sides.
        count = std::max(count, entry.second);
      }
    }
    const auto found = childNames->find(name);
    return found == childNames->end() ? 0 : found->second;
  }
};

// What to do with one sibling of a group: compare a pair, or report an element
// that only one side has.
struct Step {
  // Indexes into the two sibling lists handed to Match; kNone marks the side that has no partner.
  std::size_t a = kNone, b = kNone;
  bool keyed = false;
  // Set when Align has already compared the pair in full and found it equal, so that Group need
  // not descend into it again.
  bool knownEqual = false;
  std::size_t order = 0;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};

class Comparison {
 public:
  Comparison(const NUVXmlDocDiffOptions& options, NUVXmlDocDiffResult& result)
      : options_(options), values_(options), keys_(options), result_(result) {}

  void Documents(const NUVXmlDocReader& documentA, const NUVXmlDocReader& documentB) {
    Instructions(documentA, documentB);
    if (stop_) return;
    Frame root;
    root.a = documentA.GetRootElement();
    root.b = documentB.GetRootElement();
    // Both positions are 1 and the root's name does not repeat, so its path step has no number.
    root.positionA = root.positionB = 1;
    Elements(root, true, 0);
  }

 private:
  // ---- recording

  bool Room() {
    // The limit is noticed when one more difference turns up. With a limit of 10, exactly 10
    // differences are a complete result and the 11th marks it truncated. A limit of 0 means no
    // limit.
    if (options_.maxDifferences > 0 && result_.differences.size() >= options_.maxDifferences) {
      result_.truncated = true;
      stop_ = true;
      return false;
    }
    return true;
  }

  // Gives the summary line of an element name, adding it on first use, so lines stand in order of
  // first appearance. The map stores indexes because the vector may move as it grows; the returned
  // reference holds until the next new name.
  NUVXmlDocDiffResult::Count& CountOf(const std::string& element) {
    const auto found = counts_.find(element);
    if (found != counts_.end()) return result_.summary[found->second];
    counts_.emplace(element, result_.summary.size());
    result_.summary.push_back(NUVXmlDocDiffResult::Count{element});
    return result_.summary.back();
  }

  // Records one differing value. A null oldValue or newValue says that this side does not have the
  // attribute or text at all, which is not the same as an empty value.
  void Changed(const Frame& frame, std::string_view attribute, const std::string_view* oldValue,
               const std::string_view* newValue) {
    if (!Room()) return;
    NUVXmlDocDifference d;
    d.kind = Kind::kChanged;
    // Changed elements are located in the new document, hence false for the removed side.
    d.path = Path(frame, false);
    d.element = frame.instruction ? std::string("?") + frame.instruction : frame.b.GetName();
    d.attribute = attribute;
    if (oldValue) d.oldValue = std::string(*oldValue);
    if (newValue) d.newValue = std::string(*newValue);
    if (!frame.counted) {
      frame.counted = true;
      ++CountOf(d.element).changed;
    }
    result_.differences.push_back(std::move(d));
  }

  void OneSided(const Frame& frame, Kind kind) {
    if (!Room()) return;
    NUVXmlDocDifference d;
    d.kind = kind;
    const bool removed = kind == Kind::kRemoved;
    // A removed element exists only in the old document, so the last step of its path takes its
    // name, position and identifier from there.
    d.path = Path(frame, removed);
    d.element = frame.instruction ? std::string("?") + frame.instruction
                                  : (removed ? frame.a : frame.b).GetName();
    NUVXmlDocDiffResult::Count& count = CountOf(d.element);
    ++(removed ? count.removed : count.inserted);
    result_.differences.push_back(std::move(d));
  }

  void Fail(const std::string& message) {
    // The first message is kept. Compare sees that it is not empty and throws away the differences
    // gathered so far.
    if (result_.error.empty()) result_.error = message;
    stop_ = true;
  }

  // ---- paths

  static void AppendQuoted(std::string& out, std::string_view value) {
    out += '"';
    out += value;
    out += '"';
  }

  static void AppendKey(std::string& out, const Key& key) {
    switch (key.type) {
      case Key::Type::kNone:
        return;
      case Key::Type::kAttribute:
        out += "[@";
        out += key.name;
        out += '=';
        AppendQuoted(out, key.value);
        out += ']';
        return;
      case Key::Type::kChildAttribute:
        out += '[';
        out += key.name;
        out += "/@";
        out += key.attribute;
        out += '=';
        AppendQuoted(out, key.value);
        out += ']';
        return;
      case Key::Type::kElement: {
        // An identifier element yields one bracket for each of its attributes other than
        // Description, such as [Key/@A="1"][Key/@B="2"] for an element Key. When no such attribute
        // exists, its bare name is given.
        bool any = false;
        for (Walk::Attribute a = Walk::FirstAttribute(key.element); a; a = Walk::NextAttribute(a)) {
          if (std::strcmp(a.GetName(), VORNKvoMappingStrings::Description) == 0) continue;
          any = true;
          out += '[';
          out += key.name;
          out += "/@";
          out += a.GetName();
          out += '=';
          AppendQuoted(out, a.GetValue());
          out += ']';
        }
        if (!any) {
          out += '[';
          out += key.name;
          out += ']';
        }
        return;
      }
    }
  }

  static bool Many(const Frame& f) {
    if (f.many < 0) {
      // A position above 1 already proves that the name repeats. Otherwise the parent's children
      // are counted, and the answer is kept in the frame for the next path.
      f.many = f.positionA > 1 || f.positionB > 1 ||
               (f.up && f.up->ChildCount((f.b ? f.b : f.a).GetName()) > 1);
    }
    return f.many > 0;
  }

  std::string Path(const Frame& leaf, bool removed) const {
    std::vector<const Frame*> steps;
    // The steps are gathered from the leaf up to the root and then written in reverse.
    for (const Frame* f = &leaf; f; f = f->up) steps.push_back(f);
    std::string path;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
      const Frame& f = **it;
      // Only the last step of a removed element is taken from the old side. Its ancestors are
      // matched pairs and are named as in the new document.
      const bool firstSide = removed && &f == &leaf;
      const Element& node = firstSide ? f.a : f.b;
      path += '/';
      if (f.instruction) {
        path += '?';
        path += f.instruction;
      } else {
        path += node.GetName();
      }
      // Position and identifier are written only where the name repeats: /List/Item[3][@Id="7"]
      // among several items, but /List/Item for a lone one.
      if (Many(f)) {
        char number[NUVNumberText::kBufferSize];
        NUVNumberText::Format(
            number, static_cast<unsigned long long>(firstSide ? f.positionA : f.positionB));
        path += '[';
        path += number;
        path += ']';
      }
      if (f.keyed && Many(f)) {
        if (firstSide) {
          AppendKey(path, keys_.Of(node));
        } else {
          // The identifier of the new side is kept in the frame, because every difference further
          // down writes this step again.
          if (!f.key) f.key = keys_.Of(node);
          AppendKey(path, *f.key);
        }
      }
    }
    return path;
  }

  // ---- header instructions

  void Instructions(const NUVXmlDocReader& documentA, const NUVXmlDocReader& documentB) {
    std::vector<Walk::HeaderRecord> a, b;
    Walk::GetHeaderRecords(documentA, a);
    Walk::GetHeaderRecords(documentB, b);
    NameTable names;
    // The new document's names go in first, so differences come out in its order, followed by
    // names that only the old document has.
    for (const Walk::HeaderRecord& n : b) names.Add(n.name, 1);
    for (const Walk::HeaderRecord& n : a) names.Add(n.name, 0);
    for (NameTable::Entry& entry : names.Entries()) {
      std::vector<Walk::HeaderRecord> sideA, sideB;
      for (const Walk::HeaderRecord& n : a) {
        if (std::strcmp(n.name, entry.name) == 0) sideA.push_back(n);
      }
      for (const Walk::HeaderRecord& n : b) {
        if (std::strcmp(n.name, entry.name) == 0) sideB.push_back(n);
      }
      // Instructions of one name pair by position. Two in the old document and three in the new
      // give two comparisons and one insertion.
      for (std::size_t i = 0; i < std::max(sideA.size(), sideB.size()) && !stop_; ++i) {
        Frame frame;
        frame.instruction = entry.name;
        frame.many = entry.Many() ? 1 : 0;
        frame.positionA = frame.positionB = i + 1;
        if (i >= sideA.size()) {
          OneSided(frame, Kind::kInserted);
        } else if (i >= sideB.size()) {
          OneSided(frame, Kind::kRemoved);
        } else {
          Instruction(frame, sideA[i].text, sideB[i].text);
        }
      }
    }
  }

  void Instruction(const Frame& frame, std::string_view a, std::string_view b) {
    NUVXmlHeaderText::Fields fieldsA, fieldsB;
    // If either text does not decode into fields, both are compared whole and at most one
    // difference is recorded.
    if (!NUVXmlHeaderText::Decode(a, fieldsA) || !NUVXmlHeaderText::Decode(b, fieldsB)) {
      if (!values_.Same(a, b)) Changed(frame, kTextStep, &a, &b);
      return;
    }
    std::vector<std::pair<std::string_view, std::string_view>> x, y;
    // The pairs are views into the decoded fields, which therefore have to stay alive until
    // MergeNamed returns.
    for (const auto& f : fieldsA) x.emplace_back(f.first, f.second);
    for (const auto& f : fieldsB) y.emplace_back(f.first, f.second);
    MergeNamed(frame, x, y, true);
  }

  // ---- attributes

  // Compares two lists of name and value pairs regardless of their order; false at
  // the first difference unless record.
  bool MergeNamed(const Frame& frame, std::vector<std::pair<std::string_view, std::string_view>>& x,
                  std::vector<std::pair<std::string_view, std::string_view>>& y, bool record) {
    const auto byName = [](const auto& p, const auto& q) { return p.first < q.first; };
    // A stable sort keeps repeated names in their given order, so they are compared first with
    // first, second with second.
    std::stable_sort(x.begin(), x.end(), byName);
    std::stable_sort(y.begin(), y.end(), byName);
    bool equal = true;
    std::size_t i = 0, j = 0;
    while ((i < x.size() || j < y.size()) && !stop_) {
      // A merge of two sorted lists: the smaller name is missing on the other side. For names A, C
      // against B, C this reports A as gone and B as new, then compares the two values of C.
      if (j == y.size() || (i < x.size() && x[i].first < y[j].first)) {
        if (!record) return false;
        Changed(frame, x[i].first, &x[i].second, nullptr);
        equal = false;
        ++i;
      } else if (i == x.size() || y[j].first < x[i].first) {
        if (!record) return false;
        Changed(frame, y[j].first, nullptr, &y[j].second);
        equal = false;
        ++j;
      } else {
        if (!values_.Same(x[i].second, y[j].second)) {
          if (!record) return false;
          Changed(frame, x[i].first, &x[i].second, &y[j].second);
          equal = false;
        }
        ++i;
        ++j;
      }
    }
    return equal;
  }

  bool Attributes(const Frame& frame, bool record) {
    Walk::Attribute x = Walk::FirstAttribute(frame.a), y = Walk::FirstAttribute(frame.b);
    // Documents written by one writer list attributes in one order: compare in step
    // until the names part.
    bool equal = true;
    for (; x && y && std::strcmp(x.GetName(), y.GetName()) == 0;
         x = Walk::NextAttribute(x), y = Walk::NextAttribute(y)) {
      // A plain text comparison settles the usual case before any value is parsed.
      if (std::strcmp(x.GetValue(), y.GetValue()) == 0) continue;
      const std::string_view vx = x.GetValue(), vy = y.GetValue();
      if (values_.Same(vx, vy)) continue;
      if (!record) return false;
      equal = false;
      Changed(frame, x.GetName(), &vx, &vy);
      if (stop_) return false;
    }
    if (!x && !y) return equal;
    // From here the order differs or one side has ended, so what is left on both sides is merged
    // by name. The attributes already compared are not looked at again.
    std::vector<std::pair<std::string_view, std::string_view>> restA, restB;
    for (; x; x = Walk::NextAttribute(x)) restA.emplace_back(x.GetName(), x.GetValue());
    for (; y; y = Walk::NextAttribute(y)) restB.emplace_back(y.GetName(), y.GetValue());
    // MergeNamed stands first so that it still records its differences when equal is already
    // false.
    return MergeNamed(frame, restA, restB, record) && equal;
  }

  // ---- elements

  // Compares an element pair, and below it; false when they differ. With record,
  // every difference is recorded, otherwise the comparison stops at the first.
  bool Elements(Frame& frame, bool record, int depth, bool attributesEqual = false) {
    // The recursion follows the nesting of the document, so its depth is limited to spare the
    // stack. Going over the limit fails the whole comparison instead of skipping a part unseen.
    if (depth >= NUVXmlLimits::kMaxNestingDepth) {
      char limit[NUVNumberText::kBufferSize];
      NUVNumberText::Format(limit, NUVXmlLimits::kMaxNestingDepth);
      Fail(std::string("cannot compare elements nested deeper than ") + limit + " levels, at " +
           Path(frame, false));
      return false;
    }
    // The caller passes attributesEqual when it has already compared the attributes to find out
    // whether the pair stays in step.
    bool equal = attributesEqual || Attributes(frame, record);
    if ((!equal && !record) || stop_) return false;
    ChildNode x = Walk::FirstChildNode(frame.a), y = Walk::FirstChildNode(frame.b);
    if (!x && !y) return equal;

    // Children pair one for one while both sides carry the same names in the same
    // order and, within runs of one name, the same identifiers: the common case,
    // walked once and matched without any table. From the first break in step on,
    // the rest is matched name by name.
    TextContent textA, textB;
    NameTable names;
    std::size_t previous = Step::kNone;
    while (!stop_) {
      x = SkipToElement(x, textA);
      y = SkipToElement(y, textB);
      if (!x || !y || std::strcmp(x.GetName(), y.GetName()) != 0) break;
      // Counted for the old side right away and for the new side only once the pair is accepted. A
      // pair that breaks the step takes its count back, because Rest will count both elements
      // again.
      const std::size_t index = names.Add(x.GetName(), 0);
      NameTable::Entry& entry = names.Entries()[index];
      // Looks back as well as ahead, so the first element of a run is treated as part of it too. A
      // lone name needs no identifier to pair.
      const bool run = index == previous || entry.count[0] > 1 || NextHasName(x) || NextHasName(y);
      // In a run, a pair stays in step only if both carry one identifier: equal
      // attributes that include an identifier attribute settle that at once (the
      // common case), everything else takes the full identifier rule. A run without
      // identifiers leaves the step, so that its siblings are aligned.
      bool attributesEqual = false;
      if (run) {
        int rank = -1;
        attributesEqual = SameAttributesInOrder(x.GetElement(), y.GetElement(), rank);
        if (!(attributesEqual && rank >= 0)) {
          const Key kx = keys_.Of(x.GetElement());
          if (kx.type == Key::Type::kNone || !SameKey(kx, keys_.Of(y.GetElement()))) {
            --entry.count[0];
            break;
          }
        }
      }
      ++entry.count[1];
      previous = index;
      Frame child;
      child.up = &frame;
      child.a = x.GetElement();
      child.b = y.GetElement();
      child.positionA = entry.count[0];
      child.positionB = entry.count[1];
      // Outside a run the name may still return later among the siblings, so the answer is left
      // open and worked out if a path needs it.
      child.many = run ? 1 : -1;
      child.keyed = true;
      if (!Elements(child, record, depth + 1, attributesEqual)) {
        equal = false;
        if (!record) return false;
      }
      x = Walk::NextChildNode(x);
      y = Walk::NextChildNode(y);
    }
    if (stop_) return false;
    if (x || y) {
      if (!record) {
        // Probing only: whatever is left on one side alone is a difference.
        x = SkipToElement(x, textA);
        y = SkipToElement(y, textB);
        // The number of elements left does not matter here: one side has run out and the other has
        // not, which already makes them unequal.
        if (!x != !y) return false;
      }
      if (!Rest(frame, x, y, names, textA, textB, record, depth)) {
        equal = false;
        if (!record || stop_) return false;
      }
    }
    // Text is compared last, because its pieces may lie between and after the child elements and
    // are complete only when both sides have been walked to their ends.
    if (textA.Present() || textB.Present()) {
      const std::string_view tx = textA.View(), ty = textB.View();
      if (textA.Present() != textB.Present() || !values_.Same(tx, ty)) {
        if (!record) return false;
        equal = false;
        Changed(frame, kTextStep, textA.Present() ? &tx : nullptr, textB.Present() ? &ty : nullptr);
      }
    }
    return equal && !stop_;
  }

  // Whether two elements list the same attribute names in the same order with equal
  // values; rank is then the rank of the best identifier attribute among them, or -1.
  bool SameAttributesInOrder(const Element& x, const Element& y, int& rank) const {
    rank = -1;
    Walk::Attribute p = Walk::FirstAttribute(x), q = Walk::FirstAttribute(y);
    for (; p && q; p = Walk::NextAttribute(p), q = Walk::NextAttribute(q)) {
      const char* name = p.GetName();
      if (std::strcmp(name, q.GetName()) != 0) return false;
      const char* u = p.GetValue();
      const char* v = q.GetValue();
      if (std::strcmp(u, v) != 0 && !values_.Same(u, v)) return false;
      // Rank 0 is the strongest identifier, so no later attribute can improve on it and the lookup
      // is skipped.
      if (rank != 0) {
        const int r = keys_.Rank(name);
        if (r >= 0 && (rank < 0 || r < rank)) rank = r;
      }
    }
    // Both lists must end together, otherwise one element has further attributes.
    return !p && !q;
  }

  // The first element from node on, adding the texts passed on the way.
  static ChildNode SkipToElement(ChildNode node, TextContent& text) {
    for (; node && node.GetKind() != NodeKind::kElement; node = Walk::NextChildNode(node)) {
      // Nodes that are neither elements nor text, such as comments, are passed over and so never
      // make a difference.
      if (IsText(node)) text.Add(node.GetText());
    }
    return node;
  }

  // Whether the next element sibling carries the same name.
  static bool NextHasName(const ChildNode& element) {
    ChildNode next = Walk::NextChildNode(element);
    while (next && next.GetKind() != NodeKind::kElement) next = Walk::NextChildNode(next);
    return next && std::strcmp(next.GetName(), element.GetName()) == 0;
  }

  // Matches the children from x and y on (the rest after the in-step pairs, whose
  // counts names holds) name by name.
  bool Rest(const Frame& frame, ChildNode x, ChildNode y, NameTable& names, TextContent& textA,
            TextContent& textB, bool record, int depth) {
    std::vector<std::size_t> offsetA, offsetB;
    // The pairs already matched in step are remembered as offsets, so that positions go on from
    // there. After two matched items, the first item of the rest has position 3.
    for (const NameTable::Entry& e : names.Entries()) {
      offsetA.push_back(e.count[0]);
      offsetB.push_back(e.count[1]);
    }
    std::vector<std::vector<Element>> groupsA, groupsB;
    const auto collect = [&](ChildNode from, int side, TextContent& text,
                             std::vector<std::vector<Element>>& groups) {
      for (ChildNode c = from; c; c = Walk::NextChildNode(c)) {
        if (c.GetKind() == NodeKind::kElement) {
          const std::size_t index = names.Add(c.GetName(), side);
          if (groups.size() <= index) groups.resize(index + 1);
          groups[index].push_back(c.GetElement());
        } else if (IsText(c)) {
          text.Add(c.GetText());
        }
      }
    };
    // The new side is collected first, so names not seen before are handled in the order of the
    // new document.
    collect(y, 1, textB, groupsB);
    collect(x, 0, textA, groupsA);
    const std::size_t n = names.Entries().size();
    // A name found on one side only has no group on the other yet. Resizing gives it an empty one,
    // and names new to the table get an offset of 0.
    groupsA.resize(n);
    groupsB.resize(n);
    offsetA.resize(n, 0);
    offsetB.resize(n, 0);
    bool equal = true;
    for (std::size_t k = 0; k < n && !stop_; ++k) {
      if (groupsA[k].empty() && groupsB[k].empty()) continue;
      if (!Group(frame, names.Entries()[k], offsetA[k], offsetB[k], groupsA[k], groupsB[k], record,
                 depth)) {
        equal = false;
        if (!record) return false;
      }
    }
    return equal && !stop_;
  }

  // Matches the children of one name and compares or reports each.
  bool Group(const Frame& frame, const NameTable::Entry& entry, std::size_t offsetA,
             std::size_t offsetB, const std::vector<Element>& a, const std::vector<Element>& b,
             bool record, int depth) {
    // Pairing is finished before anything is recorded, so that differences can be reported in
    // document order. Match may fail on nesting that is too deep, in which case the steps are not
    // used.
    std::vector<Step> steps;
    Match(frame, a, b, steps, depth);
    if (stop_) return false;
    bool equal = true;
    for (const Step& s : steps) {
      if (stop_) return false;
      Frame child;
      child.up = &frame;
      child.many = entry.Many() ? 1 : 0;
      child.keyed = s.keyed;
      if (s.a != Step::kNone) {
        child.a = a[s.a];
        child.positionA = offsetA + s.a + 1;
      }
      if (s.b != Step::kNone) {
        child.b = b[s.b];
        child.positionB = offsetB + s.b + 1;
      }
      if (s.a == Step::kNone || s.b == Step::kNone) {
        if (!record) return false;
        equal = false;
        OneSided(child, s.a == Step::kNone ? Kind::kInserted : Kind::kRemoved);
      } else if (!s.knownEqual && !Elements(child, record, depth + 1)) {
        equal = false;
        if (!record) return false;
      }
    }
    return equal;
  }

  // Pairs the siblings a and b of one name: by identifier where it is unique on both
  // sides, the others by Align. The steps come out in document order: those of b
  // in its order, each element only in a after the last pair before it.
  void Match(const Frame& frame, const std::vector<Element>& a, const std::vector<Element>& b,
             std::vector<Step>& steps, int depth) {
    // A single element on each side is paired whatever its identifier says, so a changed
    // identifier shows as a changed attribute and not as a removal plus an insertion.
    if (a.size() == 1 && b.size() == 1) {
      steps.push_back(Step{0, 0});
      return;
    }
    if (a.empty() || b.empty()) {
      for (std::size_t i = 0; i < a.size(); ++i) steps.push_back(Step{i, Step::kNone, true});
      for (std::size_t j = 0; j < b.size(); ++j) steps.push_back(Step{Step::kNone, j, true});
      return;
    }
    // Sized once and never resized, because the maps below hold views into these strings. Growing
    // the vectors could move the strings and leave the views dangling.
    std::vector<std::string> keyA(a.size()), keyB(b.size());
    std::unordered_map<std::string_view, std::pair<std::size_t, std::size_t>> tally;  // counts
    for (std::size_t i = 0; i < a.size(); ++i) {
      const Key k = keys_.Of(a[i]);
      if (k.type != Key::Type::kNone) ++tally[keyA[i] = KeyText(k)].first;
    }
    for (std::size_t j = 0; j < b.size(); ++j) {
      const Key k = keys_.Of(b[j]);
      if (k.type != Key::Type::kNone) ++tally[keyB[j] = KeyText(k)].second;
    }
    // An identifier is usable when it occurs at most once on each side. If 7 occurs twice in a and
    // once in b, it settles nothing, and all three elements go on to Align.
    const auto usable = [&](const std::string& k) {
      if (k.empty()) return false;
      const auto& t = tally[k];
      return t.first <= 1 && t.second <= 1;
    };
    std::vector<std::size_t> matchA(a.size(), Step::kNone), matchB(b.size(), Step::kNone);
    std::vector<bool> keyedA(a.size()), keyedB(b.size()), knownEqual(b.size(), false);
    std::unordered_map<std::string_view, std::size_t> byKey;
    std::vector<std::size_t> looseA, looseB;
    for (std::size_t j = 0; j < b.size(); ++j) {
      keyedB[j] = usable(keyB[j]);
      if (keyedB[j]) {
        byKey.emplace(keyB[j], j);
      } else {
        looseB.push_back(j);
      }
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
      keyedA[i] = usable(keyA[i]);
      if (!keyedA[i]) {
        looseA.push_back(i);
        continue;
      }
      const auto found = byKey.find(keyA[i]);
      // An element with a usable identifier that the other side lacks stays unmatched. It is
      // reported as removed and is not paired with some other element by position.
      if (found == byKey.end()) continue;
      matchA[i] = found->second;
      matchB[found->second] = i;
    }
    Align(frame, a, b, looseA, looseB, matchA, matchB, knownEqual, depth);
    if (stop_) return;

    for (std::size_t j = 0; j < b.size(); ++j) {
      Step s;
      s.b = j;
      s.a = matchB[j];
      s.keyed = keyedB[j];
      s.knownEqual = knownEqual[j];
      // Elements of b get even numbers, which leaves an odd slot after each for elements found
      // only in a. For a = P, X, Q and b = P, Q, the orders are P 2, Q 4 and X 3, so X is reported
      // between them.
      s.order = 2 * (j + 1);
      steps.push_back(s);
    }
    std::size_t lastPaired = 0;  // 2 * (position in b of the last pair) so far
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (matchA[i] != Step::kNone) {
        lastPaired = 2 * (matchA[i] + 1);
        continue;
      }
      Step s;
      s.a = i;
      s.keyed = keyedA[i];
      // Elements of a that stand before any pair get 1 and so come first.
      s.order = lastPaired + 1;
      steps.push_back(s);
    }
    // Several removed elements in one gap share an order number, and the stable sort keeps them in
    // the order of a.
    std::stable_sort(steps.begin(), steps.end(),
                     [](const Step& x, const Step& y) { return x.order < y.order; });
  }

  // Pairs the siblings without a usable identifier. Equal counts pair by position.
  // Otherwise equal runs at both ends pair first, then siblings of equal content
  // that occur once on each side and in the same order (the longest such sequence),
  // and what lies between them pairs by position; the rest are insertions and
  // removals.
  void Align(const Frame& frame, const std::vector<Element>& a, const std::vector<Element>& b,
             const std::vector<std::size_t>& x, const std::vector<std::size_t>& y,
             std::vector<std::size_t>& matchA, std::vector<std::size_t>& matchB,
             std::vector<bool>& knownEqual, int depth) {
    const auto pair = [&](std::size_t i, std::size_t j, bool equal) {
      // The arguments are places in the loose lists x and y; the match tables are indexed by the
      // places among all siblings, so both are translated here.
      matchA[x[i]] = y[j];
      matchB[y[j]] = x[i];
      knownEqual[y[j]] = equal;
    };
    const std::size_t n = x.size(), m = y.size();
    if (n == m) {
      for (std::size_t i = 0; i < n; ++i) pair(i, i, false);
      return;
    }
    std::size_t head = 0, tail = 0;
    // Pairs equal siblings from the front. With A, B, C against A, B, X, C this takes A and B, the
    // loop below takes C from the back, and X remains as the insertion.
    while (head < n && head < m && Equal(frame, a[x[head]], b[y[head]], depth)) {
      pair(head, head, true);
      ++head;
    }
    // Subtracting head keeps the two runs from overlapping, so no element is paired twice.
    while (tail < n - head && tail < m - head &&
           Equal(frame, a[x[n - 1 - tail]], b[y[m - 1 - tail]], depth)) {
      pair(n - 1 - tail, m - 1 - tail, true);
      ++tail;
    }
    // When one side is used up, what is left on the other is purely inserted or removed. The stop
    // flag is tested because Equal may have failed on deep nesting.
    if (stop_ || head + tail == n || head + tail == m) return;

    // Hashes of the middle parts, and the contents that occur once on each side.
    struct Seen {
      std::size_t countA = 0, countB = 0, i = 0, j = 0;
    };
    std::unordered_map<std::uint64_t, Seen> seen;
    for (std::size_t i = head; i < n - tail; ++i) {
      Seen& s = seen[Hash(a[x[i]], depth)];
      ++s.countA;
      s.i = i;
    }
    for (std::size_t j = head; j < m - tail; ++j) {
      Seen& s = seen[Hash(b[y[j]], depth)];
      ++s.countB;
      s.j = j;
    }
    std::vector<std::pair<std::size_t, std::size_t>> unique;  // (i, j), by i
    for (const auto& entry : seen) {
      // Content that occurs once on each side can be paired without doubt. Repeated content could
      // pair in several ways and is left to the step by position.
      if (entry.second.countA == 1 && entry.second.countB == 1) {
        unique.emplace_back(entry.second.i, entry.second.j);
      }
    }
    std::sort(unique.begin(), unique.end());
    // The longest run of these whose j rise with i (patience sorting).
    std::vector<std::size_t> tails, previous(unique.size(), Step::kNone);
    // For each length, tails holds the run that ends in the smallest j, and previous links each
    // entry to the one before it. For j = 2, 0, 1 the 0 replaces the 2 and the 1 is then added,
    // giving the run 0, 1.
    for (std::size_t k = 0; k < unique.size(); ++k) {
      const auto at = std::lower_bound(
          tails.begin(), tails.end(), unique[k].second,
          [&](std::size_t index, std::size_t j) { return unique[index].second < j; });
      if (at != tails.begin()) previous[k] = *(at - 1);
      if (at == tails.end()) {
        tails.push_back(k);
      } else {
        *at = k;
      }
    }
    std::vector<std::pair<std::size_t, std::size_t>> anchors;
    // Follows the links from the end of the longest run, which yields the anchors backwards, hence
    // the reversal below.
    for (std::size_t k = tails.empty() ? Step::kNone : tails.back(); k != Step::kNone;
         k = previous[k]) {
      anchors.push_back(unique[k]);
    }
    std::reverse(anchors.begin(), anchors.end());
    anchors.emplace_back(n - tail, m - tail);  // the end of the middle, not a pair
    std::size_t i = head, j = head;
    for (std::size_t k = 0; k < anchors.size(); ++k) {
      // Between two anchors, siblings pair by position until the shorter side is used up. The rest
      // of the longer side stays unmatched and becomes insertions or removals.
      for (; i < anchors[k].first && j < anchors[k].second; ++i, ++j) pair(i, j, false);
      i = anchors[k].first;
      j = anchors[k].second;
      // Anchors are not marked as equal, since they were matched on a hash alone; Group compares
      // them in full. The last entry marks the end and must not be paired, as its indexes may lie
      // past the lists.
      if (k + 1 < anchors.size()) pair(i++, j++, false);
    }
  }

  // Whether two children of frame are equal, without recording anything.
  bool Equal(const Frame& frame, const Element& a, const Element& b, int depth) {
    Frame probe;
    // The link to the parent is needed for the path in the error message if the nesting is too
    // deep.
    probe.up = &frame;
    probe.a = a;
    probe.b = b;
    return Elements(probe, false, depth + 1);
  }

  std::uint64_t Hash(const Element& element, int depth) {
    std::uint64_t h = HashText(element.GetName());
    std::uint64_t attributes = 0;
    for (Walk::Attribute a = Walk::FirstAttribute(element); a; a = Walk::NextAttribute(a)) {
      // Adding up the scrambled hashes makes the result independent of attribute order, in line
      // with MergeNamed.
      attributes += Scramble(Mix(HashText(a.GetName()), HashValue(a.GetValue())));
    }
    h = Mix(h, attributes);
    // Stops the descent at the nesting limit; elements there are hashed by name and attributes
    // alone.
    if (depth >= NUVXmlLimits::kMaxNestingDepth) return h;
    for (ChildNode c = Walk::FirstChildNode(element); c; c = Walk::NextChildNode(c)) {
      if (c.GetKind() == NodeKind::kElement) {
        h = Mix(h, Hash(c.GetElement(), depth + 1));
      } else if (IsText(c)) {
        h = Mix(h, HashValue(c.GetText()));
      }
    }
    return h;
  }

  // Held by reference, like result_, so both must outlive the comparison.
  const NUVXmlDocDiffOptions& options_;
  ValueRule values_;
  KeyRule keys_;
  NUVXmlDocDiffResult& result_;
  std::unordered_map<std::string, std::size_t> counts_;
  // Set when the limit on differences is exceeded or an error occurs. The loops test it so that
  // the recursion unwinds without recording more.
  bool stop_ = false;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

NUVXmlDocDiff::NUVXmlDocDiff(NUVXmlDocDiffOptions options) : options_(std::move(options)) {}

VORNResult NUVXmlDocDiff::Compare(const NUVXmlDocReader& oldDocument,
                                  const NUVXmlDocReader& newDocument,
                                  NUVXmlDocDiffResult& result) const {
  // Clears what an earlier call left behind, so that a result object can be used again.
  result = NUVXmlDocDiffResult();
  if (!oldDocument.IsLoaded() || !newDocument.IsLoaded()) {
    result.error = "no document loaded to compare";
    return VORN_NO_DATA;
  }
  const char* rootA = oldDocument.GetRootElement().GetName();
  const char* rootB = newDocument.GetRootElement().GetName();
  if (std::strcmp(rootA, rootB) != 0) {
    result.differentKinds = true;
    result.error = std::string("documents of different kinds: root element ") + Quoted(rootA) +
                   " against " + Quoted(rootB);
    return VORN_NO_DATA;
  }
  NUVXmlDocumentInfo infoA, infoB;
  // Document names are compared only when both documents give their information; without it, equal
  // root names are enough.
  if (oldDocument.GetDocumentInfo(infoA) && newDocument.GetDocumentInfo(infoB) &&
      infoA.GetDocumentName() != infoB.GetDocumentName()) {
    result.differentKinds = true;
    result.error = "documents of different kinds: document name " +
                   Quoted(infoA.GetDocumentName().GetText()) + " against " +
                   Quoted(infoB.GetDocumentName().GetText());
    return VORN_NO_DATA;
  }
  Comparison comparison(options_, result);
  comparison.Documents(oldDocument, newDocument);
  // After an error the differences found so far cover just part of the documents, so they are
  // dropped and not passed off as a full answer.
  if (!result.error.empty()) {
    result.differences.clear();
    result.summary.clear();
    result.truncated = false;
    return VORN_NO_DATA;
  }
  return VORN_SUCCESS;
}

VORNResult NUVXmlDocDiff::CompareFiles(const std::string& oldPath, const std::string& newPath,
                                       NUVXmlDocDiffResult& result) const {
  result = NUVXmlDocDiffResult();
  NUVXmlDocReader oldDocument, newDocument;
  VORNResult loaded = oldDocument.Initialize(oldPath);
  // The old file is loaded first, so if neither can be read, the error reported is that of the old
  // one.
  if (loaded.IsFailure()) {
    result.error = oldDocument.GetLastError();
    return loaded;
  }
  loaded = newDocument.Initialize(newPath);
  if (loaded.IsFailure()) {
    result.error = newDocument.GetLastError();
    return loaded;
  }
  return Compare(oldDocument, newDocument, result);
}
