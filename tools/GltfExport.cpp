#include "tools/GltfExport.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <vector>

#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationAttributes.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationWireBody.h>
#include <kvoxml/platform/viz/VORNVisualizationExporter.h>
#include <kvoxml/platform/viz/VORNVisualizationSceneGraphNode.h>
#include <kvoxml/platform/xml/NUVXmlVersion.h>

namespace {

constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;
constexpr int kLines = TINYGLTF_MODE_LINE;
constexpr int kPoints = TINYGLTF_MODE_POINTS;

// The colour and visibility a node hands down to its children, faces and edges.
// Components are those of the document (0 to 65535); each part is inherited on
// its own, so that a child giving only an alpha keeps its parent's colour.
struct Style {
  unsigned short rgb[3] = {65535, 65535, 65535};
  unsigned short alpha = 65535;
  bool hasRgb = false;
  bool hasAlpha = false;
  bool hidden = false;
};

void Apply(const VORNVisualizationColorHandle& colour, Style& style) {
  if (!colour) return;
  if (colour->GetRGBColor(style.rgb[0], style.rgb[1], style.rgb[2])) style.hasRgb = true;
  if (colour->GetAlpha(style.alpha)) style.hasAlpha = true;
}

// Applies attributes to style; true when they mark the item hidden themselves.
bool Apply(const VORNVisualizationAttributesHandle& attributes, Style& style) {
  if (!attributes) return false;
  Apply(attributes->GetColor(), style);
  const bool hidden = attributes->GetHidden() && attributes->GetHidden()->IsHidden();
  style.hidden = style.hidden || hidden;
  return hidden;
}

// glTF colour factors are linear; document colours are display (sRGB) values.
double LinearFromDisplay(unsigned short component) {
  const double c = component / 65535.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool Finite(const float* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!std::isfinite(values[i])) return false;
  }
  return true;
}

// Names handed in as 8-bit text may be any bytes (file names are); glTF wants
// UTF-8, so invalid sequences become replacement characters.
std::string ValidUtf8(const std::string& text) { return VORNString::FromUtf8(text).ToUtf8(); }

double UnitInMetres(VORNUnit unit) {
  switch (unit) {
    case VORNUnit::kMillimeter:
      return 0.001;
    case VORNUnit::kCentimeter:
      return 0.01;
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
      return 1.0;
  }
}

// The column-major 4x4 matrix of glTF for M p + t with M given row by row; empty
// for the identity, which glTF leaves out.
template <typename T>
std::vector<double> NodeMatrix(const T* matrix, const T* translation) {
  std::vector<double> out(16, 0.0);
  out[15] = 1.0;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      out[column * 4 + row] =
          matrix ? static_cast<double>(matrix[row * 3 + column]) : (row == column ? 1.0 : 0.0);
    }
    out[12 + row] = translation ? static_cast<double>(translation[row]) : 0.0;
  }
  static const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  if (std::memcmp(out.data(), identity, sizeof identity) == 0) out.clear();
  return out;
}

// The vertices and indices of one primitive being gathered: all faces (or edges,
// or point sets) of a node that share a mode, a material and the presence of
// normals become one primitive.
struct Batch {
  int mode;
  int material;
  bool normals;
  std::vector<float> positions;
  std::vector<float> normalValues;
  std::vector<std::uint32_t> indices;
};

// One node of a part's scene graph, kept so that the part can be placed many times.
struct TemplateNode {
  std::string name;
  std::vector<double> matrix;
  int mesh = -1;
  bool hidden = false;
  std::vector<int> children;
};

struct Part {
  int root = -1;  // index into nodes, -1 when the part has no scene root
  std::vector<TemplateNode> nodes;
};

}  // namespace

struct GltfExport::Impl {
  GltfExportOptions options;
  GltfExportFigures figures;
  tinygltf::Model model;
  std::vector<Part> parts;
  std::map<std::uint64_t, int> materials;  // by colour and alpha
  std::vector<Batch> batches;              // of the node being built
  std::vector<std::uint32_t> scratch;      // triangles of the face being built
  bool unitSet = false;

