// The document entry and the scene graph of a part visualization, with the node
// attributes every scene node, face and edge carries: colours, fonts, line
// attributes, layers and the identifier lists. The geometry, views, visual PMI and
// materials have files of their own, named as the restorer's are.
#include <cwctype>
#include <memory>
#include <string_view>

#include <kvoxml/frame/NUVXmlCountedList.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/NUVXmlIdentifierElement.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/NUVXmlVizLineStyles.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using Node = VORNKvoVizNodeImpl;

namespace {

// Reads attributes of elements the generator wrote itself.
class ElementReader : public NUVXmlRestoratorA {
 public:
  MOLUnicodeString GetMainNodeName() const override { return ""; }
  VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

}  // namespace

NUVXmlGeneratorViz::NUVXmlGeneratorViz(VORNKvoVisualizationDataImpl* data) : data_(data) {}
NUVXmlGeneratorViz::NUVXmlGeneratorViz(const NUVXmlGeneratorViz& other) = default;
NUVXmlGeneratorViz& NUVXmlGeneratorViz::operator=(const NUVXmlGeneratorViz& other) = default;
NUVXmlGeneratorViz::~NUVXmlGeneratorViz() = default;

MOLUnicodeString NUVXmlGeneratorViz::GetMainNodeName() const { return "VisuData"; }

XMLGenerationMode NUVXmlGeneratorViz::SetGenerationMode(XMLGenerationMode mode) {
  const XMLGenerationMode previous = generationMode_;
  generationMode_ = mode;
  return previous;
}

XMLGenerationPreserveStructureMode NUVXmlGeneratorViz::SetPreserveStructureMode(
    XMLGenerationPreserveStructureMode mode) {
  const XMLGenerationPreserveStructureMode previous = preserveStructureMode_;
  preserveStructureMode_ = mode;
  return previous;
}

VORNResult NUVXmlGeneratorViz::AddNodeAttribute(const MOLIDOMElement_var& element,
                                                const MOLUnicodeString& name,
                                                const MOLUnicodeString& value,
                                                XMLGenerationMode level) const {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  return NUVXmlGeneratorA::AddNodeAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorViz::AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                                const VORNString& value,
                                                XMLGenerationMode level) const {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  return NUVXmlGeneratorA::AddNodeAttribute(element, name, value);
}

VORNResult NUVXmlGeneratorViz::Generate(MOLIDOMElement_var& mainElement) {
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  const VORNKvoVisualizationDataImpl* data = data_.GetImpl();
  if (!data) return result;

  unsigned short red = 256, green = 256, blue = 256;
  if (data->GetBackgroundRGBColor(red, green, blue)) {
    result &= AddRGBBackGroundColor(mainElement, red, green, blue);
  }
  float center[3] = {0, 0, 0};
  float radius = 0;
  if (data->GetBoundingSphere(center, radius)) {
    result &= AddBoundingSphere(mainElement, center, radius);
  }

  if (std::unique_ptr<VORNKvoVizViewIterImpl> views{data->GetViewIterator()}) {
    int count = 0;
    result &= AddViews(mainElement, views.get(), count);
    result &= AddGatedInt(mainElement, S::ViewCount, count, 2);
  }
  if (std::unique_ptr<VORNKvoVizCaptureIterImpl> captures{data->GetCaptureIterator()}) {
    int count = 0;
    result &= AddCaptures(mainElement, captures.get(), count);
    result &= AddGatedInt(mainElement, S::CaptureCount, count, 2);
  }

  int count = 0;
  if (preserveStructureMode_ == 1) {
    std::unique_ptr<VORNKvoVizChildIterImpl> children{data->GetSceneRootChildIterator()};
    if (!children) return result;
    result &= AddSceneGraph(mainElement, children.get(), count);
  } else {
    std::unique_ptr<VORNKvoVizNodeIterImpl> nodes{data->GetSceneIterator()};
    if (!nodes) return result;
    result &= AddSceneGraph(mainElement, nodes.get(), count);
  }
  result &= AddGatedInt(mainElement, S::SceneNodeCount, count, 2);
  return result;
}

// ---------------------------------------------------------------------------
// Scene graph

VORNResult NUVXmlGeneratorViz::AddSceneGraph(MOLIDOMElement_var& parent,
                                             VORNKvoVizChildIterImpl* children, int& count) {
  count = 0;
  if (!children) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var graph;
  VORNResult result = AddNode(parent, S::SceneGraph, graph);
  if (result.IsFailure()) return result;

  children->Next();
  while (std::unique_ptr<VORNKvoVizNodeImpl> node{children->Current()}) {
    if (node->GetType() == Node::kModelViews) alternativeLayout_ = true;
    int level = 0;
    result |= AddSceneNode(graph, node.get(), level);
    children->Next();
  }

  if (!alternativeLayout_) result &= AddGroupCounts();
  const auto root = typeElements_.find(Node::kRoot);
  if (root != typeElements_.end()) {
    const int n = GetChildSceneNodesCount(root->second);
    result &= SetGatedInt(root->second, S::SceneNodeCount, n, 0);
    count = n + 1;
  }
  result &= AddGatedInt(graph, S::SceneNodeCount, count, 0);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddSceneGraph(MOLIDOMElement_var& parent,
                                             VORNKvoVizNodeIterImpl* nodes, int& count) {
  count = 0;
  if (!nodes) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var graph;
  VORNResult result = AddNode(parent, S::SceneGraph, graph);
  if (result.IsFailure()) return result;

  int level = 0;
  MOLIDOMElement_var current = graph;
  while (nodes->Next()) {
    if (level != 0) ++count;
    result |= AddSceneNode(current, nodes->Current(), level);
  }

  if (!alternativeLayout_) result &= AddGroupCounts();
  const auto root = typeElements_.find(Node::kRoot);
  if (root != typeElements_.end()) {
    result &= SetGatedInt(root->second, S::SceneNodeCount, count, 0);
    ++count;
  }
  result &= AddGatedInt(graph, S::SceneNodeCount, count, 0);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddGroupCounts() {
  struct Row {
    int type;
    const char* name;
    int value;
  };
  const Row rows[] = {
      {Node::kMeshes, S::MeshesCount, meshCount_},
      {Node::kWireframes, S::WiresCount, wireCount_},
      {Node::kPoints, S::PointSetsCount, pointSetCount_},
      {Node::kGeometry, S::GeometryCount, meshCount_ + wireCount_ + pointSetCount_},
      {Node::kDatums, S::DatumsCount, datumCount_},
      {Node::kDimensions, S::DimensionsCount, dimensionCount_},
      {Node::kNotes, S::NotesCount, noteCount_},
      {Node::kGeomTols, S::GeomTolsCount, geomTolCount_},
      {Node::kRoughnesses, S::RoughnessesCount, roughnessCount_},
      {Node::kPMI, S::PMICount,
       noteCount_ + dimensionCount_ + datumCount_ + geomTolCount_ + roughnessCount_},
  };
  VORNResult result;
  for (const Row& row : rows) {
    const auto it = typeElements_.find(row.type);
    if (it != typeElements_.end()) result &= AddGatedInt(it->second, row.name, row.value, 0);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddSceneNode(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                            int& level) {
  if (!node) return VORN_NULL_ARGUMENT;
  int ownLevel = level;
  MOLIDOMElement_var ownParent = parent;
  const int type = node->GetType();
  GetParent(type, ownParent, ownLevel);

  MOLIDOMElement_var element;
  VORNResult result = AddNode(ownParent, S::SceneNode, element);
  if (result.IsFailure()) return result;
  const bool hierarchical = preserveStructureMode_ == 1;

  result &= AddGatedInt(element, S::Level, ownLevel, 1);
  result &= AddGatedText(element, S::Type, VORNKvoVizNodeTypesUtil::AsString(type), 2);
  const bool leaf = node->IsLeaf();
  result &= AddGatedBool(element, S::IsLeaf, leaf, 0);

  // A node without attributes has nothing to write here; it is no failure.
  if (std::unique_ptr<VORNKvoVizAttributesImpl> attributes{node->GetAttributes()}) {
    result &= AddNodeAttributes(element, attributes.get());
  }
  result &= AddSceneNodeTransform(element, node);

  if (leaf) {
    result |= AddSceneNodeBody(element, node, type);
    if (hierarchical) ++subtreeCounts_[ownParent.GetNode()];
    return result;
  }

  const auto registered = typeElements_.emplace(type, element);
  if (!registered.second && alternativeLayout_) registered.first->second = element;

  if (!hierarchical) {
    parent = element;
    level = ownLevel + 1;
    return result;
  }

  std::unique_ptr<VORNKvoVizChildIterImpl> children{node->GetChildIterator()};
  if (!children || depth_ >= NUVXmlLimits::kMaxNestingDepth) {
    ++subtreeCounts_[ownParent.GetNode()];
    // A graph deeper than any reader follows (or one that contains itself) stops
    // here rather than exhausting the stack.
    return children ? VORN_NO_DATA : VORN_NULL_ARGUMENT;
  }
  result |= AddSceneNodeChildren(element, *node, *children, ownLevel, ownParent);
  return result;
}

// The parts of a scene node are inline: a scene graph goes through them once per
// node.
inline VORNResult NUVXmlGeneratorViz::AddSceneNodeTransform(MOLIDOMElement_var& element,
                                                            VORNKvoVizNodeImpl* node) {
  VORNResult result;
  const float* matrix = nullptr;
  const float* translation = nullptr;
  if (!node->GetTransform(matrix, translation) || !matrix || !translation) return result;
  const char* const names[] = {S::U, S::V, S::W, S::T};
  const float* const rows[] = {matrix, matrix + 3, matrix + 6, translation};
  for (int i = 0; i < 4; ++i) {
    MOLIDOMElement_var row;
    result &= AddNode(element, names[i], row);
    if (row.IsNull()) continue;
    const double x = rows[i][0], y = rows[i][1], z = rows[i][2];
    result |= AddTransformNode(row, x, y, z);
  }
  return result;
}

inline VORNResult NUVXmlGeneratorViz::AddSceneNodeBody(MOLIDOMElement_var& element,
                                                       VORNKvoVizNodeImpl* node, int type) {
  switch (type) {
    case Node::kMesh: {
      std::unique_ptr<VORNKvoVizMeshImpl> mesh{node->GetMesh()};
      return AddMesh(element, node, mesh.get());
    }
    case Node::kWireframe: {
      std::unique_ptr<VORNKvoVizWireImpl> wire{node->GetWire()};
      return AddWire(element, node, wire.get());
    }
    case Node::kPointSet: {
      std::unique_ptr<VORNKvoVizPointSetImpl> pointSet{node->GetPointSet()};
      return AddPointSet(element, pointSet.get());
    }
    default: {
      std::unique_ptr<VORNKvoVizPMIImpl> pmi{node->GetPMI()};
      return AddPMI(element, node, pmi.get());
    }
  }
}

inline VORNResult NUVXmlGeneratorViz::AddSceneNodeChildren(MOLIDOMElement_var& element,
                                                           const VORNKvoVizNodeImpl& node,
                                                           VORNKvoVizChildIterImpl& children,
                                                           int ownLevel,
                                                           const MOLIDOMElement_var& ownParent) {
  VORNResult result;
  ++depth_;
  const int childCount = node.GetChildCount();
  int i = 0;
  int written = -1;  // the "SceneNodeCount" this element carries, -1 while none
  while (children.Next()) {
    ++i;
    std::unique_ptr<VORNKvoVizNodeImpl> child{children.Current()};
    if (!child) continue;
    int childLevel = ownLevel + 1;
    MOLIDOMElement_var childParent = element;
    result |= AddSceneNode(childParent, child.get(), childLevel);
    if (child->IsLeaf() && i != childCount) continue;
    const int n = subtreeCounts_[element.GetNode()];
    if (OkayToWrite(generationMode_, 2)) {
      const VORNResult refreshed = SetIntAttribute(element, S::SceneNodeCount, n);
      if (refreshed.IsSuccess()) written = n;
      result &= refreshed;
    }
  }
  --depth_;
  // What this node adds to the count of the element it was written under.
  subtreeCounts_[ownParent.GetNode()] += 1 + (written > 0 ? written : 0);
  return result;
}

VORNResult NUVXmlGeneratorViz::GetParent(int type, MOLIDOMElement_var& parent, int& level) {
  if (type == Node::kModelViews) alternativeLayout_ = true;
  if (alternativeLayout_) {
    PlaceInViews(type, parent, level);
  } else {
    PlaceInGroups(type, parent, level);
  }
  return VORN_SUCCESS;
}

inline void NUVXmlGeneratorViz::PlaceUnder(int groupType, int groupLevel,
                                           MOLIDOMElement_var& parent, int& level) const {
  const auto it = typeElements_.find(groupType);
  if (it != typeElements_.end()) parent = it->second;
  level = groupLevel;
}

inline void NUVXmlGeneratorViz::PlaceInGroups(int type, MOLIDOMElement_var& parent, int& level) {
  switch (type) {
    case Node::kGeometry:
    case Node::kPMI:
      PlaceUnder(Node::kRoot, 1, parent, level);
      break;
    case Node::kMeshes:
    case Node::kWireframes:
    case Node::kPoints:
      PlaceUnder(Node::kGeometry, 2, parent, level);
      break;
    case Node::kNotes:
    case Node::kDatums:
    case Node::kDimensions:
    case Node::kGeomTols:
    case Node::kRoughnesses:
      PlaceUnder(Node::kPMI, 2, parent, level);
      break;
    case Node::kMesh:
      ++meshCount_;
      break;
    case Node::kWireframe:
      ++wireCount_;
      break;
    case Node::kPointSet:
      ++pointSetCount_;
      break;
    case Node::kRoughness:
      ++roughnessCount_;
      break;
    default:
      if (Node::IsNote(type)) {
        ++noteCount_;
      } else if (Node::IsDatum(type)) {
        ++datumCount_;
      } else if (Node::IsDimension(type)) {
        ++dimensionCount_;
      } else if (Node::IsGeomTol(type)) {
        ++geomTolCount_;
      }
      break;
  }
}

inline void NUVXmlGeneratorViz::PlaceInViews(int type, MOLIDOMElement_var& parent, int& level) {
  switch (type) {
    case Node::kModelViews:
      PlaceUnder(Node::kRoot, 1, parent, level);
      break;
    case Node::kDesignViews:
      PlaceUnder(Node::kModelViews, 2, parent, level);
      sectionFlag_ = false;
      break;
    case Node::kSectionViews:
      PlaceUnder(Node::kModelViews, 2, parent, level);
      sectionFlag_ = true;
      break;
    case Node::kModelView:
      PlaceUnder(sectionFlag_ ? Node::kSectionViews : Node::kDesignViews, 3, parent, level);
      break;
    case Node::kMeshes:
    case Node::kWireframes:
    case Node::kPoints:
    case Node::kNotes:
      PlaceUnder(Node::kModelView, 4, parent, level);
      break;
    case Node::kMesh:
      ++meshCount_;
      break;
    case Node::kWireframe:
      ++wireCount_;
      break;
    case Node::kPointSet:
      ++pointSetCount_;
      break;
    case Node::kNote:
      ++noteCount_;
      break;
    default:
      break;
  }
}

int NUVXmlGeneratorViz::GetChildSceneNodesCount(const MOLIDOMElement_var& element) const {
  if (element.IsNull()) return 0;
  const ElementReader reader;
  int total = 0;
  NUVXmlChildIterator children(element, S::SceneNode);
  while (children.Next()) {
    ++total;
    std::string_view text;
    if (!reader.GetNodeAttributeText(children.Current(), S::SceneNodeCount, text)) continue;
    MOLUnicodeString number(text.data(), text.size());
    int value = 0;
    if (number.Strip().ConvertToNum(value)) total += value;
  }
  return total;
}

// ---------------------------------------------------------------------------
// Attributes, colours and identifiers

VORNResult NUVXmlGeneratorViz::AddNodeAttributes(MOLIDOMElement_var& element,
                                                 VORNKvoVizAttributesImpl* attributes) {
  if (!attributes) return VORN_NULL_ARGUMENT;
  VORNResult result;
  bool hidden = false;
  if (attributes->GetHidden(hidden)) result &= AddGatedBool(element, S::IsHidden, hidden, 0);
  // Faces and edges have had their colour written already from the same getters;
  // the colour attributes are set, not appended, so that each appears once.
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  if (attributes->GetRGBColor(red, green, blue)) {
    result &= NUVXmlEncodings::SetColor(*this, element, red, green, blue, Gate(), 0);
  }
  unsigned short alpha = 0xFFFF;
  if (attributes->GetAlphaColor(alpha)) {
    result &= NUVXmlEncodings::SetAlpha(*this, element, alpha, Gate(), 0);
  }
  if (std::unique_ptr<VORNKvoVizFontImpl> font{attributes->GetFont()}) {
    result &= AddFont(element, font.get());
  }
  if (std::unique_ptr<VORNKvoVizLineAttributeImpl> line{attributes->GetLineAttribute()}) {
    result &= AddLineAtribute(element, line.get());
  }
  if (std::unique_ptr<VORNKvoVizMaterialIterImpl> materials{attributes->GetMaterialIterator()}) {
    int count = 0;
    result &= AddVisuMaterials(element, materials.get(), count);
  }
  if (dataDump_) result &= AddLayerInfo(element, attributes);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddRGBColorAttribute(MOLIDOMElement_var& element, unsigned short red,
                                                    unsigned short green, unsigned short blue,
                                                    XMLGenerationMode level) {
  return NUVXmlEncodings::AddColor(*this, element, red, green, blue, Gate(), level);
}

VORNResult NUVXmlGeneratorViz::AddAlphaColorAttribute(MOLIDOMElement_var& element,
                                                      unsigned short alpha,
                                                      XMLGenerationMode level) {
  return NUVXmlEncodings::AddAlpha(*this, element, alpha, Gate(), level);
}

VORNResult NUVXmlGeneratorViz::AddItemAttributes(MOLIDOMElement_var& element,
                                                 VORNKvoVizAttributesImpl* attributes) {
  VORNResult result;
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  if (attributes->GetRGBColor(red, green, blue)) {
    result &= AddRGBColorAttribute(element, red, green, blue, 0);
  }
  unsigned short alpha = 0xFFFF;
  if (attributes->GetAlphaColor(alpha)) result &= AddAlphaColorAttribute(element, alpha, 0);
  result &= AddNodeAttributes(element, attributes);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddRGBBackGroundColor(MOLIDOMElement_var& parent,
                                                     unsigned short& red, unsigned short& green,
                                                     unsigned short& blue) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::BackGroundColor, element);
  if (result.IsFailure()) return result;
  result &= AddRGBColorAttribute(element, red, green, blue, 2);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddBoundingSphere(MOLIDOMElement_var& parent, const float center[3],
                                                 float radius) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::BoundingSphere, element);
  if (result.IsFailure()) return result;
  result &= AddCoord3DAttributeXYZ(element, center, 2);
  result &= AddGatedDouble(element, S::Radius, radius, 2);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddTransformNode(MOLIDOMElement_var& element, const double& x,
                                                const double& y, const double& z) {
  return NUVXmlEncodings::AddTransformNode(*this, element, x, y, z, Gate(), 0);
}

VORNResult NUVXmlGeneratorViz::AddLayerInfo(MOLIDOMElement_var& element,
                                            VORNKvoVizAttributesImpl* attributes) {
  if (!attributes) return VORN_NULL_ARGUMENT;
  int identifier = -1;
  VORNString name;
  if (!attributes->GetLayer(identifier, name)) return VORN_SUCCESS;
  if (identifier == -1 && name.IsEmpty()) return VORN_SUCCESS;
  MOLIDOMElement_var layer;
  VORNResult result = AddNode(element, S::LayerInfo, layer);
  if (result.IsFailure()) return result;
  if (identifier != -1) result &= AddGatedInt(layer, S::LayerId, identifier, 0);
  if (!name.IsEmpty()) result &= AddNodeAttribute(layer, S::LayerName, name, 0);
  return result;
}

VORNResult NUVXmlGeneratorViz::AddPIDList(MOLIDOMElement_var& parent, const char* listName,
                                          const char* itemName, const char* countName,
                                          VORNKvoEntityPIDIter* ids, int& count) {
  count = 0;
  if (!ids) return VORN_NULL_ARGUMENT;
  NUVXmlCountedList list =
      NUVXmlCountedList::Make(*this, parent, listName, countName, Gate(), NUVXmlGate::kNoLevel, 0);
  if (list.HasFailed()) return list.GetResult();
  MOLIDOMElement_var element = list.GetElement();
  // Only identifiers written count; a failed one folds in uncounted.
  while (ids->Next()) {
    const VORNResult item = AddPersistentIDNode(element, itemName, ids->Current());
    if (item.IsSuccess()) {
      list.Add(item);
    } else {
      list.Fold(item);
    }
  }
  count = list.GetCount();
  return list.Close();
}

VORNResult NUVXmlGeneratorViz::AddPersistentIDNode(MOLIDOMElement_var& parent, const char* name,
                                                   const VORNPersistentID& id) {
  return NUVXmlIdentifierElement::Add(*this, parent, name, id, Gate(), 0);
}

VORNResult NUVXmlGeneratorViz::AddPartPersistentID(MOLIDOMElement_var& parent, const char* name,
                                                   const VORNPersistentID& id) {
  return NUVXmlIdentifierElement::AddPart(*this, parent, name, id, Gate(), 0);
}

VORNResult NUVXmlGeneratorViz::AddInstancePersistentID(MOLIDOMElement_var& parent, const char* name,
                                                       const VORNPersistentID& id) {
  return NUVXmlIdentifierElement::AddInstance(*this, parent, name, id, Gate(), 0);
}

VORNResult NUVXmlGeneratorViz::AddFont(MOLIDOMElement_var& parent, VORNKvoVizFontImpl* font) {
  if (!font) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Font, element);
  if (result.IsFailure()) return result;
  const VORNString name = font->GetFontName();
  if (!name.IsEmpty()) {
    std::wstring upper = name.GetText();
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    result &= AddNodeAttribute(element, S::FontName, VORNString(upper), 0);
  }
  float value = 0;
  if (font->GetTextHeight(value)) result &= AddGatedDouble(element, S::TextHeight, value, 0);
  int pitch = 0;
  if (font->GetFontPitch(pitch)) {
    const char* text = pitch == 1 ? S::Fixed : pitch == 2 ? S::Variable : S::Unknown;
    result &= AddGatedText(element, S::FontPitch, text, 0);
  }
  if (font->GetSpacingFactor(value)) result &= AddGatedDouble(element, S::SpacingFactor, value, 0);
  if (font->GetWidthScalingFactor(value)) {
    result &= AddGatedDouble(element, S::WidthScalingFactor, value, 0);
  }
  return result;
}

VORNResult NUVXmlGeneratorViz::AddLineAtribute(MOLIDOMElement_var& parent,
                                               VORNKvoVizLineAttributeImpl* line) {
  if (!line) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::LineAttribute, element);
  if (result.IsFailure()) return result;
  float weight = 0;
  if (line->GetLineWeight(weight)) result &= AddGatedDouble(element, S::LineWeight, weight, 0);
  int style = 0;
  if (line->GetLineStyle(style)) {
    result &= AddGatedText(element, S::LineStyle, NUVXmlVizLineStyles::Name(style), 0);
  }
  return result;
}
