/*
 * Builds two scene graphs as exporters, a bracket and a bolt, from geometry computed in code.
 * AddNode hangs a node in the tree first, and the caller fills it afterwards through the returned
 * handle. Shape helpers such as Cylinder, Annulus and Side only compute a FaceData; MakeFace turns
 * that into a mesh named after its face number, which goes into a body and then onto a node. Views
 * and captures refer to annotations by identifier strings. The bracket's sizes come from
 * samplebracket, and faces that meet rely on using the same constants and the same number of
 * segments.
 */
#include "tools/SampleVisualization.h"

#include <cmath>
#include <string>
#include <vector>

#include "tools/GltfEarClipping.h"
#include "tools/SampleBracket.h"

#include <kvoxml/platform/base/VORNPersistentIDNuv.h>
#include <kvoxml/platform/base/VORNPersistentIDSource.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationSceneGraphNode.h>

namespace {

using namespace samplebracket;
using Node = VORNDefaultVisualizationSceneGraphNode;
using NodeHandle = VORNDefaultVisualizationSceneGraphNodeHandle;
using Format = VORNDefaultVisualizationTessellationArray;
using Line = VORNDefaultVisualizationLineDefinitionArray;

// Segments of every full circle: fine enough that the holes look round.
constexpr int kSegments = 96;

// The parent receives a second handle made from the same node object, so whatever the caller later
// sets through the returned handle shows up in the tree.
NodeHandle AddNode(const NodeHandle& parent, const wchar_t* name) {
  NodeHandle child(new Node(VORNString(name)));
  parent->AddChild(VORNVisualizationSceneGraphNodeHandle(child.GetImpl()));
  return child;
}

// An alpha of -1 means that none is set, which differs from 0, a real alpha value. Components are
// 16-bit, so the top value is 65535.
VORNVisualizationColorHandle Rgb(unsigned short r, unsigned short g, unsigned short b,
                                 int alpha = -1) {
  VORNVisualizationColorHandle color(new VORNDefaultVisualizationColor());
  color->SetRGBColor(r, g, b);
  if (alpha >= 0) color->SetAlpha(static_cast<unsigned short>(alpha));
  return color;
}

// Wraps a plain colour as attributes for an edge, a face or a wire node. Dressed does the same for
// a material.
VORNVisualizationAttributesHandle Colour(unsigned short r, unsigned short g, unsigned short b,
                                         int alpha = -1) {
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(Rgb(r, g, b, alpha));
  return attributes;
}

// Takes the vector by value and moves it on, so a caller that still needs its coordinates passes a
// copy and one that is finished passes a temporary.
VORNVisualizationPointsArrayHandle Points(std::vector<float> xyz) {
  VORNVisualizationPointsArrayHandle points(new VORNDefaultVisualizationPointsArrayFloat());
  points->SetPoints(std::move(xyz));
  return points;
}

VORNVisualizationEntityIDHandle Entity(const std::wstring& id) {
  return VORNVisualizationEntityIDHandle(new VORNDefaultVisualizationEntityID(id.c_str()));
}

// FaceName and EdgeName are the one place where numbers become names. Meshes, edges and annotation
// owners all use them, so the same number leads to the same name everywhere in the scene.
std::wstring FaceName(int face) { return L"Face." + std::to_wstring(face); }
std::wstring EdgeName(int edge) { return L"Edge." + std::to_wstring(edge); }

// A polyline through xyz of the given line type, its points in order.
VORNVisualizationPolylineHandle Polyline(std::vector<float> xyz, int lineType,
                                         const std::wstring& id = std::wstring()) {
  // The point count has to be taken before the coordinates are moved away below. Each point is
  // three floats, so 12 values give n = 4.
  const int n = static_cast<int>(xyz.size() / 3);
  std::vector<int> indices(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) indices[static_cast<std::size_t>(i)] = i;
  VORNVisualizationLineDefinitionArrayHandle lines(new Line());
  lines->SetLineDefinitionData(lineType, indices.data(), n);
  VORNVisualizationPolylineHandle edge(new VORNDefaultVisualizationPolyline());
  // An empty id gives a null entity handle and not an entity with an empty name. The loops of Top
  // and the cosmetic curves use this.
  edge->SetPolylineData(Points(std::move(xyz)), lines,
                        id.empty() ? VORNVisualizationEntityIDHandle() : Entity(id));
  return edge;
}

// The points of a circle about the Z axis through (cx, cy), counter-clockwise
// seen from above.
std::vector<float> Circle(double cx, double cy, double z, double r, int n = kSegments) {
  std::vector<float> xyz;
  for (int i = 0; i < n; ++i) {
    // The first point is not repeated at the end: with 96 points the step is 3.75 degrees and the
    // last point lies at 356.25. Closing the circle is left to the line type, or to the loop it is
    // used in.
    const double a = 2 * M_PI * i / n;
    xyz.insert(xyz.end(), {static_cast<float>(cx + r * std::cos(a)),
                           static_cast<float>(cy + r * std::sin(a)), static_cast<float>(z)});
  }
  return xyz;
}

// A face of the model: its vertices, one normal per vertex, one polygon.
struct FaceData {
  // Both arrays hold three values per vertex in the same order, and Vertex extends them together.
  // Appending to one alone would shift every later normal.
  std::vector<float> xyz, normals;
  // Says how indices is to be read: separate triangles by default, or one strip or fan when a
  // helper changes it.
  int format = Format::kTriangles;
  std::vector<int> indices;

