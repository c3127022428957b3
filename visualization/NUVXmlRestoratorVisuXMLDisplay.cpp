/*
 * Fills in display data on objects the base reader has just made, through the three hooks that
 * reader calls during its walk. OnSceneNode sets a node's placement and adds materials built by
 * RestoreMaterial, OnFace appends the loops gathered by RestoreEdgeLoops to the mesh's
 * tessellation, and OnPMIBody attaches a filled area. The helpers return false for an item they
 * cannot read in full; the hook then drops that item, adds one to the shared unread_ counter and
 * reports it, while the node, face or body goes on unchanged.
 */
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMaterial.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTexture.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXMLDisplay.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using Material = VORNDefaultVisualizationMaterial;
using Holds = NUVXmlRestoratorA::Holds;

namespace {

// The channel elements in the order of the material's channels.
const struct {
  // A row's position is the channel number RestoreMaterial passes to SetColor and SetCoefficient,
  // so reordering the rows would put values on the wrong channels.
  const char* color;
  const char* coefficient;
} kChannels[Material::kChannelCount] = {
    {S::AmbientColor, S::AmbientCoefficient},
    {S::DiffuseColor, S::DiffuseCoefficient},
    {S::SpecularColor, S::SpecularCoefficient},
    {S::EmissiveColor, S::EmissiveCoefficient},
    {S::TransparencyColor, S::TransparencyCoefficient},
    {S::ReflectionColor, S::ReflectionCoefficient},
};

// The texture list elements in the order of the material's lists.
const char* const kTextureLists[Material::kTextureListCount] = {
    S::VisuAmbientColorTextures,  S::VisuAmbientCoefficientTextures,
    S::VisuDiffuseColorTextures,  S::VisuDiffuseCoefficientTextures,
    S::VisuSpecularColorTextures, S::VisuSpecularCoefficientTextures,
    S::VisuEmissiveColorTextures, S::VisuEmissiveCoefficientTextures,
    S::VisuBumpColorTextures,     S::VisuBumpCoefficientTextures,
    S::VisuNormalTextures,        S::VisuBlendingTextures,
    S::VisuTransparentTextures,
};

// The value the writer puts for a channel colour component that is not set.
constexpr unsigned short kUnsetComponent = 256;

}  // namespace

NUVXmlRestoratorVisuXMLDisplay::NUVXmlRestoratorVisuXMLDisplay(
    VORNDefaultVisualizationExporter* exporter)
    : NUVXmlRestoratorVisuXML(exporter) {}
NUVXmlRestoratorVisuXMLDisplay::~NUVXmlRestoratorVisuXMLDisplay() = default;

// The placement is all or nothing: one row present means all four are expected, and a node with
// none of them gets no SetTransform call and counts as nothing unread.
void NUVXmlRestoratorVisuXMLDisplay::OnSceneNode(const MOLIDOMElement_var& sceneNode,
                                                 DefaultNode& node) {
  MOLIDOMElement_var child;
  const char* const rows[] = {S::U, S::V, S::W, S::T};
  bool present = false;
  for (const char* row : rows) present = present || GetNode(sceneNode, row, child);
  if (present) {
    // The rows lie one after another: U fills matrix[0] to [2], V [3] to [5] and W [6] to [8].
    float matrix[9], translation[3];
    VORNResult read = GetCoord3D(sceneNode, MOLUnicodeString(S::U), matrix);
    read &= GetCoord3D(sceneNode, MOLUnicodeString(S::V), matrix + 3);
    read &= GetCoord3D(sceneNode, MOLUnicodeString(S::W), matrix + 6);
    read &= GetCoord3D(sceneNode, MOLUnicodeString(S::T), translation);
    if (read.IsSuccess()) {
      node.SetTransform(matrix, translation);
    } else {
      // Counts the placement once, however many of its rows fail.
      ++unread_;
      // The first row that does not read names the place.
      for (int i = 0; GetDiagnostics() && i < 4; ++i) {
        // The folded result no longer tells which row failed, so the rows are read again into a
        // scratch triple, and only when diagnostics are wanted.
        float scratch[3];
        if (GetCoord3D(sceneNode, MOLUnicodeString(rows[i]), scratch).IsFailure()) {
          ReportChild(sceneNode, read, rows[i], NUVXmlEncodings::kXYZ, 3, Holds::kSingle,
                      "incomplete transform row");
          break;
        }
      }
    }
  }

  if (!GetNode(sceneNode, S::VisuMaterials, child)) return;
  NUVXmlChildIterator materials(child, S::VisuMaterial);
  while (materials.Next()) {
    VORNVisualizationMaterialHandle material;
    if (!RestoreMaterial(materials.Current(), material)) {
      ++unread_;
      Report(materials.Current(), VORN_NO_DATA, "material left out");
      continue;
    }
    // Attributes are looked up only after a material has been read, so a node whose materials all
    // fail is not given an empty attributes object.
    VORNVisualizationAttributesHandle attributes = node.GetAttributes();
    if (!attributes) {
      attributes = VORNVisualizationAttributesHandle(new VORNDefaultVisualizationAttributes());
      node.SetAttributes(attributes);
    }
    attributes->AddMaterial(material);
  }
}

