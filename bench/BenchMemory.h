#pragma once

#include <cstddef>

// Heap accounting for the benchmark programs. Every operator new and every
// allocation of the XML library is counted, in this program and in the kvoxml
// library alike, so that the peak of one phase can be compared with another's.
namespace benchmemory {

// Bytes currently allocated.
std::size_t Current();
// Starts a new phase: the peak is reset to the current figure.
void ResetPeak();
// The highest figure since the last ResetPeak.
std::size_t Peak();
// Whether blocks are counted as they are made (they are until told otherwise).
// The counts are shared by every thread: a program that allocates on many threads
// at once waits for them, so timed runs are run with counting off.
void SetCounting(bool on);

// Measures the peak heap a piece of work adds to what was allocated before it.
class PeakScope {
 public:
  PeakScope() : base_(Current()) { ResetPeak(); }
  std::size_t Added() const { return Peak() - base_; }

 private:
  std::size_t base_;
};

}  // namespace benchmemory
