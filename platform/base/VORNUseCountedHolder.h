#pragma once

#include <utility>

// Holds one use of a VORNUseCounted object (or nothing). Copies share the object.
template <typename T>
class VORNUseCountedHolder {
 public:
  VORNUseCountedHolder() = default;
  // Takes a use of impl, which may be a freshly made object with no uses yet.
  explicit VORNUseCountedHolder(T* impl) : impl_(impl) {
    if (impl_) impl_->AddUse();
  }
  VORNUseCountedHolder(const VORNUseCountedHolder& other) : VORNUseCountedHolder(other.impl_) {}
  VORNUseCountedHolder(VORNUseCountedHolder&& other) noexcept : impl_(other.impl_) {
    other.impl_ = nullptr;
  }
  VORNUseCountedHolder& operator=(VORNUseCountedHolder other) noexcept {
    std::swap(impl_, other.impl_);
    return *this;
  }
  ~VORNUseCountedHolder() {
    if (impl_) impl_->ReleaseUse();
  }

  // The held object, or null.
  T* GetImpl() const { return impl_; }
  T* operator->() const { return impl_; }
  T& operator*() const { return *impl_; }
  void Reset(T* impl = nullptr) { *this = VORNUseCountedHolder(impl); }
  explicit operator bool() const { return impl_ != nullptr; }

 private:
  T* impl_ = nullptr;
};
