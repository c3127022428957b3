#include "bench/BenchMemory.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace {

// The library's own threads allocate too: the counts are atomic, so that no
// update of one thread is lost to another's. Each block carries the bytes it was
// counted for in a header of its own, so that a block made while counting was off
// is never taken off the count when it is freed.
std::atomic<std::size_t> current{0};
std::atomic<std::size_t> peak{0};
std::atomic<bool> counting{true};

// Keeps the alignment malloc gives.
constexpr std::size_t kHeader = 16;

void* Allocate(std::size_t size) {
  if (size > static_cast<std::size_t>(-1) - kHeader) return nullptr;
  auto* raw = static_cast<unsigned char*>(std::malloc(size + kHeader));
  if (!raw) return nullptr;
  std::size_t counted = 0;
  if (counting.load(std::memory_order_relaxed)) {
    counted = malloc_usable_size(raw) - kHeader;
    const std::size_t now = current.fetch_add(counted, std::memory_order_relaxed) + counted;
    std::size_t seen = peak.load(std::memory_order_relaxed);
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
  }
  *reinterpret_cast<std::size_t*>(raw) = counted;
  return raw + kHeader;
}

void Release(void* p) {
  if (!p) return;
  unsigned char* raw = static_cast<unsigned char*>(p) - kHeader;
  const std::size_t counted = *reinterpret_cast<const std::size_t*>(raw);
  if (counted) current.fetch_sub(counted, std::memory_order_relaxed);
  std::free(raw);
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
void SetCounting(bool on) { counting.store(on, std::memory_order_relaxed); }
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
