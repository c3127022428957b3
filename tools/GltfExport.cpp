/*
 * Turns visualization scene graphs into one glTF model in memory and saves it. A part becomes a
 * node tree that mirrors its scene graph; a reference is flattened into at most one mesh, which
 * its instance nodes share. Faces, edges and point sets are gathered into batches, which become
 * primitives whose data goes into one buffer. Unit, bounds and cameras are collected on the way
 * and settled in Write, which also places the references left over. Add references before the
 * first instance, since pending cameras point into their vector, and keep the exporters handed in
 * alive until Write returns.
 */
#include "tools/GltfExport.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <unordered_map>
#include <vector>

#include "tools/GltfEarClipping.h"

#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/platform/base/VORNFileSave.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationAttributes.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCamera.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationCapture.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPMIBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationView.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/platform/viz/VORNVisualizationCaptureArray.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/viz/VORNVisualizationViewArray.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

namespace {

constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;
constexpr int kLines = TINYGLTF_MODE_LINE;
constexpr int kPoints = TINYGLTF_MODE_POINTS;
using Material = VORNDefaultVisualizationMaterial;
using Tessellation = VORNDefaultVisualizationTessellationArray;
using LineDefinition = VORNDefaultVisualizationLineDefinitionArray;

// A placement p -> M p + t, M row by row.
struct Affine {
  // Row-major, so m[1] is row 0, column 1 and takes y into x. The identity flag must agree with m
  // and t: Then, Matrix and AppendPositions take shortcuts on it alone and do not look at the
  // numbers.
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  double t[3] = {0, 0, 0};
  bool identity = true;

  static Affine From(const double* matrix, const double* translation) {
    Affine a;
    // Either pointer may be null: a missing matrix stands for the unit matrix and a missing
    // translation for zero.
    for (int i = 0; i < 9; ++i) a.m[i] = matrix ? matrix[i] : a.m[i];
    for (int i = 0; i < 3; ++i) a.t[i] = translation ? translation[i] : 0;
    static const double unit[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    // The matrix is compared byte for byte, so an entry of -0.0 makes the placement count as not
    // the identity. That costs a written matrix and some arithmetic but moves nothing. The
    // translation is compared by value, where -0.0 equals 0.
    a.identity =
        std::memcmp(a.m, unit, sizeof unit) == 0 && a.t[0] == 0 && a.t[1] == 0 && a.t[2] == 0;
    return a;
  }
  bool Finite() const {
    for (double v : m) {
      if (!std::isfinite(v)) return false;
    }
    return std::isfinite(t[0]) && std::isfinite(t[1]) && std::isfinite(t[2]);
  }
  // this followed by inner: p -> this(inner(p)).
  Affine Then(const Affine& inner) const {
    // The shortcuts hand back the other placement unchanged, without rounding. Otherwise the new
    // matrix is M * inner.M and the new translation M * inner.t + t: with M scaling by 2, t = (1,
    // 0, 0) and inner moving by (3, 0, 0), the origin goes to x = 2 * 3 + 1 = 7.
    if (inner.identity) return *this;
    if (identity) return inner;
    Affine out;
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        out.m[r * 3 + c] =
            m[r * 3] * inner.m[c] + m[r * 3 + 1] * inner.m[3 + c] + m[r * 3 + 2] * inner.m[6 + c];
      }
      out.t[r] =
          m[r * 3] * inner.t[0] + m[r * 3 + 1] * inner.t[1] + m[r * 3 + 2] * inner.t[2] + t[r];
    }
    // Two placements that cancel out, such as a turn and its reverse, also give false here. The
    // flag only has to be right when it is true.
    out.identity = false;
    return out;
  }
  void Point(const double in[3], double out[3]) const {
    for (int r = 0; r < 3; ++r) {
      out[r] = m[r * 3] * in[0] + m[r * 3 + 1] * in[1] + m[r * 3 + 2] * in[2] + t[r];
    }
  }
  // Leaves out the translation because a direction has no position. The result is not brought to
  // unit length, so a scaling placement scales it too.
  void Direction(const double in[3], double out[3]) const {
    for (int r = 0; r < 3; ++r)
      out[r] = m[r * 3] * in[0] + m[r * 3 + 1] * in[1] + m[r * 3 + 2] * in[2];
  }
  // The column-major 4x4 matrix of glTF; empty for the identity, which glTF leaves out.
  std::vector<double> Matrix() const {
    if (identity) return {};
    std::vector<double> out(16, 0.0);
    for (int r = 0; r < 3; ++r) {
      // Row r, column c of m lands at c * 4 + r: m[1], in row 0, column 1, goes to out[4]. The
      // translation fills out[12] to out[14], and the bottom row becomes 0 0 0 1.
      for (int c = 0; c < 3; ++c) out[c * 4 + r] = m[r * 3 + c];
      out[12 + r] = t[r];
    }
    out[15] = 1.0;
    return out;
  }
};

// The colour, visual material and visibility a node hands down to its children,
// faces and edges. Components are those of the document (0 to 65535); colour and
// alpha are inherited each on its own, so that a child giving only an alpha keeps
// its parent's colour.
struct Style {
  // Passed by value down the scene graph, so what a node sets reaches its descendants and not its
  // siblings. The colour and alpha count only while their flags are set. material is borrowed, not
  // owned.
  unsigned short rgb[3] = {65535, 65535, 65535};
  unsigned short alpha = 65535;
  bool hasRgb = false;
  bool hasAlpha = false;
  bool hidden = false;
  const Material* material = nullptr;
};

// Adds to the style and takes nothing away: a null handle, or a colour without RGB or alpha,
// leaves the matching flag as it was inherited.
void Apply(const VORNVisualizationColorHandle& colour, Style& style) {
  if (!colour) return;
  if (colour->GetRGBColor(style.rgb[0], style.rgb[1], style.rgb[2])) style.hasRgb = true;
  if (colour->GetAlpha(style.alpha)) style.hasAlpha = true;
}

// glTF colour factors are linear; document colours are display (sRGB) values.
double Linear(double display) {
  // Clamped first, so values outside 0 to 1 do not reach pow. 0.04 lies on the straight part and
  // gives 0.04 / 12.92 = 0.0031; 0.5 lies on the curve and gives (0.555 / 1.055) ^ 2.4 = 0.214.
  const double c = std::min(1.0, std::max(0.0, display));
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool Finite(const float* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) return false;
  }
  return true;
}

// Finite and not the largest float, which readers preset for a value not read.
bool Usable(const double v[3]) {
  for (int k = 0; k < 3; ++k) {
    // 3.4e38 lies just under the largest float, about 3.4028e38, so a preset widened from float to
    // double is caught without an exact comparison.
    if (!std::isfinite(v[k]) || std::abs(v[k]) >= 3.4e38) return false;
  }
  return true;
}

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

void Cross(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}

// Names handed in as 8-bit text may be any bytes (file names are); glTF wants
// UTF-8, so invalid sequences become replacement characters.
std::string ValidUtf8(const std::string& text) { return VORNString::FromUtf8(text).ToUtf8(); }

double UnitInMetres(VORNUnit unit) {
  switch (unit) {
    case VORNUnit::kCentimeter:
      return 0.01;
    case VORNUnit::kMeter:
      return 1.0;
    case VORNUnit::kInch:
      return 0.0254;
    case VORNUnit::kFoot:
      return 0.3048;
    case VORNUnit::kKilometer:
      return 1000.0;
    case VORNUnit::kYard:
      return 0.9144;
    case VORNUnit::kMile:
      return 1609.344;
    case VORNUnit::kMicrometer:
      return 1e-6;
    default:
      // Millimetres, and what a document that states no unit is in.
      return 0.001;
  }
}

// The vertices and indices of one primitive being gathered: all faces (or edges,
// or point sets) of a mesh that share a mode, a material and the presence of
// normals become one primitive.
struct Batch {
  // Indices count from the start of this batch's positions, not from those of a single face. With
  // normals set, normalValues holds one unit vector per position, so both arrays keep the same
  // length. Point batches leave indices empty and are drawn in stored order.
  int mode;
  int material;
  bool normals;
  std::vector<float> positions;
  std::vector<float> normalValues;
  std::vector<std::uint32_t> indices;
};

