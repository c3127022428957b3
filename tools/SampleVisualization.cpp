#include "tools/SampleVisualization.h"

#include <vector>

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

namespace {

using Node = VORNDefaultVisualizationSceneGraphNode;
using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;

NodeHandle AddNode(const NodeHandle& parent, const wchar_t* name) {
  NodeHandle child(new Node(VORNString(name)));
  parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
  return child;
}

VORNVisualizationAttributesHandle Colour(unsigned short r, unsigned short g, unsigned short b,
                                         int alpha = -1) {
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(r, g, b);
  if (alpha >= 0) color->SetAlpha(static_cast<unsigned short>(alpha));
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(color);
  return attributes;
}

VORNVisualizationPointsArrayHandle Points(std::vector<float> xyz) {
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(std::move(xyz));
  return points;
}

VORNVisualizationPolylineHandle Edge(std::vector<float> xyz, int lineType,
                                     const wchar_t* mechanicalId = nullptr) {
  const int n = static_cast<int>(xyz.size() / 3);
  std::vector<int> indices(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) indices[static_cast<std::size_t>(i)] = i;
  VORNVisualizationLineDefinitionArrayHandle lines(
      new VORNDefaultVisualizationLineDefinitionArray());
  lines->SetLineDefinitionData(lineType, indices.data(), n);
  VORNVisualizationPolylineHandle edge(new VORNDefaultVisualizationPolyline());
  edge->SetPolylineData(Points(std::move(xyz)), lines,
                        mechanicalId ? VORNVisualizationEntityIDHandle(
                                           new VORNDefaultVisualizationEntityID(mechanicalId))
                                     : VORNVisualizationEntityIDHandle());
  return edge;
}

// A unit square face in the plane z = 0 split into two triangles.
VORNVisualizationMeshHandle SquareFace(float z) {
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
  VORNVisualizationTessellationArrayHandle polygons(
      new VORNDefaultVisualizationTessellationArray());
  const int triangles[] = {0, 1, 2, 0, 2, 3};
  polygons->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles, triangles,
                                6);
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(Points({0, 0, z, 1, 0, z, 1, 1, z, 0, 1, z}), normals, polygons, {});
  return face;
}

using Material = VORNDefaultVisualizationMaterial;
using Texture = VORNDefaultVisualizationTexture;
using Image = VORNDefaultVisualizationTextureInMemoryImage;

VORNVisualizationTextureHandle MakeTexture(const wchar_t* name, const wchar_t* uvName) {
  VORNVisualizationTextureHandle texture(new Texture(name));
  texture->SetTextureUVName(uvName);
  return texture;
}

