/*
 * Answers attribute queries by reading through one attributes handle, testing the handle first and
 * then the part asked for. Plain values are written to the caller's outputs, while fonts, line
 * attributes and materials come back wrapped in new objects.
 */
#include <kvoxml/platform/viz/VORNKvoVizAttributesImpl.h>

bool VORNKvoVizAttributesImpl::GetHidden(bool& hidden) const {
  if (!attributes_ || !attributes_->GetHidden()) return false;
  hidden = attributes_->GetHidden()->IsHidden();
  return true;
}

bool VORNKvoVizAttributesImpl::GetRGBColor(unsigned short& red, unsigned short& green,
                                           unsigned short& blue) const {
  // Evaluation stops at the first missing link, so the colour is read only if it exists, and its
  // own result decides the outcome.
  return attributes_ && attributes_->GetColor() &&
         attributes_->GetColor()->GetRGBColor(red, green, blue);
}

bool VORNKvoVizAttributesImpl::GetAlphaColor(unsigned short& alpha) const {
  return attributes_ && attributes_->GetColor() && attributes_->GetColor()->GetAlpha(alpha);
}

VORNKvoVizFontImpl* VORNKvoVizAttributesImpl::GetFont() const {
  if (!attributes_ || !attributes_->GetFont()) return nullptr;
  return new VORNKvoVizFontImpl(attributes_->GetFont());
}

VORNKvoVizLineAttributeImpl* VORNKvoVizAttributesImpl::GetLineAttribute() const {
  if (!attributes_ || !attributes_->GetLineAttribute()) return nullptr;
  return new VORNKvoVizLineAttributeImpl(attributes_->GetLineAttribute());
}

VORNKvoVizMaterialIterImpl* VORNKvoVizAttributesImpl::GetMaterialIterator() const {
  // An empty list counts as no materials, so callers must test for null before iterating.
  if (!attributes_ || attributes_->GetMaterials().empty()) return nullptr;
  // The list is passed by address, not as a copy, together with the attributes object it was read
  // from.
  return new VORNKvoVizMaterialIterImpl(attributes_.GetImpl(), &attributes_->GetMaterials());
}

bool VORNKvoVizAttributesImpl::GetLayer(int& identifier, VORNString& name) const {
  return attributes_ && attributes_->GetLayer(identifier, name);
}
