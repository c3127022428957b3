#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationView.h>
#include <kvoxml/platform/viz/VORNKvoVizPIDIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizUnset.h>

// A view as the writer reads it. Bool getters return false, outputs unchanged,
// when the value is absent; iterators are new and belong to the caller.
class KVOXML_EXPORT VORNKvoVizViewImpl {
 public:
  explicit VORNKvoVizViewImpl(const VORNVisualizationViewHandle& item) : item_(item) {}
  virtual ~VORNKvoVizViewImpl() = default;

  // False for an empty name.
  virtual bool GetDisplayName(VORNString& name) const {
    if (!item_ || item_->GetDisplayName().IsEmpty()) return false;
    name = item_->GetDisplayName();
    return true;
  }
  virtual bool GetID(VORNString& id) const { return item_ && item_->GetPID(id); }
  virtual bool GetMechanicalID(VORNString& id) const {
    if (!item_ || !item_->GetEntityID()) return false;
    id = item_->GetEntityID()->GetStringEntityID();
    return true;
  }
  virtual bool GetIsHidden(bool& hidden) const { return item_ && item_->GetIsHidden(hidden); }
  // The annotation plane, narrowed to float; false for one left unset by the
  // reader (VORNKvoVizUnset).
  virtual bool GetViewAxis(float origin[3], float uVector[3], float vVector[3]) const {
    double o[3], u[3], v[3];
    if (!item_ || !origin || !uVector || !vVector || !item_->GetViewAxis(o, u, v)) return false;
    if (VORNKvoVizUnset::AllUnset(o, u, v)) return false;
    for (int i = 0; i < 3; ++i) {
      origin[i] = static_cast<float>(o[i]);
      uVector[i] = static_cast<float>(u[i]);
      vVector[i] = static_cast<float>(v[i]);
    }
    return true;
  }
  // Null when the view lists no annotations.
  virtual VORNKvoVizPIDIterImpl* GetAnnotationPIDIterator() const {
    if (!item_ || !item_->GetAnnotationPIDs()) return nullptr;
    return new VORNKvoVizPIDIterImpl(item_->GetAnnotationPIDs());
  }

 private:
  VORNVisualizationViewHandle item_;
};