// Two materials: a painted one with a diffuse texture that has its image in
// memory (two mipmap layers) and a bump texture, and a plain one with a few
// channels set and an empty transparency list.
VORNVisualizationAttributesHandle Materials() {
  VORNVisualizationMaterialHandle paint(new Material(L"MAT-1", L"Blue paint"));
  paint->SetColor(Material::kAmbient, 0, 0, 8192);
  paint->SetColor(Material::kDiffuse, 0, 16384, 52000);
  paint->SetColor(Material::kSpecular, 65535, 65535, 65535);
  paint->SetColor(Material::kEmissive, 0, 0, 0);
  paint->SetColor(Material::kTransparency, 0, 0, 0);
  paint->SetColor(Material::kReflection, 32768, 32768, 32768);
  paint->SetCoefficient(Material::kAmbient, 0.25f);
  paint->SetCoefficient(Material::kDiffuse, 0.75f);
  paint->SetCoefficient(Material::kSpecular, 0.5f);
  paint->SetCoefficient(Material::kEmissive, 0);
  paint->SetCoefficient(Material::kTransparency, 0);
  paint->SetCoefficient(Material::kReflection, 0.125f);
  paint->SetShininess(48);

  VORNVisualizationTextureHandle decal = MakeTexture(L"paint-grain", L"diffuse");
  decal->SetTextureFilePath(L"/textures/paint-grain.png");
  decal->SetTextureTranslation(0.5f, 0);
  decal->SetTextureScale(2, 2);
  decal->SetTextureRotation(0, 0, 1.5f);
  decal->SetTextureAlpha(1);
  decal->SetTextureMethod(Texture::kMethodModulate);
  decal->SetTextureWrapMode(Texture::kWrapRepeat, Texture::kWrapMirror);
  decal->SetTextureMappingMode(Texture::kMappingUV);
  decal->SetTextureFilter(Texture::kFilterLinear, Texture::kFilterLinearMipmapLinear);
  VORNVisualizationTextureInMemoryImageHandle image(new Image());
  image->SetPixelFormat(Image::kPixelFormatRGBA);
  image->SetPixelDataType(Image::kPixelDataTypeUInt8);
  image->SetDimension(Image::kDimensionTwo);
  image->SetRowAlignment(Image::kRowAlignmentFour);
  image->SetWidth(2);
  image->SetHeight(2);
  image->SetDepth(1);
  image->SetNumberOfBorderTexels(0);
  image->SetMipmapsCount(2);
  const unsigned char level0[16] = {0,  64, 200, 255, 0,  70, 210, 255,
                                    10, 64, 200, 255, 10, 70, 210, 255};
  const unsigned char level1[4] = {5, 67, 205, 255};
  image->SetMipmap(0, level0, 16);
  image->SetMipmap(1, level1, 4);
  decal->SetTextureInMemoryImage(image);
  paint->AddTexture(Material::kDiffuseColorTextures, decal);

  VORNVisualizationTextureHandle bump = MakeTexture(L"orange-peel", L"bump");
  bump->SetTextureMethod(Texture::kMethodAdd);
  bump->SetTextureMappingMode(Texture::kMappingPlanar);
  paint->AddTexture(Material::kBumpColorTextures, bump);
  paint->AddTexture(Material::kBumpCoefficientTextures, MakeTexture(L"peel-depth", L"bump"));

  VORNVisualizationMaterialHandle rubber(new Material(L"MAT-2", L"Rubber"));
  rubber->SetColor(Material::kDiffuse, 4096, 4096, 4096);
  rubber->SetCoefficient(Material::kDiffuse, 1);
  rubber->SetShininess(2);
  rubber->AddTexture(Material::kNormalTextures, MakeTexture(L"rubber-normals", L"diffuse"));
  rubber->SetTextures(Material::kTransparentTextures, {});

  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->AddMaterial(paint);
  attributes->AddMaterial(rubber);
  return attributes;
}

VORNVisualizationPIDArrayHandle PIDs(std::initializer_list<const wchar_t*> ids) {
  VORNVisualizationPIDArrayHandle list(new VORNDefaultVisualizationPIDArray());
  for (const wchar_t* id : ids) list->AddPID(VORNString(id));
  return list;
}

// Two views on annotation planes.
VORNVisualizationViewArrayHandle Views() {
  VORNVisualizationViewArrayHandle views(new VORNVisualizationViewArray());
  VORNVisualizationViewHandle front(new VORNDefaultVisualizationView(L"Front"));
  front->SetPID(L"VIEW-1");
  front->SetEntityID(
      VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(L"MView.1")));
  front->SetIsHidden(false);
  const double frontOrigin[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
  front->SetViewAxis(frontOrigin, x, y);
  front->SetAnnotationPIDs(PIDs({L"NOTE-1", L"DATUM-A"}));
  views->Add(front);
  VORNVisualizationViewHandle side(new VORNDefaultVisualizationView(L"Side"));
  side->SetPID(L"VIEW-2");
  side->SetIsHidden(true);
  const double sideOrigin[3] = {4, 0, 0};
  side->SetViewAxis(sideOrigin, y, z);
  side->SetAnnotationPIDs(PIDs({L"DATUM-A"}));
  views->Add(side);
  return views;
}

