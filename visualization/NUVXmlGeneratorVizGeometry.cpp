// The geometry of a part visualization: the mesh, wire and point-set bodies of
// the leaves, their faces, edges and point arrays, and the indexed arrays below
// them (vertices, normals, texture coordinates, points, indices and the values of
// exact curves), all written through one array writer.
#include <cstddef>
#include <memory>
#include <type_traits>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/platform/xml/NUVXmlItemWriter.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

// ---------------------------------------------------------------------------
// Indexed arrays

template <typename T>
VORNResult NUVXmlGeneratorViz::AddIndexedArray(MOLIDOMElement_var& parent,
                                               const IndexedArray& shape, const T* values,
                                               int count, XMLGenerationMode level,
                                               const VORNString* setName) {
  // The arguments are tested before the gate, so an empty array gives VORN_NULL_ARGUMENT even in a
  // mode that would not have written it. count is in entries, not in single values: with a width
  // of 3, a count of 4 means that 12 values are read.
  if (!values || count < 1) return VORN_NULL_ARGUMENT;
  // This gates the list as a whole. In mode 0 a list of level 3 stops here, while a list of level
  // 0 goes on and can still end up without items, because items are gated by itemLevel and not by
  // level.
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, shape.listName, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, shape.countName, count, shape.countLevel);
  // level was admitted above, so this gate passes and a given set name appears whenever its list
  // does.
  if (setName) result &= AddNodeAttribute(list, S::TextureUVSetName, *setName, level);
  // The items go through an item writer, which a streamed document formats
  // straight into its text: an array is the bulk of a mesh.
  NUVXmlItemWriter items(*this, list);
  // Entry i begins width * i values into the array: with width 3, entry 2 begins at values[6]. The
  // cast makes the product a std::size_t, so the offset of a large array does not overflow int.
  for (int i = 0; i < count; ++i) {
    result |= AddIndexedItem(items, shape, values + static_cast<std::size_t>(shape.width) * i, i);
  }
  return result;
}

// Writes one entry of a whole array through the item writer that AddIndexedArray sets up. The
// overload below writes the same item as an ordinary element for callers that add a single one.
// Keep the two in step, or an item's content will depend on which path wrote it.
template <typename T>
VORNResult NUVXmlGeneratorViz::AddIndexedItem(NUVXmlItemWriter& items, const IndexedArray& shape,
                                              const T* values, int index) {
  // A refused item counts as success, so the loop in AddIndexedArray runs to its end without
  // reporting an error and leaves the list empty.
  if (!OkayToWrite(generationMode_, shape.itemLevel)) return VORN_SUCCESS;
  VORNResult result = items.Begin(shape.itemName);
  if (result.IsFailure()) return result;
  // The position and the components have separate gates, so an item may carry either one without
  // the other. In vertices, for example, the index has level 1 and the coordinates have level 0.
  if (OkayToWrite(generationMode_, shape.indexLevel)) result &= items.AddInt(S::Index, index);
  if (!OkayToWrite(generationMode_, shape.valueLevel)) return result;
  for (int c = 0; c < shape.width; ++c) {
    // The element type picks the writer at compile time: int values stay whole numbers, while
    // float and double values both take the double path. The branch that does not fit the type is
    // not instantiated.
    if constexpr (std::is_integral_v<T>) {
      result &= items.AddInt(shape.components[c], values[c]);
    } else {
      result &= items.AddDouble(shape.components[c], values[c]);
    }
  }
  return result;
}

// The single-item form, used by AddVertex, AddNormal, AddTextureUV, AddIndex and AddPoint. It
// reads only itemName, components, width and the three item levels of the shape, which is why
// those callers leave the list and count names null.
template <typename T>
VORNResult NUVXmlGeneratorViz::AddIndexedItem(MOLIDOMElement_var& parent, const IndexedArray& shape,
                                              const T* values, int index) {
  if (!OkayToWrite(generationMode_, shape.itemLevel)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, shape.itemName, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, shape.indexLevel);
  // One test covers the components together, so an item has its full set or none of them.
  if (!OkayToWrite(generationMode_, shape.valueLevel)) return result;
  for (int c = 0; c < shape.width; ++c) {
    if constexpr (std::is_integral_v<T>) {
      result &= AddIntAttribute(element, shape.components[c], values[c]);
    } else {
      result &= AddDoubleAttribute(element, shape.components[c], values[c]);
    }
  }
  return result;
}

// ---------------------------------------------------------------------------
// Meshes

