#pragma once

#include <functional>
#include <memory>
#include <thread>

#include "tools/RoundtripLoss.h"

// The census of a document, taken on a thread of its own while the caller goes on
// (on the caller's thread when no thread can be had). Running out of memory
// costs the census only.
class CensusTaking {
 public:
  CensusTaking() = default;
  CensusTaking(const CensusTaking&) = delete;
  CensusTaking& operator=(const CensusTaking&) = delete;
  ~CensusTaking() { Wait(); }

  // Of a loaded document: the thread holds a share of it until it is done.
  void Start(std::shared_ptr<const NUVXmlDocReader> document);
  // Of a document being written, which must stay as it is until Wait returned
  // (saving it only reads it).
  void Start(const NUVXmlDocWriter& document);
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }
  // The census once Wait returned; null when none was taken.
  const RoundtripCensus* Result() const { return taken_ ? &census_ : nullptr; }

 private:
  void Run(std::function<RoundtripCensus()> take);
  void Take();

  std::function<RoundtripCensus()> take_;
  RoundtripCensus census_;
  bool taken_ = false;
  std::thread thread_;
};
