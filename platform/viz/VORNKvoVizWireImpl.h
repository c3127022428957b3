#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/platform/viz/VORNKvoVizEdgeIterImpl.h>

// The wire of a wireframe scene node as the writer reads it. Bool getters return
// false, outputs unchanged, when the value is absent; iterators belong to the caller.
class KVOXML_EXPORT VORNKvoVizWireImpl {
 public:
  explicit VORNKvoVizWireImpl(const VORNVisualizationWireBodyHandle& body) : body_(body) {}
  virtual ~VORNKvoVizWireImpl() = default;

  virtual bool GetDisplayName(VORNString& name) const {
    return body_ && body_->GetDisplayName(name);
  }
  virtual bool GetMechanicalID(VORNString& id) const { return body_ && body_->GetMechanicalID(id); }
  virtual bool GetGeometryType(int& type) const { return body_ && body_->GetGeometryType(type); }
  virtual VORNKvoVizEdgeIterImpl* GetEdgeIterator() const {
    return body_ ? new VORNKvoVizEdgeIterImpl(body_.GetImpl(), &body_->GetWires()) : nullptr;
  }

 private:
  VORNVisualizationWireBodyHandle body_;
};