// Bounds of the geometry in the document's coordinates.
struct Bounds {
  // Starts inverted, low at +infinity and high at -infinity, so the first point added sets both
  // ends and Empty can tell from x alone.
  double low[3] = {INFINITY, INFINITY, INFINITY};
  double high[3] = {-INFINITY, -INFINITY, -INFINITY};
  bool Empty() const { return !(low[0] <= high[0]); }
  void Add(const double p[3]) {
    for (int k = 0; k < 3; ++k) {
      low[k] = std::min(low[k], p[k]);
      high[k] = std::max(high[k], p[k]);
    }
  }
  // The box of lo, hi placed by a, corner by corner.
  void Add(const Affine& a, const std::vector<double>& lo, const std::vector<double>& hi) {
    // The bits of corner choose low or high on x, y and z: corner 5 is binary 101 and takes high
    // x, low y, high z. All eight are needed because a turn can bring a different corner to the
    // outside. The resulting box encloses the turned one and may be looser than the geometry in
    // it.
    for (int corner = 0; corner < 8; ++corner) {
      const double p[3] = {corner & 1 ? hi[0] : lo[0], corner & 2 ? hi[1] : lo[1],
                           corner & 4 ? hi[2] : lo[2]};
      double q[3];
      a.Point(p, q);
      Add(q);
    }
  }
  void Center(double c[3]) const {
    for (int k = 0; k < 3; ++k) c[k] = Empty() ? 0 : (low[k] + high[k]) / 2;
  }
  double Radius() const {
    // Half the diagonal: a box of 6 by 8 by 0 gives 5. An empty box gives 1 and a single point
    // 1e-9, so a camera fitted to it still gets a size above zero.
    if (Empty()) return 1;
    const double d[3] = {high[0] - low[0], high[1] - low[1], high[2] - low[2]};
    return std::max(Length(d) / 2, 1e-9);
  }
};

// A camera to be placed once the bounds of what it looks at are known.
struct PendingCamera {
  // eye, target and up are in the coordinates of the part or reference the camera came from, and
  // place carries them into the document's. Null bounds stand for the box of everything placed,
  // which keeps growing until Write.
  std::string name;
  bool perspective = true;
  double value = 0;  // view angle in degrees, or zoom factor
  double eye[3], target[3], up[3];
  Affine place;  // the camera's frame in the document's coordinates
  const Bounds* bounds = nullptr;
};

// A part to be instanced. BuildReference fills mesh and bounds on first need, in the reference's
// own coordinates; mesh stays -1 when there is nothing to draw. built prevents a second build, and
// placed tells Write which references no instance has used.
struct Reference {
  std::string name;
  const VORNVisualizationExporter* part = nullptr;
  int mesh = -1;
  Bounds bounds;
  bool placed = false;
  bool built = false;
};

}  // namespace

std::vector<std::string> GltfLeftOut(const GltfExportFigures& f) {
  std::vector<std::string> lines;
  // A count of zero gives no line, so an empty result means that none of the losses listed below
  // occurred. Degenerate triangles are counted in the figures but are not listed as a loss.
  const auto add = [&](long long count, const char* what) {
    if (count > 0) lines.push_back(std::to_string(count) + " " + what);
  };
  add(f.droppedIndices,
      "triangles, segments or points left out: their indices lie outside "
      "their vertices");
  add(f.nonFinitePrimitives,
      "faces, edges or point sets left out: their coordinates are not finite numbers");
  add(f.nonFinitePlacements,
      "scene nodes or instances left out (with all below them): their "
      "placements are not finite numbers");
  add(f.droppedNodes, "scene nodes left out (with all below them): nested too deep");
  add(f.untriangulatedLoops, "edge-loop faces left out: their loops bound no region");
  add(f.textures, "textures of visual materials left out: the document holds no image data");
  add(f.clippingPlanes, "clipping planes of captures left out: glTF has none");
  add(f.unusableCameras,
      "cameras of captures or views left out: no eye, target and up to place them by");
  add(f.unknownInstances, "instances left out: their references are not in the document");
  add(f.unreadDisplay, "placements, visual materials or edge loops left out: they cannot be read");
  add(f.unplacedReferences, "references that no instance places put at the origin of the assembly");
  return lines;
}

struct GltfExport::Impl {
  GltfExportOptions options;
  GltfExportFigures figures;
  tinygltf::Model model;
  double metresPerUnit = 0;
  // Keyed by the address of the source material, so one object used by many nodes gives one glTF
  // material. The sources must stay alive at their addresses while anything is still being added.
  std::unordered_map<const Material*, int> visualMaterials;
  // Keyed by the index of the visual material underneath, or -1 for none, together with the packed
  // colour and alpha laid over it.
  std::map<std::tuple<int, std::uint64_t>, int> colourMaterials;
  std::vector<Batch> batches;          // of the mesh being built
  // Indices in scratch count from the item's own first vertex and are shifted to the batch's
  // numbering when appended. Shared by faces and edges, so each item clears it before filling it.
  std::vector<std::uint32_t> scratch;  // triangles or segments of the item being added
  // Applied to positions while a reference's scene graph is flattened into one mesh.
  const Affine* bake = nullptr;
  // The box of the geometry placed so far, in document coordinates, before the turn and scale of
  // the top node.
  Bounds partBounds;
  std::vector<PendingCamera> cameras;
  std::vector<Reference> references;

  void SetUnit(const VORNVisualizationExporter& part) {
    // The first part or reference settles the unit for the whole file, and later ones are not
    // asked. A factor in the options goes before the document's unit; a unit that cannot be read
    // counts as undefined and gives 0.001.
    if (metresPerUnit > 0) return;
    VORNUnit unit = VORNUnit::kUndefined;
    metresPerUnit = options.metresPerUnit > 0 ? options.metresPerUnit
                    : part.GetVisualizationUnit(unit).IsSuccess()
                        ? UnitInMetres(unit)
                        : UnitInMetres(VORNUnit::kUndefined);
  }

  // --- materials ---------------------------------------------------------------

  int VisualMaterial(const Material& source) {
    const auto found = visualMaterials.find(&source);
    if (found != visualMaterials.end()) return found->second;
    tinygltf::Material material;
    material.name = ValidUtf8(source.GetName().ToUtf8());
    if (material.name.empty()) material.name = ValidUtf8(source.GetID().ToUtf8());
    // 52428 / 65535 is 0.8, the same grey that MaterialFor gives to geometry without a visual
    // material.
    unsigned short rgb[3] = {52428, 52428, 52428};
    source.GetColor(Material::kDiffuse, rgb[0], rgb[1], rgb[2]);
    float transparency = 0;
    double alpha = 1;
    // glTF wants opacity, so a transparency of 0.25 becomes an alpha of 0.75 with blending. A
    // value that is missing, NaN or outside 0 to 1 leaves the material opaque.
    if (source.GetCoefficient(Material::kTransparency, transparency) && transparency > 0 &&
        transparency <= 1) {
      alpha = 1 - transparency;
    }
    material.pbrMetallicRoughness.baseColorFactor = {
        Linear(rgb[0] / 65535.0), Linear(rgb[1] / 65535.0), Linear(rgb[2] / 65535.0), alpha};
    material.alphaMode = alpha < 1 ? "BLEND" : "OPAQUE";
    unsigned short emissive[3] = {0, 0, 0};
    float strength = 1;
    if (source.GetColor(Material::kEmissive, emissive[0], emissive[1], emissive[2])) {
      if (!source.GetCoefficient(Material::kEmissive, strength)) strength = 1;
      // glTF limits emissive factors to 0 to 1, hence the clamp. The strength multiplies the
      // colour after it has been made linear, since it scales light and not the display value.
      strength = std::min(1.0f, std::max(0.0f, strength));
      material.emissiveFactor = {Linear(emissive[0] / 65535.0) * strength,
                                 Linear(emissive[1] / 65535.0) * strength,
                                 Linear(emissive[2] / 65535.0) * strength};
    }
    float shininess = 0;
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    // Roughness falls as shininess grows: 0 gives 1.0, 64 gives 0.5, and from about 122 upwards it
    // stays at 0.05. Without a finite shininess it is 0.5.
    material.pbrMetallicRoughness.roughnessFactor =
        source.GetShininess(shininess) && std::isfinite(shininess)
            ? std::min(1.0, std::max(0.05, 1.0 - shininess / 128.0))
            : 0.5;
    // Faces of a translated part are not reliably oriented towards the viewer.
    material.doubleSided = true;
    // Runs once per material, because later requests return from the lookup at the top; a texture
    // is not counted again for each node that uses its material.
    for (int list = 0; list < Material::kTextureListCount; ++list) {
      if (const auto* textures = source.GetTextures(list)) figures.textures += textures->size();
    }
    const int index = static_cast<int>(model.materials.size());
    model.materials.push_back(std::move(material));
    visualMaterials.emplace(&source, index);
    return index;
  }

