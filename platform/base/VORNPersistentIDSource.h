#pragma once

#include <string>

#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

// Kinds 3 and 4: a text identifier with the description of its source.
class KVOXML_EXPORT VORNPersistentIDSource : public VORNPersistentIDImpl {
 public:
  // kind is kPIDString or kPIDStringSecondKind; any other value is taken as kPIDString.
  VORNPersistentIDSource(const char* description, VORNString text, int kind = kPIDString);

  int GetPIDType() const override { return kind_; }
  const char* GetDescription() const override { return description_.c_str(); }
  bool GetPIDString(VORNString& text) const override;
  bool Equals(const VORNPersistentIDImpl& other) const override;
  std::size_t Hash() const override;

 protected:
  ~VORNPersistentIDSource() override = default;

 private:
  std::string description_;
  VORNString text_;
  int kind_;
};
