#pragma once

#include <cstddef>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/platform/xml/NUVXmlLongLists.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>

// Reads a part visualization document (main element "VisuData") back into the
// visualization model of an exporter: the scene graph of root, geometry group,
// meshes, wireframes and point sets with their bodies, arrays and display
// attributes, and the views, captures and PMI branch.
//
// The reader is tolerant: a missing optional element leaves the model without
// that data, and an item (child node, face, edge, point array) that cannot be
// read is left out without failing its parent. Every restoring operation hands
// its object out through an out-handle that it fills only at the end and only on
// success; the handle is left as the caller preset it otherwise.
//
// Arrays are sized by their count attributes through the shared presize rule
// (NUVXmlEncodings::PresizeCount), never beyond what the document justifies. An
// item whose "Index" lies outside its array, and an index value that is missing
// or lies outside the vertex or point array it indexes, fails its array; the face,
// edge or point array that owns it is then left out.
//
// The long lists of a face (normals and polygon indices of 16,384 items and more)
// are read on worker threads while the face's vertices are read (unless
// SetReadThreads says otherwise); the workers only read the document, report
// nothing and are joined before the face is done, so a face reads and reports the
// same as on one thread.
//
// A document reader may keep a face's long lists out of its nodes (kLongLists,
// NUVXmlDocReader::SetLongLists): they are then read from their text, part by part
// on the reader's threads (the calling one alone when SetReadThreads says so).
class KVOXML_EXPORT NUVXmlRestoratorVisuXML : public NUVXmlRestoratorA {
 public:
  // The lists this reader reads from their text, when their items take
  // kLongListBytes or more: a face's "Vertices" and "Normals", a polygon's
  // "Indices", and the "Points" and "Indices" of an edge and of a point array.
  static constexpr int kLongListKinds = 7;
  static const NUVXmlLongLists::Kind kLongLists[kLongListKinds];
  static constexpr std::size_t kLongListBytes = std::size_t{1} << 18;
  // Asks reader to keep those lists of a part visualization document out of its
  // nodes (NUVXmlDocReader::SetLongLists), before it loads one.
  static void KeepLongListsOut(NUVXmlDocReader& reader);

  // The exporter is not owned and may be null (the scene graph then restores to
  // VORN_NO_EXPORTER).
  explicit NUVXmlRestoratorVisuXML(VORNDefaultVisualizationExporter* exporter);
  NUVXmlRestoratorVisuXML(const NUVXmlRestoratorVisuXML& other);
  NUVXmlRestoratorVisuXML& operator=(const NUVXmlRestoratorVisuXML& other);
  ~NUVXmlRestoratorVisuXML() override;

  // 0 or 1 reads every list on the calling thread alone; any other number, the
  // default, lets a face's long lists be read on up to six worker threads, or on
  // the document reader's threads when it keeps them out of its nodes.
  void SetReadThreads(unsigned threads) { readAhead_ = threads > 1; }

  // "VisuData".
  MOLUnicodeString GetMainNodeName() const override;
  // Restores "Views", "Captures" and "SceneGraph" of mainElement, each when present,
  // inside the numeric locale bracket; the results fold with &=.
  VORNResult Restore(const MOLIDOMElement_var& mainElement) override;

 protected:
  using NodeHandle = VORNVisualizationSceneGraphNodeHandle;
  using DefaultNode = VORNDefaultVisualizationSceneGraphNode;

  // Views and captures. The lists set the exporter's arrays (VORN_NO_EXPORTER
  // without an exporter); a view or capture that fails is left out of its list.
  VORNResult RestoreViews(const MOLIDOMElement_var& views);
  VORNResult RestoreView(const MOLIDOMElement_var& view, VORNVisualizationViewHandle& made);
  VORNResult RestoreCaptures(const MOLIDOMElement_var& captures);
  VORNResult RestoreCapture(const MOLIDOMElement_var& capture,
                            VORNVisualizationCaptureHandle& made);
  // The "Camera" of a capture element; success without a camera when it has none.
  VORNResult RestoreCamera(const MOLIDOMElement_var& capture,
                           VORNVisualizationCameraHandle& camera);
  // The "AnnotationIDs" of a view or capture element; success without an array
  // when it has none. An item without "ID" folds VORN_NO_DATA in with |=.
  VORNResult RestoreAnnotationIDList(const MOLIDOMElement_var& element,
                                     VORNVisualizationPIDArrayHandle& ids);