// Builds into a local material and assigns made only at the end, so a false return leaves the
// caller's handle untouched. An absent element is no failure, but a present one whose value cannot
// be read fails the whole material.
bool NUVXmlRestoratorVisuXMLDisplay::RestoreMaterial(const MOLIDOMElement_var& element,
                                                     VORNVisualizationMaterialHandle& made) {
  VORNVisualizationMaterialHandle material(new Material());
  VORNString text;
  if (GetNodeAttribute(element, S::ID, text)) material->SetID(text);
  if (GetNodeAttribute(element, S::Name, text)) material->SetName(text);
  MOLIDOMElement_var child;
  for (int channel = 0; channel < Material::kChannelCount; ++channel) {
    if (GetNode(element, kChannels[channel].color, child)) {
      unsigned short rgb[3];
      if (!GetNodeAttribute(child, S::Red, rgb[0]) || !GetNodeAttribute(child, S::Green, rgb[1]) ||
          !GetNodeAttribute(child, S::Blue, rgb[2])) {
        ReportAttributes(
            child, VORN_NO_DATA,
            {{S::Red, Holds::kInteger}, {S::Green, Holds::kInteger}, {S::Blue, Holds::kInteger}},
            "colour component out of range");
        return false;
      }
      // Only the full triple counts as unset: 256, 256, 256 is skipped, while 256, 0, 0 still
      // reaches SetColor.
      if (rgb[0] != kUnsetComponent || rgb[1] != kUnsetComponent || rgb[2] != kUnsetComponent) {
        material->SetColor(channel, rgb[0], rgb[1], rgb[2]);
      }
    }
    if (GetNode(element, kChannels[channel].coefficient, child)) {
      float value = 0;
      if (!GetNodeAttribute(child, S::Coeff, value)) {
        ReportAttribute(child, VORN_NO_DATA, S::Coeff);
        return false;
      }
      // Zero is a real coefficient and is stored; -1, for example, leaves the channel's
      // coefficient unset without failing the material.
      if (value >= 0) material->SetCoefficient(channel, value);
    }
  }
  // The element and the attribute that holds its value share one name, so the same constant is
  // used for both look-ups.
  if (GetNode(element, S::Shininess, child)) {
    float value = 0;
    if (!GetNodeAttribute(child, S::Shininess, value)) {
      ReportAttribute(child, VORN_NO_DATA, S::Shininess);
      return false;
    }
    if (value >= 0) material->SetShininess(value);
  }
  for (int list = 0; list < Material::kTextureListCount; ++list) {
    if (!GetNode(element, kTextureLists[list], child)) continue;
    std::vector<VORNVisualizationTextureHandle> textures;
    NUVXmlChildIterator items(child, S::VisuTexture);
    while (items.Next()) {
      VORNVisualizationTextureHandle texture(new VORNDefaultVisualizationTexture());
      // A texture lacking either name is still appended, so the list keeps one entry for each
      // element, in document order.
      if (GetNodeAttribute(items.Current(), S::Name, text)) texture->SetTextureName(text);
      if (GetNodeAttribute(items.Current(), S::UVName, text)) texture->SetTextureUVName(text);
      textures.push_back(texture);
    }
    material->SetTextures(list, textures);
  }
  made = material;
  return true;
}

