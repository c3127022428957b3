/*
 * Wraps one scene graph node and turns its parts into new objects for the writer. The constructor
 * works out the node type once from the node's name; the other calls ask the node afresh. Each
 * accessor tests the node handle first, so an object over an empty handle reports type 0, no
 * children and null parts.
 */
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizEdgeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizFaceImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>

namespace {
// Turns an empty attributes handle into null, so that callers need not handle an attributes object
// with nothing behind it.
VORNKvoVizAttributesImpl* Wrap(const VORNVisualizationAttributesHandle& attributes) {
  return attributes ? new VORNKvoVizAttributesImpl(attributes) : nullptr;
}
}  // namespace

// The type is fixed here: a later change of the node's name would not alter what GetType returns.
// An unrecognised name gives 0, like an empty handle.
VORNKvoVizNodeImpl::VORNKvoVizNodeImpl(const VORNVisualizationSceneGraphNodeHandle& node)
    : node_(node), type_(node ? VORNKvoVizNodeTypesUtil::FromNodeName(node->GetName()) : 0) {}
VORNKvoVizNodeImpl::~VORNKvoVizNodeImpl() = default;

int VORNKvoVizNodeImpl::GetType() const { return type_; }
bool VORNKvoVizNodeImpl::IsLeaf() const { return GetChildCount() == 0; }
int VORNKvoVizNodeImpl::GetChildCount() const { return node_ ? node_->GetChildCount() : 0; }

// A node without children still gets an iterator; null means there is no node at all.
VORNKvoVizChildIterImpl* VORNKvoVizNodeImpl::GetChildIterator() const {
  return node_ ? new VORNKvoVizChildIterImpl(node_) : nullptr;
}

VORNKvoVizAttributesImpl* VORNKvoVizNodeImpl::GetAttributes() const {
  return node_ ? Wrap(node_->GetAttributes()) : nullptr;
}

// The lookup key is what the face's GetMesh returns, not the face object itself. A null face gives
// null.
VORNKvoVizAttributesImpl* VORNKvoVizNodeImpl::GetFaceAttributes(
    const VORNKvoVizFaceImpl* face) const {
  return node_ && face ? Wrap(node_->GetFaceAttributes(face->GetMesh())) : nullptr;
}

VORNKvoVizAttributesImpl* VORNKvoVizNodeImpl::GetEdgeAttributes(
    const VORNKvoVizEdgeImpl* edge) const {
  return node_ && edge ? Wrap(node_->GetEdgeAttributes(edge->GetPolyline())) : nullptr;
}

// The body is tested before wrapping, so a node of another kind gives null rather than an empty
// mesh object. GetWire, GetPointSet and GetPMI follow the same pattern.
VORNKvoVizMeshImpl* VORNKvoVizNodeImpl::GetMesh() const {
  if (!node_ || !node_->GetVisualizationMeshBody()) return nullptr;
  return new VORNKvoVizMeshImpl(node_->GetVisualizationMeshBody());
}

VORNKvoVizWireImpl* VORNKvoVizNodeImpl::GetWire() const {
  if (!node_ || !node_->GetVisualizationWireBody()) return nullptr;
  return new VORNKvoVizWireImpl(node_->GetVisualizationWireBody());
}

VORNKvoVizPointSetImpl* VORNKvoVizNodeImpl::GetPointSet() const {
  if (!node_ || !node_->GetVisualizationPointBody()) return nullptr;
  return new VORNKvoVizPointSetImpl(node_->GetVisualizationPointBody());
}

VORNKvoVizPMIImpl* VORNKvoVizNodeImpl::GetPMI() const {
  if (!node_ || !node_->GetVisualizationPMIBody()) return nullptr;
  return new VORNKvoVizPMIImpl(node_->GetVisualizationPMIBody());
}

bool VORNKvoVizNodeImpl::GetTransform(const float*& matrix, const float*& translation) const {
  return node_ && node_->GetTransform(matrix, translation);
}