  // Coordinates. The triples are read as float; a triple whose element is
  // missing or lacks a component is left unchanged.
  // The child name of element ("ViewPlane", "ClippingPlane"): its "Origin",
  // "UVector" and "VVector". Success, triples unchanged, without that child.
  VORNResult GetPlane(const MOLIDOMElement_var& element, const MOLUnicodeString& name,
                      float origin[3], float uVector[3], float vVector[3]) const;
  // The "Orientation" child of element: its "Eye", "Target" and "Up". Success,
  // triples unchanged, without that child.
  VORNResult GetOrientation(const MOLIDOMElement_var& element, float eye[3], float target[3],
                            float up[3]) const;
  // The "AnchorPoint", "Direction" and "Normal" children of a "Text" element.
  VORNResult GetTextProperties(const MOLIDOMElement_var& text, float anchor[3], float direction[3],
                               float normal[3]) const;
  // "X", "Y", "Z" (GetNormal3D: "NX", "NY", "NZ") of element, or of its child
  // name; VORN_NO_DATA when the child or a component is missing.
  VORNResult GetCoord3D(const MOLIDOMElement_var& element, float xyz[3]) const;
  VORNResult GetCoord3D(const MOLIDOMElement_var& element, const MOLUnicodeString& name,
                        float xyz[3]) const;
  VORNResult GetNormal3D(const MOLIDOMElement_var& element, float xyz[3]) const;
  VORNResult GetNormal3D(const MOLIDOMElement_var& element, const MOLUnicodeString& name,
                         float xyz[3]) const;

