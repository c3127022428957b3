#pragma once

#include <unordered_map>

#include <kvoxml/frame/NUVXmlGate.h>
#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/MOLUnicodeString.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/kvo/VORNKvoEntityPIDIter.h>
#include <kvoxml/platform/viz/VORNKvoVisualizationDataImpl.h>
#include <kvoxml/platform/xml/MOLIDOMElement_var.h>
#include <kvoxml/platform/xml/NUVXmlGeneratorA.h>

// The writer's views of the model (platform/viz), private to the library.
class NUVXmlItemWriter;
class VORNKvoVizAttributesImpl;
class VORNKvoVizCameraImpl;
class VORNKvoVizCaptureImpl;
class VORNKvoVizCaptureIterImpl;
class VORNKvoVizChildIterImpl;
class VORNKvoVizCurveImpl;
class VORNKvoVizEdgeImpl;
class VORNKvoVizEdgeIterImpl;
class VORNKvoVizFaceImpl;
class VORNKvoVizFaceIterImpl;
class VORNKvoVizFontImpl;
class VORNKvoVizLineAttributeImpl;
class VORNKvoVizMaterialImpl;
class VORNKvoVizMaterialIterImpl;
class VORNKvoVizMeshImpl;
class VORNKvoVizNodeImpl;
class VORNKvoVizNodeIterImpl;
class VORNKvoVizPIDIterImpl;
class VORNKvoVizPMIImpl;
class VORNKvoVizPointSetImpl;
class VORNKvoVizPointsImpl;
class VORNKvoVizPointsIterImpl;
class VORNKvoVizPolygonImpl;
class VORNKvoVizPolygonIterImpl;
class VORNKvoVizPolygonLoopImpl;
class VORNKvoVizPolygonLoopIterImpl;
class VORNKvoVizTextImpl;
class VORNKvoVizTextIterImpl;
class VORNKvoVizTextureImpl;
class VORNKvoVizTextureIterImpl;
class VORNKvoVizViewImpl;
class VORNKvoVizViewIterImpl;
class VORNKvoVizWireImpl;

// Which items a visualization generator writes. Every attribute and several
// elements carry a write level of the same type; OkayToWrite decides.
using XMLGenerationMode = int;
// 1 walks the scene graph hierarchy; any other value walks the flat scene order.
using XMLGenerationPreserveStructureMode = int;

// Writes the visualization of a part under a main element ("VisuData" in the part
// visualization document, a reference element in the assembly document): the
// background colour, bounding sphere, views, captures and the scene graph with
// its meshes, wires, point sets and visual PMI.
//
// One generator serves one Generate call: the type-to-element map, the node
// counters and the layout flags it gathers during the walk are not reset.
class KVOXML_EXPORT NUVXmlGeneratorViz : public NUVXmlGeneratorA {
 public:
  // Shares data, which may be null (Generate then writes nothing).
  explicit NUVXmlGeneratorViz(VORNKvoVisualizationDataImpl* data);
  NUVXmlGeneratorViz(const NUVXmlGeneratorViz& other);
  NUVXmlGeneratorViz& operator=(const NUVXmlGeneratorViz& other);
  ~NUVXmlGeneratorViz() override;

  MOLUnicodeString GetMainNodeName() const override;
  VORNResult Generate(MOLIDOMElement_var& mainElement) override;

  // Each returns the mode it replaces.
  XMLGenerationMode SetGenerationMode(XMLGenerationMode mode);
  XMLGenerationPreserveStructureMode SetPreserveStructureMode(
      XMLGenerationPreserveStructureMode mode);
  // Adds the exact curves of edges and the layer information of node attributes.
  void SetIsVisuDataDump(bool dump) { dataDump_ = dump; }

  // Whether an item of write level `level` is written in generation mode `mode`:
  // modes 1 and 3 write every level, mode 0 levels 0 and 2, mode 2 level 2 only,
  // any other mode nothing (the rule of NUVXmlGate, which every shared encoding
  // takes).
  static bool OkayToWrite(XMLGenerationMode mode, XMLGenerationMode level) {
    return NUVXmlGate::Admits(mode, level);
  }

