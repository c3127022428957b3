#pragma once

#include <deque>
#include <optional>

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNResult.h"
#include "platform/base/VORNString.h"
#include "platform/base/VORNUseCounted.h"
#include "platform/misc/VORNKvoMiscBimPropertiesDataIter.h"
#include "platform/misc/VORNKvoMiscUserProperties.h"
#include "platform/misc/VORNKvoMiscUserPropertiesDataIter.h"

// The misc data of one product-structure instance: the configuration it uses and
// the user and BIM property sets attached to it.
// Shared by use count: make it with new and hand it to
// VORNKvoInputPSInstance::SetMiscDataImpl.
class KVOXML_EXPORT VORNKvoPSInstanceMiscDataImpl : public VORNUseCounted {
 public:
  VORNKvoPSInstanceMiscDataImpl() = default;

  // VORN_NO_DATA, name unchanged, when no configuration name is set.
  VORNResult GetConfigurationName(VORNString& name) const;
  void SetConfigurationName(const VORNString& name) { configurationName_ = name; }

  // The property sets, in the order they were added. An iterator is valid while
  // this object lives and no set is added.
  VORNKvoMiscUserPropertiesDataIter GetUserPropertiesIterator() const {
    return VORNKvoMiscUserPropertiesDataIter(&userProperties_);
  }
  VORNKvoMiscBimPropertiesDataIter GetBimPropertiesIterator() const {
    return VORNKvoMiscBimPropertiesDataIter(&bimProperties_);
  }
  // A new, empty last set to fill; it stays at its address while more are added.
  VORNKvoMiscUserProperties& AddUserProperties() { return userProperties_.emplace_back(); }
  VORNKvoMiscBimPropertiesData& AddBimProperties() { return bimProperties_.emplace_back(); }

 protected:
  ~VORNKvoPSInstanceMiscDataImpl() override;

 private:
  std::optional<VORNString> configurationName_;
  std::deque<VORNKvoMiscUserProperties> userProperties_;
  std::deque<VORNKvoMiscBimPropertiesData> bimProperties_;
};
