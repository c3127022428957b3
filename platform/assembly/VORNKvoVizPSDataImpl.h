#pragma once

#include <memory>

#include <kvoxml/platform/assembly/VORNKvoVizPSReferenceIterImpl.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCounted.h>

// The assembly visualization data the writer is given: the references, each with
// its part visualization. Shared through VORNUseCountedHolder.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoVizPSDataImpl : public VORNUseCounted {
 public:
  VORNKvoVizPSDataImpl();

  // Takes ownership of references (null removes them).
  void SetPSReferences(VORNKvoVizPSReferenceIterImpl* references);
  // A new iterator over the references, at the beginning, which the caller deletes;
  // null when there are none.
  VORNKvoVizPSReferenceIterImpl* GetPSReferenceIterator() const;

 protected:
  ~VORNKvoVizPSDataImpl() override;

 private:
  std::unique_ptr<VORNKvoVizPSReferenceIterImpl> references_;
};