  // Every visual material of attributes becomes a material now, used or not, so
  // that the file has one material per visual material.
  bool Apply(const VORNVisualizationAttributesHandle& attributes, Style& style) {
    if (!attributes) return false;
    ::Apply(attributes->GetColor(), style);
    for (const auto& material : attributes->GetMaterials()) VisualMaterial(*material);
    if (!attributes->GetMaterials().empty()) {
      // Of several materials the first dresses the geometry. The colour is applied a second time
      // because the flags are cleared in between: a colour from a parent is dropped, while one
      // given in these same attributes is put back and wins over the material.
      style.material = attributes->GetMaterials().front().GetImpl();
      // A visual material below a colour dresses its own geometry.
      style.hasRgb = style.hasAlpha = false;
      ::Apply(attributes->GetColor(), style);
    }
    // The return value speaks of these attributes alone, while style.hidden also remembers a
    // hidden ancestor. Callers need the first to mark a node or skip a single face, and the second
    // to leave out geometry below a hidden node.
    const bool hidden = attributes->GetHidden() && attributes->GetHidden()->IsHidden();
    style.hidden = style.hidden || hidden;
    return hidden;
  }

  int MaterialFor(const Style& style) {
    const int visual = style.material ? VisualMaterial(*style.material) : -1;
    // With no colour or alpha to lay over it, the visual material is used as it is. A result of -1
    // leaves the primitive without a material.
    if (!style.hasRgb && !style.hasAlpha) return visual;
    // Packs the overlay into 64 bits: two flags on top, 16 bits each for red, green and blue
    // starting at bits 44, 28 and 12, and the upper 12 bits of alpha below. The flags belong in
    // the key because a white that was given must not be taken for the preset white of a style
    // without a colour.
    const std::uint64_t key =
        (std::uint64_t(style.hasRgb) << 63) | (std::uint64_t(style.hasAlpha) << 62) |
        (std::uint64_t(style.rgb[0]) << 44) | (std::uint64_t(style.rgb[1]) << 28) |
        (std::uint64_t(style.rgb[2]) << 12) | (style.alpha >> 4);
    const auto found = colourMaterials.find({visual, key});
    if (found != colourMaterials.end()) return found->second;
    tinygltf::Material material;
    if (visual >= 0) {
      // A copy, so that roughness, emission and other settings carry over while the shared
      // original stays untouched. Below, the colour, the alpha or both are replaced.
      material = model.materials[visual];
    } else {
      material.pbrMetallicRoughness.baseColorFactor = {Linear(0.8), Linear(0.8), Linear(0.8), 1};
      material.pbrMetallicRoughness.metallicFactor = 0.0;
      material.pbrMetallicRoughness.roughnessFactor = 0.5;
      material.doubleSided = true;
    }
    auto& factor = material.pbrMetallicRoughness.baseColorFactor;
    if (style.hasRgb) {
      for (int k = 0; k < 3; ++k) factor[k] = Linear(style.rgb[k] / 65535.0);
    }
    if (style.hasAlpha) factor[3] = style.alpha / 65535.0;
    material.alphaMode = factor[3] < 1 ? "BLEND" : "OPAQUE";
    // Full red without an alpha, over a material named Steel, gives the name Steel
    // #ffff00000000/ffff.
    char name[32];
    std::snprintf(name, sizeof name, "#%04x%04x%04x/%04x", style.hasRgb ? style.rgb[0] : 0,
                  style.hasRgb ? style.rgb[1] : 0, style.hasRgb ? style.rgb[2] : 0,
                  style.hasAlpha ? style.alpha : 65535);
    material.name = (visual >= 0 ? material.name + " " : std::string()) + name;
    const int index = static_cast<int>(model.materials.size());
    model.materials.push_back(std::move(material));
    colourMaterials.emplace(std::make_tuple(visual, key), index);
    return index;
  }

  // --- primitives --------------------------------------------------------------

  Batch& BatchFor(int mode, int material, bool normals, std::size_t vertices) {
    // The limit keeps a batch at 4294967295 vertices or fewer, so start plus index fits 32 bits
    // and the highest index value, which glTF reserves for primitive restart, does not occur. An
    // item that would exceed it opens another batch of the same kind. The reference returned holds
    // only until the next call, since a new batch can move the vector.
    for (Batch& batch : batches) {
      if (batch.mode == mode && batch.material == material && batch.normals == normals &&
          batch.positions.size() / 3 + vertices <= std::numeric_limits<std::uint32_t>::max()) {
        return batch;
      }
    }
    batches.push_back(Batch{mode, material, normals, {}, {}, {}});
    return batches.back();
  }

  // Appends positions to batch, placed by the placement being baked.
  void AppendPositions(Batch& batch, const float* xyz, std::size_t floats) {
    // Geometry of a part passes through unchanged, because its glTF node carries the matrix.
    // Flatten is what sets bake.
    if (!bake || bake->identity) {
      batch.positions.insert(batch.positions.end(), xyz, xyz + floats);
      return;
    }
    for (std::size_t i = 0; i < floats; i += 3) {
      const double p[3] = {xyz[i], xyz[i + 1], xyz[i + 2]};
      double q[3];
      bake->Point(p, q);
      for (double v : q) batch.positions.push_back(static_cast<float>(v));
    }
  }

  // Appends normals of unit length (placed by the placement being baked); false,
  // appending nothing, when one is zero or not finite.
  bool AppendNormals(Batch& batch, const float* n, std::size_t floats) {
    // Marks where this face's normals begin, so that a bad one takes back those already appended
    // and the batch keeps one normal per position.
    const std::size_t start = batch.normalValues.size();
    for (std::size_t i = 0; i < floats; i += 3) {
      double v[3] = {n[i], n[i + 1], n[i + 2]};
      if (bake && !bake->identity) {
        // The inverse transpose keeps normals upright under any placement; its
        // scale does not matter, so the cofactor matrix serves.
        const double* m = bake->m;
        const double c[9] = {
            m[4] * m[8] - m[5] * m[7], m[5] * m[6] - m[3] * m[8], m[3] * m[7] - m[4] * m[6],
            m[2] * m[7] - m[1] * m[8], m[0] * m[8] - m[2] * m[6], m[1] * m[6] - m[0] * m[7],
            m[1] * m[5] - m[2] * m[4], m[2] * m[3] - m[0] * m[5], m[0] * m[4] - m[1] * m[3]};
        const double w[3] = {c[0] * v[0] + c[3] * v[1] + c[6] * v[2],
                             c[1] * v[0] + c[4] * v[1] + c[7] * v[2],
                             c[2] * v[0] + c[5] * v[1] + c[8] * v[2]};
        std::copy(w, w + 3, v);
      }
      const double length = Length(v);
      // Too short a vector gives no dependable direction to divide by. The caller then stores the
      // face without normals.
      if (!std::isfinite(length) || length < 1e-12) {
        batch.normalValues.resize(start);
        return false;
      }
      for (double x : v) batch.normalValues.push_back(static_cast<float>(x / length));
    }
    return true;
  }

  // Appends the triangles of one polygon to scratch, converting strips and fans.
  void Triangulate(int format, const int* s, int count, int vertices) {
    const auto emit = [&](int a, int b, int c) {
      // A triangle with an index out of range is dropped whole and counted, and the rest of the
      // polygon goes on. One that names a vertex twice has no area; strips commonly use such
      // triangles to join pieces, so they are counted apart from the losses.
      if (a < 0 || b < 0 || c < 0 || a >= vertices || b >= vertices || c >= vertices) {
        ++figures.droppedIndices;
      } else if (a == b || b == c || a == c) {
        ++figures.degenerateTriangles;
      } else {
        scratch.push_back(static_cast<std::uint32_t>(a));
        scratch.push_back(static_cast<std::uint32_t>(b));
        scratch.push_back(static_cast<std::uint32_t>(c));
      }
    };
    switch (format) {
      case Tessellation::kTriangles:
        // One or two indices left over at the end form no triangle and are ignored.
        for (int i = 0; i + 2 < count; i += 3) emit(s[i], s[i + 1], s[i + 2]);
        break;
      case Tessellation::kTriStrip:
        // Every second triangle of a strip is turned back to keep the winding.
        for (int i = 0; i + 2 < count; ++i) {
          // Indices 0 1 2 3 give (0, 1, 2) and (2, 1, 3). The turn goes by the position in the
          // strip and not by the triangles kept, so a dropped one does not upset the winding of
          // those after it.
          if (i % 2 == 0) {
            emit(s[i], s[i + 1], s[i + 2]);
          } else {
            emit(s[i + 1], s[i], s[i + 2]);
          }
        }
        break;
      case Tessellation::kTriFan:
        // The triangles share the first index: 0 1 2 3 give (0, 1, 2) and (0, 2, 3).
        for (int i = 1; i + 1 < count; ++i) emit(s[0], s[i], s[i + 1]);
        break;
      default:
        // Unknown formats hold no triangles; edge loops are triangulated apart.
        break;
    }
  }