template <typename Body>
VORNResult NUVXmlGeneratorViz::AddBodyInfo(const MOLIDOMElement_var& element,
                                           const Body& body) const {
  // Shared by meshes, wires and point sets, whose classes need only offer the same three getters.
  // Level 2 is admitted by modes 0 to 3, so these attributes survive even in mode 2, which drops
  // everything else.
  VORNResult result;
  VORNString text;
  if (body.GetDisplayName(text)) result &= AddNodeAttribute(element, S::DisplayName, text, 2);
  // Cleared so that the display name cannot carry over into the mechanical identifier.
  text = VORNString();
  if (body.GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 2);
  int type = 0;
  if (body.GetGeometryType(type)) {
    // Types are numbered from 1 and the table from 0, so type 2 picks names[1], Construction. A
    // type outside 1 to 3 leaves the attribute out, since there is no text for an unknown one.
    const char* const names[] = {S::Body, S::Construction, S::FTACG};
    if (type >= 1 && type <= 3)
      result &= AddGatedText(element, S::GeometryType, names[type - 1], 2);
  }
  return result;
}

// Writes a mesh as its body information, then its faces, then its edges. node may be null here: it
// is only handed down to look up the attributes of single faces and edges.
VORNResult NUVXmlGeneratorViz::AddMesh(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizMeshImpl* mesh) {
  if (!mesh) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Mesh, element);
  if (result.IsFailure()) return result;
  result &= AddBodyInfo(element, *mesh);

  int faceCount = 0;
  // Starts as VORN_NULL_ARGUMENT so that a mesh without a face iterator reports the same result as
  // AddFaces does for a null one. The edges below follow the same pattern.
  VORNResult faces = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizFaceIterImpl> iterator{mesh->GetFaceIterator()}) {
    faces = AddFaces(element, node, iterator.get(), faceCount);
  }
  result |= faces;
  // The count sits on the mesh at level 2, while the face list has level 0. Mode 2 therefore
  // leaves out the faces but still writes this attribute, which is 0 when there was no iterator.
  result &= AddGatedInt(element, S::MeshFaceCount, faceCount, 2);

  int edgeCount = 0;
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{mesh->GetEdgeIterator()}) {
    edges = AddEdges(element, node, iterator.get(), S::MeshEdgeCount, edgeCount);
  }
  result |= edges;
  result &= AddGatedInt(element, S::MeshEdgeCount, edgeCount, 2);
  return result;
}

// Walks the iterator once and hands each face to a counted list, which supplies the index passed
// to AddFace. A null iterator returns before count is touched, so the caller must have initialised
// it.
VORNResult NUVXmlGeneratorViz::AddFaces(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                        VORNKvoVizFaceIterImpl* faces, int& count) {
  if (!faces) return VORN_NULL_ARGUMENT;
  count = 0;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, S::Faces, S::MeshFaceCount, Gate(), 0, 0);
  if (list.HasFailed()) return list.GetResult();
  while (faces->Next()) {
    // Current hands over ownership, so the face is freed at the end of each pass. A null face is
    // passed over before it reaches the list.
    std::unique_ptr<VORNKvoVizFaceImpl> face{faces->Current()};
    if (!face) continue;
    // The callback captures face by reference, so it must run within this pass of the loop and
    // must not be kept for later.
    list.AddItem([&](MOLIDOMElement_var& element, int index) {
      return AddFace(element, node, face.get(), index, 0);
    });
  }
  count = list.GetCount();
  return list.Close();
}

