#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCapture.h>
#include <kvoxml/platform/viz/VORNKvoVizCameraImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizPIDIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizUnset.h>

// A capture as the writer reads it. Bool getters return false, outputs unchanged,
// when the value is absent; cameras and iterators are new, belong to the caller
// and are null when the capture has none.
class KVOXML_EXPORT VORNKvoVizCaptureImpl {
 public:
  explicit VORNKvoVizCaptureImpl(const VORNVisualizationCaptureHandle& item) : item_(item) {}
  virtual ~VORNKvoVizCaptureImpl() = default;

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
  virtual bool GetIsActive(bool& active) const { return item_ && item_->GetIsActive(active); }
  // Empty when there is none.
  virtual VORNString GetHiddenText() const { return item_ ? item_->GetHiddenText() : VORNString(); }
  virtual VORNKvoVizCameraImpl* GetCamera() const {
    if (!item_ || !item_->GetCamera()) return nullptr;
    return new VORNKvoVizCameraImpl(item_->GetCamera());
  }
  // The clipping plane, narrowed to float; false for one left unset by the
  // reader (VORNKvoVizUnset).
  virtual bool GetClippingPlane(float origin[3], float uVector[3], float vVector[3]) const {
    double o[3], u[3], v[3];
    if (!item_ || !origin || !uVector || !vVector || !item_->GetClippingPlane(o, u, v)) {
      return false;
    }
    if (VORNKvoVizUnset::AllUnset(o, u, v)) return false;
    for (int i = 0; i < 3; ++i) {
      origin[i] = static_cast<float>(o[i]);
      uVector[i] = static_cast<float>(u[i]);
      vVector[i] = static_cast<float>(v[i]);
    }
    return true;
  }
  virtual bool GetClippingPlaneCoefficients(float& a, float& b, float& c, float& d) const {
    double e[4];
    if (!item_ || !item_->GetClippingPlaneCoefficients(e[0], e[1], e[2], e[3])) return false;
    a = static_cast<float>(e[0]);
    b = static_cast<float>(e[1]);
    c = static_cast<float>(e[2]);
    d = static_cast<float>(e[3]);
    return true;
  }
  virtual VORNKvoVizPIDIterImpl* GetAnnotationPIDIterator() const {
    if (!item_ || !item_->GetAnnotationPIDs()) return nullptr;
    return new VORNKvoVizPIDIterImpl(item_->GetAnnotationPIDs());
  }
  virtual VORNKvoVizPIDIterImpl* GetFTACGPIDIterator() const {
    if (!item_ || !item_->GetFTACGPIDs()) return nullptr;
    return new VORNKvoVizPIDIterImpl(item_->GetFTACGPIDs());
  }
  virtual bool GetManagesGeometry() const { return item_ && item_->GetManagesGeometry(); }
  // Over the managed bodies; keeps the capture alive.
  virtual VORNKvoEntityPIDIter* GetBodyPIDIterator() const {
    if (!item_ || !item_->GetBodyPIDs()) return nullptr;
    return new BodyIter(item_);
  }

 private:
  class BodyIter : public VORNKvoEntityPIDIter {
   public:
    explicit BodyIter(const VORNVisualizationCaptureHandle& capture)
        : VORNKvoEntityPIDIter(capture->GetBodyPIDs()), capture_(capture) {}

   private:
    VORNVisualizationCaptureHandle capture_;
  };

  VORNVisualizationCaptureHandle item_;
};
