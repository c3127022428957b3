#pragma once

#include <kvoxml/platform/assembly/VORNVisualizationAsmReference.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>

// One reference of an assembly visualization as the writer reads it: the part
// visualization data of the reference (what the part visualization writer reads)
// and its product-structure identifier. Use-counted: AddRef and Release take and
// drop a use.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoVizPSReferenceImpl : public VORNKvoVizDataImpl {
 public:
  // An empty visualization with identifier pid.
  explicit VORNKvoVizPSReferenceImpl(const VORNString& pid = VORNString());
  // The visualization and identifier of reference.
  explicit VORNKvoVizPSReferenceImpl(const VORNVisualizationAsmReference& reference);

  void AddRef() const { AddUse(); }
  void Release() const { ReleaseUse(); }

  VORNString GetPID() const { return pid_; }
  void SetPID(const VORNString& pid) { pid_ = pid; }

 protected:
  ~VORNKvoVizPSReferenceImpl() override;

 private:
  VORNString pid_;
};