// Writes identifiers, display attributes, vertices, normals, polygons and texture coordinate sets,
// in that order. The bulk arrays are asked for at level 3 and their counts at level 0, so mode 0
// yields a summary of the face: how many vertices it has, but not where they are.
VORNResult NUVXmlGeneratorViz::AddFace(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizFaceImpl* face, int index, XMLGenerationMode) {
  if (!face) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Face, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  VORNString text;
  if (face->GetID(text)) result &= AddNodeAttribute(element, S::ID, text, 0);
  text = VORNString();
  if (face->GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 0);

  // The attributes of a face are held by its node and looked up with the face as key. Without a
  // node the face is still written, only without them.
  if (node) {
    if (std::unique_ptr<VORNKvoVizAttributesImpl> attributes{node->GetFaceAttributes(face)}) {
      result &= AddItemAttributes(element, attributes.get());
    }
  }

  // The pointer starts null, so a face that supplies no vertices makes AddVertices return
  // VORN_NULL_ARGUMENT and write no list. The count is still written on the face afterwards.
  const float* vertices = nullptr;
  const int vertexCount = face->GetVertices(vertices);
  result |= AddVertices(element, vertices, vertexCount, 3);
  result &= AddGatedInt(element, S::VertexCount, vertexCount, 0);

  const float* normals = nullptr;
  const int normalCount = face->GetNormals(normals);
  result |= AddNormals(element, normals, normalCount, 3);
  result &= AddGatedInt(element, S::NormalsCount, normalCount, 0);

  int polygonCount = 0;
  // A null iterator needs no test here: AddPolygons accepts it, returns VORN_NULL_ARGUMENT and
  // leaves polygonCount at 0.
  std::unique_ptr<VORNKvoVizPolygonIterImpl> polygons{face->GetPolygonIterator()};
  result |= AddPolygons(element, node, polygons.get(), 3, polygonCount);
  result &= AddGatedInt(element, S::PolygonCount, polygonCount, 0);

  // Sets come in ascending order of name; the face's count is that of the last.
  for (const auto& set : face->GetAllTextureUVSets()) {
    // The coordinates are stored flat as u, v, u, v, so 10 floats make 5 pairs. An odd float at
    // the end is dropped by the integer division: 7 floats give 3 pairs.
    const int pairs = static_cast<int>(set.second.size() / 2);
    // The list has level 0 but its items have level 3. Mode 0 therefore writes the set's name and
    // count with no coordinates below them, while modes 1 and 3 write the pairs as well.
    result |= AddTextureUVs(element, set.second.empty() ? nullptr : set.second.data(), pairs,
                            set.first, 0);
    // Set is used rather than Add because a face with several sets comes here once per set for the
    // same attribute. With sets of 4 and then 6 pairs, the face ends up with 6.
    result &= SetGatedInt(element, S::TextureUVCount, pairs, 0);
  }
  return result;
}

// The arrays with the levels the document gives them: the list at the caller's
// level, its count at 1 (texture coordinates: at the list's level), the items at 3
// with their "Index" at 1, the coordinates of vertices and points at 0 and every
// other value at 1.

VORNResult NUVXmlGeneratorViz::AddVertices(MOLIDOMElement_var& parent, const float* coordinates,
                                           int count, XMLGenerationMode level) {
  // This shape does not depend on the arguments, so one static instance serves every call. The
  // coordinates have level 0, yet they cannot appear without their item, whose level is 3.
  static const IndexedArray kVertices = {
      S::Vertices, S::VertexCount, S::Vertex, NUVXmlEncodings::kXYZ, 3, 1, 3, 1, 0};
  return AddIndexedArray(parent, kVertices, coordinates, count, level);
}

VORNResult NUVXmlGeneratorViz::AddVertex(MOLIDOMElement_var& parent, const float xyz[3], int index,
                                         XMLGenerationMode level) {
  // The caller's level goes to the item itself here, whereas in AddVertices it goes to the list.
  const IndexedArray vertex = {nullptr, nullptr, S::Vertex, NUVXmlEncodings::kXYZ, 3, 0,
                               level,   1,       0};
  return AddIndexedItem(parent, vertex, xyz, index);
}

VORNResult NUVXmlGeneratorViz::AddNormals(MOLIDOMElement_var& parent, const float* normals,
                                          int count, XMLGenerationMode level) {
  static const IndexedArray kNormals = {
      S::Normals, S::NormalsCount, S::Normal, NUVXmlEncodings::kNormalXYZ, 3, 1, 3, 1, 1};
  return AddIndexedArray(parent, kNormals, normals, count, level);
}

VORNResult NUVXmlGeneratorViz::AddNormal(MOLIDOMElement_var& parent, const float xyz[3], int index,
                                         XMLGenerationMode level) {
  const IndexedArray normal = {nullptr, nullptr, S::Normal, NUVXmlEncodings::kNormalXYZ, 3, 0,
                               level,   1,       1};
  return AddIndexedItem(parent, normal, xyz, index);
}

VORNResult NUVXmlGeneratorViz::AddTextureUVs(MOLIDOMElement_var& parent, const float* pairs,
                                             int count, const VORNString& setName,
                                             XMLGenerationMode level) {
  // Built for each call, unlike the shapes of vertices and normals, because the level of the count
  // follows the level argument.
  const IndexedArray uvs = {
      S::TextureUVs, S::TextureUVCount, S::TextureUV, NUVXmlEncodings::kUV, 2, level, 3, 1, 1};
  return AddIndexedArray(parent, uvs, pairs, count, level, &setName);
}

VORNResult NUVXmlGeneratorViz::AddTextureUV(MOLIDOMElement_var& parent, const float uv[2],
                                            int index, XMLGenerationMode level) {
  const IndexedArray uv2 = {nullptr, nullptr, S::TextureUV, NUVXmlEncodings::kUV, 2, 0, level,
                            1,       1};
  return AddIndexedItem(parent, uv2, uv, index);
}

