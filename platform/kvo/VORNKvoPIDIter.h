#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Iterates identifiers by value, in the order their owner holds them. The owner
// must outlive the iterator and stay unchanged while it is used.
class KVOXML_EXPORT VORNKvoPIDIter : public VORNKvoDataIterA {
 public:
  VORNKvoPIDIter() = default;
  explicit VORNKvoPIDIter(const std::vector<VORNPersistentID>* ids) : ids_(ids) {}

  bool Next() override;
  // The identifier Next moved to.
  const VORNPersistentID& Current() const;
  virtual int GetCount() const;

 private:
  const std::vector<VORNPersistentID>* ids_ = nullptr;
  std::size_t next_ = 0;
};
