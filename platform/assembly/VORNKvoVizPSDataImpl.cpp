/*
 * Owns the reference iterator given to it and hands out a new copy on each request, so callers
 * never receive the owned object.
 */
#include <kvoxml/platform/assembly/VORNKvoVizPSDataImpl.h>

VORNKvoVizPSDataImpl::VORNKvoVizPSDataImpl() = default;
VORNKvoVizPSDataImpl::~VORNKvoVizPSDataImpl() = default;

void VORNKvoVizPSDataImpl::SetPSReferences(VORNKvoVizPSReferenceIterImpl* references) {
  references_.reset(references);
}

VORNKvoVizPSReferenceIterImpl* VORNKvoVizPSDataImpl::GetPSReferenceIterator() const {
  return references_ ? new VORNKvoVizPSReferenceIterImpl(*references_) : nullptr;
}
