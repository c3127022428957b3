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
  // Node types; the numbers are part of the document format (their texts, equal to
  // the names here, come from VORNKvoVizNodeTypesUtil).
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
    kNoteFlag = 14,
    kNoteBalloon = 15,
    kDatums = 16,
    kDatumFeature = 17,
    kDatumTarget = 18,
    kDatumReferenceFrame = 19,
    kDimensions = 20,
    kDimensionLinear = 21,
    kDimensionAngular = 22,
    kDimensionRadius = 23,
    kDimensionDiameter = 24,
    kDimensionChamfer = 25,
    kDimensionOrdinate = 26,
    kDimensionArcLength = 27,
    kDimensionCurveLength = 28,
    kDimensionThickness = 29,
    kDimensionBasic = 30,
    kDimensionReference = 31,
    kDimensionCoordinate = 32,
    kGeomTols = 33,
    kGeomTolStraightness = 34,
    kGeomTolFlatness = 35,
    kGeomTolCircularity = 36,
    kGeomTolCylindricity = 37,
    kGeomTolLineProfile = 38,
    kGeomTolSurfaceProfile = 39,
    kGeomTolAngularity = 40,
    kGeomTolPerpendicularity = 41,
    kGeomTolParallelism = 42,
    kGeomTolPosition = 43,
    kGeomTolConcentricity = 44,
    kGeomTolCoaxiality = 45,
    kGeomTolSymmetry = 46,
    kGeomTolCircularRunout = 47,
    kGeomTolTotalRunout = 48,
    kGeomTolAxialRunout = 49,
    kGeomTolRadialRunout = 50,
    kGeomTolFaceRunout = 51,
    kGeomTolCombined = 52,
    kGeomTolComposite = 53,
    kGeomTolFeatureControlFrame = 54,
    kGeomTolOther = 55,
    kRoughnesses = 56,
    kRoughness = 57,
    kDesignViews = 58,
    kSectionViews = 59,
    kModelViews = 60,
  };

  // The annotation kinds: each group node (notes, datums, dimensions, geometric
  // tolerances) holds the annotation types of one range.
  static constexpr bool IsNote(int type) { return type >= kNote && type <= kNoteBalloon; }
  static constexpr bool IsDatum(int type) {
    return type >= kDatumFeature && type <= kDatumReferenceFrame;
  }
  static constexpr bool IsDimension(int type) {
    return type >= kDimensionLinear && type <= kDimensionCoordinate;
  }
  static constexpr bool IsGeomTol(int type) {
    return type >= kGeomTolStraightness && type <= kGeomTolOther;
  }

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
