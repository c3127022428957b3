// The geometry readers of NUVXmlRestoratorVisuXML: bodies, faces, edges, point
// arrays and the bulk arrays below them. The arrays are read straight into
// contiguous storage that the model takes over, with no allocation per item.
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include <kvoxml/frame/NUVXmlCountedListReader.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlItemReader.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;

namespace {

// What an array slot holds until an item fills it.
constexpr float kUnsetFloat = std::numeric_limits<float>::max();
constexpr int kUnsetIndex = 2147483647;

// The one pass of ReadTriples over a list whose count attribute holds: true when
// every item read and there were exactly that many, with values filled as the
// counted read fills them; false, having reported nothing, in any other case.
bool ReadTriplesInOnePass(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                          const char* itemName, const char* countName, const char* const* names,
                          std::vector<float>& values) {
  const char* const asked[] = {S::Index, names[0], names[1], names[2]};
  NUVXmlItemReader items(list, itemName, asked, 4);
  const int count = NUVXmlCountedListReader::GetClaimedCount(r, list, countName, items);
  if (count < 0 || static_cast<std::size_t>(count) > values.max_size() / 3) return false;
  values.assign(static_cast<std::size_t>(count) * 3, kUnsetFloat);
  float* const data = values.data();
  while (items.Next()) {
    if (items.GetItemCount() > count) return false;
    int index = 0;
    if (!items.Get(0, index)) continue;
    if (index < 0 || index >= count) return false;
    float xyz[3];
    if (!items.Get(1, xyz[0]) || !items.Get(2, xyz[1]) || !items.Get(3, xyz[2])) return false;
    float* slot = data + 3 * static_cast<std::size_t>(index);
    slot[0] = xyz[0];
    slot[1] = xyz[1];
    slot[2] = xyz[2];
  }
  return items.GetItemCount() == count;
}

// Reads the items itemName of list into x, y, z triples at the positions their
// "Index" names, sized through the shared presize rule (a count attribute that
// claims more items than there are fails the array).
// Items without "Index" are passed over; an item lacking a component, or whose
// "Index" lies outside the array, fails the array.
VORNResult ReadTriples(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& list,
                       const char* itemName, const char* countName, const char* const* names,
                       std::vector<float>& values) {
  // A list as written reads in one pass; only one that does not goes item by item
  // again, counted first, so that what is reported is told in the same order.
  if (ReadTriplesInOnePass(r, list, itemName, countName, names, values)) return VORN_SUCCESS;
  NUVXmlCountedListReader items(r, list, countName, itemName);
  VORNResult claim;
  const int count = items.GetPresize(&claim);
  // A count above the items present would leave made-up points.
  if (claim.IsFailure()) {
    return r.Report(list, claim, "count claims more items than the list holds");
  }
  if (static_cast<std::size_t>(count) > values.max_size() / 3) {
    return r.Report(list, VORN_NO_DATA, "too many items");
  }
  values.assign(static_cast<std::size_t>(count) * 3, kUnsetFloat);
  float* const data = values.data();
  while (items.Next()) {
    int index = 0;
    const NUVXmlCountedListReader::Position position = items.GetPosition(count, index);
    if (position == NUVXmlCountedListReader::Position::kNone) continue;
    const MOLIDOMElement_var& item = items.Current();
    if (position == NUVXmlCountedListReader::Position::kOutside) {
      return r.Report(item, VORN_NO_DATA, "Index lies outside the list's count");
    }
    float xyz[3];
    for (int i = 0; i < 3; ++i) {
      if (!r.GetNodeAttribute(item, names[i], xyz[i])) {
        return r.ReportAttribute(item, VORN_NO_DATA, names[i]);
      }
    }
    float* slot = data + 3 * static_cast<std::size_t>(index);
    slot[0] = xyz[0];
    slot[1] = xyz[1];
    slot[2] = xyz[2];
  }
  return VORN_SUCCESS;
}

// The one pass of GetIndexArray over a list whose count attribute holds: true when
// every item had its place and there were exactly that many, with values filled
// as the counted read fills them (values are checked after, by both); false,
// having reported nothing, in any other case.
bool ReadIndicesInOnePass(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& indices,
                          const char* valueName, std::vector<int>& values) {
  const char* const asked[] = {S::Index, valueName};
  NUVXmlItemReader items(indices, S::Index, asked, 2);
  const int count = NUVXmlCountedListReader::GetClaimedCount(r, indices, S::IndexCount, items);
  if (count < 0) return false;
  values.assign(static_cast<std::size_t>(count), kUnsetIndex);
  int* const data = values.data();
  while (items.Next()) {
    if (items.GetItemCount() > count) return false;
    int position = 0;
    if (!items.Get(0, position)) continue;
    if (position < 0 || position >= count) return false;
    int value = kUnsetIndex;
    items.Get(1, value);
    data[position] = value;
  }
  return items.GetItemCount() == count;
}

// "GeometryType": "Construction" 2, "FTACG" 3, any other text or none 1.
int GeometryTypeOf(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element) {
  std::string_view text;
  if (!r.GetNodeAttributeText(element, S::GeometryType, text)) {
    return VORNDefaultVisualizationBodyInfo::kBody;
  }
  if (text == S::Construction) return VORNDefaultVisualizationBodyInfo::kConstruction;
  if (text == S::FTACG) return VORNDefaultVisualizationBodyInfo::kCapturedGeometry;
  return VORNDefaultVisualizationBodyInfo::kBody;
}

// The display name and geometry type of a "Mesh", "Wire" or "PointSet" element.
VORNResult RestoreBodyInfo(const NUVXmlRestoratorA& r, const MOLIDOMElement_var& element,
                           VORNDefaultVisualizationBodyInfo& body) {
  VORNResult result;
  VORNString name;
  if (r.GetNodeAttribute(element, S::DisplayName, name)) result &= body.SetDisplayName(name);
  result &= body.SetGeometryType(GeometryTypeOf(r, element));
  return result;
}

// The polygon format of a "Type" text: "Triangle" 1, "TriStrip" 2, "TriFan" 3,
// any other 0.
int PolygonFormatOf(std::string_view type) {
  using T = VORNDefaultVisualizationTessellationArray;
  if (type == S::Triangle) return T::kTriangles;
  if (type == S::TriStrip) return T::kTriStrip;
  if (type == S::TriFan) return T::kTriFan;
  return T::kUnknown;
}

// The line format of an edge's "Type" text: "LineStrip" 1, "LineLoop" 2,
// "LineLoopFilled" 3, any other 0.
int LineFormatOf(std::string_view type) {
  using L = VORNDefaultVisualizationLineDefinitionArray;
  if (type == S::LineStrip) return L::kLineStrip;
  if (type == S::LineLoop) return L::kLineLoop;
  if (type == S::LineLoopFilled) return L::kLineLoopFilled;
  return L::kUnknown;
}

}  // namespace