  // Adds gathered triangles over vertices xyz (with normals n, or none) to a batch.
  void AddTriangles(const float* xyz, const float* n, int vertices, int material) {
    if (scratch.empty()) return;
    const std::size_t floats = 3 * static_cast<std::size_t>(vertices);
    Batch* batch = &BatchFor(kTriangles, material, n != nullptr, vertices);
    // Normals go in before positions: when one is unusable, nothing of this face is in the batch
    // yet and the face can move to a batch without normals. A batch opened just for the failed try
    // stays empty, and FlushMesh passes over it.
    if (n && !AppendNormals(*batch, n, floats)) {
      batch = &BatchFor(kTriangles, material, false, vertices);
    }
    // Must be read before the positions are appended: with 100 vertices already in the batch,
    // index 7 of the face becomes 107. The face's vertices are stored in full, including those
    // that no triangle uses.
    const std::uint32_t start = static_cast<std::uint32_t>(batch->positions.size() / 3);
    AppendPositions(*batch, xyz, floats);
    for (const std::uint32_t index : scratch) batch->indices.push_back(start + index);
    figures.vertices += vertices;
    figures.triangles += static_cast<long long>(scratch.size() / 3);
  }

  // The points of a loop: its edges' points in the order of their line indices
  // (or as stored), each edge continuing where the last ended, without repeats.
  static void LoopPoints(const VORNDefaultVisualizationPolygonLoop& loop, std::vector<double>& out,
                         bool& finite) {
    for (const auto& edge : loop.GetEdges()) {
      const auto& points = edge->GetPoints();
      const int vertices = points ? points->GetPointCount() : 0;
      if (vertices == 0) continue;
      const float* xyz = points->GetData();
      const auto& lines = edge->GetLineDefinition();
      const int count = lines && lines->GetIndexCount() > 0 ? lines->GetIndexCount() : vertices;
      for (int i = 0; i < count; ++i) {
        // A line definition without indices is treated like none, and the points are taken as
        // stored. An index outside the points is passed over without being counted.
        const int at = lines && lines->GetIndexCount() > 0 ? lines->GetIndices()[i] : i;
        if (at < 0 || at >= vertices) continue;
        const double p[3] = {xyz[3 * at], xyz[3 * at + 1], xyz[3 * at + 2]};
        // Only notes the problem and goes on. AddEdgeLoops then leaves out the whole polygon,
        // whichever of its loops holds the bad value.
        finite = finite && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]);
        const std::size_t n = out.size();
        // Edges that meet share an end: A-B followed by B-C gives A, B, C. The comparison is
        // exact, so ends that differ by rounding both stay.
        if (n >= 3 && out[n - 3] == p[0] && out[n - 2] == p[1] && out[n - 1] == p[2]) continue;
        out.insert(out.end(), p, p + 3);
      }
    }
    const std::size_t n = out.size();
    if (n >= 6 && out[0] == out[n - 3] && out[1] == out[n - 2] && out[2] == out[n - 1]) {
      out.resize(n - 3);
    }
  }

  // An edge-loop polygon: its outer loop (the first one of outer type, else the
  // first) and its holes, projected on their plane and clipped into triangles.
  void AddEdgeLoops(const std::vector<VORNVisualizationPolygonLoopHandle>& loops,
                    const float* faceNormal, int material) {
    std::vector<double> xyz;
    std::vector<std::vector<int>> rings;
    bool finite = true;
    int outer = 0;
    for (std::size_t k = 0; k < loops.size(); ++k) {
      if (loops[k]->GetType() == VORNDefaultVisualizationPolygonLoop::kOuter) {
        outer = static_cast<int>(k);
        break;
      }
    }
    // The outer loop goes first, whatever its place in the list, because the plane is worked out
    // from rings[0].
    std::vector<std::size_t> order{static_cast<std::size_t>(outer)};
    for (std::size_t k = 0; k < loops.size(); ++k) {
      if (static_cast<int>(k) != outer) order.push_back(k);
    }
    for (const std::size_t k : order) {
      // The loops share one point array and each ring lists the numbers of its own points, so a
      // triangle can join a point of the outer loop to one of a hole.
      const std::size_t first = xyz.size() / 3;
      LoopPoints(*loops[k], xyz, finite);
      std::vector<int> ring;
      for (std::size_t i = first; i < xyz.size() / 3; ++i) ring.push_back(static_cast<int>(i));
      rings.push_back(std::move(ring));
    }
    if (!finite) {
      ++figures.nonFinitePrimitives;
      return;
    }
    // The plane's normal by Newell's method over the outer loop.
    double normal[3] = {0, 0, 0};
    const std::vector<int>& ring = rings[0];
    // Each component sums up to twice the signed area of the loop as seen along that axis: the
    // unit square (0, 0), (1, 0), (1, 1), (0, 1) in the xy plane gives (0, 0, 2). Summing over the
    // whole loop copes with corners in a straight line, where the cross product of two
    // neighbouring edges would vanish.
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const double* a = &xyz[3 * ring[i]];
      const double* b = &xyz[3 * ring[(i + 1) % ring.size()]];
      normal[0] += (a[1] - b[1]) * (a[2] + b[2]);
      normal[1] += (a[2] - b[2]) * (a[0] + b[0]);
      normal[2] += (a[0] - b[0]) * (a[1] + b[1]);
    }
    const double length = Length(normal);
    // A loop folded back on itself has no area and so no normal. The negated comparison refuses
    // NaN as well as zero.
    if (ring.size() < 3 || !(length > 0)) {
      ++figures.untriangulatedLoops;
      return;
    }
    for (double& v : normal) v /= length;
    // Dropping the coordinate with the largest normal component keeps the projection from
    // collapsing to a line. Taking u and v in cyclic order keeps the handedness: for axis z they
    // are x and y, for axis y they are z and x.
    int axis = 0;
    for (int k = 1; k < 3; ++k) {
      if (std::abs(normal[k]) > std::abs(normal[axis])) axis = k;
    }
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    std::vector<double> plane(2 * (xyz.size() / 3));
    for (std::size_t i = 0; i < xyz.size() / 3; ++i) {
      plane[2 * i] = xyz[3 * i + u];
      plane[2 * i + 1] = xyz[3 * i + v];
    }
    std::vector<int> triangles;
    if (!GltfEarClipping::Triangulate(plane, rings, triangles) || triangles.empty()) {
      ++figures.untriangulatedLoops;
      return;
    }
    // Counter-clockwise in the projection faces along the axis; turn the triangles
    // to face the face's own normal, or the loop's when it has none.
    double facing[3] = {normal[0], normal[1], normal[2]};
    if (faceNormal && std::isfinite(faceNormal[0]) && std::isfinite(faceNormal[1]) &&
        std::isfinite(faceNormal[2])) {
      const double given[3] = {faceNormal[0], faceNormal[1], faceNormal[2]};
      if (Length(given) > 1e-12) std::copy(given, given + 3, facing);
    }
    // A triangle counter-clockwise in the projection has its normal towards +axis.
    const double dot = facing[0] * normal[0] + facing[1] * normal[1] + facing[2] * normal[2];
    // Take a loop that runs clockwise seen from +z, on a face without a normal: facing and normal
    // are both (0, 0, -1), dot is 1 and normal[axis] is negative, so the test is -1 < 0 and the
    // triangles are turned to face -z.
    const bool reverse = (normal[axis] > 0 ? dot : -dot) < 0;
    scratch.clear();
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
      scratch.push_back(static_cast<std::uint32_t>(triangles[t]));
      scratch.push_back(static_cast<std::uint32_t>(triangles[t + (reverse ? 2 : 1)]));
      scratch.push_back(static_cast<std::uint32_t>(triangles[t + (reverse ? 1 : 2)]));
    }
    const int vertices = static_cast<int>(xyz.size() / 3);
    // The points came from floats, so going back to float loses nothing. facing may still have
    // whatever length the document gave it; AppendNormals brings it to unit length.
    std::vector<float> positions(xyz.begin(), xyz.end());
    std::vector<float> normals(3 * static_cast<std::size_t>(vertices));
    for (int i = 0; i < vertices; ++i) {
      for (int k = 0; k < 3; ++k) normals[3 * i + k] = static_cast<float>(facing[k]);
    }
    AddTriangles(positions.data(), normals.data(), vertices, material);
  }

  void AddFace(const VORNDefaultVisualizationMesh& face, int material) {
    const auto& points = face.GetPoints();
    const auto& tessellation = face.GetTessellation();
    if (!tessellation) return;
    const int vertices = points ? points->GetPointCount() : 0;
    const auto& normals = face.GetNormals();
    // Normals are used here only when there is one for each vertex. Any other number cannot be
    // matched to the vertices, and the triangles go in without normals.
    const float* n = normals && normals->GetNormalCount() == vertices && vertices > 0
                         ? normals->GetData()
                         : nullptr;
    scratch.clear();
    bool loops = false;
    for (int p = 0; p < tessellation->GetPolygonCount(); ++p) {
      // Edge loops wait for a second pass: AddEdgeLoops clears scratch, which is still collecting
      // the triangles of the other polygons here.
      if (tessellation->GetFormat(p) == Tessellation::kEdgeLoop) {
        loops = loops || !tessellation->GetLoops(p).empty();
        continue;
      }
      const int* indices = nullptr;
      const int count = tessellation->GetIndices(p, indices);
      if (indices) Triangulate(tessellation->GetFormat(p), indices, count, vertices);
    }
    if (!scratch.empty()) {
      // points is not null here: without vertices, Triangulate would have rejected each index and
      // scratch would be empty.
      const float* xyz = points->GetData();
      if (!Finite(xyz, 3 * static_cast<std::size_t>(vertices))) {
        ++figures.nonFinitePrimitives;
      } else {
        AddTriangles(xyz, n, vertices, material);
      }
    }
    if (!loops) return;
    // An edge-loop polygon is taken to be flat, so the first normal stands for the whole of it,
    // even when the number of normals does not match the vertices.
    const float* faceNormal =
        normals && normals->GetNormalCount() > 0 ? normals->GetData() : nullptr;
    for (int p = 0; p < tessellation->GetPolygonCount(); ++p) {
      if (tessellation->GetFormat(p) == Tessellation::kEdgeLoop &&
          !tessellation->GetLoops(p).empty()) {
        AddEdgeLoops(tessellation->GetLoops(p), faceNormal, material);
      }
    }
  }

  // An edge becomes line segments: its polyline indices, or its points in order
  // when it has none, joined in turn, and closed for the loop types.
  void AddEdge(const VORNDefaultVisualizationPolyline& edge, int material) {
    const auto& points = edge.GetPoints();
    const int vertices = points ? points->GetPointCount() : 0;
    if (vertices == 0) return;
    const float* xyz = points->GetData();
    const std::size_t floats = 3 * static_cast<std::size_t>(vertices);
    if (!Finite(xyz, floats)) {
      ++figures.nonFinitePrimitives;
      return;
    }
    const auto& lines = edge.GetLineDefinition();
    const int count = lines && lines->GetIndexCount() > 0 ? lines->GetIndexCount() : vertices;
    const int* sequence = lines && lines->GetIndexCount() > 0 ? lines->GetIndices() : nullptr;
    const auto at = [&](int i) { return sequence ? sequence[i] : i; };
    const int format = lines ? lines->GetFormat() : 0;
    // Closing two points would only draw their segment twice, hence more than 2. A loop with
    // indices 0 1 2 gives 0-1, 1-2 and 2-0.
    const bool closed =
        (format == LineDefinition::kLineLoop || format == LineDefinition::kLineLoopFilled) &&
        count > 2;
    scratch.clear();
    const auto emit = [&](int a, int b) {
      // An index out of range costs each segment that touches it: 0 9 1 over three points drops
      // 0-9 and 9-1 and counts two.
      if (a < 0 || b < 0 || a >= vertices || b >= vertices) {
        ++figures.droppedIndices;
        return;
      }
      scratch.push_back(static_cast<std::uint32_t>(a));
      scratch.push_back(static_cast<std::uint32_t>(b));
    };
    for (int i = 0; i + 1 < count; ++i) emit(at(i), at(i + 1));
    if (closed) emit(at(count - 1), at(0));
    if (scratch.empty()) return;
    Batch& batch = BatchFor(kLines, material, false, vertices);
    const std::uint32_t base = static_cast<std::uint32_t>(batch.positions.size() / 3);
    AppendPositions(batch, xyz, floats);
    for (const std::uint32_t index : scratch) batch.indices.push_back(base + index);
    figures.lineVertices += vertices;
    figures.segments += static_cast<long long>(scratch.size() / 2);
  }

  // A point set becomes the points its indices name, or all its points.
  void AddPointSet(const VORNDefaultVisualizationPoints& set, int material) {
    const auto& points = set.GetPoints();
    const int vertices = points ? points->GetPointCount() : 0;
    if (vertices == 0) return;
    const float* xyz = points->GetData();
    if (!Finite(xyz, 3 * static_cast<std::size_t>(vertices))) {
      ++figures.nonFinitePrimitives;
      return;
    }
    const int count = set.GetIndexCount() > 0 ? set.GetIndexCount() : vertices;
    const int* indices = set.GetIndexCount() > 0 ? set.GetIndices() : nullptr;
    Batch& batch = BatchFor(kPoints, material, false, static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
      const int index = indices ? indices[i] : i;
      if (index < 0 || index >= vertices) {
        ++figures.droppedIndices;
        continue;
      }
      // Points are copied in the order they are named, so one named twice is stored twice and the
      // batch needs no index list.
      AppendPositions(batch, xyz + 3 * std::size_t(index), 3);
      ++figures.points;
    }
  }

  // The bodies of one node, in its style, into the batches being gathered.
  void AddBodies(const VORNVisualizationSceneGraphNode& node, const Style& style) {
    // An item in the node's style with its own attributes over it; hidden ones are
    // left out unless asked for (PMI geometry is always shown).
    const auto add = [&](const VORNVisualizationAttributesHandle& attributes, bool mayHide,
                         const auto& write) {
      // Works on a copy, so the colour of one face does not reach the next. Apply runs before the
      // hidden test, so the visual materials of a skipped item still enter the model, while
      // MaterialFor makes colour materials only for items that pass the test.
      Style own = style;
      const bool hidden = Apply(attributes, own);
      if (mayHide && hidden && !options.includeHidden) return;
      write(MaterialFor(own));
    };
    if (const auto& body = node.GetVisualizationMeshBody()) {
      for (const auto& face : body->GetFaces()) {
        add(node.GetFaceAttributes(face.GetImpl()), true, [&](int m) { AddFace(*face, m); });
      }
      for (const auto& edge : body->GetEdges()) {
        add(node.GetEdgeAttributes(edge.GetImpl()), true, [&](int m) { AddEdge(*edge, m); });
      }
    }
    if (const auto& body = node.GetVisualizationWireBody()) {
      for (const auto& wire : body->GetWires()) {
        add(node.GetEdgeAttributes(wire.GetImpl()), true, [&](int m) { AddEdge(*wire, m); });
      }
    }
    if (const auto& body = node.GetVisualizationPointBody()) {
      for (const auto& set : body->GetPointSets()) {
        // Only a colour is read for a point set, so its material and visibility are those of the
        // node.
        Style own = style;
        ::Apply(set->GetColor(), own);
        AddPointSet(*set, MaterialFor(own));
      }
    }
    if (const auto& pmi = node.GetVisualizationPMIBody()) {
      for (const auto& edge : pmi->GetEdges()) {
        add(node.GetEdgeAttributes(edge.GetImpl()), false, [&](int m) { AddEdge(*edge, m); });
      }
      if (const auto& area = pmi->GetMesh()) {
        for (const auto& face : area->GetFaces()) {
          add(node.GetFaceAttributes(face.GetImpl()), false, [&](int m) { AddFace(*face, m); });
        }
      }
    }
  }

  // --- buffers and meshes ------------------------------------------------------

  int AddView(const void* data, std::size_t bytes, int target) {
    if (model.buffers.empty()) model.buffers.emplace_back();
    auto& buffer = model.buffers[0].data;
    // glTF wants the floats and 32-bit indices stored here to start at a multiple of four: a
    // buffer of 13 bytes first grows to (13 + 3) & ~3 = 16. The offset must be taken after this
    // padding.
    buffer.resize((buffer.size() + 3) & ~std::size_t(3), 0);
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = buffer.size();
    view.byteLength = bytes;
    view.target = target;
    const auto* begin = static_cast<const unsigned char*>(data);
    buffer.insert(buffer.end(), begin, begin + bytes);
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size()) - 1;
  }

  int AddAccessor(int view, int componentType, std::size_t count, int type) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.count = count;
    accessor.type = type;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size()) - 1;
  }

  int AddVectors(const std::vector<float>& values, bool bounds) {
    const int view =
        AddView(values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
    const int accessor =
        AddAccessor(view, TINYGLTF_COMPONENT_TYPE_FLOAT, values.size() / 3, TINYGLTF_TYPE_VEC3);
    // glTF requires minimum and maximum on positions, and FlushMesh feeds its bounds from them.
    // Widening a float to double is exact, so the limits match the stored values.
    if (bounds) {
      std::vector<double> low(3, std::numeric_limits<double>::infinity());
      std::vector<double> high(3, -std::numeric_limits<double>::infinity());
      for (std::size_t i = 0; i < values.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
          low[k] = std::min(low[k], double(values[i + k]));
          high[k] = std::max(high[k], double(values[i + k]));
        }
      }
      model.accessors[accessor].minValues = low;
      model.accessors[accessor].maxValues = high;
    }
    return accessor;
  }

  // Turns the gathered batches into one mesh and adds its box, placed by place, to
  // bounds; -1 when there is nothing to draw.
  int FlushMesh(const std::string& name, const Affine& place, Bounds& bounds) {
    if (batches.empty()) return -1;
    tinygltf::Mesh mesh;
    mesh.name = ValidUtf8(name);
    for (Batch& batch : batches) {
      // A batch stays empty when the normals meant for it were refused or no index of a point set
      // was valid. glTF does not allow an accessor without elements.
      if (batch.positions.empty()) continue;
      tinygltf::Primitive primitive;
      primitive.mode = batch.mode;
      primitive.material = batch.material;
      const int positions = AddVectors(batch.positions, true);
      primitive.attributes["POSITION"] = positions;
      // Positions of a part's node are still in that node's coordinates and need place to reach
      // the document's. Positions of a reference are already baked, so its caller passes the
      // identity.
      bounds.Add(place, model.accessors[positions].minValues, model.accessors[positions].maxValues);
      if (batch.normals) primitive.attributes["NORMAL"] = AddVectors(batch.normalValues, false);
      if (!batch.indices.empty()) {
        const int view = AddView(batch.indices.data(), batch.indices.size() * 4,
                                 TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        primitive.indices = AddAccessor(view, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                                        batch.indices.size(), TINYGLTF_TYPE_SCALAR);
      }
      mesh.primitives.push_back(std::move(primitive));
    }
    batches.clear();
    if (mesh.primitives.empty()) return -1;
    model.meshes.push_back(std::move(mesh));
    return static_cast<int>(model.meshes.size()) - 1;
  }

  // --- scene graph ---------------------------------------------------------------

  static bool Placement(const VORNVisualizationSceneGraphNode& node, Affine& place) {
    const float* matrix = nullptr;
    const float* translation = nullptr;
    // A node without a transform is no error: place keeps the identity its caller starts with. A
    // false result means numbers that are not finite, and callers then drop the node with all
    // below it.
    if (!node.GetTransform(matrix, translation) || !matrix || !translation) return true;
    double m[9], t[3];
    for (int i = 0; i < 9; ++i) m[i] = matrix[i];
    for (int i = 0; i < 3; ++i) t[i] = translation[i];
    place = Affine::From(m, t);
    return place.Finite();
  }

  // The annotation's name: its display name, else its identifier, else the node's.
  static std::string AnnotationName(const VORNVisualizationSceneGraphNode& node) {
    const auto& pmi = node.GetVisualizationPMIBody();
    VORNString name;
    if (pmi && (pmi->GetDisplayName(name) || pmi->GetID(name)) && !name.IsEmpty()) {
      return name.ToUtf8();
    }
    return node.GetName().ToUtf8();
  }

  // One scene node of a part and all below it as glTF nodes under parent.
  void BuildNode(const VORNVisualizationSceneGraphNode& node, Style style, const Affine& world,
                 int parent, int depth) {
    // Each level of the scene graph is a level of recursion, so the limit bounds the use of the
    // call stack. A dropped node counts once, however many lie below it.
    if (depth > NUVXmlLimits::kMaxNestingDepth) {
      ++figures.droppedNodes;
      return;
    }
    Affine place;
    if (!Placement(node, place)) {
      ++figures.nonFinitePlacements;
      return;
    }
    // here gathers the placements from the root down and serves the bounds. The glTF node gets
    // only its local matrix, because glTF multiplies the matrices down the tree itself.
    const Affine here = world.Then(place);
    tinygltf::Node item;
    const auto& pmi = node.GetVisualizationPMIBody();
    item.name = ValidUtf8(pmi ? AnnotationName(node) : node.GetName().ToUtf8());
    item.matrix = place.Matrix();
    const bool hidden = Apply(node.GetAttributes(), style);
    tinygltf::Value::Object extras;
    if (hidden) extras["hidden"] = tinygltf::Value(true);
    if (pmi) {
      ++figures.annotations;
      tinygltf::Value::Array texts;
      for (const auto& text : pmi->GetTexts()) {
        texts.emplace_back(ValidUtf8(text->GetText().ToUtf8()));
      }
      if (!texts.empty()) extras["texts"] = tinygltf::Value(std::move(texts));
    }
    if (!extras.empty()) item.extras = tinygltf::Value(std::move(extras));
    // A hidden node still becomes a glTF node with its name, matrix and children; only its
    // geometry is missing. Nodes below inherit style.hidden and lose theirs too.
    if (!style.hidden || options.includeHidden) {
      batches.clear();
      AddBodies(node, style);
      item.mesh = FlushMesh(item.name, here, partBounds);
    }
    // The recursion goes on with the index and not with a reference to the node, since adding
    // children grows model.nodes and can move it.
    const int index = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(item));
    model.nodes[parent].children.push_back(index);
    for (int i = 0; i < node.GetChildCount(); ++i) {
      if (const auto child = node.GetChild(i)) BuildNode(*child, style, here, index, depth + 1);
    }
  }

  // A reference's scene graph flattened into the batches being gathered, each
  // node's geometry placed by the placements above it.
  void Flatten(const VORNVisualizationSceneGraphNode& node, Style style, const Affine& world,
               int depth) {
    if (depth > NUVXmlLimits::kMaxNestingDepth) {
      ++figures.droppedNodes;
      return;
    }
    Affine place;
    if (!Placement(node, place)) {
      ++figures.nonFinitePlacements;
      return;
    }
    const Affine here = world.Then(place);
    // The result is not needed: flattening leaves no glTF node that could be marked as hidden.
    Apply(node.GetAttributes(), style);
    if (node.GetVisualizationPMIBody()) ++figures.annotations;
    if (!style.hidden || options.includeHidden) {
      // Points at a local of this call, so it is set only around AddBodies and cleared again. The
      // geometry ends up in the reference's own coordinates, which lets instance nodes with
      // different matrices share the mesh.
      bake = &here;
      AddBodies(node, style);
      bake = nullptr;
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
      if (const auto child = node.GetChild(i)) Flatten(*child, style, here, depth + 1);
    }
  }

  // --- cameras -------------------------------------------------------------------

  void CollectCameras(const VORNVisualizationExporter& part, const Affine& place,
                      const Bounds* bounds) {
    VORNVisualizationCaptureArray* captures = nullptr;
    if (part.GetCaptures(captures).IsSuccess() && captures) {
      for (int i = 0; i < captures->GetCount(); ++i) {
        const auto capture = captures->Get(i);
        if (!capture) continue;
        double origin[3], u[3], v[3];
        // A reader hands out a plane for every capture; only a plane of real
        // numbers is one the document holds.
        if (capture->GetClippingPlane(origin, u, v) && Usable(origin) && Usable(u) && Usable(v) &&
            Length(u) > 0 && Length(v) > 0) {
          ++figures.clippingPlanes;
        }
        const auto& camera = capture->GetCamera();
        if (!camera) continue;
        PendingCamera pending;
        pending.name = capture->GetDisplayName().ToUtf8();
        VORNString cameraName;
        if (pending.name.empty() && camera->GetCameraName(cameraName)) {
          pending.name = cameraName.ToUtf8();
        }
        pending.perspective =
            camera->GetCameraType() != VORNDefaultVisualizationCamera::kOrthographic;
        pending.value = pending.perspective ? camera->GetPerspectiveViewAngle()
                                            : camera->GetOrthographicZoomFactor();
        if (camera->GetCameraType() == VORNDefaultVisualizationCamera::kNoProjection ||
            !camera->GetOrientation(pending.eye, pending.target, pending.up)) {
          ++figures.unusableCameras;
          continue;
        }
        pending.place = place;
        pending.bounds = bounds;
        cameras.push_back(pending);
      }
    }
    VORNVisualizationViewArray* views = nullptr;
    if (part.GetViews(views).IsSuccess() && views) {
      for (int i = 0; i < views->GetCount(); ++i) {
        const auto view = views->Get(i);
        double origin[3], u[3], v[3];
        if (!view) continue;
        if (!view->GetViewAxis(origin, u, v)) {
          ++figures.unusableCameras;
          continue;
        }
        // A view looks straight at its annotation plane, from the side its normal
        // points to, with its V vector up; how far is settled by the bounds.
        PendingCamera pending;
        pending.name = view->GetDisplayName().ToUtf8();
        pending.perspective = false;
        pending.value = 1;
        double normal[3];
        Cross(u, v, normal);
        std::copy(origin, origin + 3, pending.target);
        // With u along x and v along y the normal is +z, and the eye lies one step above the
        // target. Only the direction of that step matters, as PlaceCameras settles the distance.
        for (int k = 0; k < 3; ++k) pending.eye[k] = origin[k] + normal[k];
        std::copy(v, v + 3, pending.up);
        pending.place = place;
        pending.bounds = bounds;
        pending.value = -1;  // marks a view: placed at a distance from the bounds
        cameras.push_back(pending);
      }
    }
  }

  // The document's coordinates into glTF's: the top node's turn and scale.
  void ToWorld(const double in[3], double out[3], bool point) const {
    const double p[3] = {in[0], in[1], in[2]};
    double q[3] = {p[0], p[1], p[2]};
    // (x, y, z) becomes (x, z, -y), the same quarter turn about x that the constructor gives the
    // top node. The two must stay in step, since cameras do not pass through that node.
    if (options.zUp) {
      q[1] = p[2];
      q[2] = -p[1];
    }
    const double s = point ? metresPerUnit : 1;
    for (int k = 0; k < 3; ++k) out[k] = q[k] * s;
  }

  void PlaceCameras() {
    for (PendingCamera& c : cameras) {
      // Looked up only now, because the bounds kept growing while parts and instances were added.
      const Bounds& bounds = c.bounds ? *c.bounds : partBounds;
      double centre[3], radius = bounds.Radius();
      bounds.Center(centre);
      double eye[3], target[3], up[3];
      c.place.Point(c.eye, eye);
      c.place.Point(c.target, target);
      c.place.Direction(c.up, up);
      if (c.value == -1 && !c.perspective) {
        // A view: from the plane's normal side at three radii from the centre.
        double d[3] = {eye[0] - target[0], eye[1] - target[1], eye[2] - target[2]};
        const double length = Length(d);
        // With a radius of 50 and a normal along +z the eye comes to lie 150 above the centre. A
        // normal of zero length leaves eye and target together, and the distance test below
        // rejects the camera.
        if (length > 0) {
          for (int k = 0; k < 3; ++k) {
            target[k] = centre[k];
            eye[k] = centre[k] + d[k] / length * 3 * radius;
          }
        }
        // The marker has done its work. At a zoom of 1 the image is as high as the bounds'
        // diagonal.
        c.value = 1;
      }
      double we[3], wt[3], wu[3];
      ToWorld(eye, we, true);
      ToWorld(target, wt, true);
      ToWorld(up, wu, false);
      double f[3] = {wt[0] - we[0], wt[1] - we[1], wt[2] - we[2]};
      const double distance = Length(f);
      double r[3];
      Cross(f, wu, r);
      const double side = Length(r);
      // side / (distance * length of up) is the sine of the angle between the line of sight and
      // up. An up vector along the line of sight leaves the roll open and is refused. Comparisons
      // with NaN are false, so such cameras are refused as well.
      bool usable = distance > 0 && side > 1e-12 * distance * Length(wu) &&
                    std::isfinite(distance) && std::isfinite(side);
      const double angle = c.value * M_PI / 180;
      if (c.perspective) usable = usable && angle > 0 && angle < M_PI;
      if (!c.perspective) usable = usable && c.value > 0 && std::isfinite(c.value);
      if (!usable) {
        ++figures.unusableCameras;
        continue;
      }
      for (int k = 0; k < 3; ++k) {
        f[k] /= distance;
        r[k] /= side;
      }
      double u[3];
      // r and f are unit vectors at right angles, so u has unit length already. It replaces the
      // given up vector, which may lean towards the line of sight.
      Cross(r, f, u);
      tinygltf::Camera camera;
      camera.name = ValidUtf8(c.name);
      const double worldRadius = radius * metresPerUnit;
      if (c.perspective) {
        camera.type = "perspective";
        camera.perspective.yfov = angle;
        // At a distance of 2 metres and a radius of 0.5 the near plane lies at 0.002 and the far
        // plane at 2 + 4 * 0.5 + 0.002 = 4.002. The floor and the last term keep near above zero
        // and far beyond near, as glTF demands.
        camera.perspective.znear = std::max(distance * 1e-3, 1e-6);
        camera.perspective.zfar = distance + 4 * worldRadius + camera.perspective.znear;
      } else {
        camera.type = "orthographic";
        // ymag is half the height of the image: a radius of 0.5 at zoom 2 shows 0.25 above and
        // below the centre. The width is set for a 4 to 3 picture.
        camera.orthographic.ymag = worldRadius / c.value;
        camera.orthographic.xmag = camera.orthographic.ymag * 4 / 3;
        camera.orthographic.znear = 0;
        camera.orthographic.zfar = distance + 4 * worldRadius + 1e-6;
      }
      tinygltf::Node node;
      node.name = camera.name;
      node.camera = static_cast<int>(model.cameras.size());
      model.cameras.push_back(std::move(camera));
      // The columns are right, up, backward and position. A glTF camera looks along its own -z,
      // hence the negated f.
      node.matrix = {r[0],  r[1],  r[2],  0, u[0],  u[1],  u[2],  0,
                     -f[0], -f[1], -f[2], 0, we[0], we[1], we[2], 1};
      // Added as a root of the scene and not below the top node, whose turn and scale ToWorld has
      // already applied to these numbers.
      model.scenes[0].nodes.push_back(static_cast<int>(model.nodes.size()));
      model.nodes.push_back(std::move(node));
      ++figures.cameras;
    }
    cameras.clear();
  }

  // --- references ----------------------------------------------------------------

  void BuildReference(Reference& reference) {
    if (reference.built) return;
    // Set before the scene graph is read, so a reference without one is not tried again and its
    // figures are not counted twice.
    reference.built = true;
    VORNVisualizationSceneGraphNode* root = nullptr;
    if (!reference.part->GetSceneRoot(root).IsSuccess() || !root) return;
    batches.clear();
    Flatten(*root, Style(), Affine(), 0);
    reference.mesh = FlushMesh(reference.name, Affine(), reference.bounds);
  }

  int AddInstanceNode(const std::string& name, const Affine& place, int mesh) {
    tinygltf::Node node;
    node.name = ValidUtf8(name);
    node.matrix = place.Matrix();
    // A mesh of -1, from a reference with nothing to draw, leaves a node with just a name and a
    // placement.
    node.mesh = mesh;
    const int index = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
    model.nodes[0].children.push_back(index);
    return index;
  }
};

