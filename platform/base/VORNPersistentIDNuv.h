/*
 * Wraps one tag that is set at construction and has no setter, so several holders can share the
 * object.
 */
#pragma once

#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

// Kind 1: an unsigned 32-bit tag, described as "NUV PersistentTag".
class KVOXML_EXPORT VORNPersistentIDNuv : public VORNPersistentIDImpl {
 public:
  static constexpr const char* kDescription = "NUV PersistentTag";
  explicit VORNPersistentIDNuv(unsigned int tag) : tag_(tag) {}

  int GetPIDType() const override { return kPIDUInt; }
  const char* GetDescription() const override { return kDescription; }
  bool GetPIDUInt(unsigned int& tag) const override;
  bool Equals(const VORNPersistentIDImpl& other) const override;
  std::size_t Hash() const override;

 protected:
  // Protected, so an instance is made with new and handed to a holder, not declared as a local
  // variable.
  ~VORNPersistentIDNuv() override = default;

 private:
  unsigned int tag_;
};
