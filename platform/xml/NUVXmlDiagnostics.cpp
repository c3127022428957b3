/*
 * Keeps a capped list of failures, with one path memo shared by successive Record calls.
 */
#include <kvoxml/platform/xml/NUVXmlDiagnostics.h>

void NUVXmlDiagnostics::Clear() {
  entries_.clear();
  dropped_ = 0;
  memo_ = NUVXmlElementPath::Memo();
}

void NUVXmlDiagnostics::Rewind(std::size_t entries, std::size_t dropped) {
  // Without this test, a mark beyond the present size would make resize append blank entries.
  if (entries < entries_.size()) entries_.resize(entries);
  if (dropped < dropped_) dropped_ = dropped;
}

void NUVXmlDiagnostics::Record(const MOLIDOMElement_var& element, int code,
                               std::string_view reason) {
  // Tested first, so a failure past the cap costs no path building.
  if (entries_.size() >= kMaxEntries) {
    ++dropped_;
    return;
  }
  Entry entry;
  entry.code = code;
  entry.path = NUVXmlElementPath::Of(element, &memo_);
  entry.offset = NUVXmlElementPath::OffsetOf(element);
  entry.reason = reason;
  entries_.push_back(std::move(entry));
}