GltfExport::GltfExport(const GltfExportOptions& options) : impl_(new Impl) {
  impl_->options = options;
  auto& model = impl_->model;
  model.asset.version = "2.0";
  model.asset.generator =
      std::string("kvoxml ") + NUVXmlVersion::GetCurrentProductVersionAsString().GetText();
  model.buffers.emplace_back();
  // The top node turns the document's axes and unit into those of glTF.
  tinygltf::Node top;
  // A quaternion for -90 degrees about x, which turns the document's +z into glTF's +y. The scale
  // has to wait for Write, since the unit may come from the first part added.
  if (options.zUp) top.rotation = {-std::sqrt(0.5), 0.0, 0.0, std::sqrt(0.5)};
  // Must become node 0: SetName, AddPart, AddInstanceNode and Write address the top node by that
  // number.
  model.nodes.push_back(top);
  tinygltf::Scene scene;
  scene.nodes.push_back(0);
  model.scenes.push_back(scene);
  model.defaultScene = 0;
}

GltfExport::~GltfExport() = default;

void GltfExport::SetName(const std::string& name) { impl_->model.nodes[0].name = ValidUtf8(name); }

void GltfExport::AddPart(const VORNVisualizationExporter& part) {
  Impl& impl = *impl_;
  impl.SetUnit(part);
  VORNVisualizationSceneGraphNode* root = nullptr;
  if (part.GetSceneRoot(root).IsSuccess() && root) {
    impl.BuildNode(*root, Style(), Affine(), 0, 0);
  }
  // Null bounds fit a part's cameras to everything in the file, not to the part alone.
  impl.CollectCameras(part, Affine(), nullptr);
}