  // The PMI branch of the scene graph: the PMI node, its group nodes (notes,
  // datums, dimensions, tolerances, roughnesses) and their annotation nodes, each
  // annotation with the PMI body of its "PMI" child.
  VORNResult RestorePMI(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestorePMIGroup(const MOLIDOMElement_var& sceneNode, const VORNString& name,
                             NodeHandle& node);
  VORNResult RestorePMIAnnotation(const MOLIDOMElement_var& sceneNode, const VORNString& name,
                                  NodeHandle& node);
  // Success without a body when sceneNode has no "PMI". node receives the colours
  // of the body's edges.
  VORNResult RestorePMIBody(const MOLIDOMElement_var& sceneNode, DefaultNode& node,
                            VORNVisualizationPMIBodyHandle& body);
  VORNResult RestoreText(const MOLIDOMElement_var& text, VORNVisualizationTextHandle& made);

  // Scene graph: the root and the levels below it.
  VORNResult RestoreSceneGraph(const MOLIDOMElement_var& sceneGraph);
  VORNResult RestoreGeometry(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestoreMeshes(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestoreWireframes(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestorePoints(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestoreMesh(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestoreWireframe(const MOLIDOMElement_var& sceneNode, NodeHandle& node);
  VORNResult RestorePointset(const MOLIDOMElement_var& sceneNode, NodeHandle& node);

  // Bodies, read from the "Mesh", "Wire" or "PointSet" child of a scene node
  // element; success without a body when the child is missing.
  VORNResult RestoreMeshBody(const MOLIDOMElement_var& sceneNode, DefaultNode& node,
                             VORNVisualizationMeshBodyHandle& body);
  VORNResult RestoreWireBody(const MOLIDOMElement_var& sceneNode, DefaultNode& node,
                             VORNVisualizationWireBodyHandle& body);
  VORNResult RestorePointBody(const MOLIDOMElement_var& sceneNode,
                              VORNVisualizationPointBodyHandle& body);

  // Items of the bodies. node receives the colour of a face or edge as that item's
  // attributes; an edge read without a node (null) keeps no colour.
  VORNResult RestoreFace(const MOLIDOMElement_var& face, DefaultNode& node,
                         VORNVisualizationMeshHandle& mesh);
  VORNResult RestoreEdge(const MOLIDOMElement_var& edge, DefaultNode* node,
                         VORNVisualizationPolylineHandle& wire);
  VORNResult RestorePointsSet(const MOLIDOMElement_var& pointArray,
                              VORNVisualizationPointsHandle& points);

  // Arrays. The float arrays read the items itemName of list (counted by
  // countName) into x, y, z triples at the position of each item's "Index".
  VORNResult RestorePointsArray(const MOLIDOMElement_var& list, const char* itemName,
                                const char* countName, VORNVisualizationPointsArrayHandle& points);
  VORNResult RestoreNormalsArray(const MOLIDOMElement_var& list,
                                 VORNVisualizationNormalsArrayHandle& normals);
  // vertexCount bounds the polygon indices; -1 when the face has no vertex array.
  VORNResult RestoreTessellationArray(const MOLIDOMElement_var& polygons, int vertexCount,
                                      VORNVisualizationTessellationArrayHandle& tessellation);
  // pointCount bounds the polyline indices; -1 when the edge has no point array.
  VORNResult RestoreLineDefintionArray(const MOLIDOMElement_var& indices, const char* edgeType,
                                       int pointCount,
                                       VORNVisualizationLineDefinitionArrayHandle& lines);
  // Sizes values by the "IndexCount" of indices, each preset to 2147483647, and
  // stores the valueName attribute of each "Index" item at the position its "Index"
  // names. VORN_NO_DATA when a position lies outside the array, or when a value is
  // missing or outside 0 to limit - 1 (limit -1: no upper bound); values is then
  // unspecified.
  VORNResult GetIndexArray(const MOLIDOMElement_var& indices, const char* valueName, int limit,
                           std::vector<int>& values) const;
  // Records the failure of the value at slot i of indices (unset, negative or too large).
  void ReportIndex(const MOLIDOMElement_var& indices, const char* valueName, int i,
                   int value) const;

  // Display attributes.
  VORNResult RestoreNodeAttributes(const MOLIDOMElement_var& element,
                                   VORNVisualizationAttributesHandle& attributes);
  VORNResult RestoreColor(const MOLIDOMElement_var& element, VORNVisualizationColorHandle& color);
  VORNResult RestoreHiddenAttribute(const MOLIDOMElement_var& element,
                                    VORNVisualizationHiddenHandle& hidden);
  VORNResult RestoreFont(const MOLIDOMElement_var& element, VORNVisualizationFontHandle& font);
  VORNResult RestoreLineAttribute(const MOLIDOMElement_var& element,
                                  VORNVisualizationLineAttributeHandle& line);

  // Places where a subclass reads what this reader leaves in the document. Each is
  // called with the element an object was read from, once the object is made: a
  // scene node with its own attributes (before its children), a face and a PMI
  // body once read in full. The object may still be left out afterwards when a
  // later step fails. The defaults do nothing.
  virtual void OnSceneNode(const MOLIDOMElement_var& sceneNode, DefaultNode& node);
  virtual void OnFace(const MOLIDOMElement_var& face, DefaultNode& node,
                      VORNDefaultVisualizationMesh& mesh);
  virtual void OnPMIBody(const MOLIDOMElement_var& pmi, DefaultNode& node,
                         VORNDefaultVisualizationPMIBody& body);

 private:
  using LevelReader = VORNResult (NUVXmlRestoratorVisuXML::*)(const MOLIDOMElement_var&,
                                                              NodeHandle&);
  struct LevelChild {
    const wchar_t* name;
    LevelReader read;
  };
  // The shape every group level shares: a node named name with the element's node
  // attributes and the accepted children; a child of another node name folds
  // VORN_NO_DATA in with &=.
  VORNResult RestoreLevel(const MOLIDOMElement_var& sceneNode, const wchar_t* name,
                          const LevelChild* accepted, int acceptedCount, NodeHandle& node);
  // A new node named name carrying the element's node attributes.
  VORNResult NewNamedNode(const MOLIDOMElement_var& sceneNode, const wchar_t* name,
                          VORNDefaultVisualizationSceneGraphNodeHandle& node);
  // The model node name of the "Type" of a scene node element; false without "Type".
  bool GetNodeName(const MOLIDOMElement_var& sceneNode, VORNString& name) const;
  // The threads a list kept out of the document is read on.
  int LongListThreads() const;

  VORNDefaultVisualizationExporter* exporter_;
  bool readAhead_ = true;
};

// Restores the document of exporter's source document into exporter. Returns
// VORN_NULL_ARGUMENT for a null exporter, VORN_NO_DATA when the exporter has no
// document or the document no file, the failure of the file's path look-up or of
// loading the file, VORN_NO_DATA for a document whose root is not "Visu" (another
// kind), and otherwise the result of restoring its "VisuData".
extern "C" KVOXML_EXPORT long NUVXmlRestoratorVisuXML_DoRestore(
    VORNDefaultVisualizationExporter* exporter);
