#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNKvoVizPointsIterImpl.h>

// The point set of a point set scene node as the writer reads it. Bool getters
// return false, outputs unchanged, when the value is absent.
class KVOXML_EXPORT VORNKvoVizPointSetImpl {
 public:
  explicit VORNKvoVizPointSetImpl(const VORNVisualizationPointBodyHandle& body) : body_(body) {}
  virtual ~VORNKvoVizPointSetImpl() = default;

  virtual bool GetDisplayName(VORNString& name) const {
    return body_ && body_->GetDisplayName(name);
  }
  virtual bool GetMechanicalID(VORNString& id) const { return body_ && body_->GetMechanicalID(id); }
  virtual bool GetGeometryType(int& type) const { return body_ && body_->GetGeometryType(type); }
  // A new iterator over the marker arrays (owned by the caller), or null.
  virtual VORNKvoVizPointsIterImpl* GetPointsIterator() const {
    return body_ ? new VORNKvoVizPointsIterImpl(body_.GetImpl(), &body_->GetPointSets()) : nullptr;
  }

 private:
  VORNVisualizationPointBodyHandle body_;
};
