/*
 * Carries a tag too wide for the 32-bit kind; GetPIDUInt is not overridden, so it returns false
 * here even when the number would fit.
 */
#pragma once

#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

// Kind 2: an unsigned 64-bit tag.
class KVOXML_EXPORT VORNPersistentIDRuxo : public VORNPersistentIDImpl {
 public:
  static constexpr const char* kDescription = "RUXO PersistentTag";
  explicit VORNPersistentIDRuxo(unsigned long long tag) : tag_(tag) {}

  int GetPIDType() const override { return kPIDULongLong; }
  const char* GetDescription() const override { return kDescription; }
  bool GetPIDULongLong(unsigned long long& tag) const override;
  bool Equals(const VORNPersistentIDImpl& other) const override;
  std::size_t Hash() const override;

 protected:
  // Protected for the same reason as in the other kinds: lifetime is left to the holders.
  ~VORNPersistentIDRuxo() override = default;

 private:
  unsigned long long tag_;
};