// Two captures: a perspective one that cuts the part with a clipping plane and
// manages two bodies, and an orthographic one.
VORNVisualizationCaptureArrayHandle Captures() {
  VORNVisualizationCaptureArrayHandle captures(new VORNVisualizationCaptureArray());
  VORNVisualizationCaptureHandle overview(new VORNDefaultVisualizationCapture(L"Overview"));
  overview->SetPID(L"CAPTURE-1");
  overview->SetEntityID(
      VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(L"MCapture.1")));
  overview->SetIsHidden(false);
  overview->SetIsActive(true);
  overview->SetHiddenText(L"Section through the bracket");
  VORNVisualizationCameraHandle perspective(new VORNDefaultVisualizationCamera());
  perspective->SetCameraName(L"Iso");
  perspective->SetPerspectiveCamera(45);
  const double eye[3] = {10, 10, 10}, target[3] = {2, 2, 3}, up[3] = {0, 0, 1};
  perspective->SetOrientation(eye, target, up);
  overview->SetCamera(perspective);
  const double origin[3] = {0, 0, 1.5}, u[3] = {1, 0, 0}, v[3] = {0, 1, 0};
  overview->SetClippingPlane(origin, u, v);
  overview->SetClippingPlaneCoefficients(0, 0, 1, -1.5);
  overview->SetAnnotationPIDs(PIDs({L"NOTE-1"}));
  overview->SetFTACGPIDs(PIDs({L"AXIS-1"}));
  overview->SetManagesGeometry(true);
  overview->SetBodyPIDs({VORNPersistentID(new VORNPersistentIDNuv(101)),
                         VORNPersistentID(new VORNPersistentIDNuv(102))});
  captures->Add(overview);

  VORNVisualizationCaptureHandle top(new VORNDefaultVisualizationCapture(L"Top"));
  top->SetPID(L"CAPTURE-2");
  top->SetIsActive(false);
  VORNVisualizationCameraHandle orthographic(new VORNDefaultVisualizationCamera());
  orthographic->SetCameraName(L"Plan");
  orthographic->SetOrthographicCamera(1.5);
  const double topEye[3] = {2, 2, 20}, topUp[3] = {0, 1, 0};
  orthographic->SetOrientation(topEye, target, topUp);
  top->SetCamera(orthographic);
  top->SetAnnotationPIDs(PIDs({L"DATUM-A"}));
  captures->Add(top);
  return captures;
}

void AddMeshes(const NodeHandle& meshes) {
  NodeHandle mesh = AddNode(meshes, L"Mesh");
  mesh->SetAttributes(Materials());
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->SetDisplayName(L"Bracket body");
  body->SetMechanicalID(L"Body.1");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);

  // Face 1: triangles, with an identifier, a colour and two texture sets.
  VORNVisualizationMeshHandle bottom = SquareFace(0);
  bottom->SetPID(L"Face.1");
  bottom->SetEntityID(
      VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(L"MFace.1")));
  bottom->SetTextureUVSet(L"diffuse", {0, 0, 1, 0, 1, 1, 0, 1});
  bottom->SetTextureUVSet(L"bump", {0, 0, 2, 0, 2, 2, 0, 2});
  body->AddFace(bottom);
  mesh->SetFaceAttributes(bottom, Colour(65535, 0, 128, 40000));

  // Face 2: a strip, a fan and a polygon of unknown type.
  VORNVisualizationTessellationArrayHandle mixed(new VORNDefaultVisualizationTessellationArray());
  const int strip[] = {0, 1, 3, 2};
  const int fan[] = {0, 1, 2, 3};
  const int other[] = {0, 2};
  mixed->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriStrip, strip, 4);
  mixed->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriFan, fan, 4);
  mixed->AddTessellationData(7, other, 2);
  VORNVisualizationMeshHandle top(new VORNDefaultVisualizationMesh());
  VORNVisualizationNormalsArrayHandle up(new VORNDefaultVisualizationNormalsArrayFloat());
  up->SetNormals(std::vector<float>{0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1});
  top->SetMeshData(Points({0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1}), up, mixed, {});
  top->SetPID(L"Face.2");
  body->AddFace(top);

  // Face 3: a planar region bounded by an outer and an inner loop.
  VORNVisualizationPolygonLoopHandle outer(
      new VORNDefaultVisualizationPolygonLoop(VORNDefaultVisualizationPolygonLoop::kOuter));
  outer->AddEdge(Edge({0, 0, 2, 4, 0, 2, 4, 4, 2, 0, 4, 2}, 2));
  VORNVisualizationPolygonLoopHandle inner(
      new VORNDefaultVisualizationPolygonLoop(VORNDefaultVisualizationPolygonLoop::kInner));
  inner->AddEdge(Edge({1, 1, 2, 3, 1, 2, 3, 3, 2, 1, 3, 2}, 2));
  VORNVisualizationTessellationArrayHandle region(new VORNDefaultVisualizationTessellationArray());
  region->AddPolygonLoops({outer, inner});
  VORNVisualizationMeshHandle plate(new VORNDefaultVisualizationMesh());
  VORNVisualizationNormalsArrayHandle plateNormal(new VORNDefaultVisualizationNormalsArrayFloat());
  plateNormal->SetNormals(std::vector<float>{0, 0, 1});
  plate->SetMeshData(Points({0, 0, 2}), plateNormal, region, {});
  plate->SetPID(L"Face.3");
  body->AddFace(plate);

  // A boundary edge of the body.
  VORNVisualizationPolylineHandle boundary = Edge({0, 0, 0, 1, 0, 0}, 1, L"MEdge.1");
  body->AddEdge(boundary);
  mesh->SetEdgeAttributes(boundary, Colour(0, 0, 0));
  mesh->SetVisualizationMeshBody(body);

  // A second mesh, hidden and moved up.
  NodeHandle hidden = AddNode(meshes, L"Mesh");
  VORNVisualizationMeshBodyHandle copy(new VORNDefaultVisualizationMeshBody());
  copy->SetDisplayName(L"Hidden copy");
  copy->SetGeometryType(VORNDefaultVisualizationBodyInfo::kConstruction);
  copy->AddFace(SquareFace(5));
  hidden->SetVisualizationMeshBody(copy);
  VORNVisualizationAttributesHandle hiddenAttributes(new VORNDefaultVisualizationAttributes());
  hiddenAttributes->SetHidden(
      VORNVisualizationHiddenHandle(new VORNDefaultVisualizationHidden(true)));
  hiddenAttributes->SetLayer(3, L"Construction");
  hidden->SetAttributes(hiddenAttributes);
  const float matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float translation[3] = {0, 0, 10};
  hidden->SetTransform(matrix, translation);
}

