/*
 * Pairs an instance name with a further identifier, which may be of another kind, another instance
 * or empty.
 */
#pragma once

#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

// Kind 5: an instance name and the identifier nested under it.
class KVOXML_EXPORT VORNKvoPersistentIDInstanceName : public VORNPersistentIDImpl {
 public:
  static constexpr const char* kDescription = "Instance";
  VORNKvoPersistentIDInstanceName(const VORNString& name, const VORNPersistentID& nested)
      : name_(name), nested_(nested) {}

  int GetPIDType() const override { return kPIDInstance; }
  const char* GetDescription() const override { return kDescription; }
  bool GetInstanceNamePID(VORNString& name, VORNPersistentID& nested) const override;
  bool Equals(const VORNPersistentIDImpl& other) const override;
  std::size_t Hash() const override;

 protected:
  // Protected, so code outside the hierarchy can neither place one on the stack nor delete it; a
  // holder such as VORNPersistentID owns it.
  ~VORNKvoPersistentIDInstanceName() override = default;

 private:
  VORNString name_;
  VORNPersistentID nested_;
};