// Runs from RestoreFace after the mesh data is set and before the mesh is handed out. The base
// pass reads polygons through their "Indices" and skips those without, so this second pass over
// the same list picks out the edge-loop ones, which therefore follow the indexed data.
void NUVXmlRestoratorVisuXMLDisplay::OnFace(const MOLIDOMElement_var& face, DefaultNode&,
                                            VORNDefaultVisualizationMesh& mesh) {
  MOLIDOMElement_var polygons;
  if (!GetNode(face, S::Polygons, polygons) || !mesh.GetTessellation()) return;
  NUVXmlChildIterator items(polygons, S::Polygon);
  while (items.Next()) {
    MOLUnicodeString type;
    if (!GetNodeAttribute(items.Current(), S::Type, type) || type != S::EdgeLoop) continue;
    // Declared afresh for each polygon, because RestoreEdgeLoops may leave some loops behind when
    // it fails and these must not reach the next polygon.
    std::vector<VORNVisualizationPolygonLoopHandle> loops;
    if (RestoreEdgeLoops(items.Current(), loops)) {
      mesh.GetTessellation()->AddPolygonLoops(std::move(loops));
    } else {
      ++unread_;
      Report(items.Current(), VORN_NO_DATA, "polygon left out");
    }
  }
}

// Appends to loops as it goes, so the content is meaningful only when the result is true. One
// unreadable edge fails the whole polygon rather than leaving a gap in its outline.
bool NUVXmlRestoratorVisuXMLDisplay::RestoreEdgeLoops(
    const MOLIDOMElement_var& polygon, std::vector<VORNVisualizationPolygonLoopHandle>& loops) {
  MOLIDOMElement_var list;
  if (!GetNode(polygon, S::PolygonLoops, list)) return false;
  NUVXmlChildIterator items(list, S::PolygonLoop);
  while (items.Next()) {
    MOLUnicodeString type;
    GetNodeAttribute(items.Current(), S::Type, type);
    // A type that is neither of the two known texts does not fail the polygon; its loop is kept as
    // kUnknown.
    const int kind = type == S::OuterLoop   ? VORNDefaultVisualizationPolygonLoop::kOuter
                     : type == S::InnerLoop ? VORNDefaultVisualizationPolygonLoop::kInner
                                            : VORNDefaultVisualizationPolygonLoop::kUnknown;
    VORNVisualizationPolygonLoopHandle loop(new VORNDefaultVisualizationPolygonLoop(kind));
    MOLIDOMElement_var edges;
    if (GetNode(items.Current(), S::Edges, edges)) {
      NUVXmlChildIterator edge(edges, S::Edge);
      while (edge.Next()) {
        VORNVisualizationPolylineHandle wire;
        // The null node makes RestoreEdge skip the edge's colour. The handle needs its own check
        // because RestoreEdge succeeds without an edge when the element has a "CurveType" but
        // lacks points or line indices.
        if (RestoreEdge(edge.Current(), nullptr, wire).IsFailure() || !wire) return false;
        loop->AddEdge(wire);
      }
    }
    loops.push_back(loop);
  }
  // A list without a single loop counts as unread, whereas a loop without "Edges" was still added
  // above.
  return !loops.empty();
}

void NUVXmlRestoratorVisuXMLDisplay::OnPMIBody(const MOLIDOMElement_var& pmi, DefaultNode& node,
                                               VORNDefaultVisualizationPMIBody& body) {
  MOLIDOMElement_var mesh;
  // This check separates an absent mesh from a failed one: RestoreMeshBody also succeeds without a
  // body when there is no "Mesh", which would otherwise be counted as unread.
  if (!GetNode(pmi, S::Mesh, mesh)) return;
  VORNVisualizationMeshBodyHandle area;
  // Takes pmi, not mesh, since RestoreMeshBody looks up the "Mesh" child itself. Its faces pass
  // through RestoreFace, so their colours land on node and OnFace runs for them too, which may add
  // to unread_ on its own.
  if (RestoreMeshBody(pmi, node, area).IsSuccess() && area) {
    body.SetMesh(area);
  } else {
    ++unread_;
    Report(mesh, VORN_NO_DATA, "PMI mesh left out");
  }
}