  // Returns the index of the vertex just added, so the first call gives 0. Bottom relies on this
  // to record its loops.
  int Vertex(double x, double y, double z, double nx, double ny, double nz) {
    xyz.insert(xyz.end(), {float(x), float(y), float(z)});
    normals.insert(normals.end(), {float(nx), float(ny), float(nz)});
    return static_cast<int>(xyz.size() / 3) - 1;
  }
};

// The face number becomes both the entity identifier and the PID. Callers whose mesh is not a
// bracket face, such as the stock box and the datum symbol, replace both afterwards.
VORNVisualizationMeshHandle MakeFace(int id, const FaceData& data) {
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  normals->SetNormals(data.normals);
  VORNVisualizationTessellationArrayHandle polygons(new Format());
  // The whole index list goes in as one run of the face's format, so a strip or fan must describe
  // the face in a single piece.
  polygons->AddTessellationData(data.format, data.indices.data(),
                                static_cast<int>(data.indices.size()));
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(Points(data.xyz), normals, polygons, Entity(FaceName(id)));
  face->SetPID(VORNString(FaceName(id)));
  return face;
}

// A cylinder wall about the Z axis through (cx, cy) from z0 to z1, in rings of
// kSegments points; facing out, or in for a hole.
FaceData Cylinder(double cx, double cy, double r, double z0, double z1, bool inward) {
  FaceData face;
  // Three bands need four rings, hence the <= in the loop below. With 96 segments that makes 384
  // vertices and 576 triangles.
  const int rings = 3;
  for (int k = 0; k <= rings; ++k) {
    const double z = z0 + (z1 - z0) * k / rings;
    for (int i = 0; i < kSegments; ++i) {
      const double a = 2 * M_PI * i / kSegments;
      // Flips the radial normal for a hole, where the visible side faces the axis. The triangle
      // order further down is switched by the same flag, and the two must agree.
      const double s = inward ? -1 : 1;
      face.Vertex(cx + r * std::cos(a), cy + r * std::sin(a), z, s * std::cos(a), s * std::sin(a),
                  0);
    }
  }
  for (int k = 0; k < rings; ++k) {
    for (int i = 0; i < kSegments; ++i) {
      // a and b are neighbours on the lower ring, d and c the points above them. The modulo joins
      // the last segment to the first: in band 0 with i = 95, a is 95, b is 0, c is 96 and d is
      // 191.
      const int a = k * kSegments + i, b = k * kSegments + (i + 1) % kSegments;
      const int c = b + kSegments, d = a + kSegments;
      // Seen from outside, a, b, c runs counter-clockwise as long as z0 lies below z1. Callers
      // therefore pass the lower height first, and the inward case swaps the last two corners.
      if (inward) {
        face.indices.insert(face.indices.end(), {a, c, b, a, d, c});
      } else {
        face.indices.insert(face.indices.end(), {a, b, c, a, c, d});
      }
    }
  }
  return face;
}

// A flat ring at height z between radii r0 and r1, facing up or down.
FaceData Annulus(double cx, double cy, double z, double r0, double r1, bool up) {
  FaceData face;
  // Each step stores the inner point at index 2i and the outer one at 2i + 1. The strip below
  // depends on this pairing.
  for (int i = 0; i < kSegments; ++i) {
    const double a = 2 * M_PI * i / kSegments;
    face.Vertex(cx + r0 * std::cos(a), cy + r0 * std::sin(a), z, 0, 0, up ? 1 : -1);
    face.Vertex(cx + r1 * std::cos(a), cy + r1 * std::sin(a), z, 0, 0, up ? 1 : -1);
  }
  face.format = Format::kTriStrip;
  // inner, outer, inner, outer, ...: a strip round the ring, closed.
  for (int i = 0; i <= kSegments; ++i) {
    // The loop runs one step past the last segment, and the modulo brings that step back to pair
    // 0, which closes the ring. For 96 segments this gives 97 pairs, 194 indices and 192
    // triangles.
    const int at = i % kSegments;
    if (up) {
      face.indices.insert(face.indices.end(), {2 * at + 1, 2 * at});
    } else {
      face.indices.insert(face.indices.end(), {2 * at, 2 * at + 1});
    }
  }
  return face;
}

// The bottom of the plate: a rectangle with the two through holes, triangulated
// here, facing down.
FaceData Bottom() {
  FaceData face;
  // Holds the flat coordinates for the triangulation, one pair for each vertex of the face. The
  // loops store vertex indices that address both arrays, so every Vertex call is matched by one
  // insert here.
  std::vector<double> xy;
  // Loop 0 is the outline, and each hole appends a loop after it.
  std::vector<std::vector<int>> loops(1);
  const double corners[4][2] = {{0, 0}, {kLength, 0}, {kLength, kWidth}, {0, kWidth}};
  for (const auto& c : corners) {
    loops[0].push_back(face.Vertex(c[0], c[1], 0, 0, 0, -1));
    xy.insert(xy.end(), {c[0], c[1]});
  }
  for (const auto& hole : {std::pair<double, double>{kThroughX, kThroughDiameter},
                           {kCounterboreX, kCounterboreHoleDiameter}}) {
    loops.emplace_back();
    // At the bottom the counterbored hole shows its smaller bore, so the bore diameter is used
    // here, while Top uses the counterbore diameter. The centre and segment count match those of
    // the bore's cylinder, which makes the rims line up.
    const std::vector<float> circle = Circle(hole.first, kCentreY, 0, hole.second / 2);
    for (std::size_t i = 0; i < circle.size(); i += 3) {
      loops.back().push_back(face.Vertex(circle[i], circle[i + 1], 0, 0, 0, -1));
      xy.insert(xy.end(), {circle[i], circle[i + 1]});
    }
  }
  std::vector<int> triangles;
  GltfEarClipping::Triangulate(xy, loops, triangles);
  // Counter-clockwise seen from above: turned to face down.
  for (std::size_t t = 0; t < triangles.size(); t += 3) {
    // Swapping the last two corners of each triangle reverses its winding, so a triangle 0, 1, 2
    // becomes 0, 2, 1 and agrees with the downward normals.
    face.indices.insert(face.indices.end(), {triangles[t], triangles[t + 2], triangles[t + 1]});
  }
  return face;
}

// The top of the plate as the translator hands it over: an edge-loop polygon, the
// outline and three holes (through hole, counterbore, boss).
VORNVisualizationMeshHandle Top() {
  const double z = kThickness;
  // The outline starts at x = kChamfer and not at 0, because the chamfer takes away the strip
  // along the left edge.
  std::vector<float> outline = {
      float(kChamfer), 0,        float(z),        float(kLength), 0,       float(z), float(kLength),
      float(kWidth),   float(z), float(kChamfer), float(kWidth),  float(z)};
  VORNVisualizationPolygonLoopHandle outer(
      new VORNDefaultVisualizationPolygonLoop(VORNDefaultVisualizationPolygonLoop::kOuter));
  // The loops carry their own points through their polylines. The mesh itself is given only the
  // four outline points further down.
  outer->AddEdge(Polyline(outline, Line::kLineLoop));
  std::vector<VORNVisualizationPolygonLoopHandle> loops{outer};
  // These circles must stay in step with the walls made in AddMeshes, which use the same centres
  // and diameters: the through bore, the counterbore wall and the boss wall.
  for (const auto& hole : {std::pair<double, double>{kThroughX, kThroughDiameter},
                           {kCounterboreX, kCounterboreDiameter},
                           {kBossX, kBossDiameter}}) {
    VORNVisualizationPolygonLoopHandle inner(
        new VORNDefaultVisualizationPolygonLoop(VORNDefaultVisualizationPolygonLoop::kInner));
    inner->AddEdge(Polyline(Circle(hole.first, kCentreY, z, hole.second / 2), Line::kLineLoop));
    loops.push_back(inner);
  }
  VORNVisualizationTessellationArrayHandle region(new Format());
  region->AddPolygonLoops(loops);
  VORNVisualizationNormalsArrayHandle normals(new VORNDefaultVisualizationNormalsArrayFloat());
  // One upward normal for each of the four outline points. The hole points have none here.
  normals->SetNormals(std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});
  VORNVisualizationMeshHandle face(new VORNDefaultVisualizationMesh());
  face->SetMeshData(Points(outline), normals, region, Entity(FaceName(kTop)));
  face->SetPID(VORNString(FaceName(kTop)));
  return face;
}

