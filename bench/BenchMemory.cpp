#include "bench/BenchMemory.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace {

// The library's own threads allocate too: the counts are atomic, so that no
// update of one thread is lost to another's.
std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};

void* Allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (p) {
    const std::size_t now =
        current.fetch_add(malloc_usable_size(p), std::memory_order_relaxed) + malloc_usable_size(p);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
  }
  return p;
}

void Release(void* p) {
  if (!p) return;
  current.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

// The XML library allocates through these; installing them before main counts
// the documents of the plain programs and of kvoxml alike.
struct InstallXmlAllocator {
  InstallXmlAllocator() { pugi::set_memory_management_functions(Allocate, Release); }
} installXmlAllocator;

}  // namespace

namespace benchmemory {
std::size_t Current() { return current.load(); }
void ResetPeak() { peak.store(current.load()); }
std::size_t Peak() { return peak.load(); }
}  // namespace benchmemory

void* operator new(std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = Allocate(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