void AddWires(const NodeHandle& wireframes) {
  NodeHandle wire = AddNode(wireframes, L"Wireframe");
  VORNVisualizationWireBodyHandle body(new VORNDefaultVisualizationWireBody());
  body->SetDisplayName(L"Sketch");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kCapturedGeometry);
  // One edge of every line type.
  for (int type = 0; type <= 3; ++type) {
    const float x = static_cast<float>(type);
    body->AddWire(Edge({x, 0, 0, x, 1, 0, x + 0.5f, 1, 0}, type));
  }
  // Edges with exact curves, written with them when the curve data is dumped.
  const double origin[3] = {0, 0, 0}, end[3] = {2, 0, 0}, normal[3] = {0, 0, 1},
               axis[3] = {1, 0, 0};
  VORNVisualizationCurveHandle line(new VORNDefaultVisualizationCurve());
  line->SetLine(origin, end);
  VORNVisualizationCurveHandle circle(new VORNDefaultVisualizationCurve());
  circle->SetCircle(origin, 1.5, normal, axis, 0, 3.141592653589793);
  VORNVisualizationCurveHandle ellipse(new VORNDefaultVisualizationCurve());
  ellipse->SetEllipse(origin, 2, 1, normal, axis, 0, 6.283185307179586);
  VORNVisualizationCurveHandle spline(new VORNDefaultVisualizationCurve());
  spline->SetBSpline(2, {0, 0, 0, 1, 1, 0, 2, 0, 0}, {1, 0.5, 1}, {0, 0, 0, 1, 1, 1});
  for (const auto& curve : {line, circle, ellipse, spline}) {
    VORNVisualizationPolylineHandle edge = Edge({0, 0, 0, 1, 0, 0, 2, 0, 0}, 1);
    edge->SetCurve(curve);
    body->AddWire(edge);
  }
  wire->SetVisualizationWireBody(body);
  wire->SetAttributes(Colour(0, 32768, 65535));
}

void AddPointSets(const NodeHandle& points) {
  NodeHandle set = AddNode(points, L"PointSet");
  VORNVisualizationPointBodyHandle body(new VORNDefaultVisualizationPointBody());
  body->SetDisplayName(L"Probe points");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  VORNVisualizationPointsHandle marked(new VORNDefaultVisualizationPoints());
  const int indices[] = {3, 2, 1, 0};
  VORNVisualizationColorHandle red(new VORNDefaultVisualizationColor());
  red->SetRGBColor(65535, 0, 0);
  red->SetAlpha(65535);
  marked->SetPoints(Points({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}), indices, 4, red, {});
  marked->SetMarkerStyle(3);
  body->AddPointSet(marked);
  VORNVisualizationPointsHandle plain(new VORNDefaultVisualizationPoints());
  plain->SetPoints(Points({5, 5, 5, 6, 6, 6}));
  body->AddPointSet(plain);
  set->SetVisualizationPointBody(body);
}