// The plate's sides and chamfer: flat polygons of a few corners.
FaceData Side(int face) {
  // Corners are given in the bracket's own coordinates, with the plate from 0 to l, 0 to w and 0
  // to t. The winding in each case is chosen so that the triangles face the same way as the
  // normals.
  FaceData data;
  const double t = kThickness, c = kChamfer, l = kLength, w = kWidth;
  switch (face) {
    case kFront:
    case kBack: {
      const double y = face == kFront ? 0 : w, ny = face == kFront ? -1 : 1;
      // The pairs are x and z. The upper left corner is cut into the two points (c, t) and (0, t -
      // c), which are the ends of the chamfer and have to match the default case below.
      const double profile[5][2] = {{0, 0}, {l, 0}, {l, t}, {c, t}, {0, t - c}};
      for (const auto& p : profile) data.Vertex(p[0], y, p[1], 0, ny, 0);
      // A fan from the first corner covers the profile because it is convex. Five corners give
      // three triangles, and the back lists them in reverse order since it is seen from the other
      // side.
      data.format = Format::kTriFan;
      data.indices =
          face == kFront ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 4, 3, 2, 1};
      break;
    }
    case kRight:
      data.Vertex(l, 0, 0, 1, 0, 0);
      data.Vertex(l, w, 0, 1, 0, 0);
      data.Vertex(l, 0, t, 1, 0, 0);
      data.Vertex(l, w, t, 1, 0, 0);
      // In a strip the sense of every second triangle is reversed, so the corners go in zigzag
      // order and not round the rectangle.
      data.format = Format::kTriStrip;
      data.indices = {0, 1, 2, 3};
      break;
    case kLeft:
      data.Vertex(0, 0, 0, -1, 0, 0);
      // This side stops at t - c, where the chamfer begins, so it is lower than the right side.
      data.Vertex(0, 0, t - c, -1, 0, 0);
      data.Vertex(0, w, t - c, -1, 0, 0);
      data.Vertex(0, w, 0, -1, 0, 0);
      data.indices = {0, 1, 2, 0, 2, 3};
      break;
    // Any other face number ends up here and gets the chamfer. The slope rises equally in x and z,
    // so its unit normal is (-n, 0, n) with n = sqrt(0.5), about 0.707.
    default: {
      const double n = std::sqrt(0.5);
      data.Vertex(0, 0, t - c, -n, 0, n);
      data.Vertex(c, 0, t, -n, 0, n);
      data.Vertex(0, w, t - c, -n, 0, n);
      data.Vertex(c, w, t, -n, 0, n);
      data.format = Format::kTriStrip;
      data.indices = {0, 1, 2, 3};
      break;
    }
  }
  return data;
}

// The drill point at the bottom of the tapped hole: a cone of 118 degrees.
FaceData TapTip() {
  FaceData face;
  const double r = kTapDiameter / 2, z = kThickness + kBossHeight - kThreadDepth;
  // The half angle of the cone is 59 degrees, and depth = r / tan(59°) is about 0.6 r. For a
  // radius of 3 the point would lie 1.8 below the bore.
  const double depth = r / std::tan(59 * M_PI / 180);
  // The apex is vertex 0 and the rim follows as 1 to kSegments, which is the order the fan
  // expects. The rim lies at the height where the tapped bore's cylinder ends.
  face.Vertex(kBossX, kCentreY, z - depth, 0, 0, 1);
  for (int i = 0; i < kSegments; ++i) {
    const double a = 2 * M_PI * i / kSegments;
    // The normal is perpendicular to the cone wall and points inwards and up into the hole. Its
    // angle above the horizontal is 59 degrees, so the upward share is cos(31°), about 0.857, and
    // the radial share sin(31°), about 0.515.
    face.Vertex(kBossX + r * std::cos(a), kCentreY + r * std::sin(a), z,
                -std::cos(a) * std::sin(31 * M_PI / 180), -std::sin(a) * std::sin(31 * M_PI / 180),
                std::cos(31 * M_PI / 180));
  }
  face.format = Format::kTriFan;
  for (int i = 0; i <= kSegments; ++i) face.indices.push_back(i == 0 ? 0 : i);
  // Repeating the first rim vertex closes the cone: 0, 1 to 96 and 1 again are 98 indices and make
  // 96 triangles.
  face.indices.push_back(1);
  return face;
}

using Material = VORNDefaultVisualizationMaterial;
using Texture = VORNDefaultVisualizationTexture;
using Image = VORNDefaultVisualizationTextureInMemoryImage;

// The UV name picks the set of texture coordinates on a mesh that the texture uses. For the coat
// these are the diffuse and bump sets that AddMeshes puts on the bottom face, so the strings must
// match.
VORNVisualizationTextureHandle MakeTexture(const wchar_t* name, const wchar_t* uvName) {
  VORNVisualizationTextureHandle texture(new Texture(name));
  texture->SetTextureUVName(uvName);
  return texture;
}

// The powder coat of the plate: a blue with a grain texture (its image in memory,
// two mipmap layers) and an orange-peel bump.
VORNVisualizationMaterialHandle Paint() {
  // Each channel has a colour and a separate coefficient. Both are set for all six channels, also
  // where the value is zero, so nothing in this material rests on a default.
  VORNVisualizationMaterialHandle paint(new Material(L"MAT-1", L"Blue powder coat"));
  paint->SetColor(Material::kAmbient, 0, 4096, 12288);
  paint->SetColor(Material::kDiffuse, 6000, 26000, 52000);
  paint->SetColor(Material::kSpecular, 40000, 40000, 40000);
  paint->SetColor(Material::kEmissive, 0, 0, 0);
  paint->SetColor(Material::kTransparency, 0, 0, 0);
  paint->SetColor(Material::kReflection, 16384, 16384, 16384);
  paint->SetCoefficient(Material::kAmbient, 0.25f);
  paint->SetCoefficient(Material::kDiffuse, 0.75f);
  paint->SetCoefficient(Material::kSpecular, 0.5f);
  paint->SetCoefficient(Material::kEmissive, 0);
  paint->SetCoefficient(Material::kTransparency, 0);
  paint->SetCoefficient(Material::kReflection, 0.125f);
  paint->SetShininess(24);

  VORNVisualizationTextureHandle grain = MakeTexture(L"powder-grain", L"diffuse");
  grain->SetTextureFilePath(L"/textures/powder-grain.png");
  grain->SetTextureTranslation(0.5f, 0);
  grain->SetTextureScale(4, 4);
  grain->SetTextureRotation(0, 0, 1.5f);
  grain->SetTextureAlpha(1);
  grain->SetTextureMethod(Texture::kMethodModulate);
  grain->SetTextureWrapMode(Texture::kWrapRepeat, Texture::kWrapMirror);
  grain->SetTextureMappingMode(Texture::kMappingUV);
  grain->SetTextureFilter(Texture::kFilterLinear, Texture::kFilterLinearMipmapLinear);
  VORNVisualizationTextureInMemoryImageHandle image(new Image());
  image->SetPixelFormat(Image::kPixelFormatRGBA);
  image->SetPixelDataType(Image::kPixelDataTypeUInt8);
  image->SetDimension(Image::kDimensionTwo);
  // Rows are aligned to four bytes. With four bytes per pixel, a row of two pixels takes 8 bytes
  // and one of a single pixel 4, so the arrays below need no padding.
  image->SetRowAlignment(Image::kRowAlignmentFour);
  image->SetWidth(2);
  image->SetHeight(2);
  image->SetDepth(1);
  image->SetNumberOfBorderTexels(0);
  // The count comes before the levels, which are then filled by index as 0 and 1.
  image->SetMipmapsCount(2);
  const unsigned char level0[16] = {20, 100, 200, 255, 24, 104, 204, 255,
                                    18, 98,  198, 255, 22, 102, 202, 255};
  // The second level halves the image to one pixel, so it takes 4 bytes where the first takes 2 ·
  // 2 · 4 = 16. Each channel is the mean of the four pixels, for example (20 + 24 + 18 + 22) / 4 =
  // 21.
  const unsigned char level1[4] = {21, 101, 201, 255};
  image->SetMipmap(0, level0, 16);
  image->SetMipmap(1, level1, 4);
  grain->SetTextureInMemoryImage(image);
  paint->AddTexture(Material::kDiffuseColorTextures, grain);

  VORNVisualizationTextureHandle peel = MakeTexture(L"orange-peel", L"bump");
  peel->SetTextureMethod(Texture::kMethodAdd);
  peel->SetTextureMappingMode(Texture::kMappingPlanar);
  paint->AddTexture(Material::kBumpColorTextures, peel);
  // The same bump set of coordinates serves both the bump colour and the bump coefficient texture.
  paint->AddTexture(Material::kBumpCoefficientTextures, MakeTexture(L"peel-depth", L"bump"));
  return paint;
}

