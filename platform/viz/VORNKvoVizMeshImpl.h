#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNKvoVizEdgeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizFaceIterImpl.h>

// The mesh of a mesh scene node as the writer reads it. Bool getters return
// false, outputs unchanged, when the value is absent; iterators belong to the caller.
class KVOXML_EXPORT VORNKvoVizMeshImpl {
 public:
  explicit VORNKvoVizMeshImpl(const VORNVisualizationMeshBodyHandle& body) : body_(body) {}
  virtual ~VORNKvoVizMeshImpl() = default;

  virtual bool GetDisplayName(VORNString& name) const {
    return body_ && body_->GetDisplayName(name);
  }
  virtual bool GetMechanicalID(VORNString& id) const { return body_ && body_->GetMechanicalID(id); }
  // 1 body, 2 construction, 3 captured geometry.
  virtual bool GetGeometryType(int& type) const { return body_ && body_->GetGeometryType(type); }
  virtual VORNKvoVizFaceIterImpl* GetFaceIterator() const {
    return body_ ? new VORNKvoVizFaceIterImpl(body_.GetImpl(), &body_->GetFaces()) : nullptr;
  }
  virtual VORNKvoVizEdgeIterImpl* GetEdgeIterator() const {
    return body_ ? new VORNKvoVizEdgeIterImpl(body_.GetImpl(), &body_->GetEdges()) : nullptr;
  }

 private:
  VORNVisualizationMeshBodyHandle body_;
};
