/*
 * Fills the material's texture lists, replacing one whole or appending to it; both ways check the
 * index before touching lists_.
 */
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>

VORNResult VORNDefaultVisualizationMaterial::SetTextures(
    int list, const std::vector<VORNVisualizationTextureHandle>& textures) {
  if (list < 0 || list >= kTextureListCount) return VORN_NULL_ARGUMENT;
  List& entry = lists_[list];
  entry.textures.clear();
  for (const VORNVisualizationTextureHandle& texture : textures) {
    if (texture) entry.textures.push_back(texture);
  }
  entry.exists = true;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationMaterial::AddTexture(
    int list, const VORNVisualizationTextureHandle& texture) {
  // An empty handle is refused here, not skipped as in SetTextures, so a failed call never makes a
  // list exist.
  if (list < 0 || list >= kTextureListCount || !texture) return VORN_NULL_ARGUMENT;
  lists_[list].textures.push_back(texture);
  lists_[list].exists = true;
  return VORN_SUCCESS;
}
