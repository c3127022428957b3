#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/viz/VORNKvoVizAttributesImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizMeshImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizPMIImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizPointSetImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizWireImpl.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>

class VORNKvoVizChildIterImpl;
class VORNKvoVizFaceImpl;
class VORNKvoVizEdgeImpl;

// A scene node as the writer reads it, over a node of the visualization model.
// Objects handed out by pointer (iterators, attributes, bodies) belong to the
// caller and are deleted after use.
class KVOXML_EXPORT VORNKvoVizNodeImpl {
 public:
  // Node types; the numbers are part of the document format (their texts come
  // from VORNKvoVizNodeTypesUtil).
  enum VORNKvoVizNodeType : int {
    kUnknown = 0,
    kRoot = 1,
    kModelView = 2,
    kGeometry = 3,
    kMeshes = 4,
    kMesh = 5,
    kWireframes = 6,
    kWireframe = 7,
    kPoints = 8,
    kPointSet = 9,
    kPMI = 10,
    kNotes = 12,
    kNote = 13,
    kDatums = 16,
    kDimensions = 20,
    kGeomTols = 33,
    kRoughnesses = 56,
    kRoughness = 57,
    kDesignViews = 58,
    kSectionViews = 59,
    kModelViews = 60,
  };

  explicit VORNKvoVizNodeImpl(const VORNVisualizationSceneGraphNodeHandle& node);
  virtual ~VORNKvoVizNodeImpl();

  // The type of the node, from its model name.
  virtual int GetType() const;
  // True when the node has no children.
  virtual bool IsLeaf() const;
  virtual int GetChildCount() const;
  // A new iterator over the children, or null.
  virtual VORNKvoVizChildIterImpl* GetChildIterator() const;
  // New objects, or null when the node has none.
  virtual VORNKvoVizAttributesImpl* GetAttributes() const;
  virtual VORNKvoVizAttributesImpl* GetFaceAttributes(const VORNKvoVizFaceImpl* face) const;
  virtual VORNKvoVizAttributesImpl* GetEdgeAttributes(const VORNKvoVizEdgeImpl* edge) const;
  virtual VORNKvoVizMeshImpl* GetMesh() const;
  virtual VORNKvoVizWireImpl* GetWire() const;
  virtual VORNKvoVizPointSetImpl* GetPointSet() const;
  virtual VORNKvoVizPMIImpl* GetPMI() const;
  // The placement: matrix addresses nine floats (3x3, row by row), translation
  // three; both owned by the node. False, pointers unchanged, without one.
  virtual bool GetTransform(const float*& matrix, const float*& translation) const;

  const VORNVisualizationSceneGraphNodeHandle& GetHandle() const { return node_; }

 private:
  VORNVisualizationSceneGraphNodeHandle node_;
  int type_;
};
