#include "bench/BenchMemory.h"

#include <malloc.h>

#include <cstdlib>
#include <new>
#include <pugixml.hpp>

namespace {

std::size_t current = 0;
std::size_t peak = 0;

void* Allocate(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (p) {
    current += malloc_usable_size(p);
    if (current > peak) peak = current;
  }
  return p;
}

void Release(void* p) {
  if (!p) return;
  current -= malloc_usable_size(p);
  std::free(p);
}

// The XML library allocates through these; installing them before main counts
// the documents of the plain programs and of kvoxml alike.
struct InstallXmlAllocator {
  InstallXmlAllocator() { pugi::set_memory_management_functions(Allocate, Release); }
} installXmlAllocator;

}  // namespace

namespace benchmemory {
std::size_t Current() { return current; }
void ResetPeak() { peak = current; }
std::size_t Peak() { return peak; }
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
