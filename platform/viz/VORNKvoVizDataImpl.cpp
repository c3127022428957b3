/*
 * Stores the scene root, views, captures, background and bounding sphere of a visualization and
 * serves them to the reader. The setters fill the object first; the getters then report whatever
 * was set, with false or null for the rest. Stored iterators are never advanced here: they supply
 * the array from which each request builds a new iterator.
 */
#include <algorithm>

#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizDataImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>

VORNKvoVizDataImpl::VORNKvoVizDataImpl() = default;
// Defined where the held classes are complete, as unique_ptr needs their full definitions to
// delete them.
VORNKvoVizDataImpl::~VORNKvoVizDataImpl() = default;

// Any root held before is deleted, so pointers to it become invalid; handing over null leaves no
// scene.
void VORNKvoVizDataImpl::SetSceneRoot(VORNKvoVizNodeImpl* root) { root_.reset(root); }
void VORNKvoVizDataImpl::SetViews(VORNKvoVizViewIterImpl* views) { views_.reset(views); }
void VORNKvoVizDataImpl::SetCaptures(VORNKvoVizCaptureIterImpl* captures) {
  captures_.reset(captures);
}

void VORNKvoVizDataImpl::SetBackgroundRGBColor(unsigned short red, unsigned short green,
                                               unsigned short blue) {
  background_[0] = red;
  background_[1] = green;
  background_[2] = blue;
  hasBackground_ = true;
}

void VORNKvoVizDataImpl::SetBoundingSphere(const float center[3], float radius) {
  // A null centre is ignored entirely, so a sphere set earlier stays in force with its old radius.
  if (!center) return;
  std::copy(center, center + 3, center_);
  radius_ = radius;
  hasSphere_ = true;
}

bool VORNKvoVizDataImpl::GetBackgroundRGBColor(unsigned short& red, unsigned short& green,
                                               unsigned short& blue) const {
  if (!hasBackground_) return false;
  red = background_[0];
  green = background_[1];
  blue = background_[2];
  return true;
}

bool VORNKvoVizDataImpl::GetBoundingSphere(float center[3], float& radius) const {
  if (!hasSphere_ || !center) return false;
  std::copy(center_, center_ + 3, center);
  radius = radius_;
  return true;
}

// Each call walks from the start: the stored iterators only name what is walked.
VORNKvoVizViewIterImpl* VORNKvoVizDataImpl::GetViewIterator() const {
  return views_ ? new VORNKvoVizViewIterImpl(views_->GetArray()) : nullptr;
}

VORNKvoVizCaptureIterImpl* VORNKvoVizDataImpl::GetCaptureIterator() const {
  // The new iterator starts before the first capture, even if the stored one had been advanced
  // before it was handed over.
  return captures_ ? new VORNKvoVizCaptureIterImpl(captures_->GetArray()) : nullptr;
}

VORNKvoVizChildIterImpl* VORNKvoVizDataImpl::GetSceneRootChildIterator() const {
  // A root object whose handle is empty is treated like no root at all.
  if (!root_ || !root_->GetHandle()) return nullptr;
  return VORNKvoVizChildIterImpl::OverSingleNode(root_->GetHandle());
}

VORNKvoVizNodeIterImpl* VORNKvoVizDataImpl::GetSceneIterator() const {
  if (!root_ || !root_->GetHandle()) return nullptr;
  return new VORNKvoVizNodeIterImpl(root_->GetHandle());
}