// Writes the polygon list and, once the walk is over, how many of each kind it held. AddPolygon
// raises the five counters as it goes, so these attributes can only be written after the loop.
VORNResult NUVXmlGeneratorViz::AddPolygons(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                           VORNKvoVizPolygonIterImpl* polygons,
                                           XMLGenerationMode level, int& count) {
  count = 0;
  if (!polygons) return VORN_NULL_ARGUMENT;
  // The polygons and their counts have level 1 inside a list of the caller's level.
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, S::Polygons, S::PolygonCount, Gate(), level, 1);
  if (list.HasFailed()) return list.GetResult();
  // Only modes 1 and 3 admit level 1, and those admit every level. When writeItems is true the
  // list was therefore admitted too, whatever level the caller gave, and element can be used
  // without a further test.
  const bool writeItems = OkayToWrite(generationMode_, 1);
  MOLIDOMElement_var element = list.GetElement();
  int triStrips = 0, triFans = 0, triangles = 0, edgeLoops = 0, unknown = 0;
  while (polygons->Next()) {
    std::unique_ptr<VORNKvoVizPolygonImpl> polygon{polygons->Current()};
    if (!polygon) continue;
    if (writeItems) {
      // GetCount is evaluated before Add runs, so the polygon's index is the number of polygons
      // the list counted before it.
      list.Add(AddPolygon(element, node, polygon.get(), list.GetCount(), 3, triStrips, triFans,
                          triangles, edgeLoops, unknown));
    } else {
      // A polygon that is not written is still reported to the list, since count is read from the
      // list for the caller, and AddFace writes it at level 0, which mode 0 admits.
      list.Skip();
    }
  }
  count = list.GetCount();
  VORNResult result = list.Close();
  if (writeItems) {
    result &= AddIntAttribute(element, S::TriStripCount, triStrips);
    result &= AddIntAttribute(element, S::TriFanCount, triFans);
    result &= AddIntAttribute(element, S::TriangleCount, triangles);
    result &= AddIntAttribute(element, S::EdgeLoopCount, edgeLoops);
    result &= AddIntAttribute(element, S::UnknownCount, unknown);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddPolygon(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                          VORNKvoVizPolygonImpl* polygon, int index,
                                          XMLGenerationMode level, int& triStrips, int& triFans,
                                          int& triangles, int& edgeLoops, int& unknown) {
  if (!polygon) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Polygon, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);

  // Zero falls into the default case below, so a polygon that does not report its type is written
  // and counted as unknown.
  int type = 0;
  polygon->GetType(type);
  const int* indices = nullptr;
  const int n = polygon->GetPolygonWithIndices(indices);
  const char* text = S::Unknown;
  switch (type) {
    case 1:
      text = S::Triangle;
      // A polygon of type 1 can hold many separate triangles, three indices each, so 12 indices
      // add 4. Strips, fans and edge loops add 1 per polygon. The five counters therefore need not
      // add up to the number of polygons.
      triangles += n / 3;
      break;
    case 2:
      text = S::TriStrip;
      ++triStrips;
      break;
    case 3:
      text = S::TriFan;
      ++triFans;
      break;
    case 4:
      text = S::EdgeLoop;
      ++edgeLoops;
      break;
    default:
      ++unknown;
      break;
  }
  result &= AddGatedText(element, S::Type, text, 1);

  // An edge loop polygon is described by its loops and their edges, so its indices are not
  // written. The other types, unknown ones included, are described by the index list.
  if (type == 4) {
    std::unique_ptr<VORNKvoVizPolygonLoopIterImpl> loops{polygon->GetPolygonLoopIter()};
    result |= AddPolygonLoops(element, node, loops.get(), 3);
  } else {
    result |= AddIndices(element, indices, n, S::PolygonIndex, 3);
  }
  return result;
}

