#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationAttributes.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMesh.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPMIBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>

class VORNVisualizationSceneGraphNode;
using VORNVisualizationSceneGraphNodeHandle = VORNUseCountedHolder<VORNVisualizationSceneGraphNode>;

// A node of a visualization scene graph, as the exporter hands it out. The name
// says what the node is (one of the VORN_VIS_NODE_ names, or another node type
// name of VORNKvoVizNodeTypesUtil); groups have children, leaves carry a body.
// Objects handed out stay owned by the node: the handles share them.
//
// The shape the writer expects and the reader builds (docs/guide.md draws it):
// Root holds Geometry and PMI; Geometry holds Meshes, Wireframes and Points, each
// with its leaves (Mesh, Wireframe, PointSet); PMI holds Notes, Datums, Dimensions,
// GeomTols and Roughnesses, each with its annotation leaves.
class KVOXML_EXPORT VORNVisualizationSceneGraphNode : public VORNUseCounted {
 public:
  static constexpr const wchar_t* VORN_VIS_NODE_ROOT = L"Root";
  static constexpr const wchar_t* VORN_VIS_NODE_GEOMETRY = L"Geometry";
  static constexpr const wchar_t* VORN_VIS_NODE_MESHES = L"Meshes";
  static constexpr const wchar_t* VORN_VIS_NODE_MESH = L"Mesh";
  static constexpr const wchar_t* VORN_VIS_NODE_WIREFRAMES = L"Wireframes";
  static constexpr const wchar_t* VORN_VIS_NODE_WIREFRAME = L"Wireframe";
  static constexpr const wchar_t* VORN_VIS_NODE_POINTS = L"Points";
  static constexpr const wchar_t* VORN_VIS_NODE_POINTSET = L"PointSet";
  static constexpr const wchar_t* VORN_VIS_NODE_PMI = L"PMI";
  static constexpr const wchar_t* VORN_VIS_NODE_NOTES = L"Notes";
  static constexpr const wchar_t* VORN_VIS_NODE_DATUMS = L"Datums";
  static constexpr const wchar_t* VORN_VIS_NODE_DIMENSIONS = L"Dimensions";
  static constexpr const wchar_t* VORN_VIS_NODE_GEOMTOLS = L"GeomTols";
  static constexpr const wchar_t* VORN_VIS_NODE_ROUGHNESSES = L"Roughnesses";

  virtual const VORNString& GetName() const = 0;
  virtual int GetChildCount() const = 0;
  // The child at index (0 to GetChildCount() - 1); empty outside that range.
  virtual VORNVisualizationSceneGraphNodeHandle GetChild(int index) const = 0;
  // Each may be empty.
  virtual VORNVisualizationAttributesHandle GetAttributes() const = 0;
  virtual VORNVisualizationMeshBodyHandle GetVisualizationMeshBody() const = 0;
  virtual VORNVisualizationWireBodyHandle GetVisualizationWireBody() const = 0;
  virtual VORNVisualizationPointBodyHandle GetVisualizationPointBody() const = 0;
  // The visual PMI of an annotation node.
  virtual VORNVisualizationPMIBodyHandle GetVisualizationPMIBody() const = 0;
  // The attributes of one face of the node's mesh body, or of one edge; may be empty.
  virtual VORNVisualizationAttributesHandle GetFaceAttributes(
      const VORNDefaultVisualizationMesh* face) const = 0;
  virtual VORNVisualizationAttributesHandle GetEdgeAttributes(
      const VORNDefaultVisualizationPolyline* edge) const = 0;
  // The placement of the node relative to its parent: a 3x3 matrix row by row and
  // a translation, both owned by the node. False, pointers unchanged, when the node
  // has no placement.
  virtual bool GetTransform(const float*& matrix, const float*& translation) const = 0;

 protected:
  VORNVisualizationSceneGraphNode() = default;
  ~VORNVisualizationSceneGraphNode() override;
};