int GltfExport::AddReference(const VORNVisualizationExporter& part, const std::string& name) {
  Impl& impl = *impl_;
  impl.SetUnit(part);
  Reference reference;
  reference.name = name;
  // Only the pointer is kept; the scene graph is read when the first instance is placed or,
  // failing that, in Write.
  reference.part = &part;
  impl.references.push_back(std::move(reference));
  return static_cast<int>(impl.references.size()) - 1;
}

bool GltfExport::AddInstance(int reference, const std::string& name, const double matrix[9],
                             const double translation[3]) {
  Impl& impl = *impl_;
  // Also catches the -1 that ExportAssemblyToGltf passes for a name it does not know.
  if (reference < 0 || reference >= static_cast<int>(impl.references.size())) {
    ++impl.figures.unknownInstances;
    return false;
  }
  const Affine place = Affine::From(matrix, translation);
  if (!place.Finite()) {
    ++impl.figures.nonFinitePlacements;
    return false;
  }
  Reference& target = impl.references[reference];
  // The first instance builds the mesh, and later ones only add a node that names it. The build
  // must come first, as the node needs the mesh number and the bounds below need the box.
  impl.BuildReference(target);
  impl.AddInstanceNode(name, place, target.mesh);
  ++impl.figures.instances;
  if (!target.placed) {
    target.placed = true;
    // A reference's cameras look at its first instance.
    impl.CollectCameras(*target.part, place, &target.bounds);
    impl.partBounds.Add(place, {target.bounds.low, target.bounds.low + 3},
                        {target.bounds.high, target.bounds.high + 3});
  } else if (!target.bounds.Empty()) {
    impl.partBounds.Add(place, {target.bounds.low, target.bounds.low + 3},
                        {target.bounds.high, target.bounds.high + 3});
  }
  return true;
}