// Built like AddPolygons: the list takes the caller's level, the loops have level 1, and the
// totals of inner, outer and unknown loops follow once every loop has been visited.
VORNResult NUVXmlGeneratorViz::AddPolygonLoops(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                               VORNKvoVizPolygonLoopIterImpl* loops,
                                               XMLGenerationMode level) {
  if (!loops) return VORN_NULL_ARGUMENT;
  NUVXmlCountedList list = NUVXmlCountedList::Make(*this, parent, S::PolygonLoops,
                                                   S::PolygonLoopCount, Gate(), level, 1);
  if (list.HasFailed()) return list.GetResult();
  // As in AddPolygons, a mode that admits level 1 admits the list as well, so the totals after the
  // loop have an element to go on.
  const bool writeItems = OkayToWrite(generationMode_, 1);
  MOLIDOMElement_var element = list.GetElement();
  int inner = 0, outer = 0, unknown = 0;
  while (loops->Next()) {
    std::unique_ptr<VORNKvoVizPolygonLoopImpl> loop{loops->Current()};
    if (!loop) continue;
    if (writeItems) {
      list.Add(
          AddPolygonLoop(element, node, loop.get(), list.GetCount(), 3, inner, outer, unknown));
    } else {
      list.Skip();
    }
  }
  VORNResult result = list.Close();
  if (writeItems) {
    result &= AddIntAttribute(element, S::UnknownCount, unknown);
    result &= AddIntAttribute(element, S::InnerLoopCount, inner);
    result &= AddIntAttribute(element, S::OuterLoopCount, outer);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddPolygonLoop(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                              VORNKvoVizPolygonLoopImpl* loop, int index,
                                              XMLGenerationMode level, int& inner, int& outer,
                                              int& unknown) {
  if (!loop) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PolygonLoop, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  int type = 0;
  loop->GetType(type);
  const char* text = S::Unknown;
  // Type 1 is an inner loop and type 2 an outer one. Anything else, including the initial 0, keeps
  // the unknown text and raises that counter.
  if (type == 1) {
    text = S::InnerLoop;
    ++inner;
  } else if (type == 2) {
    text = S::OuterLoop;
    ++outer;
  } else {
    ++unknown;
  }
  result &= AddGatedText(element, S::Type, text, 1);

  int edgeCount = 0;
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{loop->GetEdgeIterator()}) {
    // Loops share the edge writer of meshes and wires and differ only in the name of the count.
    // The edges thus bring their own points and indices, nested below the polygon.
    edges = AddEdges(element, node, iterator.get(), S::PolygonLoopEdgeCount, edgeCount);
  }
  result |= edges;
  result &= AddGatedInt(element, S::PolygonLoopEdgeCount, edgeCount, 1);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddIndices(MOLIDOMElement_var& parent, const int* values, int count,
                                          const MOLUnicodeString& valueName,
                                          XMLGenerationMode level) {
  // The table points into the buffer of valueName, which is valid only while this call runs. The
  // shape must therefore stay local and must not become static like kVertices.
  const char* const names[] = {valueName.c_str()};
  // Index names both the item element and the attribute with its position, while the stored value
  // goes under valueName. For the values 7 and 9, the first item has position 0 and value 7, the
  // second position 1 and value 9.
  const IndexedArray indices = {S::Indices, S::IndexCount, S::Index, names, 1, 1, 3, 1, 1};
  return AddIndexedArray(parent, indices, values, count, level);
}

VORNResult NUVXmlGeneratorViz::AddIndex(MOLIDOMElement_var& parent, int index, int value,
                                        const char* valueName, XMLGenerationMode level) {
  const char* const names[] = {valueName};
  const IndexedArray item = {nullptr, nullptr, S::Index, names, 1, 0, level, 1, 1};
  // A single value is passed as an array of one, which fits the width of 1.
  return AddIndexedItem(parent, item, &value, index);
}

// ---------------------------------------------------------------------------
// Wires, edges and curves

VORNResult NUVXmlGeneratorViz::AddWire(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizWireImpl* wire) {
  // A wire is its body information and one edge list. The edge count has level 2 and is written on
  // the wire itself even when there is no iterator, in which case it is 0.
  if (!wire) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Wire, element);
  if (result.IsFailure()) return result;
  result &= AddBodyInfo(element, *wire);
  int count = 0;
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{wire->GetEdgeIterator()}) {
    edges = AddEdges(element, node, iterator.get(), S::WireEdgeCount, count);
  }
  result |= edges;
  result &= AddGatedInt(element, S::WireEdgeCount, count, 2);
  return result;
}

// Serves meshes, wires and polygon loops. countName lets each owner name the total in its own way,
// and count returns that total so the owner can repeat it on its own element.
VORNResult NUVXmlGeneratorViz::AddEdges(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                        VORNKvoVizEdgeIterImpl* edges,
                                        const MOLUnicodeString& countName, int& count) {
  count = 0;
  if (!edges) return VORN_NULL_ARGUMENT;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, S::Edges, countName.c_str(), Gate(), 0, 0);
  if (list.HasFailed()) return list.GetResult();
  int lineStrips = 0, lineLoops = 0, filledLineLoops = 0, unknown = 0;
  while (edges->Next()) {
    std::unique_ptr<VORNKvoVizEdgeImpl> edge{edges->Current()};
    if (!edge) continue;
    // The four counters are captured by reference and raised inside AddEdge, so they are complete
    // only when the walk has ended.
    list.AddItem([&](MOLIDOMElement_var& element, int index) {
      return AddEdge(element, node, edge.get(), index, lineStrips, lineLoops, filledLineLoops,
                     unknown);
    });
  }
  count = list.GetCount();
  VORNResult result = list.Close();
  // The totals need both tests: the list must have an element to carry them, and they have level 1
  // although the list has level 0. Mode 0 therefore gives the edges without this breakdown by
  // kind.
  if (list.IsWritable() && OkayToWrite(generationMode_, 1)) {
    const MOLIDOMElement_var& element = list.GetElement();
    result &= AddIntAttribute(element, S::LineStripCount, lineStrips);
    result &= AddIntAttribute(element, S::LineLoopCount, lineLoops);
    result &= AddIntAttribute(element, S::LineLoopFilledCount, filledLineLoops);
    result &= AddIntAttribute(element, S::UnknownCount, unknown);
  }
  return result;
}