// Bare machined steel where the cutter went, slightly glowing so that the
// machined faces stand out in a drawing.
VORNVisualizationMaterialHandle Steel() {
  VORNVisualizationMaterialHandle steel(new Material(L"MAT-2", L"Machined steel"));
  steel->SetColor(Material::kDiffuse, 47000, 48000, 50000);
  steel->SetColor(Material::kEmissive, 3000, 3000, 3200);
  steel->SetCoefficient(Material::kDiffuse, 1);
  steel->SetCoefficient(Material::kEmissive, 1);
  steel->SetShininess(96);
  steel->AddTexture(Material::kNormalTextures, MakeTexture(L"turning-marks", L"diffuse"));
  // The channel is set to an empty list explicitly and not left untouched.
  steel->SetTextures(Material::kTransparentTextures, {});
  return steel;
}

// A clear plastic cap, see-through.
VORNVisualizationMaterialHandle Cap() {
  VORNVisualizationMaterialHandle cap(new Material(L"MAT-3", L"Clear protective cap"));
  cap->SetColor(Material::kDiffuse, 60000, 60000, 30000);
  // The cap is made see-through by the transparency coefficient alone. No transparency colour is
  // set.
  cap->SetCoefficient(Material::kTransparency, 0.6f);
  return cap;
}

VORNVisualizationAttributesHandle Dressed(const VORNVisualizationMaterialHandle& material) {
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->AddMaterial(material);
  return attributes;
}