  // The gated attribute writers: the XML layer's result when the level is admitted,
  // otherwise success with nothing written.
  using NUVXmlGeneratorA::AddNodeAttribute;
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const MOLUnicodeString& name,
                              const MOLUnicodeString& value, XMLGenerationMode level) const;
  VORNResult AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                              const VORNString& value, XMLGenerationMode level) const;

  // The number of "SceneNode" children of element plus the sum of their
  // "SceneNodeCount" attributes; 0 for an empty handle.
  int GetChildSceneNodesCount(const MOLIDOMElement_var& element) const;

 protected:
  // Typed gated attribute writers (the same texts as AddNodeAttribute).
  VORNResult AddGatedInt(const MOLIDOMElement_var& element, const char* name, int value,
                         XMLGenerationMode level) const {
    return OkayToWrite(generationMode_, level) ? AddIntAttribute(element, name, value)
                                               : VORNResult();
  }
  VORNResult SetGatedInt(const MOLIDOMElement_var& element, const char* name, int value,
                         XMLGenerationMode level) const {
    return OkayToWrite(generationMode_, level) ? SetIntAttribute(element, name, value)
                                               : VORNResult();
  }
  VORNResult AddGatedDouble(const MOLIDOMElement_var& element, const char* name, double value,
                            XMLGenerationMode level) const {
    return OkayToWrite(generationMode_, level) ? AddDoubleAttribute(element, name, value)
                                               : VORNResult();
  }
  VORNResult AddGatedBool(const MOLIDOMElement_var& element, const char* name, bool value,
                          XMLGenerationMode level) const {
    return OkayToWrite(generationMode_, level) ? AddBoolAttribute(element, name, value)
                                               : VORNResult();
  }
  VORNResult AddGatedText(const MOLIDOMElement_var& element, const char* name, const char* value,
                          XMLGenerationMode level) const {
    return OkayToWrite(generationMode_, level)
               ? NUVXmlGeneratorA::AddNodeAttribute(element, name, value)
               : VORNResult();
  }

  // Scene graph.
  VORNResult AddSceneGraph(MOLIDOMElement_var& parent, VORNKvoVizChildIterImpl* children,
                           int& count);
  VORNResult AddSceneGraph(MOLIDOMElement_var& parent, VORNKvoVizNodeIterImpl* nodes, int& count);
  VORNResult AddSceneNode(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node, int& level);
  VORNResult GetParent(int type, MOLIDOMElement_var& parent, int& level);
  VORNResult AddGroupCounts();

  // Views and captures.
  VORNResult AddViews(MOLIDOMElement_var& parent, VORNKvoVizViewIterImpl* views, int& count);
  VORNResult AddView(MOLIDOMElement_var& parent, VORNKvoVizViewImpl* view, int index);
  VORNResult AddCaptures(MOLIDOMElement_var& parent, VORNKvoVizCaptureIterImpl* captures,
                         int& count);
  VORNResult AddCapture(MOLIDOMElement_var& parent, VORNKvoVizCaptureImpl* capture, int index);
  VORNResult AddCamera(MOLIDOMElement_var& parent, VORNKvoVizCameraImpl* camera);
  VORNResult AddAnnotationIDs(MOLIDOMElement_var& parent, VORNKvoVizPIDIterImpl* ids, int& count);
  VORNResult AddAnnotationID(MOLIDOMElement_var& parent, const VORNString& id, int index);
  VORNResult AddFTACGIDs(MOLIDOMElement_var& parent, VORNKvoVizPIDIterImpl* ids, int& count);
  VORNResult AddFTACGID(MOLIDOMElement_var& parent, const VORNString& id, int index);

  // Attributes, colours, coordinates and identifiers.
  VORNResult AddNodeAttributes(MOLIDOMElement_var& element, VORNKvoVizAttributesImpl* attributes);
  VORNResult AddRGBColorAttribute(MOLIDOMElement_var& element, unsigned short red,
                                  unsigned short green, unsigned short blue,
                                  XMLGenerationMode level);
  VORNResult AddAlphaColorAttribute(MOLIDOMElement_var& element, unsigned short alpha,
                                    XMLGenerationMode level);
  VORNResult AddRGBBackGroundColor(MOLIDOMElement_var& parent, unsigned short& red,
                                   unsigned short& green, unsigned short& blue);
  VORNResult AddBoundingSphere(MOLIDOMElement_var& parent, const float center[3], float radius);
  VORNResult AddTransformNode(MOLIDOMElement_var& element, const double& x, const double& y,
                              const double& z);
  VORNResult AddLayerInfo(MOLIDOMElement_var& element, VORNKvoVizAttributesImpl* attributes);
  VORNResult AddCoord3D(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                        const float xyz[3], XMLGenerationMode level);
  VORNResult AddCoord3DAttributeXYZ(MOLIDOMElement_var& element, const float xyz[3],
                                    XMLGenerationMode level);
  VORNResult AddOrientation(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                            const float eye[3], const float target[3], const float up[3],
                            XMLGenerationMode level);
  VORNResult AddPlane(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                      const float origin[3], const float uVector[3], const float vVector[3],
                      MOLIDOMElement_var& plane, XMLGenerationMode level);
  VORNResult AddBodyPIDs(MOLIDOMElement_var& parent, VORNKvoEntityPIDIter* ids, int& count);
  VORNResult AddOwnerPIDs(MOLIDOMElement_var& parent, VORNKvoEntityPIDIter* ids, int& count);
  VORNResult AddPersistentIDNode(MOLIDOMElement_var& parent, const char* name,
                                 const VORNPersistentID& id);
  VORNResult AddPartPersistentID(MOLIDOMElement_var& parent, const char* name,
                                 const VORNPersistentID& id);
  VORNResult AddInstancePersistentID(MOLIDOMElement_var& parent, const char* name,
                                     const VORNPersistentID& id);

  // Meshes.
  VORNResult AddMesh(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                     VORNKvoVizMeshImpl* mesh);
  VORNResult AddFaces(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                      VORNKvoVizFaceIterImpl* faces, int& count);
  VORNResult AddFace(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node, VORNKvoVizFaceImpl* face,
                     int index, XMLGenerationMode level);
  VORNResult AddVertices(MOLIDOMElement_var& parent, const float* coordinates, int count,
                         XMLGenerationMode level);
  VORNResult AddVertex(MOLIDOMElement_var& parent, const float xyz[3], int index,
                       XMLGenerationMode level);
  VORNResult AddNormals(MOLIDOMElement_var& parent, const float* normals, int count,
                        XMLGenerationMode level);
  VORNResult AddNormal(MOLIDOMElement_var& parent, const float xyz[3], int index,
                       XMLGenerationMode level);
  VORNResult AddTextureUVs(MOLIDOMElement_var& parent, const float* pairs, int count,
                           const VORNString& setName, XMLGenerationMode level);
  VORNResult AddTextureUV(MOLIDOMElement_var& parent, const float uv[2], int index,
                          XMLGenerationMode level);
  VORNResult AddPolygons(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                         VORNKvoVizPolygonIterImpl* polygons, XMLGenerationMode level, int& count);
  VORNResult AddPolygon(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                        VORNKvoVizPolygonImpl* polygon, int index, XMLGenerationMode level,
                        int& triStrips, int& triFans, int& triangles, int& edgeLoops, int& unknown);
  VORNResult AddPolygonLoops(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                             VORNKvoVizPolygonLoopIterImpl* loops, XMLGenerationMode level);
  VORNResult AddPolygonLoop(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                            VORNKvoVizPolygonLoopImpl* loop, int index, XMLGenerationMode level,
                            int& inner, int& outer, int& unknown);
  VORNResult AddIndices(MOLIDOMElement_var& parent, const int* values, int count,
                        const MOLUnicodeString& valueName, XMLGenerationMode level);
  VORNResult AddIndex(MOLIDOMElement_var& parent, int index, int value, const char* valueName,
                      XMLGenerationMode level);

  // Wires, edges and curves.
  VORNResult AddWire(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                     VORNKvoVizWireImpl* wire);
  VORNResult AddEdges(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                      VORNKvoVizEdgeIterImpl* edges, const MOLUnicodeString& countName, int& count);
  VORNResult AddEdge(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node, VORNKvoVizEdgeImpl* edge,
                     int index, int& lineStrips, int& lineLoops, int& filledLineLoops,
                     int& unknown);
  VORNResult AddPoints(MOLIDOMElement_var& parent, const float* coordinates, int count,
                       XMLGenerationMode level);
  VORNResult AddPoint(MOLIDOMElement_var& parent, const float xyz[3], int index,
                      XMLGenerationMode level, int kind);
  VORNResult AddLineData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                         XMLGenerationMode level);
  VORNResult AddCircleData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                           XMLGenerationMode level);
  VORNResult AddEllipseData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                            XMLGenerationMode level);
  VORNResult AddBSplineData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                            XMLGenerationMode level);
  VORNResult AddControlPoints(MOLIDOMElement_var& parent, const double* values, int count,
                              XMLGenerationMode level);
  VORNResult AddWeights(MOLIDOMElement_var& parent, const double* values, int count,
                        XMLGenerationMode level);
  VORNResult AddKnots(MOLIDOMElement_var& parent, const double* values, int count,
                      XMLGenerationMode level);

  // Point sets.
  VORNResult AddPointSet(MOLIDOMElement_var& parent, VORNKvoVizPointSetImpl* pointSet);
  VORNResult AddPointses(MOLIDOMElement_var& parent, VORNKvoVizPointsIterImpl* points,
                         const MOLUnicodeString& countName, int& count);
  VORNResult AddPointsArray(MOLIDOMElement_var& parent, VORNKvoVizPointsImpl* points, int index);

  // Visual materials and textures.
  VORNResult AddVisuMaterials(MOLIDOMElement_var& parent, VORNKvoVizMaterialIterImpl* materials,
                              int& count);
  VORNResult AddVisuMaterial(MOLIDOMElement_var& parent, VORNKvoVizMaterialImpl* material,
                             int index, XMLGenerationMode mode);
  VORNResult AddVisuTextures(MOLIDOMElement_var& parent, VORNKvoVizTextureIterImpl* textures,
                             int& count);
  VORNResult AddVisuTexture(MOLIDOMElement_var& parent, VORNKvoVizTextureImpl* texture, int index,
                            XMLGenerationMode mode);
  VORNResult AddVisuTextureImage(MOLIDOMElement_var& parent, VORNKvoVizTextureImpl* texture,
                                 XMLGenerationMode mode);

  // Visual PMI, texts and fonts.
  VORNResult AddPMI(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node, VORNKvoVizPMIImpl* pmi);
  VORNResult AddTexts(MOLIDOMElement_var& parent, VORNKvoVizTextIterImpl* texts, int& count);
  VORNResult AddText(MOLIDOMElement_var& parent, VORNKvoVizTextImpl* text, int index);
  VORNResult AddFont(MOLIDOMElement_var& parent, VORNKvoVizFontImpl* font);
  VORNResult AddLineAtribute(MOLIDOMElement_var& parent, VORNKvoVizLineAttributeImpl* line);

 private:
  // The gate of the generation mode, for the shared encodings.
  NUVXmlGate Gate() const { return NUVXmlGate(generationMode_); }

  // The parts of a scene node: its placement rows, the body of a leaf, and the
  // children of a group in the hierarchical walk (whose counts it keeps).
  VORNResult AddSceneNodeTransform(MOLIDOMElement_var& element, VORNKvoVizNodeImpl* node);
  VORNResult AddSceneNodeBody(MOLIDOMElement_var& element, VORNKvoVizNodeImpl* node, int type);
  VORNResult AddSceneNodeChildren(MOLIDOMElement_var& element, const VORNKvoVizNodeImpl& node,
                                  VORNKvoVizChildIterImpl& children, int ownLevel,
                                  const MOLIDOMElement_var& ownParent);
  // Where a node of type goes in the layout of groups under the root, or of model
  // views; leaves are counted for their groups.
  void PlaceInGroups(int type, MOLIDOMElement_var& parent, int& level);
  void PlaceInViews(int type, MOLIDOMElement_var& parent, int& level);
  // Moves parent to the element of the group type written last, when there is
  // one, and sets level.
  void PlaceUnder(int groupType, int groupLevel, MOLIDOMElement_var& parent, int& level) const;
  // The centre, normal and reference axis of a circle or ellipse, each written in
  // single precision as the other coordinates are.
  VORNResult AddCurveFrame(MOLIDOMElement_var& element, const double center[3],
                           const double normal[3], const double axis[3]);

  // Writes the body type of a mesh, wire or point set: display name, mechanical
  // identifier and geometry type, all at level 2.
  template <typename Body>
  VORNResult AddBodyInfo(const MOLIDOMElement_var& element, const Body& body) const;
  // The colour of a face or edge from its node's attributes, then those attributes.
  VORNResult AddItemAttributes(MOLIDOMElement_var& element, VORNKvoVizAttributesImpl* attributes);

  // The one shape of the vertex, normal, texture coordinate, point, index and curve
  // value arrays: a list element, its count, and one item per entry carrying its
  // "Index" and components. Each array writer names its elements and levels here.
  struct IndexedArray {
    const char* listName;
    const char* countName;
    const char* itemName;
    const char* const* components;
    int width;                     // components per entry
    XMLGenerationMode countLevel;  // of the count attribute
    XMLGenerationMode itemLevel;   // of each item element
    XMLGenerationMode indexLevel;  // of each item's "Index"
    XMLGenerationMode valueLevel;  // of each item's components
  };
  // Writes count entries of values (width components each) as the array shape
  // describes, the list element at level; VORN_NULL_ARGUMENT for no values, success
  // with nothing written when the level is not admitted. setName, when given, adds
  // "TextureUVSetName" after the count.
  template <typename T>
  VORNResult AddIndexedArray(MOLIDOMElement_var& parent, const IndexedArray& shape, const T* values,
                             int count, XMLGenerationMode level,
                             const VORNString* setName = nullptr);
  template <typename T>
  VORNResult AddIndexedItem(MOLIDOMElement_var& parent, const IndexedArray& shape, const T* values,
                            int index);
  template <typename T>
  VORNResult AddIndexedItem(NUVXmlItemWriter& items, const IndexedArray& shape, const T* values,
                            int index);
  VORNResult AddPIDList(MOLIDOMElement_var& parent, const char* listName, const char* itemName,
                        const char* countName, VORNKvoEntityPIDIter* ids, int& count);

  VORNUseCountedHolder<VORNKvoVisualizationDataImpl> data_;
  XMLGenerationMode generationMode_ = 0;
  XMLGenerationPreserveStructureMode preserveStructureMode_ = 1;
  std::unordered_map<int, MOLIDOMElement_var> typeElements_;
  int meshCount_ = 0;
  int wireCount_ = 0;
  int pointSetCount_ = 0;
  int datumCount_ = 0;
  int dimensionCount_ = 0;
  int noteCount_ = 0;
  int geomTolCount_ = 0;
  int roughnessCount_ = 0;
  bool alternativeLayout_ = false;
  bool sectionFlag_ = false;
  bool dataDump_ = false;

  // For each scene node element of the hierarchical walk: the number of
  // "SceneNode" children written under it plus the final "SceneNodeCount" of each,
  // which is what GetChildSceneNodesCount would read back. Kept as the children
  // finish, so that refreshing a count never rescans the siblings.
  std::unordered_map<const void*, int> subtreeCounts_;
  // The nesting depth of the hierarchical walk.
  int depth_ = 0;
};