// One annotation node of the given kind under group, with a text, a leader edge,
// the entities it is attached to and a line style.
void AddAnnotation(const NodeHandle& group, const wchar_t* kind, const wchar_t* label,
                   unsigned int owner, int lineStyle, int pitch, float x) {
  NodeHandle node = AddNode(group, kind);
  VORNVisualizationPMIBodyHandle pmi(new VORNDefaultVisualizationPMIBody());
  pmi->SetDisplayName(label);
  pmi->SetID(VORNString(std::wstring(L"PMI.") + label));
  pmi->SetMechanicalID(VORNString(std::wstring(L"M.") + label));
  pmi->AddOwner(VORNPersistentID(new VORNPersistentIDNuv(owner)));
  pmi->AddOwner(VORNPersistentID(new VORNPersistentIDSource("SourceModel", L"Face.7", 3)));
  pmi->AddEdge(Edge({x, 0, 0, x + 1, 1, 0, x + 3, 1, 0}, 1));
  VORNVisualizationTextHandle text(new VORNDefaultVisualizationText(label));
  const float anchor[3] = {x + 1, 1.2f, 0}, direction[3] = {1, 0, 0}, normal[3] = {0, 0, 1};
  text->SetPlacement(anchor, direction, normal);
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(0, 0, 40000);
  text->SetColor(color);
  VORNVisualizationFontHandle font(new VORNDefaultVisualizationFont());
  font->SetFontName(L"Iso Sans");
  font->SetTextHeight(3.5);
  font->SetFontPitch(pitch);
  font->SetSpacingFactor(1.1);
  font->SetWidthScalingFactor(0.9);
  text->SetFont(font);
  pmi->AddText(text);
  node->SetVisualizationPMIBody(pmi);
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  VORNVisualizationLineAttributeHandle line(new VORNDefaultVisualizationLineAttribute());
  line->SetLineWeight(0.25);
  line->SetLineStyle(lineStyle);
  attributes->SetLineAttribute(line);
  node->SetAttributes(attributes);
}

void AddAnnotations(const NodeHandle& pmi) {
  using N = VORNVisualizationSceneGraphNode;
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_NOTES), L"Note", L"Deburr all edges", 101, 1, 2, 0);
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_DATUMS), L"DatumFeature", L"A", 102, 8, 1, 5);
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_DIMENSIONS), L"DimensionLinear", L"25 +/-0.1", 103, 3,
                2, 10);
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_GEOMTOLS), L"GeomTolFlatness", L"0.05", 104, 2, 2,
                15);
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_ROUGHNESSES), L"Roughness", L"Ra 1.6", 105, 9, 1, 20);
  // The datum carries a filled triangle as its symbol.
  const NodeHandle datums(static_cast<Node*>(pmi->GetChild(1).GetImpl()));
  const NodeHandle datum(static_cast<Node*>(datums->GetChild(0).GetImpl()));
  VORNVisualizationMeshBodyHandle symbol(new VORNDefaultVisualizationMeshBody());
  VORNVisualizationTessellationArrayHandle triangle(
      new VORNDefaultVisualizationTessellationArray());
  const int corners[] = {0, 1, 2};
  triangle->AddTessellationData(VORNDefaultVisualizationTessellationArray::kTriangles, corners, 3);
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1});
  face->SetMeshData(Points({5, 0, 0, 6, 0, 0, 5.5f, 0.8f, 0}), normals, triangle, {});
  symbol->AddFace(face);
  datum->GetVisualizationPMIBody()->SetMesh(symbol);
}

}  // namespace

VORNDefaultVisualizationExporter SampleVisualization::MakeExporter() {
  VORNDefaultVisualizationExporter exporter(
      new VORNDocument(new VORNFile(VORNFilePath(VORNString(L"/models/bracket.prt"))), L"Bracket"));
  NodeHandle root(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT));
  NodeHandle geometry = AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY);
  AddMeshes(AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES));
  AddWires(AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAMES));
  AddPointSets(AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTS));
  NodeHandle pmi = AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_PMI);
  AddAnnotations(pmi);

  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  exporter.SetVisualizationUnit(VORNUnit::kMillimeter);
  exporter.SetBackgroundColor(65535, 65535, 52000);
  const float center[3] = {2, 2, 3};
  exporter.SetBoundingSphere(center, 6.5f);
  exporter.SetViews(Views());
  exporter.SetCaptures(Captures());
  return exporter;
}