// The parts are split over four nodes because the material belongs to the node and is shared by
// every face in its body. Single faces and edges get a colour of their own through the node, by
// the handle they were added with.
void AddMeshes(const NodeHandle& meshes) {
  // The painted faces of the plate, with the edges of its outline.
  NodeHandle plate = AddNode(meshes, L"Mesh");
  VORNVisualizationAttributesHandle painted = Dressed(Paint());
  plate->SetAttributes(painted);
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->SetDisplayName(L"Bracket");
  body->SetMechanicalID(L"Body.1");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  // The bottom carries the texture coordinates of the coat's two textures.
  const FaceData bottom = Bottom();
  VORNVisualizationMeshHandle bottomFace = MakeFace(kBottom, bottom);
  std::vector<float> uv, peel;
  for (std::size_t i = 0; i < bottom.xyz.size(); i += 3) {
    // One pair is added per vertex, in vertex order. The first set stretches once over the plate,
    // from (0, 0) to (1, 1) at the far corner. The second advances by 1 every 10 length units, so
    // x = 40 gives 4.
    uv.insert(uv.end(), {bottom.xyz[i] / float(kLength), bottom.xyz[i + 1] / float(kWidth)});
    peel.insert(peel.end(), {bottom.xyz[i] / 10, bottom.xyz[i + 1] / 10});
  }
  bottomFace->SetTextureUVSet(L"diffuse", uv);
  bottomFace->SetTextureUVSet(L"bump", peel);
  body->AddFace(bottomFace);
  body->AddFace(Top());
  for (int face : {kFront, kBack, kRight, kLeft}) body->AddFace(MakeFace(face, Side(face)));
  VORNVisualizationPolylineHandle outline = Polyline(
      {0, 0, 0, float(kLength), 0, 0, float(kLength), float(kWidth), 0, 0, float(kWidth), 0},
      Line::kLineLoop, EdgeName(kOutline));
  body->AddEdge(outline);
  // The colour is assigned through the same handle that was added to the body, which is why the
  // outline is kept in a variable.
  plate->SetEdgeAttributes(outline, Colour(8000, 8000, 8000));
  plate->SetVisualizationMeshBody(body);

  // The faces the cutter made, in bare steel; the chamfer and the counterbore
  // floor carry colours of their own (the floor is the rough-measured face).
  NodeHandle machined = AddNode(meshes, L"Mesh");
  machined->SetAttributes(Dressed(Steel()));
  VORNVisualizationMeshBodyHandle cut(new VORNDefaultVisualizationMeshBody());
  cut->SetDisplayName(L"Machined faces");
  cut->SetMechanicalID(L"Body.1");
  cut->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  VORNVisualizationMeshHandle chamfer = MakeFace(kChamferFace, Side(kChamferFace));
  cut->AddFace(chamfer);
  machined->SetFaceAttributes(chamfer, Colour(52000, 52000, 54000));
  // All heights of the machined faces derive from these two: top is the upper side of the plate,
  // boss the upper side of the boss.
  const double top = kThickness, boss = kThickness + kBossHeight;
  cut->AddFace(
      MakeFace(kThroughBore, Cylinder(kThroughX, kCentreY, kThroughDiameter / 2, 0, top, true)));
  // The counterbored hole consists of three faces that meet at top - kCounterboreDepth: the bore
  // below, the wall above and the ring-shaped floor between their two radii. A change to the depth
  // has to reach all three and the rim in AddWires.
  cut->AddFace(
      MakeFace(kCounterboreBore, Cylinder(kCounterboreX, kCentreY, kCounterboreHoleDiameter / 2, 0,
                                          top - kCounterboreDepth, true)));
  cut->AddFace(
      MakeFace(kCounterboreWall, Cylinder(kCounterboreX, kCentreY, kCounterboreDiameter / 2,
                                          top - kCounterboreDepth, top, true)));
  VORNVisualizationMeshHandle floor = MakeFace(
      kCounterboreFloor, Annulus(kCounterboreX, kCentreY, top - kCounterboreDepth,
                                 kCounterboreHoleDiameter / 2, kCounterboreDiameter / 2, true));
  cut->AddFace(floor);
  machined->SetFaceAttributes(floor, Colour(60000, 56000, 40000, 65535));
  cut->AddFace(
      MakeFace(kBossWall, Cylinder(kBossX, kCentreY, kBossDiameter / 2, top, boss, false)));
  cut->AddFace(MakeFace(
      kBossTop, Annulus(kBossX, kCentreY, boss, kTapDiameter / 2, kBossDiameter / 2, true)));
  // The bore ends at boss - kThreadDepth, and TapTip computes the same height for its rim, so the
  // cone closes the hole.
  cut->AddFace(MakeFace(
      kTapBore, Cylinder(kBossX, kCentreY, kTapDiameter / 2, boss - kThreadDepth, boss, true)));
  cut->AddFace(MakeFace(kTapTip, TapTip()));
  VORNVisualizationPolylineHandle rim = Polyline(Circle(kBossX, kCentreY, boss, kBossDiameter / 2),
                                                 Line::kLineLoop, EdgeName(kBossTopRim));
  cut->AddEdge(rim);
  machined->SetEdgeAttributes(rim, Colour(4000, 4000, 4000));
  machined->SetVisualizationMeshBody(cut);

  // A see-through cap over the tapped hole, as shipped.
  NodeHandle cap = AddNode(meshes, L"Mesh");
  cap->SetAttributes(Dressed(Cap()));
  VORNVisualizationMeshBodyHandle plug(new VORNDefaultVisualizationMeshBody());
  plug->SetDisplayName(L"Protective cap");
  plug->SetGeometryType(VORNDefaultVisualizationBodyInfo::kConstruction);
  VORNVisualizationMeshHandle disc =
      MakeFace(kBossTop, Annulus(kBossX, kCentreY, boss + 0.5, 0.01, kBossDiameter / 2 - 1, true));
  plug->AddFace(disc);
  cap->SetVisualizationMeshBody(plug);

  // The stock the bracket was cut from: construction geometry, hidden, on its own
  // layer, placed by a transform.
  NodeHandle stock = AddNode(meshes, L"Mesh");
  VORNVisualizationMeshBodyHandle block(new VORNDefaultVisualizationMeshBody());
  block->SetDisplayName(L"Stock");
  block->SetGeometryType(VORNDefaultVisualizationBodyInfo::kConstruction);
  FaceData box;
  // Two units larger than the bracket in every direction. With the shift of -1 set below, the
  // block stands out by 1 on each side.
  const double size[3] = {kLength + 2, kWidth + 2, boss + 2};
  for (int i = 0; i < 8; ++i) {
    // The bits of i select the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is binary
    // 101 and lies at full x, zero y and full z.
    box.Vertex(i & 1 ? size[0] : 0, i & 2 ? size[1] : 0, i & 4 ? size[2] : 0, 0, 0, 1);
  }
  // Two triangles for each of the six sides, wound so that they face outwards.
  box.indices = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                 2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
  VORNVisualizationMeshHandle boxFace = MakeFace(kBottom, box);
  // MakeFace named the box after the bottom face, so both identifiers are replaced. Otherwise the
  // stock would pass for that face of the bracket.
  boxFace->SetPID(L"Stock.1");
  boxFace->SetEntityID(Entity(L"Stock.1"));
  block->AddFace(boxFace);
  stock->SetVisualizationMeshBody(block);
  VORNVisualizationAttributesHandle hidden(new VORNDefaultVisualizationAttributes());
  hidden->SetHidden(VORNVisualizationHiddenHandle(new VORNDefaultVisualizationHidden(true)));
  hidden->SetLayer(3, L"Construction");
  stock->SetAttributes(hidden);
  // An identity matrix, so the transform only moves the block.
  const float matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const float translation[3] = {-1, -1, -1};
  stock->SetTransform(matrix, translation);
}

// The model edges as wires: the hole rims as circles, the chamfer's edges as
// lines, and a few cosmetic curves, one edge of every line type.
void AddWires(const NodeHandle& wireframes) {
  NodeHandle wire = AddNode(wireframes, L"Wireframe");
  VORNVisualizationWireBodyHandle body(new VORNDefaultVisualizationWireBody());
  body->SetDisplayName(L"Model edges");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  const double top = kThickness, boss = kThickness + kBossHeight;
  const double normal[3] = {0, 0, 1}, axis[3] = {1, 0, 0};
  const struct {
    int edge;
    double x, z, diameter;
  } rims[] = {
      {kThroughTopRim, kThroughX, top, kThroughDiameter},
      {kThroughBottomRim, kThroughX, 0, kThroughDiameter},
      {kCounterboreRim, kCounterboreX, top, kCounterboreDiameter},
      {kCounterboreHoleRim, kCounterboreX, top - kCounterboreDepth, kCounterboreHoleDiameter},
      {kBossBaseRim, kBossX, top, kBossDiameter},
      {kTapRim, kBossX, boss, kTapDiameter},
  };
  for (const auto& r : rims) {
    // Each wire carries its shape twice, as a polyline of 96 points and as an exact curve. Both
    // are built from the same centre and radius and must be changed together.
    VORNVisualizationPolylineHandle edge =
        Polyline(Circle(r.x, kCentreY, r.z, r.diameter / 2), Line::kLineLoop, EdgeName(r.edge));
    VORNVisualizationCurveHandle circle(new VORNDefaultVisualizationCurve());
    const double centre[3] = {r.x, kCentreY, r.z};
    // The axis (1, 0, 0) marks where the angle starts, which matches the first polyline point at
    // angle 0. The range covers a full turn.
    circle->SetCircle(centre, r.diameter / 2, normal, axis, 0, 2 * M_PI);
    edge->SetCurve(circle);
    body->AddWire(edge);
  }
  for (const int e : {kChamferTopEdge, kChamferBottomEdge}) {
    // The chamfer's upper edge lies at x = kChamfer on the top face, the lower one at x = 0 and
    // kChamfer below it. These are the corners that Side uses for the same face.
    const double x = e == kChamferTopEdge ? kChamfer : 0,
                 z = e == kChamferTopEdge ? top : top - kChamfer;
    const double start[3] = {x, 0, z}, end[3] = {x, kWidth, z};
    VORNVisualizationPolylineHandle edge = Polyline(
        {float(x), 0, float(z), float(x), float(kWidth), float(z)}, Line::kLineStrip, EdgeName(e));
    VORNVisualizationCurveHandle line(new VORNDefaultVisualizationCurve());
    line->SetLine(start, end);
    edge->SetCurve(line);
    body->AddWire(edge);
  }
  // The cosmetic thread of the tapped hole, drawn as a filled loop at its major
  // diameter seen slightly from the side (an ellipse); the axis of the boss, of
  // no line type; and the maker's mark engraved on the top as a spline.
  VORNVisualizationPolylineHandle thread =
      Polyline(Circle(kBossX, kCentreY, boss - 1, kThreadDiameter / 2, 24), Line::kLineLoopFilled);
  VORNVisualizationCurveHandle ellipse(new VORNDefaultVisualizationCurve());
  const double threadCentre[3] = {kBossX, kCentreY, boss - 1};
  ellipse->SetEllipse(threadCentre, kThreadDiameter / 2, kThreadDiameter / 2 * 0.98, normal, axis,
                      0, 2 * M_PI);
  thread->SetCurve(ellipse);
  body->AddWire(thread);
  // Runs from 3 below the end of the thread to 3 above the boss. It has no identifier and no
  // curve.
  body->AddWire(Polyline({float(kBossX), float(kCentreY), float(boss - kThreadDepth - 3),
                          float(kBossX), float(kCentreY), float(boss + 3)},
                         Line::kUnknown));
  VORNVisualizationPolylineHandle mark =
      Polyline({70, 5, float(top), 73, 8, float(top), 76, 5, float(top)}, Line::kLineStrip);
  VORNVisualizationCurveHandle spline(new VORNDefaultVisualizationCurve());
  // Degree 2 with three control points needs 3 + 2 + 1 = 6 knots, and one weight per point. The
  // end knots are repeated three times, so the curve starts at (70, 5) and ends at (76, 5) like
  // the polyline.
  spline->SetBSpline(2, {70, 5, top, 73, 11, top, 76, 5, top}, {1, 0.5, 1}, {0, 0, 0, 1, 1, 1});
  mark->SetCurve(spline);
  body->AddWire(mark);
  wire->SetVisualizationWireBody(body);
  wire->SetAttributes(Colour(2000, 2000, 2000));
}