const GltfExportFigures& GltfExport::GetFigures() const { return impl_->figures; }

namespace {

// The serialised file grows in one string that is then saved as it is (an
// ostringstream would hand out a second copy). A failed append sets the stream's
// badbit, as an ostringstream's does.
class StringOut : public std::streambuf {
 public:
  const std::string& Text() const { return text_; }

 protected:
  int_type overflow(int_type c) override {
    // No put area is set up, so single characters arrive here and blocks in xsputn. An end-of-file
    // value carries no data and is answered with another value, which signals success.
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    text_.push_back(traits_type::to_char_type(c));
    return c;
  }
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    text_.append(data, static_cast<std::size_t>(size));
    return size;
  }

 private:
  std::string text_;
};

// Writes the bytes of the file through the library's save; false with its message
// (the path and the system's reason) when they cannot be written. A failed save
// leaves an existing file as it was and no half file beside it.
bool SaveBytes(const std::string& path, const std::string& data, std::string& error) {
  std::string message;
  const VORNResult saved = VORNFileSave::Save(
      path, [&data](VORNFileSave& save) { return save.Write(data.data(), data.size()); }, &message);
  if (saved.IsSuccess()) return true;
  error = message.empty() ? "cannot write " + path : message;
  return false;
}

}  // namespace

