#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/entity/VORNKvoString.h>
#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Visits the persistent names of an entity in the order they were added. The
// entity must outlive the iterator and stay unchanged while it is used. Call Next
// first; Current is valid after a Next that returned true.
class KVOXML_EXPORT VORNKvoPersistentNameIter : public VORNKvoDataIterA {
 public:
  VORNKvoPersistentNameIter() = default;
  explicit VORNKvoPersistentNameIter(const std::vector<VORNKvoString>* names) : names_(names) {}

  bool Next() override;
  // The name Next moved to; owned by the entity.
  const VORNKvoString& Current() const { return (*names_)[next_ - 1]; }

 private:
  const std::vector<VORNKvoString>* names_ = nullptr;
  std::size_t next_ = 0;
};
