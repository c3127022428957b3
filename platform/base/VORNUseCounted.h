#pragma once

#include <atomic>

#include <kvoxml/platform/base/KvoxmlExport.h>

// Base of objects shared through VORNUseCountedHolder. An object starts with no
// uses; it deletes itself when the last holder lets it go.
//
// The objects of the data model therefore live on the heap only: every class
// derived from this one has a protected destructor, so that an object on the
// stack, in a container or deleted by hand does not compile. Make one with
// VORNMakeHeld<T>(...) (VORNUseCountedHolder.h).
//
// Four classes are values instead, because the library hands them out by value
// and copies them before it holds them: VORNKvoDocumentInformation,
// VORNKvoPolicyExchange, VORNKvoInputProductStructure and VORNKvoInputPSReference.
// They may live on the stack; never wrap the address of one in a holder.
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