bool GltfExport::Write(const std::string& path, std::string& error) {
  Impl& impl = *impl_;
  tinygltf::Model& model = impl.model;
  // Reached when no part or reference was added, so nothing has settled the unit yet.
  if (impl.metresPerUnit <= 0) {
    impl.metresPerUnit = impl.options.metresPerUnit > 0 ? impl.options.metresPerUnit
                                                        : UnitInMetres(VORNUnit::kUndefined);
  }
  // References with geometry that no instance placed stand at the origin.
  for (Reference& reference : impl.references) {
    if (reference.placed) continue;
    impl.BuildReference(reference);
    // A reference with nothing to draw gets no node and no cameras, and does not count as
    // unplaced.
    if (reference.mesh < 0) continue;
    ++impl.figures.unplacedReferences;
    const double* none = nullptr;
    impl.AddInstanceNode(reference.name, Affine::From(none, none), reference.mesh);
    impl.CollectCameras(*reference.part, Affine(), &reference.bounds);
    impl.partBounds.Add(Affine(), {reference.bounds.low, reference.bounds.low + 3},
                        {reference.bounds.high, reference.bounds.high + 3});
  }
  const double s = impl.metresPerUnit;
  // Everything below the top node stays in document units, and this one scale turns it into
  // metres. A factor of 1 is glTF's default and is left out.
  if (s != 1.0) model.nodes[0].scale = {s, s, s};
  // Has to follow the loop and the unit above, since it needs the final bounds and the cameras of
  // the references just placed.
  impl.PlaceCameras();
  impl.figures.materials = static_cast<long long>(model.materials.size());

  tinygltf::TinyGLTF writer;
  // glTF refuses an empty buffer; a file without geometry has none.
  if (!model.buffers.empty() && model.buffers[0].data.empty()) model.buffers.clear();
  const bool binary = impl.options.format == GltfFileFormat::kBinary;
  StringOut text;
  std::ostream bytes(&text);
  bool serialised = false;
  try {
    // The two flags switch off indented JSON and choose between the binary container and plain
    // text.
    serialised = writer.WriteGltfSceneToStream(&model, bytes, false, binary);
  } catch (const std::exception& e) {
    // The JSON library throws on text that is not UTF-8 and when memory runs out.
    error = path + ": the glTF data could not be serialised: " + e.what();
    return false;
  }
  if (!serialised) {
    error = path + ": the glTF data could not be serialised";
    return false;
  }
  // A stream that could not grow keeps what it had and says so only in its state:
  // its bytes would be a short file.
  if (!bytes) {
    error = "out of memory: " + path + " was not written";
    return false;
  }
  return SaveBytes(path, text.Text(), error);
}

bool ExportPartVisualizationToGltf(const VORNVisualizationExporter& part, const std::string& name,
                                   const std::string& path, const GltfExportOptions& options,
                                   GltfExportFigures* figures, std::string& error) {
  GltfExport gltf(options);
  gltf.SetName(name);
  gltf.AddPart(part);
  const bool written = gltf.Write(path, error);
  // Copied after a failed write too, so the caller can still report what was left out.
  if (figures) *figures = gltf.GetFigures();
  return written;
}

bool ExportAssemblyToGltf(const std::vector<GltfAssemblyReference>& references,
                          const std::vector<GltfAssemblyInstance>& instances,
                          const std::string& name, const std::string& path,
                          const GltfExportOptions& options, GltfExportFigures* figures,
                          std::string& error) {
  GltfExport gltf(options);
  gltf.SetName(name);
  std::map<std::string, int> numbers;
  for (const GltfAssemblyReference& reference : references) {
    // The first usable reference of a name wins, and later ones of that name are ignored. One
    // without a visualization gets no number, so its instances are counted as unknown unless
    // another reference of that name has one.
    if (!reference.visualization || numbers.count(reference.name)) continue;
    numbers.emplace(reference.name, gltf.AddReference(*reference.visualization, reference.name));
  }
  for (const GltfAssemblyInstance& instance : instances) {
    const auto found = numbers.find(instance.reference);
    // u, v and w are the columns of the row-major matrix. With u = (0, 1, 0), v = (-1, 0, 0) and w
    // = (0, 0, 1) the rows are 0 -1 0, 1 0 0 and 0 0 1, and the point (1, 0, 0) goes to (0, 1, 0),
    // which is u.
    const double matrix[9] = {instance.u[0], instance.v[0], instance.w[0],
                              instance.u[1], instance.v[1], instance.w[1],
                              instance.u[2], instance.v[2], instance.w[2]};
    gltf.AddInstance(found == numbers.end() ? -1 : found->second, instance.name, matrix,
                     instance.t);
  }
  const bool written = gltf.Write(path, error);
  if (figures) *figures = gltf.GetFigures();
  return written;
}
