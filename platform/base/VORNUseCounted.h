#pragma once

#include <atomic>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Base of objects shared through VORNUseCountedHolder. An object starts with no
// uses; it deletes itself when the last holder lets it go.
class KVOXML_EXPORT VORNUseCounted {
 public:
  VORNUseCounted() = default;
  VORNUseCounted(const VORNUseCounted&) : uses_(0) {}
  VORNUseCounted& operator=(const VORNUseCounted&) { return *this; }

  void AddUse() const { uses_.fetch_add(1, std::memory_order_relaxed); }
  void ReleaseUse() const {
    if (uses_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int GetUseCount() const { return uses_.load(std::memory_order_relaxed); }

 protected:
  virtual ~VORNUseCounted();

 private:
  mutable std::atomic<int> uses_{0};
};
