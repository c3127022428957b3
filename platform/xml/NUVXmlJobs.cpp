/*
 * Spreads numbered jobs over helper threads and the calling thread, which draw the next number
 * from one shared counter until it runs out or a job fails.
 */
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <kvoxml/platform/xml/NUVXmlJobs.h>

bool NUVXmlJobs::Run(std::size_t count, int threads, const std::function<bool(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&]() noexcept {
    while (!failed.load(std::memory_order_relaxed)) {
      const std::size_t k = next.fetch_add(1, std::memory_order_relaxed);
      if (k >= count) break;
      if (!job(k)) failed.store(true, std::memory_order_relaxed);
    }
  };
  // Never more threads than jobs: 8 threads for 3 jobs start 2 helpers, and a count of 0 starts
  // none and returns true.
  const std::size_t wanted = std::min<std::size_t>(threads < 1 ? 1 : threads, count);
  std::vector<std::thread> helpers;
  try {
    helpers.reserve(wanted > 0 ? wanted - 1 : 0);
    for (std::size_t i = 1; i < wanted; ++i) helpers.emplace_back(work);
  } catch (...) {
    // No more threads to be had: those started and the calling one do the work.
  }
  work();
  for (std::thread& helper : helpers) helper.join();
  return !failed.load(std::memory_order_relaxed);
}