// The points an inspection probes on the top face, and the hole centres.
void AddPointSets(const NodeHandle& points) {
  NodeHandle set = AddNode(points, L"PointSet");
  VORNVisualizationPointBodyHandle body(new VORNDefaultVisualizationPointBody());
  body->SetDisplayName(L"Inspection points");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  const float top = float(kThickness);
  VORNVisualizationPointsHandle probes(new VORNDefaultVisualizationPoints());
  // Indices choose the order of the points, and the count passed with them has to equal the length
  // of the array.
  const int order[] = {0, 1, 2, 3};
  probes->SetPoints(Points({8, 5, top, 75, 5, top, 75, 45, top, 8, 45, top}), order, 4,
                    Rgb(65535, 0, 0, 65535), {});
  probes->SetMarkerStyle(3);
  body->AddPointSet(probes);
  VORNVisualizationPointsHandle centres(new VORNDefaultVisualizationPoints());
  // The order is the reverse of the stored one, so the boss centre comes first. This set also
  // passes an empty colour handle, where the probes have one.
  const int all[] = {2, 1, 0};
  centres->SetPoints(
      Points({float(kThroughX), float(kCentreY), top, float(kCounterboreX), float(kCentreY), top,
              float(kBossX), float(kCentreY), float(kThickness + kBossHeight)}),
      all, 3, {}, {});
  body->AddPointSet(centres);
  set->SetVisualizationPointBody(body);
}

// One annotation of the visual PMI: its node under group, its identifiers (the
// same as in the part data), the faces it is attached to, its leader as lines
// from the face to the text, its text and its line style.
struct Annotation {
  // Becomes the name of the annotation's node. Several annotations may share it, as the three
  // diameters do.
  const wchar_t* kind;
  const wchar_t* label;
  // Views and Captures list annotations by this string. Changing it here without changing it there
  // leaves those lists pointing at nothing.
  const wchar_t* id;
  std::vector<int> faces;
  double from[3];  // where the leader starts, on the face
  double at[3];    // where the text stands
  // Also selects the font pitch in AddAnnotation.
  int lineStyle;
};

NodeHandle AddAnnotation(const NodeHandle& group, const Annotation& a) {
  NodeHandle node = AddNode(group, a.kind);
  VORNVisualizationPMIBodyHandle pmi(new VORNDefaultVisualizationPMIBody());
  pmi->SetDisplayName(a.label);
  pmi->SetID(a.id);
  pmi->SetMechanicalID(VORNString(std::wstring(L"M.") + a.id));
  // Each face is added as two owners, once by its tag and once by its name in the source model.
  // The length dimension with its two faces therefore gets four.
  for (const int face : a.faces) {
    pmi->AddOwner(VORNPersistentID(new VORNPersistentIDNuv(FaceTag(face))));
    pmi->AddOwner(VORNPersistentID(
        new VORNPersistentIDSource(samplebracket::kSourceModel, FaceName(face).c_str(), 3)));
  }
  // The leader: from the face up to the text, then along under it.
  const double knee[3] = {a.at[0] - 2, a.at[1], a.at[2] - 1.5};
  pmi->AddEdge(Polyline(
      {float(a.from[0]), float(a.from[1]), float(a.from[2]), float(knee[0]), float(knee[1]),
       float(knee[2]), float(a.at[0] + 14), float(a.at[1]), float(a.at[2] - 1.5)},
      Line::kLineStrip));
  VORNVisualizationTextHandle text(new VORNDefaultVisualizationText(a.label));
  const float anchor[3] = {float(a.at[0]), float(a.at[1]), float(a.at[2])};
  // The text runs along x and faces -y, so it is upright when the bracket is seen from the front.
  const float direction[3] = {1, 0, 0}, normal[3] = {0, -1, 0};
  text->SetPlacement(anchor, direction, normal);
  text->SetColor(Rgb(40000, 0, 0));
  VORNVisualizationFontHandle font(new VORNDefaultVisualizationFont());
  font->SetFontName(L"Iso Sans");
  font->SetTextHeight(3.5);
  font->SetFontPitch(a.lineStyle == 1 ? 2 : 1);
  font->SetSpacingFactor(1.1);
  font->SetWidthScalingFactor(0.9);
  text->SetFont(font);
  pmi->AddText(text);
  node->SetVisualizationPMIBody(pmi);
  VORNVisualizationAttributesHandle attributes(new VORNDefaultVisualizationAttributes());
  attributes->SetColor(Rgb(50000, 0, 0));
  VORNVisualizationLineAttributeHandle line(new VORNDefaultVisualizationLineAttribute());
  line->SetLineWeight(0.25);
  line->SetLineStyle(a.lineStyle);
  attributes->SetLineAttribute(line);
  node->SetAttributes(attributes);
  return node;
}

