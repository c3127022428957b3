#pragma once

#include <optional>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCounted.h"

// The misc data of one product-structure instance: the configuration it uses.
// Shared by use count: make it with new and hand it to
// VORNKvoInputPSInstance::SetMiscDataImpl.
class KVOXML_EXPORT VORNKvoPSInstanceMiscDataImpl : public VORNUseCounted {
 public:
  VORNKvoPSInstanceMiscDataImpl() = default;

  // VORN_NO_DATA, name unchanged, when no configuration name is set.
  VORNResult GetConfigurationName(VORNString& name) const;
  void SetConfigurationName(const VORNString& name) { configurationName_ = name; }

 protected:
  ~VORNKvoPSInstanceMiscDataImpl() override;

 private:
  std::optional<VORNString> configurationName_;
};
