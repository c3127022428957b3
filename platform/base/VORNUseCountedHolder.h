#pragma once

#include <type_traits>
#include <utility>

// Holds one use of a VORNUseCounted object (or nothing). Copies share the object.
//
// Use-counted objects live on the heap only (their destructors are protected):
// make one with VORNMakeHeld<T>(...), or hand a freshly made `new T(...)` to the
// constructor. A holder of a derived class converts to a holder of its base.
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
  // Shares the object of a holder of a derived class.
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  VORNUseCountedHolder(const VORNUseCountedHolder<U>& other)  // NOLINT: converts like a pointer
      : VORNUseCountedHolder(other.GetImpl()) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  VORNUseCountedHolder(VORNUseCountedHolder<U>&& other) noexcept  // NOLINT: converts like a pointer
      : impl_(other.impl_) {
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
  template <typename U>
  friend class VORNUseCountedHolder;

  T* impl_ = nullptr;
};

// Makes a T from args on the heap and returns the holder of its first use:
//   auto mesh = VORNMakeHeld<VORNDefaultVisualizationMesh>();
template <typename T, typename... Args>
VORNUseCountedHolder<T> VORNMakeHeld(Args&&... args) {
  return VORNUseCountedHolder<T>(new T(std::forward<Args>(args)...));
}
