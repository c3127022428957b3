#pragma once

#include <kvoxml/platform/assembly/VORNKvoVizPSReferenceImpl.h>
#include <kvoxml/platform/assembly/VORNVisualizationAsmReferenceArray.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoDataIterA.h>

// Iterates the references of an assembly visualization array, handing each out as
// the visualization data the writer reads. A copy starts again at the beginning.
class KVOXML_EXPORT VORNKvoVizPSReferenceIterImpl : public VORNKvoDataIterA {
 public:
  // Shares references, which may be empty (no references).
  explicit VORNKvoVizPSReferenceIterImpl(
      const VORNVisualizationAsmReferenceArrayHandle& references);
  VORNKvoVizPSReferenceIterImpl(const VORNKvoVizPSReferenceIterImpl& other);
  VORNKvoVizPSReferenceIterImpl& operator=(const VORNKvoVizPSReferenceIterImpl&) = delete;
  ~VORNKvoVizPSReferenceIterImpl() override;

  bool Next() override;
  // The reference Next moved to, built from its array entry; null before the first
  // Next, after the last and for an empty slot. The iterator keeps a use of it
  // until the next Next; a caller that keeps it longer takes a use (AddRef).
  VORNKvoVizPSReferenceImpl* Current() const { return current_.GetImpl(); }
  // The number of entries, empty slots included.
  int GetCount() const;

 private:
  VORNVisualizationAsmReferenceArrayHandle references_;
  int next_ = 0;
  VORNUseCountedHolder<VORNKvoVizPSReferenceImpl> current_;
};