// Writes an edge in one of two forms: as an exact curve when a data dump was requested and the
// edge has one, otherwise as a polyline of points and indices.
VORNResult NUVXmlGeneratorViz::AddEdge(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizEdgeImpl* edge, int index, int& lineStrips,
                                       int& lineLoops, int& filledLineLoops, int& unknown) {
  if (!edge) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Edge, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  VORNString id;
  if (edge->GetMechanicalID(id)) result &= AddNodeAttribute(element, S::MechanicalID, id, 0);

  if (node) {
    if (std::unique_ptr<VORNKvoVizAttributesImpl> attributes{node->GetEdgeAttributes(edge)}) {
      result &= AddItemAttributes(element, attributes.get());
    }
  }

  std::unique_ptr<VORNKvoVizCurveImpl> curve{edge->GetVisuCurve()};
  // Without the dump flag, set through SetIsVisuDataDump, an edge that has an exact curve is still
  // written as a polyline.
  if (curve && dataDump_) {
    int type = 0;
    curve->GetCurveType(type);
    const char* const names[] = {S::VisuCurveLine, S::VisuCurveCircle, S::VisuCurveEllipse,
                                 S::VisuCurveBSpline};
    // Curve types run from 1 to 4 and index the table at type - 1. The test keeps any other value
    // from reading outside it, and also ensures that the default case below means type 4.
    if (type >= 1 && type <= 4) {
      result &= AddGatedText(element, S::CurveType, names[type - 1], 0);
      switch (type) {
        case 1:
          result &= AddLineData(element, curve.get(), 0);
          break;
        case 2:
          result &= AddCircleData(element, curve.get(), 0);
          break;
        case 3:
          result &= AddEllipseData(element, curve.get(), 0);
          break;
        default:
          result &= AddBSplineData(element, curve.get(), 0);
          break;
      }
    }
    // Returns for every curve type, so the polyline part below is skipped. Such an edge raises
    // none of the line counters: a list of 5 edges, 2 of them written as curves, has line totals
    // that add up to 3.
    return result;
  }

  const float* points = nullptr;
  const int pointCount = edge->GetPoints(points);
  result |= AddPoints(element, points, pointCount, 3);
  result &= AddGatedInt(element, S::PointCount, pointCount, 0);

  int lineType = 0;
  const int* indices = nullptr;
  // One call yields both the indices and the line type, so it must come before the switch. A type
  // outside 1 to 3 is counted as unknown, but its indices are still written.
  const int indexCount = edge->GetLineIndices(indices, lineType);
  const char* text = S::Unknown;
  switch (lineType) {
    case 1:
      text = S::LineStrip;
      ++lineStrips;
      break;
    case 2:
      text = S::LineLoop;
      ++lineLoops;
      break;
    case 3:
      text = S::LineLoopFilled;
      ++filledLineLoops;
      break;
    default:
      ++unknown;
      break;
  }
  result &= AddGatedText(element, S::Type, text, 1);
  result |= AddIndices(element, indices, indexCount, S::PolylineIndex, 3);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddPoints(MOLIDOMElement_var& parent, const float* coordinates,
                                         int count, XMLGenerationMode level) {
  static const IndexedArray kPoints = {
      S::Points, S::PointCount, S::Point, NUVXmlEncodings::kXYZ, 3, 1, 3, 1, 0};
  return AddIndexedArray(parent, kPoints, coordinates, count, level);
}

VORNResult NUVXmlGeneratorViz::AddPoint(MOLIDOMElement_var& parent, const float xyz[3], int index,
                                        XMLGenerationMode level, int kind) {
  // Only the element name depends on kind: 1 marks the start of a line, 2 its end, and any other
  // value an ordinary point.
  const char* name = kind == 1 ? S::StartPoint : kind == 2 ? S::EndPoint : S::Point;
  const IndexedArray point = {nullptr, nullptr, name, NUVXmlEncodings::kXYZ, 3, 0, level, 1, 0};
  return AddIndexedItem(parent, point, xyz, index);
}

namespace {
// Curve points are stored in float, like every other point of the visualization.
void Narrow(const double* from, float* to) {
  // The conversion loses digits beyond single precision: 16777217 becomes 16777216. Both pointers
  // must refer to at least three values.
  for (int i = 0; i < 3; ++i) to[i] = static_cast<float>(from[i]);
}
}  // namespace

// Writes the two ends of a line under a Points element, the start with index 0 and the end with
// index 1.
VORNResult NUVXmlGeneratorViz::AddLineData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                                           XMLGenerationMode level) {
  if (!curve) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::Points, list);
  if (result.IsFailure()) return result;
  // Zeros are the fallback: the getter's result is not tested, so a value it leaves alone is
  // written as 0. The circle and ellipse writers rely on the same default.
  double start[3] = {0, 0, 0}, end[3] = {0, 0, 0};
  curve->GetLineData(start, end);
  // The ends have level 1 and the element around them the caller's level. With level 0, as AddEdge
  // passes it, mode 0 writes an empty Points element.
  if (OkayToWrite(generationMode_, 1)) {
    float point[3];
    Narrow(start, point);
    result |= AddPoint(list, point, 0, 1, 1);
    Narrow(end, point);
    result |= AddPoint(list, point, 1, 1, 2);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddCurveFrame(MOLIDOMElement_var& element, const double center[3],
                                             const double normal[3], const double axis[3]) {
  const char* const names[] = {S::CenterPoint, S::Normal, S::RefAxis};
  // Kept in the same order as names, since the loop pairs the two tables by position.
  const double* const points[] = {center, normal, axis};
  VORNResult result = VORN_SUCCESS;
  for (int i = 0; i < 3; ++i) {
    float point[3];
    Narrow(points[i], point);
    result &= AddCoord3D(element, names[i], point, 0);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddCircleData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                                             XMLGenerationMode level) {
  if (!curve) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::CircleData, element);
  if (result.IsFailure()) return result;
  double center[3] = {0, 0, 0}, normal[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  double radius = 0, startParam = 0, endParam = 0;
  curve->GetCircleData(center, radius, normal, axis, startParam, endParam);
  result &= AddCurveFrame(element, center, normal, axis);
  MOLIDOMElement_var value;
  // These scalars stay in double precision, unlike the centre and directions above. They have no
  // gate of their own: the test at the top of the method decides for them. value only receives the
  // new node and is reused for the next.
  result &= AddValueNode(element, S::Radius, AsString(radius), value);
  result &= AddValueNode(element, S::StartParam, AsString(startParam), value);
  result &= AddValueNode(element, S::EndParam, AsString(endParam), value);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddEllipseData(MOLIDOMElement_var& parent,
                                              VORNKvoVizCurveImpl* curve, XMLGenerationMode level) {
  if (!curve) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::EllipseData, element);
  if (result.IsFailure()) return result;
  double center[3] = {0, 0, 0}, normal[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  double major = 0, minor = 0, startParam = 0, endParam = 0;
  // Major comes before minor in the getter's argument list. Both are plain doubles, so swapping
  // them would compile and silently exchange the two radii.
  curve->GetEllipseData(center, major, minor, normal, axis, startParam, endParam);
  result &= AddCurveFrame(element, center, normal, axis);
  MOLIDOMElement_var value;
  result &= AddValueNode(element, S::MajorRadius, AsString(major), value);
  result &= AddValueNode(element, S::MinorRadius, AsString(minor), value);
  result &= AddValueNode(element, S::StartParam, AsString(startParam), value);
  result &= AddValueNode(element, S::EndParam, AsString(endParam), value);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddBSplineData(MOLIDOMElement_var& parent,
                                              VORNKvoVizCurveImpl* curve, XMLGenerationMode level) {
  if (!curve) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::BSplineData, element);
  if (result.IsFailure()) return result;
  double degree = 0;
  int controlCount = 0, weightCount = 0, knotCount = 0;
  const double* control = nullptr;
  const double* weights = nullptr;
  const double* knots = nullptr;
  curve->GetBSplineData(degree, controlCount, control, weights, weightCount, knots, knotCount);
  MOLIDOMElement_var value;
  result &= AddValueNode(element, S::Degree, AsString(degree), value);
  // Each array is tested here because AddIndexedArray reports an empty one as VORN_NULL_ARGUMENT.
  // A curve without weights, for instance, then adds no such result. The arrays have level 3, so
  // in mode 0 only the degree is written.
  if (control && controlCount >= 1) result &= AddControlPoints(element, control, controlCount, 3);
  if (weights && weightCount >= 1) result &= AddWeights(element, weights, weightCount, 3);
  if (knots && knotCount >= 1) result &= AddKnots(element, knots, knotCount, 3);
  return result;
}

// The values of a B-spline: every item is written with its list.
VORNResult NUVXmlGeneratorViz::AddControlPoints(MOLIDOMElement_var& parent, const double* values,
                                                int count, XMLGenerationMode level) {
  static const char* const kValue[] = {S::Value};
  // The width is 1, so count is a number of doubles and each of them becomes an item of its own
  // with a single Value: three doubles give three ControlPoint items.
  const IndexedArray list = {
      S::ControlPoints, S::IndexCount, S::ControlPoint, kValue, 1, 1, level, 1, 1};
  return AddIndexedArray(parent, list, values, count, level);
}

VORNResult NUVXmlGeneratorViz::AddWeights(MOLIDOMElement_var& parent, const double* values,
                                          int count, XMLGenerationMode level) {
  static const char* const kValue[] = {S::Value};
  const IndexedArray list = {S::Weights, S::IndexCount, S::Weight, kValue, 1, 1, level, 1, 1};
  return AddIndexedArray(parent, list, values, count, level);
}

VORNResult NUVXmlGeneratorViz::AddKnots(MOLIDOMElement_var& parent, const double* values, int count,
                                        XMLGenerationMode level) {
  static const char* const kValue[] = {S::Value};
  const IndexedArray list = {S::Knots, S::IndexCount, S::Knot, kValue, 1, 1, level, 1, 1};
  return AddIndexedArray(parent, list, values, count, level);
}

// ---------------------------------------------------------------------------
// Point sets

VORNResult NUVXmlGeneratorViz::AddPointSet(MOLIDOMElement_var& parent,
                                           VORNKvoVizPointSetImpl* pointSet) {
  // A point set holds several point arrays, each with its own colour and marker. Its structure
  // mirrors AddWire: body information, one list, then the total at level 2.
  if (!pointSet) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PointSet, element);
  if (result.IsFailure()) return result;
  result &= AddBodyInfo(element, *pointSet);
  int count = 0;
  VORNResult list = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizPointsIterImpl> iterator{pointSet->GetPointsIterator()}) {
    list = AddPointses(element, iterator.get(), S::PointArrayCount, count);
  }
  result |= list;
  result &= AddGatedInt(element, S::PointArrayCount, count, 2);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddPointses(MOLIDOMElement_var& parent,
                                           VORNKvoVizPointsIterImpl* points,
                                           const MOLUnicodeString& countName, int& count) {
  count = 0;
  if (!points) return VORN_NULL_ARGUMENT;
  // The list of arrays is itself named Points, and so is the coordinate list that AddPoints writes
  // inside each PointArray. A reader has to tell them apart by depth.
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, S::Points, countName.c_str(), Gate(), 0, 0);
  if (list.HasFailed()) return list.GetResult();
  while (points->Next()) {
    std::unique_ptr<VORNKvoVizPointsImpl> array{points->Current()};
    if (!array) continue;
    list.AddItem([&](MOLIDOMElement_var& element, int index) {
      return AddPointsArray(element, array.get(), index);
    });
  }
  count = list.GetCount();
  return list.Close();
}

VORNResult NUVXmlGeneratorViz::AddPointsArray(MOLIDOMElement_var& parent,
                                              VORNKvoVizPointsImpl* points, int index) {
  if (!points) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PointArray, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  // The colour and alpha are written only when the array reports having them. The initial 0xFFFF
  // values therefore do not reach the document as a default colour.
  if (points->GetRGBColor(red, green, blue)) {
    result &= AddRGBColorAttribute(element, red, green, blue, 0);
  }
  unsigned short alpha = 0xFFFF;
  if (points->GetAlphaColor(alpha)) result &= AddAlphaColorAttribute(element, alpha, 0);
  int style = 0;
  if (points->GetMarkerStyle(style)) result &= AddGatedInt(element, S::MarkerStyle, style, 1);

  const float* coordinates = nullptr;
  const int n = points->GetPoints(coordinates);
  result |= AddPoints(element, coordinates, n, 3);
  // Level 0 against level 3 for the coordinates: mode 0 tells how many points the array has
  // without listing them.
  result &= AddGatedInt(element, S::PointsCount, n, 0);

  const int* indices = nullptr;
  const int m = points->GetPointIndices(indices);
  // The value attribute takes the name Indices here, where polygons use PolygonIndex and edges
  // PolylineIndex. An array without indices writes no index list, and AddIndices returns
  // VORN_NULL_ARGUMENT.
  result |= AddIndices(element, indices, m, S::Indices, 3);
  return result;
}