void AddAnnotations(const NodeHandle& pmi) {
  using N = VORNVisualizationSceneGraphNode;
  const double top = kThickness, boss = kThickness + kBossHeight;
  // The fields are filled by position: kind, label, identifier, faces, leader start, text position
  // and line style. Reordering the struct would silently change these lists.
  const Annotation note = {
      L"Note", L"BREAK ALL SHARP EDGES", L"PMI.NOTE.1", {kTop}, {5, 45, top}, {5, 60, top + 20}, 1};
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_NOTES), note);

  const Annotation datum = {L"DatumFeature", L"A", L"PMI.DATUM.A", {kBottom}, {40, 0, 0},
                            {40, -12, -8},   8};
  NodeHandle datums = AddNode(pmi, N::VORN_VIS_NODE_DATUMS);
  // The node is kept because the symbol is added to its PMI body below, and AddAnnotation is what
  // creates that body.
  NodeHandle datumNode = AddAnnotation(datums, datum);
  // The datum's filled triangle where its leader meets the face.
  VORNVisualizationMeshBodyHandle symbol(new VORNDefaultVisualizationMeshBody());
  FaceData triangle;
  triangle.Vertex(38, 0, -0.1, 0, -1, 0);
  triangle.Vertex(42, 0, -0.1, 0, -1, 0);
  triangle.Vertex(40, 0, -3.5, 0, -1, 0);
  // Seen from the front this order runs counter-clockwise, which agrees with the normals along -y.
  triangle.indices = {0, 2, 1};
  VORNVisualizationMeshHandle area = MakeFace(kBottom, triangle);
  // Replaces the names MakeFace derived from kBottom, so that the symbol is not taken for the face
  // it marks.
  area->SetPID(L"PMI.DATUM.A.symbol");
  area->SetEntityID(Entity(L"PMI.DATUM.A.symbol"));
  symbol->AddFace(area);
  datumNode->GetVisualizationPMIBody()->SetMesh(symbol);

  NodeHandle dimensions = AddNode(pmi, N::VORN_VIS_NODE_DIMENSIONS);
  const Annotation through = {L"DimensionDiameter",
                              L"\u00d88.5 THRU",
                              L"PMI.DIM.1",
                              {kThroughBore},
                              {kThroughX - 4.25, kCentreY, top},
                              {0, kCentreY, top + 18},
                              3};
  AddAnnotation(dimensions, through);
  const Annotation counterbore = {L"DimensionDiameter",
                                  L"\u00d89 THRU \u2334\u00d815 \u21a75",
                                  L"PMI.DIM.2",
                                  {kCounterboreBore, kCounterboreWall},
                                  {kCounterboreX, kCentreY - 7.5, top},
                                  {30, kCentreY, top + 26},
                                  3};
  AddAnnotation(dimensions, counterbore);
  const Annotation thread = {L"DimensionDiameter",
                             L"M8x1.25 \u21a720",
                             L"PMI.DIM.3",
                             {kTapBore},
                             {kBossX, kCentreY - 3.4, boss},
                             {62, kCentreY, boss + 12},
                             3};
  AddAnnotation(dimensions, thread);
  const Annotation length = {L"DimensionLinear", L"80", L"PMI.DIM.4", {kLeft, kRight}, {0, 0, 0},
                             {36, -10, 0},       1};
  AddAnnotation(dimensions, length);

  NodeHandle tolerances = AddNode(pmi, N::VORN_VIS_NODE_GEOMTOLS);
  const Annotation position = {L"GeomTolPosition",
                               L"\u2316 \u00d80.2 A",
                               L"PMI.GDT.1",
                               {kThroughBore},
                               {kThroughX + 4.25, kCentreY, 0},
                               {8, kCentreY, -14},
                               2};
  AddAnnotation(tolerances, position);
  const Annotation flatness = {L"GeomTolFlatness",
                               L"\u23e5 0.05",
                               L"PMI.GDT.2",
                               {kTop},
                               {78, 45, top},
                               {70, 45, top + 10},
                               2};
  AddAnnotation(tolerances, flatness);

  const Annotation roughness = {L"Roughness",
                                L"Ra 1.6",
                                L"PMI.ROUGH.1",
                                {kCounterboreFloor},
                                {kCounterboreX + 6, kCentreY, top - kCounterboreDepth},
                                {44, kCentreY, top + 14},
                                9};
  AddAnnotation(AddNode(pmi, N::VORN_VIS_NODE_ROUGHNESSES), roughness);
}

// Keeps the order of the list. The strings are not checked against the annotations that exist.
VORNVisualizationPIDArrayHandle PIDs(std::initializer_list<const wchar_t*> ids) {
  VORNVisualizationPIDArrayHandle list(new VORNDefaultVisualizationPIDArray());
  for (const wchar_t* id : ids) list->AddPID(VORNString(id));
  return list;
}

// The annotation planes: the top of the plate and the front.
VORNVisualizationViewArrayHandle Views() {
  VORNVisualizationViewArrayHandle views(new VORNVisualizationViewArray());
  VORNVisualizationViewHandle top(new VORNDefaultVisualizationView(L"Top view"));
  top->SetPID(L"VIEW-1");
  top->SetEntityID(Entity(L"MView.1"));
  top->SetIsHidden(false);
  const double topOrigin[3] = {0, 0, kThickness}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0},
               z[3] = {0, 0, 1};
  top->SetViewAxis(topOrigin, x, y);
  // Six annotations are listed here and three in the front view. Together they are the nine that
  // AddAnnotations creates, each in exactly one view, so a new annotation has to be entered here
  // as well.
  top->SetAnnotationPIDs(PIDs(
      {L"PMI.NOTE.1", L"PMI.DIM.1", L"PMI.DIM.2", L"PMI.DIM.3", L"PMI.GDT.2", L"PMI.ROUGH.1"}));
  views->Add(top);
  VORNVisualizationViewHandle front(new VORNDefaultVisualizationView(L"Front view"));
  front->SetPID(L"VIEW-2");
  front->SetIsHidden(true);
  const double frontOrigin[3] = {0, 0, 0}, minusY[3] = {0, -1, 0};
  (void)minusY;
  // The plane is spanned by x and z, so it stands upright along the front of the plate.
  front->SetViewAxis(frontOrigin, x, z);
  front->SetAnnotationPIDs(PIDs({L"PMI.DATUM.A", L"PMI.DIM.4", L"PMI.GDT.1"}));
  views->Add(front);
  return views;
}