  int Material(const Style& style) {
    if (!style.hasRgb && !style.hasAlpha) return -1;
    const std::uint64_t key = (std::uint64_t(style.rgb[0]) << 48) |
                              (std::uint64_t(style.rgb[1]) << 32) |
                              (std::uint64_t(style.rgb[2]) << 16) | style.alpha;
    const auto found = materials.find(key);
    if (found != materials.end()) return found->second;
    tinygltf::Material material;
    char name[32];
    std::snprintf(name, sizeof name, "#%04x%04x%04x/%04x", style.rgb[0], style.rgb[1], style.rgb[2],
                  style.alpha);
    material.name = name;
    material.pbrMetallicRoughness.baseColorFactor = {
        LinearFromDisplay(style.rgb[0]), LinearFromDisplay(style.rgb[1]),
        LinearFromDisplay(style.rgb[2]), style.alpha / 65535.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.5;
    material.alphaMode = style.alpha < 65535 ? "BLEND" : "OPAQUE";
    // Faces of a translated part are not reliably oriented towards the viewer.
    material.doubleSided = true;
    const int index = static_cast<int>(model.materials.size());
    model.materials.push_back(std::move(material));
    materials.emplace(key, index);
    return index;
  }

  Batch& BatchFor(int mode, int material, bool normals, std::size_t vertices) {
    for (Batch& batch : batches) {
      if (batch.mode == mode && batch.material == material && batch.normals == normals &&
          batch.positions.size() / 3 + vertices <= std::numeric_limits<std::uint32_t>::max()) {
        return batch;
      }
    }
    batches.push_back(Batch{mode, material, normals, {}, {}, {}});
    return batches.back();
  }

  // Appends the triangles of one polygon to scratch, converting strips and fans.
  void Triangulate(int format, const int* s, int count, int vertices) {
    const auto emit = [&](int a, int b, int c) {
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
      case VORNDefaultVisualizationTessellationArray::kTriangles:
        for (int i = 0; i + 2 < count; i += 3) emit(s[i], s[i + 1], s[i + 2]);
        break;
      case VORNDefaultVisualizationTessellationArray::kTriStrip:
        // Every second triangle of a strip is turned back to keep the winding.
        for (int i = 0; i + 2 < count; ++i) {
          if (i % 2 == 0) {
            emit(s[i], s[i + 1], s[i + 2]);
          } else {
            emit(s[i + 1], s[i], s[i + 2]);
          }
        }
        break;
      case VORNDefaultVisualizationTessellationArray::kTriFan:
        for (int i = 1; i + 1 < count; ++i) emit(s[0], s[i], s[i + 1]);
        break;
      default:
        // Edge loops and unknown formats hold no triangles.
        break;
    }
  }

  void AddFace(const VORNDefaultVisualizationMesh& face, int material) {
    const auto& points = face.GetPoints();
    const auto& tessellation = face.GetTessellation();
    const int vertices = points ? points->GetPointCount() : 0;
    if (vertices == 0 || !tessellation) return;
    scratch.clear();
    for (int p = 0; p < tessellation->GetPolygonCount(); ++p) {
      const int* indices = nullptr;
      const int count = tessellation->GetIndices(p, indices);
      if (indices) Triangulate(tessellation->GetFormat(p), indices, count, vertices);
    }
    if (scratch.empty()) return;
    const float* xyz = points->GetData();
    const std::size_t floats = 3 * static_cast<std::size_t>(vertices);
    if (!Finite(xyz, floats)) {
      ++figures.droppedFaces;
      return;
    }
    // Normals are kept when there is one per vertex, each finite and not zero;
    // glTF wants them of unit length.
    const auto& normals = face.GetNormals();
    bool hasNormals = normals && normals->GetNormalCount() == vertices;
    const float* n = hasNormals ? normals->GetData() : nullptr;
    for (std::size_t i = 0; hasNormals && i < floats; i += 3) {
      const double length = std::sqrt(double(n[i]) * n[i] + double(n[i + 1]) * n[i + 1] +
                                      double(n[i + 2]) * n[i + 2]);
      hasNormals = std::isfinite(length) && length > 1e-12;
    }
    Batch& batch = BatchFor(kTriangles, material, hasNormals, vertices);
    const std::uint32_t base = static_cast<std::uint32_t>(batch.positions.size() / 3);
    batch.positions.insert(batch.positions.end(), xyz, xyz + floats);
    if (hasNormals) {
      batch.normalValues.reserve(batch.normalValues.size() + floats);
      for (std::size_t i = 0; i < floats; i += 3) {
        const double length = std::sqrt(double(n[i]) * n[i] + double(n[i + 1]) * n[i + 1] +
                                        double(n[i + 2]) * n[i + 2]);
        for (int k = 0; k < 3; ++k) {
          batch.normalValues.push_back(static_cast<float>(n[i + k] / length));
        }
      }
    }
    batch.indices.reserve(batch.indices.size() + scratch.size());
    for (const std::uint32_t index : scratch) batch.indices.push_back(base + index);
    figures.vertices += vertices;
    figures.triangles += static_cast<long long>(scratch.size() / 3);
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
      ++figures.droppedFaces;
      return;
    }
    const auto& lines = edge.GetLineDefinition();
    const int count = lines && lines->GetIndexCount() > 0 ? lines->GetIndexCount() : vertices;
    const int* sequence = lines && lines->GetIndexCount() > 0 ? lines->GetIndices() : nullptr;
    const auto at = [&](int i) { return sequence ? sequence[i] : i; };
    const int format = lines ? lines->GetFormat() : 0;
    const bool closed = (format == VORNDefaultVisualizationLineDefinitionArray::kLineLoop ||
                         format == VORNDefaultVisualizationLineDefinitionArray::kLineLoopFilled) &&
                        count > 2;
    scratch.clear();
    const auto emit = [&](int a, int b) {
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
    batch.positions.insert(batch.positions.end(), xyz, xyz + floats);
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
      ++figures.droppedFaces;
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
      batch.positions.insert(batch.positions.end(), xyz + 3 * std::size_t(index),
                             xyz + 3 * std::size_t(index) + 3);
      ++figures.points;
    }
  }

