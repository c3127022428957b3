#pragma once

#include <cstddef>
#include <functional>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentIDImpl.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// A persistent identifier of a model entity, held by value. An empty identifier
// has kind 0 (kPIDNone). Made from one of the identifier classes:
//   VORNPersistentID id(new VORNPersistentIDNuv(42));
class KVOXML_EXPORT VORNPersistentID {
 public:
  VORNPersistentID() = default;
  // Takes shared ownership of impl (which may be null for an empty identifier).
  explicit VORNPersistentID(VORNPersistentIDImpl* impl) : impl_(impl) {}

  int GetPIDType() const { return impl_ ? impl_->GetPIDType() : kPIDNone; }
  bool IsEmpty() const { return !impl_; }
  // The text naming the identifier's source; empty for an empty identifier.
  const char* GetDescription() const { return impl_ ? impl_->GetDescription() : ""; }

  // Value getters by kind; false (outputs unchanged) when the kind has no such value.
  bool GetPIDUInt(unsigned int& tag) const { return impl_ && impl_->GetPIDUInt(tag); }
  bool GetPIDULongLong(unsigned long long& tag) const {
    return impl_ && impl_->GetPIDULongLong(tag);
  }
  bool GetPIDString(VORNString& text) const { return impl_ && impl_->GetPIDString(text); }
  bool GetInstanceNamePID(VORNString& name, VORNPersistentID& nested) const {
    return impl_ && impl_->GetInstanceNamePID(name, nested);
  }
  bool GetParasolidPID(int& part, int& klass, int& identifier) const {
    return impl_ && impl_->GetParasolidPID(part, klass, identifier);
  }

  const VORNPersistentIDImpl* GetImpl() const { return impl_.GetImpl(); }

  friend bool operator==(const VORNPersistentID& a, const VORNPersistentID& b) {
    if (a.impl_.GetImpl() == b.impl_.GetImpl()) return true;
    if (!a.impl_ || !b.impl_) return false;
    return a.impl_->Equals(*b.impl_);
  }
  friend bool operator!=(const VORNPersistentID& a, const VORNPersistentID& b) { return !(a == b); }
  std::size_t Hash() const { return impl_ ? impl_->Hash() : 0; }

 private:
  VORNUseCountedHolder<VORNPersistentIDImpl> impl_;
};

template <>
struct std::hash<VORNPersistentID> {
  std::size_t operator()(const VORNPersistentID& id) const noexcept { return id.Hash(); }
};