// Three captures: an isometric perspective, the top in plan, and a section
// through the hole centres that cuts the part with a clipping plane.
VORNVisualizationCaptureArrayHandle Captures() {
  VORNVisualizationCaptureArrayHandle captures(new VORNVisualizationCaptureArray());
  // All three cameras look at this point. Their eye positions are chosen relative to it.
  const double target[3] = {40, 25, 8};

  VORNVisualizationCaptureHandle iso(new VORNDefaultVisualizationCapture(L"Isometric"));
  iso->SetPID(L"CAPTURE-1");
  iso->SetEntityID(Entity(L"MCapture.1"));
  iso->SetIsHidden(false);
  // The only active capture of the three; the other two set the flag to false.
  iso->SetIsActive(true);
  VORNVisualizationCameraHandle perspective(new VORNDefaultVisualizationCamera());
  perspective->SetCameraName(L"Iso camera");
  perspective->SetPerspectiveCamera(35);
  const double eye[3] = {140, -95, 115}, up[3] = {0, 0, 1};
  perspective->SetOrientation(eye, target, up);
  iso->SetCamera(perspective);
  iso->SetAnnotationPIDs(PIDs({L"PMI.DIM.1", L"PMI.DIM.2", L"PMI.DIM.3", L"PMI.GDT.1"}));
  iso->SetFTACGPIDs(PIDs({L"AXIS-1"}));
  iso->SetManagesGeometry(true);
  iso->SetBodyPIDs({VORNPersistentID(new VORNPersistentIDNuv(kBodyTag))});
  captures->Add(iso);

  VORNVisualizationCaptureHandle plan(new VORNDefaultVisualizationCapture(L"Top"));
  plan->SetPID(L"CAPTURE-2");
  plan->SetIsActive(false);
  VORNVisualizationCameraHandle orthographic(new VORNDefaultVisualizationCamera());
  orthographic->SetCameraName(L"Plan camera");
  orthographic->SetOrthographicCamera(1);
  // The eye is straight above the target, so the view runs along -z. The up vector has to be y
  // here, because z would be parallel to the line of sight and leave the rotation undefined.
  const double planEye[3] = {40, 25, 200}, planUp[3] = {0, 1, 0};
  orthographic->SetOrientation(planEye, target, planUp);
  plan->SetCamera(orthographic);
  plan->SetAnnotationPIDs(PIDs({L"PMI.NOTE.1", L"PMI.GDT.2", L"PMI.ROUGH.1"}));
  captures->Add(plan);

  VORNVisualizationCaptureHandle section(new VORNDefaultVisualizationCapture(L"Section A-A"));
  section->SetPID(L"CAPTURE-3");
  section->SetIsActive(false);
  section->SetHiddenText(L"Section through the hole centres");
  VORNVisualizationCameraHandle side(new VORNDefaultVisualizationCamera());
  side->SetCameraName(L"Section camera");
  side->SetOrthographicCamera(1.25);
  const double sideEye[3] = {40, -150, 12}, sideUp[3] = {0, 0, 1};
  side->SetOrientation(sideEye, target, sideUp);
  section->SetCamera(side);
  const double origin[3] = {0, kCentreY, 0}, u[3] = {1, 0, 0}, v[3] = {0, 0, 1};
  // The plane is given twice, by origin and axes and by coefficients. 0·x + 1·y + 0·z - kCentreY =
  // 0 is the plane y = kCentreY through the same origin, so both have to move together.
  section->SetClippingPlane(origin, u, v);
  section->SetClippingPlaneCoefficients(0, 1, 0, -kCentreY);
  section->SetAnnotationPIDs(PIDs({L"PMI.DATUM.A", L"PMI.DIM.4"}));
  captures->Add(section);
  return captures;
}

}  // namespace

// The geometry node gets meshes, wires and points, and the PMI node sits beside it under the root.
// Views and captures are set on the exporter and not in the tree, and find their annotations by
// identifier.
VORNDefaultVisualizationExporter SampleVisualization::MakeExporter() {
  VORNDefaultVisualizationExporter exporter(new VORNDocument(
      new VORNFile(VORNFilePath(VORNString(L"/models/") + samplebracket::kSourceFileName)),
      L"Bracket"));
  NodeHandle root(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT));
  NodeHandle geometry = AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY);
  AddMeshes(AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES));
  AddWires(AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_WIREFRAMES));
  AddPointSets(AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_POINTS));
  AddAnnotations(AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_PMI));

  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  exporter.SetVisualizationUnit(VORNUnit::kMillimeter);
  exporter.SetBackgroundColor(65535, 65535, 60000);
  const float center[3] = {40, 25, 12.5f};
  // Centre and radius are literals and are not derived from the bracket constants, so resizing the
  // bracket means changing them by hand.
  exporter.SetBoundingSphere(center, 48);
  exporter.SetViews(Views());
  exporter.SetCaptures(Captures());
  return exporter;
}

// Reuses the shape helpers with the axis at the origin: the head reaches from z = 0 to 8 and the
// shank down to -30. Only meshes are added, without wires, annotations, views or captures.
VORNDefaultVisualizationExporter SampleVisualization::MakeBoltExporter() {
  VORNDefaultVisualizationExporter exporter(new VORNDocument(
      new VORNFile(VORNFilePath(VORNString(L"/models/bolt_m8x30.prt"))), L"Bolt M8x30"));
  NodeHandle root(new Node(VORNVisualizationSceneGraphNode::VORN_VIS_NODE_ROOT));
  NodeHandle geometry = AddNode(root, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_GEOMETRY);
  NodeHandle meshes = AddNode(geometry, VORNVisualizationSceneGraphNode::VORN_VIS_NODE_MESHES);
  NodeHandle mesh = AddNode(meshes, L"Mesh");
  VORNVisualizationMaterialHandle zinc(new Material(L"MAT-4", L"Zinc plated steel"));
  zinc->SetColor(Material::kDiffuse, 58000, 48000, 12000);
  zinc->SetShininess(80);
  mesh->SetAttributes(Dressed(zinc));
  VORNVisualizationMeshBodyHandle body(new VORNDefaultVisualizationMeshBody());
  body->SetDisplayName(L"Bolt");
  body->SetMechanicalID(L"Body.1");
  body->SetGeometryType(VORNDefaultVisualizationBodyInfo::kBody);
  const double head = 6.5, shank = kThreadDiameter / 2;
  // Raised before each face, which numbers them Face.1 to Face.7 in the order below. Inserting a
  // face renames all that follow.
  int face = 0;
  body->AddFace(MakeFace(++face, Cylinder(0, 0, head, 0, 8, false)));
  body->AddFace(MakeFace(++face, Annulus(0, 0, 8, 3, head, true)));
  body->AddFace(MakeFace(++face, Annulus(0, 0, 0, shank, head, false)));
  // The socket is an inward wall of radius 3 from z = 3 to 8, closed at z = 3 by the next face.
  // The top ring above starts at the same radius, so the opening lines up.
  body->AddFace(MakeFace(++face, Cylinder(0, 0, 3, 3, 8, true)));
  // The inner radius of 0.01 makes the ring practically a full disc without letting the inner
  // points coincide. The end of the shank is made the same way.
  body->AddFace(MakeFace(++face, Annulus(0, 0, 3, 0.01, 3, true)));
  body->AddFace(MakeFace(++face, Cylinder(0, 0, shank, -30, 0, false)));
  body->AddFace(MakeFace(++face, Annulus(0, 0, -30, 0.01, shank, false)));
  mesh->SetVisualizationMeshBody(body);
  exporter.SetSceneRoot(VORNVisualizationSceneGraphNodeHandle(root.GetImpl()));
  exporter.SetVisualizationUnit(VORNUnit::kMillimeter);
  // The middle of the bolt's length: (8 + -30) / 2 = -11.
  const float center[3] = {0, 0, -11};
  exporter.SetBoundingSphere(center, 20);
  return exporter;
}