// Names the index item at position i of indices and what is wrong with its value.
void NUVXmlRestoratorVisuXML::ReportIndex(const MOLIDOMElement_var& indices, const char* valueName,
                                          int i, int value) const {
  NUVXmlCountedListReader items(*this, indices, S::IndexCount, S::Index);
  while (items.Next()) {
    int position = 0;
    if (items.GetPosition(i + 1, position) != NUVXmlCountedListReader::Position::kAt ||
        position != i) {
      continue;
    }
    if (value == kUnsetIndex) {
      ReportAttribute(items.Current(), VORN_NO_DATA, valueName);
    } else {
      Report(items.Current(), VORN_NO_DATA,
             value < 0 ? "index is negative" : "index lies beyond the points it indexes");
    }
    return;
  }
  Report(indices, VORN_NO_DATA, "an index slot is missing");
}

// ---------------------------------------------------------------------------
// Bodies

VORNResult NUVXmlRestoratorVisuXML::RestoreMeshBody(const MOLIDOMElement_var& sceneNode,
                                                    DefaultNode& node,
                                                    VORNVisualizationMeshBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::Mesh, element)) return VORN_SUCCESS;
  VORNVisualizationMeshBodyHandle made(new VORNDefaultVisualizationMeshBody());
  VORNResult result = RestoreBodyInfo(*this, element, *made);
  MOLIDOMElement_var list;
  if (GetNode(element, S::Faces, list)) {
    NUVXmlChildIterator faces(list, S::Face);
    while (faces.Next()) {
      VORNVisualizationMeshHandle face;
      const VORNResult read = RestoreFace(faces.Current(), node, face);
      if (read.IsSuccess() && face) {
        result &= made->AddFace(face);
      } else {
        Report(faces.Current(), read, "face left out");
      }
    }
  }
  if (GetNode(element, S::Edges, list)) {
    NUVXmlChildIterator edges(list, S::Edge);
    while (edges.Next()) {
      VORNVisualizationPolylineHandle edge;
      const VORNResult read = RestoreEdge(edges.Current(), &node, edge);
      if (read.IsSuccess() && edge) {
        result &= made->AddEdge(edge);
      } else {
        Report(edges.Current(), read, "edge left out");
      }
    }
  }
  if (result.IsSuccess()) body = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreWireBody(const MOLIDOMElement_var& sceneNode,
                                                    DefaultNode& node,
                                                    VORNVisualizationWireBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::Wire, element)) return VORN_SUCCESS;
  VORNVisualizationWireBodyHandle made(new VORNDefaultVisualizationWireBody());
  VORNResult result = RestoreBodyInfo(*this, element, *made);
  MOLIDOMElement_var list;
  if (GetNode(element, S::Edges, list)) {
    NUVXmlChildIterator edges(list, S::Edge);
    while (edges.Next()) {
      VORNVisualizationPolylineHandle edge;
      const VORNResult read = RestoreEdge(edges.Current(), &node, edge);
      if (read.IsSuccess() && edge) {
        result &= made->AddWire(edge);
      } else {
        Report(edges.Current(), read, "edge left out");
      }
    }
  }
  if (result.IsSuccess()) body = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestorePointBody(const MOLIDOMElement_var& sceneNode,
                                                     VORNVisualizationPointBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::PointSet, element)) return VORN_SUCCESS;
  VORNVisualizationPointBodyHandle made(new VORNDefaultVisualizationPointBody());
  VORNResult result = RestoreBodyInfo(*this, element, *made);
  MOLIDOMElement_var list;
  if (GetNode(element, S::Points, list)) {
    NUVXmlChildIterator arrays(list, S::PointArray);
    while (arrays.Next()) {
      VORNVisualizationPointsHandle points;
      const VORNResult read = RestorePointsSet(arrays.Current(), points);
      if (read.IsSuccess() && points) {
        result &= made->AddPointSet(points);
      } else {
        Report(arrays.Current(), read, "point array left out");
      }
    }
  }
  if (result.IsSuccess()) body = made;
  return result;
}

