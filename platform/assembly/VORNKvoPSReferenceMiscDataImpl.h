#pragma once

#include <deque>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/misc/VORNKvoMiscBimPropertiesDataIter.h>
#include <kvoxml/platform/misc/VORNKvoMiscUserPropertiesDataIter.h>

// The misc data of a product-structure reference (a sub-assembly, or the root
// product): the user and BIM property sets attached to it. Iterators handed out
// refer to this object's sets and must not outlive it.
//
// A value that may live on the stack (a writer fills an empty one through
// VORNKvoInputProductStructureImpl::GetMiscData). To attach one to a reference or
// to the product, make it with new and hand it to SetMiscDataImpl, which takes a
// use of it; never hand over the address of one on the stack.
class KVOXML_EXPORT VORNKvoPSReferenceMiscDataImpl : public VORNUseCounted {
 public:
  VORNKvoPSReferenceMiscDataImpl() = default;
  VORNKvoPSReferenceMiscDataImpl(const VORNKvoPSReferenceMiscDataImpl& other) = default;
  VORNKvoPSReferenceMiscDataImpl& operator=(const VORNKvoPSReferenceMiscDataImpl& other) = default;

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
  ~VORNKvoPSReferenceMiscDataImpl() override;

 private:
  std::deque<VORNKvoMiscUserProperties> userProperties_;
  std::deque<VORNKvoMiscBimPropertiesData> bimProperties_;
};
