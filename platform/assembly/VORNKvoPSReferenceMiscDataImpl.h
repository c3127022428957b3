#pragma once

#include "platform/base/KvoxmlExport.h"
#include "platform/base/VORNUseCounted.h"

// The misc data of a product-structure reference (a sub-assembly, or the root
// product): the property sets attached to it.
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
  ~VORNKvoPSReferenceMiscDataImpl() override;
};
