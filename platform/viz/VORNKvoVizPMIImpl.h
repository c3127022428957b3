#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPMIBody.h>
#include <kvoxml/platform/viz/VORNKvoVizEdgeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizMeshImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizTextIterImpl.h>

// The visual PMI of an annotation scene node as the writer reads it. Bool getters
// return false, outputs unchanged, when the value is absent. Objects handed out by
// pointer belong to the caller; the identifier iterator reads the PMI's own list
// and must not outlive this object.
class KVOXML_EXPORT VORNKvoVizPMIImpl {
 public:
  explicit VORNKvoVizPMIImpl(const VORNVisualizationPMIBodyHandle& pmi) : pmi_(pmi) {}
  virtual ~VORNKvoVizPMIImpl() = default;

  virtual bool GetDisplayName(VORNString& name) const { return pmi_ && pmi_->GetDisplayName(name); }
  virtual bool GetID(VORNString& id) const { return pmi_ && pmi_->GetID(id); }
  virtual bool GetMechanicalID(VORNString& id) const { return pmi_ && pmi_->GetMechanicalID(id); }
  // The identifiers of the model entities the annotation is attached to, or null.
  virtual VORNKvoEntityPIDIter* GetLinkIterator() const {
    return pmi_ ? new VORNKvoEntityPIDIter(&pmi_->GetOwners()) : nullptr;
  }
  virtual VORNKvoVizEdgeIterImpl* GetEdgeIterator() const {
    return pmi_ ? new VORNKvoVizEdgeIterImpl(pmi_.GetImpl(), &pmi_->GetEdges()) : nullptr;
  }
  virtual VORNKvoVizTextIterImpl* GetTextIterator() const {
    return pmi_ ? new VORNKvoVizTextIterImpl(pmi_.GetImpl(), &pmi_->GetTexts()) : nullptr;
  }
  // The mesh of the filled areas, or null.
  virtual VORNKvoVizMeshImpl* GetMesh() const {
    return pmi_ && pmi_->GetMesh() ? new VORNKvoVizMeshImpl(pmi_->GetMesh()) : nullptr;
  }

 private:
  VORNVisualizationPMIBodyHandle pmi_;
};
