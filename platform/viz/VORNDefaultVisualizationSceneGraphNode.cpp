/*
 * Stores what one scene graph node holds and hands it back on request. Children, attributes and
 * bodies are kept as handles without a look at the node's name, so whether a body suits the node
 * is not decided here. The attributes of single faces and edges share one map keyed by object
 * address, and the placement is copied into arrays that GetTransform later exposes by pointer.
 */
#include <algorithm>

#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

VORNDefaultVisualizationSceneGraphNode::~VORNDefaultVisualizationSceneGraphNode() = default;

VORNResult VORNDefaultVisualizationSceneGraphNode::AddChild(
    const VORNVisualizationSceneGraphNodeHandle& child) {
  if (!child) return VORN_NULL_ARGUMENT;
  children_.push_back(child);
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetAttributes(
    const VORNVisualizationAttributesHandle& attributes) {
  attributes_ = attributes;
  return VORN_SUCCESS;
}

// The mesh, wire, point and PMI bodies are separate members: setting one leaves the others in
// place, and an empty handle removes the one set before.
VORNResult VORNDefaultVisualizationSceneGraphNode::SetVisualizationMeshBody(
    const VORNVisualizationMeshBodyHandle& body) {
  mesh_ = body;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetVisualizationWireBody(
    const VORNVisualizationWireBodyHandle& body) {
  wire_ = body;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetVisualizationPointBody(
    const VORNVisualizationPointBodyHandle& body) {
  points_ = body;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetVisualizationPMIBody(
    const VORNVisualizationPMIBodyHandle& body) {
  pmi_ = body;
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetFaceAttributes(
    const VORNVisualizationMeshHandle& face, const VORNVisualizationAttributesHandle& attributes) {
  if (!face) return VORN_NULL_ARGUMENT;
  // The holder stored beside the attributes keeps the face alive, so no other object can take over
  // its address while the entry stands. Setting the same face again replaces the entry.
  itemAttributes_[face.GetImpl()] = {VORNUseCountedHolder<VORNUseCounted>(face.GetImpl()),
                                     attributes};
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetEdgeAttributes(
    const VORNVisualizationPolylineHandle& edge,
    const VORNVisualizationAttributesHandle& attributes) {
  if (!edge) return VORN_NULL_ARGUMENT;
  // Edges can share the map with faces because two live objects have different addresses.
  itemAttributes_[edge.GetImpl()] = {VORNUseCountedHolder<VORNUseCounted>(edge.GetImpl()),
                                     attributes};
  return VORN_SUCCESS;
}

VORNResult VORNDefaultVisualizationSceneGraphNode::SetTransform(const float matrix[9],
                                                                const float translation[3]) {
  if (!matrix || !translation) return VORN_NULL_ARGUMENT;
  std::copy(matrix, matrix + 9, matrix_);
  std::copy(translation, translation + 3, translation_);
  hasTransform_ = true;
  return VORN_SUCCESS;
}

VORNVisualizationSceneGraphNodeHandle VORNDefaultVisualizationSceneGraphNode::GetChild(
    int index) const {
  // With two children, 0 and 1 are valid; -1 and 2 yield an empty handle.
  if (index < 0 || index >= GetChildCount()) return {};
  return children_[static_cast<std::size_t>(index)];
}

VORNVisualizationAttributesHandle VORNDefaultVisualizationSceneGraphNode::GetFaceAttributes(
    const VORNDefaultVisualizationMesh* face) const {
  const auto it = itemAttributes_.find(face);
  // A face without an entry and one given an empty attributes handle look the same to the caller.
  return it == itemAttributes_.end() ? VORNVisualizationAttributesHandle() : it->second.second;
}

VORNVisualizationAttributesHandle VORNDefaultVisualizationSceneGraphNode::GetEdgeAttributes(
    const VORNDefaultVisualizationPolyline* edge) const {
  const auto it = itemAttributes_.find(edge);
  return it == itemAttributes_.end() ? VORNVisualizationAttributesHandle() : it->second.second;
}

bool VORNDefaultVisualizationSceneGraphNode::GetTransform(const float*& matrix,
                                                          const float*& translation) const {
  // The flag, not the values, decides: an identity placement set explicitly still yields true. The
  // pointers lead into this node, so they are usable only while it lives.
  if (!hasTransform_) return false;
  matrix = matrix_;
  translation = translation_;
  return true;
}