  int AddView(const void* data, std::size_t bytes, int target) {
    if (model.buffers.empty()) model.buffers.emplace_back();
    auto& buffer = model.buffers[0].data;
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

  // Turns the gathered batches into one mesh; -1 when there is nothing to draw.
  int FlushMesh(const std::string& name) {
    if (batches.empty()) return -1;
    tinygltf::Mesh mesh;
    mesh.name = name;
    for (const Batch& batch : batches) {
      tinygltf::Primitive primitive;
      primitive.mode = batch.mode;
      primitive.material = batch.material;
      primitive.attributes["POSITION"] = AddVectors(batch.positions, true);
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
    model.meshes.push_back(std::move(mesh));
    return static_cast<int>(model.meshes.size()) - 1;
  }

  // The mesh is named after the first of the node's bodies that has a display
  // name, else after the node.
  int BuildMesh(const VORNVisualizationSceneGraphNode& node, const Style& style,
                const std::string& nodeName) {
    batches.clear();
    VORNString display;
    const bool named = (node.GetVisualizationMeshBody() &&
                        node.GetVisualizationMeshBody()->GetDisplayName(display)) ||
                       (node.GetVisualizationWireBody() &&
                        node.GetVisualizationWireBody()->GetDisplayName(display)) ||
                       (node.GetVisualizationPointBody() &&
                        node.GetVisualizationPointBody()->GetDisplayName(display));
    const std::string name = named ? display.ToUtf8() : nodeName;
    if (const auto& body = node.GetVisualizationMeshBody()) {
      for (const auto& face : body->GetFaces()) {
        Style own = style;
        const bool hidden = Apply(node.GetFaceAttributes(face.GetImpl()), own);
        if (hidden && !options.includeHidden) continue;
        AddFace(*face, Material(own));
      }
    }
    if (const auto& body = node.GetVisualizationWireBody()) {
      for (const auto& wire : body->GetWires()) {
        Style own = style;
        const bool hidden = Apply(node.GetEdgeAttributes(wire.GetImpl()), own);
        if (hidden && !options.includeHidden) continue;
        AddEdge(*wire, Material(own));
      }
    }
    if (const auto& body = node.GetVisualizationPointBody()) {
      for (const auto& set : body->GetPointSets()) {
        Style own = style;
        Apply(set->GetColor(), own);
        AddPointSet(*set, Material(own));
      }
    }
    return FlushMesh(name);
  }

  int BuildTemplate(Part& part, const VORNVisualizationSceneGraphNode& node, Style style,
                    int depth) {
    if (depth > NUVXmlLimits::kMaxNestingDepth) {
      ++figures.droppedNodes;
      return -1;
    }
    TemplateNode item;
    item.name = node.GetName().ToUtf8();
    const float* matrix = nullptr;
    const float* translation = nullptr;
    if (node.GetTransform(matrix, translation) && matrix && translation) {
      item.matrix = NodeMatrix(matrix, translation);
    }
    item.hidden = Apply(node.GetAttributes(), style);
    if (!style.hidden || options.includeHidden) item.mesh = BuildMesh(node, style, item.name);
    const int index = static_cast<int>(part.nodes.size());
    part.nodes.push_back(std::move(item));
    for (int i = 0; i < node.GetChildCount(); ++i) {
      const auto child = node.GetChild(i);
      if (!child) continue;
      const int built = BuildTemplate(part, *child, style, depth + 1);
      if (built >= 0) part.nodes[index].children.push_back(built);
    }
    return index;
  }

  int NewNode(int parent, tinygltf::Node node) {
    const int index = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
    model.nodes[parent].children.push_back(index);
    return index;
  }

  int Instantiate(const Part& part, int item, int parent) {
    const TemplateNode& source = part.nodes[item];
    tinygltf::Node node;
    node.name = source.name;
    node.matrix = source.matrix;
    node.mesh = source.mesh;
    if (source.hidden) {
      tinygltf::Value::Object extras;
      extras["hidden"] = tinygltf::Value(true);
      node.extras = tinygltf::Value(std::move(extras));
    }
    const int index = NewNode(parent, std::move(node));
    for (const int child : source.children) Instantiate(part, child, index);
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
  if (options.zUp) top.rotation = {-std::sqrt(0.5), 0.0, 0.0, std::sqrt(0.5)};
  model.nodes.push_back(top);
  tinygltf::Scene scene;
  scene.nodes.push_back(0);
  model.scenes.push_back(scene);
  model.defaultScene = 0;
}

GltfExport::~GltfExport() = default;

int GltfExport::AddPart(const VORNVisualizationExporter& part, const std::string& name) {
  Impl& impl = *impl_;
  if (!impl.unitSet) {
    impl.unitSet = true;
    impl.model.nodes[0].name = ValidUtf8(name);
    VORNUnit unit = VORNUnit::kUndefined;
    const double scale = part.GetVisualizationUnit(unit).IsSuccess() ? UnitInMetres(unit) : 1.0;
    if (scale != 1.0) impl.model.nodes[0].scale = {scale, scale, scale};
  }
  Part built;
  VORNVisualizationSceneGraphNode* root = nullptr;
  if (part.GetSceneRoot(root).IsSuccess() && root) {
    built.root = impl.BuildTemplate(built, *root, Style(), 0);
  }
  impl.parts.push_back(std::move(built));
  return static_cast<int>(impl.parts.size()) - 1;
}

int GltfExport::AddGroup(int parent, const std::string& name, const double* matrix,
                         const double* translation) {
  if (parent < 0) parent = 0;
  if (parent >= static_cast<int>(impl_->model.nodes.size())) return -1;
  tinygltf::Node node;
  node.name = ValidUtf8(name);
  node.matrix = NodeMatrix(matrix, translation);
  return impl_->NewNode(parent, std::move(node));
}

int GltfExport::AddInstance(int part, int parent, const std::string& name, const double* matrix,
                            const double* translation) {
  if (part < 0 || part >= static_cast<int>(impl_->parts.size())) return -1;
  const Part& source = impl_->parts[part];
  if (name.empty() && !matrix && !translation) {
    // Nothing to say about the placement: the part's root goes under parent itself.
    if (parent < 0) parent = 0;
    if (parent >= static_cast<int>(impl_->model.nodes.size())) return -1;
    return source.root >= 0 ? impl_->Instantiate(source, source.root, parent) : parent;
  }
  const int node = AddGroup(parent, name, matrix, translation);
  if (node >= 0 && source.root >= 0) impl_->Instantiate(source, source.root, node);
  return node;
}

const GltfExportFigures& GltfExport::GetFigures() const { return impl_->figures; }

bool GltfExport::WriteBinary(const std::string& path, std::string& error) {
  tinygltf::TinyGLTF writer;
  tinygltf::Model& model = impl_->model;
  // glTF refuses an empty buffer; a file without geometry has none.
  if (!model.buffers.empty() && model.buffers[0].data.empty()) model.buffers.clear();
  std::ostringstream bytes;
  bool serialised = false;
  try {
    serialised = writer.WriteGltfSceneToStream(&model, bytes, false, true);
  } catch (const std::exception& e) {
    // The JSON library throws on text that is not UTF-8 and when memory runs out.
    error = path + ": the glTF data could not be serialised: " + e.what();
    return false;
  }
  if (!serialised) {
    error = path + ": the glTF data could not be serialised";
    return false;
  }
  // Write beside the target and rename, so that a failed write leaves no half file.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    const std::string data = bytes.str();
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
      std::remove(temporary.c_str());
      error = path + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    error = path + ": cannot be written";
    return false;
  }
  return true;
}

bool ExportPartVisualizationToGlb(const VORNVisualizationExporter& part, const std::string& name,
                                  const std::string& path, const GltfExportOptions& options,
                                  GltfExportFigures* figures, std::string& error) {
  GltfExport gltf(options);
  const int index = gltf.AddPart(part, name);
  gltf.AddInstance(index, -1, std::string(), nullptr, nullptr);
  if (figures) *figures = gltf.GetFigures();
  return gltf.WriteBinary(path, error);
}

bool ExportAssemblyToGlb(const std::vector<GltfAssemblyReference>& references,
                         const std::vector<GltfAssemblyInstance>& instances,
                         const std::string& name, const std::string& path,
                         const GltfExportOptions& options, GltfExportFigures* figures,
                         int* unknownInstances, std::string& error) {
  GltfExport gltf(options);
  // Parts are made when first placed, so that a reference never placed leaves no
  // unused meshes.
  std::map<std::string, int> parts;
  int unknown = 0;
  for (const GltfAssemblyInstance& instance : instances) {
    auto part = parts.find(instance.reference);
    if (part == parts.end()) {
      const auto reference =
          std::find_if(references.begin(), references.end(), [&](const GltfAssemblyReference& r) {
            return r.name == instance.reference && r.visualization;
          });
      if (reference == references.end()) {
        ++unknown;
        continue;
      }
      part = parts.emplace(instance.reference, gltf.AddPart(*reference->visualization, name)).first;
    }
    const double matrix[9] = {instance.u[0], instance.v[0], instance.w[0],
                              instance.u[1], instance.v[1], instance.w[1],
                              instance.u[2], instance.v[2], instance.w[2]};
    gltf.AddInstance(part->second, -1, instance.name, matrix, instance.t);
  }
  if (figures) *figures = gltf.GetFigures();
  if (unknownInstances) *unknownInstances = unknown;
  return gltf.WriteBinary(path, error);
}
