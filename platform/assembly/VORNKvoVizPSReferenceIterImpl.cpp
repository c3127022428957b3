/*
 * Walks a shared array by index and builds a wrapper only for the entry Next has reached. A copy
 * shares the array, but its next_ and current_ take their initial values.
 */
#include <kvoxml/platform/assembly/VORNKvoVizPSReferenceIterImpl.h>

VORNKvoVizPSReferenceIterImpl::VORNKvoVizPSReferenceIterImpl(
    const VORNVisualizationAsmReferenceArrayHandle& references)
    : references_(references) {}

VORNKvoVizPSReferenceIterImpl::VORNKvoVizPSReferenceIterImpl(
    const VORNKvoVizPSReferenceIterImpl& other)
    : VORNKvoDataIterA(other), references_(other.references_) {}

VORNKvoVizPSReferenceIterImpl::~VORNKvoVizPSReferenceIterImpl() = default;

int VORNKvoVizPSReferenceIterImpl::GetCount() const {
  return references_ ? references_->GetCount() : 0;
}

bool VORNKvoVizPSReferenceIterImpl::Next() {
  current_.Reset();
  if (next_ >= GetCount()) return false;
  const VORNVisualizationAsmReferenceHandle reference = references_->Get(next_++);
  if (reference) current_.Reset(new VORNKvoVizPSReferenceImpl(*reference));
  // Also true for an empty slot, so a null Current does not mean the end.
  return true;
}
