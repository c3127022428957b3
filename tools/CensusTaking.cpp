#include "tools/CensusTaking.h"

#include <exception>
#include <system_error>
#include <utility>

void CensusTaking::Start(std::shared_ptr<const NUVXmlDocReader> document) {
  // A document that keeps long lists out of its nodes may be parsed again in full
  // while it is read: its census is taken at once (its lists' parts on the reader's
  // threads), before anything reads it.
  if (document->GetLongLists()) {
    Wait();
    taken_ = false;
    take_ = [&document] { return RoundtripCensus::Of(*document); };
    Take();
    return;
  }
  Run([held = std::move(document)] { return RoundtripCensus::Of(*held); });
}

void CensusTaking::Start(const NUVXmlDocWriter& document) {
  Run([&document] { return RoundtripCensus::Of(document); });
}

void CensusTaking::Run(std::function<RoundtripCensus()> take) {
  Wait();
  taken_ = false;
  take_ = std::move(take);
  try {
    thread_ = std::thread([this] { Take(); });
  } catch (const std::system_error&) {
    Take();
  }
}

void CensusTaking::Take() {
  try {
    census_ = take_();
    taken_ = true;
  } catch (const std::exception&) {
    // No exception may leave a thread; without a census there is no note.
  }
  // What the census was taken of is let go as soon as it is done.
  take_ = nullptr;
}
