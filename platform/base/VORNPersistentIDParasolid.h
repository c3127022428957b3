#pragma once

#include <kvoxml/platform/base/VORNPersistentIDImpl.h>

// An identifier made of three integers (part, class, identifier). Documents can
// carry it; the library reads it but never writes its value.
class KVOXML_EXPORT VORNPersistentIDParasolid : public VORNPersistentIDImpl {
 public:
  static constexpr const char* kDescription = "Parasolid";
  VORNPersistentIDParasolid(int part, int klass, int identifier)
      : part_(part), class_(klass), identifier_(identifier) {}

  int GetPIDType() const override { return kPIDParasolid; }
  const char* GetDescription() const override { return kDescription; }
  bool GetParasolidPID(int& part, int& klass, int& identifier) const override;
  bool Equals(const VORNPersistentIDImpl& other) const override;
  std::size_t Hash() const override;

 protected:
  ~VORNPersistentIDParasolid() override = default;

 private:
  int part_;
  int class_;
  int identifier_;
};
