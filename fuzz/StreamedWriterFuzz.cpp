/*
 * Hands each libFuzzer input to the harness that compares both writers.
 */
#include "fuzz/harness/FuzzHarnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return FuzzStreamedWriter(data, size);
}