// ---------------------------------------------------------------------------
// Faces, edges and point arrays

VORNResult NUVXmlRestoratorVisuXML::RestoreFace(const MOLIDOMElement_var& face, DefaultNode& node,
                                                VORNVisualizationMeshHandle& mesh) {
  VORNVisualizationMeshHandle made(new VORNDefaultVisualizationMesh());
  VORNResult result;
  VORNVisualizationPointsArrayHandle points;
  VORNVisualizationNormalsArrayHandle normals;
  VORNVisualizationTessellationArrayHandle tessellation;
  MOLIDOMElement_var child;
  if (GetNode(face, S::Vertices, child)) {
    result &= RestorePointsArray(child, S::Vertex, S::VertexCount, points);
  }
  if (result.IsSuccess() && GetNode(face, S::Normals, child)) {
    result &= RestoreNormalsArray(child, normals);
  }
  if (result.IsSuccess() && GetNode(face, S::Polygons, child)) {
    result &= RestoreTessellationArray(child, points ? points->GetPointCount() : -1, tessellation);
  }
  // A face read only in part is left out; reading on would only build objects
  // that are dropped with it.
  if (result.IsFailure()) return result;
  if (points && normals && tessellation) {
    result &= made->SetMeshData(points, normals, tessellation, VORNVisualizationEntityIDHandle());
  }

  VORNString text;
  if (GetNodeAttribute(face, S::ID, text)) result &= made->SetPID(text);
  if (GetNodeAttribute(face, S::MechanicalID, text)) {
    VORNVisualizationEntityIDHandle entity(new VORNDefaultVisualizationEntityID());
    result &= entity->SetStringEntityID(text);
    result &= made->SetEntityID(entity);
  }

  VORNVisualizationColorHandle color;
  if (result.IsSuccess() && RestoreColor(face, color).IsSuccess() && color) {
    VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
    result &= attributes->SetColor(color);
    result &= node.SetFaceAttributes(made, attributes);
  }
  if (result.IsSuccess()) {
    OnFace(face, node, *made);
    mesh = made;
  }
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreEdge(const MOLIDOMElement_var& edge, DefaultNode* node,
                                                VORNVisualizationPolylineHandle& wire) {
  VORNVisualizationPolylineHandle made(new VORNDefaultVisualizationPolyline());
  VORNResult result;
  VORNVisualizationPointsArrayHandle points;
  VORNVisualizationLineDefinitionArrayHandle lines;
  MOLIDOMElement_var child;
  if (GetNode(edge, S::Points, child)) {
    result &= RestorePointsArray(child, S::Point, S::PointCount, points);
  }
  MOLUnicodeString type;
  if (result.IsSuccess() && GetNode(edge, S::Indices, child) &&
      GetNodeAttribute(edge, S::Type, type)) {
    result &= RestoreLineDefintionArray(child, type.c_str(), points ? points->GetPointCount() : -1,
                                        lines);
  }
  if (result.IsFailure()) return result;
  if (points && lines) {
    result &= made->SetPolylineData(points, lines, VORNVisualizationEntityIDHandle());
  } else if (MOLUnicodeString curve; GetNodeAttribute(edge, S::CurveType, curve)) {
    // An edge written as its exact curve has no tessellation, and the curve is not
    // read: handed out, it would be an edge nobody can draw or write again.
    return result;
  }

  VORNVisualizationColorHandle color;
  if (node && result.IsSuccess() && RestoreColor(edge, color).IsSuccess() && color) {
    VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
    result &= attributes->SetColor(color);
    result &= node->SetEdgeAttributes(made, attributes);
  }
  if (result.IsSuccess()) wire = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestorePointsSet(const MOLIDOMElement_var& pointArray,
                                                     VORNVisualizationPointsHandle& points) {
  VORNVisualizationPointsHandle made(new VORNDefaultVisualizationPoints());
  VORNResult result;
  VORNVisualizationPointsArrayHandle coordinates;
  MOLIDOMElement_var child;
  if (GetNode(pointArray, S::Points, child)) {
    result &= RestorePointsArray(child, S::Point, S::PointCount, coordinates);
  }
  std::vector<int> indices;
  bool withIndices = false;
  if (result.IsSuccess() && GetNode(pointArray, S::Indices, child)) {
    const VORNResult read =
        GetIndexArray(child, S::Indices, coordinates ? coordinates->GetPointCount() : -1, indices);
    result &= read;
    withIndices = read.IsSuccess();
  }
  if (result.IsFailure()) return result;
  // Documents without point coordinates (generation modes 0 and 2) give no points.
  if (coordinates) {
    if (withIndices) {
      result &= made->SetPoints(coordinates, indices.data(), static_cast<int>(indices.size()),
                                VORNVisualizationColorHandle(), VORNVisualizationEntityIDHandle());
    } else {
      result &= made->SetPoints(coordinates);
    }
  }

  VORNVisualizationColorHandle color;
  if (RestoreColor(pointArray, color).IsSuccess()) result &= made->SetPointsColor(color);
  int style = 0;
  if (GetNodeAttribute(pointArray, S::MarkerStyle, style)) result &= made->SetMarkerStyle(style);
  if (result.IsSuccess()) points = made;
  return result;
}

// ---------------------------------------------------------------------------
// Arrays

VORNResult NUVXmlRestoratorVisuXML::RestorePointsArray(const MOLIDOMElement_var& list,
                                                       const char* itemName, const char* countName,
                                                       VORNVisualizationPointsArrayHandle& points) {
  std::vector<float> values;
  VORNResult result = ReadTriples(*this, list, itemName, countName, NUVXmlEncodings::kXYZ, values);
  if (result.IsFailure()) return result;
  VORNVisualizationPointsArrayHandle made(new VORNDefaultVisualizationPointsArrayFloat());
  result &= made->SetPoints(std::move(values), 2);
  if (result.IsSuccess()) points = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreNormalsArray(
    const MOLIDOMElement_var& list, VORNVisualizationNormalsArrayHandle& normals) {
  std::vector<float> values;
  VORNResult result =
      ReadTriples(*this, list, S::Normal, S::NormalsCount, NUVXmlEncodings::kNormalXYZ, values);
  if (result.IsFailure()) return result;
  VORNVisualizationNormalsArrayHandle made(new VORNDefaultVisualizationNormalsArrayFloat());
  result &= made->SetNormals(std::move(values), 2);
  if (result.IsSuccess()) normals = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreTessellationArray(
    const MOLIDOMElement_var& polygons, int vertexCount,
    VORNVisualizationTessellationArrayHandle& tessellation) {
  VORNVisualizationTessellationArrayHandle made(new VORNDefaultVisualizationTessellationArray());
  VORNResult result;
  // One buffer serves every polygon of the face.
  std::vector<int> indices;
  NUVXmlChildIterator items(polygons, S::Polygon);
  while (items.Next() && result.IsSuccess()) {
    const MOLIDOMElement_var& polygon = items.Current();
    std::string_view type;
    const int format = GetNodeAttributeText(polygon, S::Type, type) ? PolygonFormatOf(type) : 0;
    MOLIDOMElement_var list;
    if (!GetNode(polygon, S::Indices, list)) continue;
    result &= GetIndexArray(list, S::PolygonIndex, vertexCount, indices);
    if (result.IsSuccess()) {
      result &= made->AddTessellationData(format, indices.data(), static_cast<int>(indices.size()));
    }
  }
  if (result.IsSuccess()) tessellation = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreLineDefintionArray(
    const MOLIDOMElement_var& indices, const char* edgeType, int pointCount,
    VORNVisualizationLineDefinitionArrayHandle& lines) {
  std::vector<int> values;
  VORNResult result = GetIndexArray(indices, S::PolylineIndex, pointCount, values);
  if (result.IsFailure()) return result;
  VORNVisualizationLineDefinitionArrayHandle made(
      new VORNDefaultVisualizationLineDefinitionArray());
  result &= made->SetLineDefinitionData(LineFormatOf(edgeType ? edgeType : ""), values.data(),
                                        static_cast<int>(values.size()));
  if (result.IsSuccess()) lines = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::GetIndexArray(const MOLIDOMElement_var& indices,
                                                  const char* valueName, int limit,
                                                  std::vector<int>& values) const {
  if (!ReadIndicesInOnePass(*this, indices, valueName, values)) {
    NUVXmlCountedListReader items(*this, indices, S::IndexCount, S::Index);
    VORNResult claim;
    const int count = items.GetPresize(&claim);
    if (claim.IsFailure()) {
      return Report(indices, claim, "count claims more items than the list holds");
    }
    values.assign(static_cast<std::size_t>(count), kUnsetIndex);
    int* const data = values.data();
    while (items.Next()) {
      int position = 0;
      const NUVXmlCountedListReader::Position at = items.GetPosition(count, position);
      if (at == NUVXmlCountedListReader::Position::kNone) continue;
      if (at == NUVXmlCountedListReader::Position::kOutside) {
        return Report(items.Current(), VORN_NO_DATA, "Index lies outside the list's count");
      }
      int value = kUnsetIndex;
      GetNodeAttribute(items.Current(), valueName, value);
      data[position] = value;
    }
  }
  const int count = static_cast<int>(values.size());
  const int* const data = values.data();
  // A value never read, or one that points past the array it indexes, would hand
  // the model a wild index.
  for (int i = 0; i < count; ++i) {
    const int value = data[i];
    if (value < 0 || value == kUnsetIndex || (limit >= 0 && value >= limit)) {
      if (GetDiagnostics()) ReportIndex(indices, valueName, i, value);
      return VORN_NO_DATA;
    }
  }
  return VORN_SUCCESS;
}
