#pragma once

#include <new>
#include <stdexcept>

#include <kvoxml/platform/base/VORNResult.h>

// Keeps an allocation failure inside the library: every entry point runs its body
// through Run, so that running out of memory anywhere in reading, building or
// writing a document is a result code (VORN_NO_MEMORY, or the entry point's own
// failure value), never an exception across the API. A container asked to grow
// past what it can hold (std::length_error) counts as running out too.
class NUVXmlAllocationGuard {
 public:
  template <typename Result, typename Body>
  static Result Run(Body&& body, Result outOfMemory) noexcept {
    try {
      return body();
    } catch (const std::bad_alloc&) {
      return outOfMemory;
    } catch (const std::length_error&) {
      return outOfMemory;
    }
  }
  template <typename Body>
  static VORNResult Run(Body&& body) noexcept {
    return Run<VORNResult>(static_cast<Body&&>(body), VORNResult(VORN_NO_MEMORY));
  }
};
