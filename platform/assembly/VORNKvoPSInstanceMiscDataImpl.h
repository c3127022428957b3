#pragma once

#include <deque>
#include <optional>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertiesDataIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscUserPropertiesDataIter.h>

// The misc data of one product-structure instance: the configuration it uses and
// its user and BIM property sets.
// Shared by use count: make it with new and hand it to
// VORNKvoInputPSInstance::SetMiscDataImpl.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPSInstanceMiscDataImpl : public VORNUseCounted {
 public:
  VORNKvoPSInstanceMiscDataImpl() = default;

  // VORN_NO_DATA, name unchanged, when no configuration name is set.
  VORNResult GetConfigurationName(VORNString& name) const;
  void SetConfigurationName(const VORNString& name) { configurationName_ = name; }

  // The property sets, in the order they were added.
  VORNKvoMiscUserPropertiesDataIter GetUserPropertiesIterator() const {
    return VORNKvoMiscUserPropertiesDataIter(&userProperties_);
  }
  VORNKvoMiscBimPropertiesDataIter GetBimPropertiesIterator() const {
    return VORNKvoMiscBimPropertiesDataIter(&bimProperties_);
  }
  // Appends an empty set and hands it back for filling; it stays at its address
  // while more sets are added.
  VORNKvoMiscUserProperties& AddUserProperties() { return userProperties_.emplace_back(); }
  VORNKvoMiscBimPropertiesData& AddBimProperties() { return bimProperties_.emplace_back(); }

 protected:
  ~VORNKvoPSInstanceMiscDataImpl() override;

 private:
  std::optional<VORNString> configurationName_;
  std::deque<VORNKvoMiscUserProperties> userProperties_;
  std::deque<VORNKvoMiscBimPropertiesData> bimProperties_;
};
