#pragma once

#include <unordered_map>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>

// The scene graph node that users fill and that the reader builds.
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
  VORNResult SetAttributes(const VORNVisualizationAttributesHandle& attributes);
  VORNResult SetVisualizationMeshBody(const VORNVisualizationMeshBodyHandle& body);
  VORNResult SetVisualizationWireBody(const VORNVisualizationWireBodyHandle& body);
  VORNResult SetVisualizationPointBody(const VORNVisualizationPointBodyHandle& body);
  VORNResult SetVisualizationPMIBody(const VORNVisualizationPMIBodyHandle& body);
  VORNResult SetFaceAttributes(const VORNVisualizationMeshHandle& face,
                               const VORNVisualizationAttributesHandle& attributes);
  VORNResult SetEdgeAttributes(const VORNVisualizationPolylineHandle& edge,
                               const VORNVisualizationAttributesHandle& attributes);
  // Copies nine matrix values (row by row) and three translation values.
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
