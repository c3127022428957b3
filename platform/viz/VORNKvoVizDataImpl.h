/*
 * Declares the fillable implementation of the visualization interface: setters take over or copy
 * their input, and the overridden getters read it back. Scene, views and captures are held by
 * pointer, where null means absent, while background and sphere carry a flag each.
 */
#pragma once

#include <memory>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNUnit.h>
#include <kvoxml/platform/viz/VORNKvoVisualizationDataImpl.h>

// Declared here because the base header declares the iterator classes but not this one; unique_ptr
// can hold an incomplete type.
class VORNKvoVizNodeImpl;

// The visualization data the writer is given, filled from an exporter.
class KVOXML_EXPORT VORNKvoVizDataImpl : public VORNKvoVisualizationDataImpl {
 public:
  VORNKvoVizDataImpl();

  void SetUnits(VORNUnit unit) { unit_ = unit; }
  // Gives kUndefined until SetUnits is called.
  VORNUnit GetUnits() const { return unit_; }
  // Each takes ownership of what it is handed (which may be null).
  void SetSceneRoot(VORNKvoVizNodeImpl* root);
  void SetViews(VORNKvoVizViewIterImpl* views);
  void SetCaptures(VORNKvoVizCaptureIterImpl* captures);
  void SetBackgroundRGBColor(unsigned short red, unsigned short green, unsigned short blue);
  void SetBoundingSphere(const float center[3], float radius);

  bool GetBackgroundRGBColor(unsigned short& red, unsigned short& green,
                             unsigned short& blue) const override;
  bool GetBoundingSphere(float center[3], float& radius) const override;
  VORNKvoVizViewIterImpl* GetViewIterator() const override;
  VORNKvoVizCaptureIterImpl* GetCaptureIterator() const override;
  VORNKvoVizChildIterImpl* GetSceneRootChildIterator() const override;
  VORNKvoVizNodeIterImpl* GetSceneIterator() const override;

 protected:
  ~VORNKvoVizDataImpl() override;

 private:
  VORNUnit unit_ = VORNUnit::kUndefined;
  std::unique_ptr<VORNKvoVizNodeImpl> root_;
  std::unique_ptr<VORNKvoVizViewIterImpl> views_;
  std::unique_ptr<VORNKvoVizCaptureIterImpl> captures_;
  unsigned short background_[3] = {0, 0, 0};
  // Tells a background that was set to black, 0, 0, 0, from one never set, since both hold the
  // same numbers.
  bool hasBackground_ = false;
  float center_[3] = {0, 0, 0};
  float radius_ = 0;
  bool hasSphere_ = false;
};
