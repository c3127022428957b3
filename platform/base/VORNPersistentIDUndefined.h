#pragma once

#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

// An identifier that names nothing known, as a lookup leaves it when it finds no
// entry. Unlike an empty identifier (kind 0), which writers leave out, it is
// written as an identifier element with an empty description and an empty
// "Undefined" value, and reads back as unreadable.
class KVOXML_EXPORT VORNPersistentIDUndefined : public VORNPersistentIDImpl {
 public:
  VORNPersistentIDUndefined() = default;

  int GetPIDType() const override { return kPIDUndefined; }
  const char* GetDescription() const override { return ""; }
  bool Equals(const VORNPersistentIDImpl& other) const override;
  std::size_t Hash() const override;

  // One shared instance.
  static VORNPersistentID Make();

 protected:
  ~VORNPersistentIDUndefined() override = default;
};
