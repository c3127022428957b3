#pragma once

#include <unordered_map>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>

// The scene graph node that users fill and that the reader builds.
//
// What the writer needs (docs/guide.md draws the whole shape): the name says what
// the node is (Root, Geometry, Meshes, Mesh, ..., PMI, Notes, Note, ...). A node
// with children is a group: it is written under the group of its kind and its
// bodies are not written. A node without children is a leaf and needs the body of
// its kind (a Mesh its mesh body, a Wireframe its wire body, a PointSet its point
// body, an annotation its PMI body); a leaf without one, or a group left without
// children, fails the whole document with VORN_NULL_ARGUMENT. Attributes,
// face and edge attributes and the placement are optional.
class KVOXML_EXPORT VORNDefaultVisualizationSceneGraphNode
    : public VORNVisualizationSceneGraphNode {
 public:
  VORNDefaultVisualizationSceneGraphNode() = default;
  explicit VORNDefaultVisualizationSceneGraphNode(const VORNString& name) : name_(name) {}

  VORNResult SetName(const VORNString& name) {
    name_ = name;
    return VORN_SUCCESS;
  }
  // Appends child; an empty handle is refused.
  VORNResult AddChild(const VORNVisualizationSceneGraphNodeHandle& child);
  // Optional; an empty handle for none.
  VORNResult SetAttributes(const VORNVisualizationAttributesHandle& attributes);
  // The body of a leaf of the matching kind; a group's or another kind's body is
  // not written.
  VORNResult SetVisualizationMeshBody(const VORNVisualizationMeshBodyHandle& body);
  VORNResult SetVisualizationWireBody(const VORNVisualizationWireBodyHandle& body);
  VORNResult SetVisualizationPointBody(const VORNVisualizationPointBodyHandle& body);
  VORNResult SetVisualizationPMIBody(const VORNVisualizationPMIBodyHandle& body);
  // Attributes of one face or edge of this node's mesh body, written on that face
  // or edge; optional.
  VORNResult SetFaceAttributes(const VORNVisualizationMeshHandle& face,
                               const VORNVisualizationAttributesHandle& attributes);
  VORNResult SetEdgeAttributes(const VORNVisualizationPolylineHandle& edge,
                               const VORNVisualizationAttributesHandle& attributes);
  // Copies nine matrix values (row by row) and three translation values: the
  // placement relative to the parent, written as the rows "U", "V", "W" and "T".
  VORNResult SetTransform(const float matrix[9], const float translation[3]);

  const VORNString& GetName() const override { return name_; }
  int GetChildCount() const override { return static_cast<int>(children_.size()); }
  VORNVisualizationSceneGraphNodeHandle GetChild(int index) const override;
  VORNVisualizationAttributesHandle GetAttributes() const override { return attributes_; }
  VORNVisualizationMeshBodyHandle GetVisualizationMeshBody() const override { return mesh_; }
  VORNVisualizationWireBodyHandle GetVisualizationWireBody() const override { return wire_; }
  VORNVisualizationPointBodyHandle GetVisualizationPointBody() const override { return points_; }
  VORNVisualizationPMIBodyHandle GetVisualizationPMIBody() const override { return pmi_; }
  VORNVisualizationAttributesHandle GetFaceAttributes(
      const VORNDefaultVisualizationMesh* face) const override;
  VORNVisualizationAttributesHandle GetEdgeAttributes(
      const VORNDefaultVisualizationPolyline* edge) const override;
  bool GetTransform(const float*& matrix, const float*& translation) const override;

 protected:
  ~VORNDefaultVisualizationSceneGraphNode() override;

 private:
  VORNString name_;
  std::vector<VORNVisualizationSceneGraphNodeHandle> children_;
  VORNVisualizationAttributesHandle attributes_;
  VORNVisualizationMeshBodyHandle mesh_;
  VORNVisualizationWireBodyHandle wire_;
  VORNVisualizationPointBodyHandle points_;
  VORNVisualizationPMIBodyHandle pmi_;
  // Keyed by the face or edge object; the handles keep the keys alive.
  std::unordered_map<const void*, std::pair<VORNUseCountedHolder<VORNUseCounted>,
                                            VORNVisualizationAttributesHandle>>
      itemAttributes_;
  float matrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  float translation_[3] = {0, 0, 0};
  bool hasTransform_ = false;
};

using VORNDefaultVisualizationSceneGraphNodeHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationSceneGraphNode>;
