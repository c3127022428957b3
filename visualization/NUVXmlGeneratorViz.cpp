/*
 * Turns a visualization data object into XML elements and attributes below a given main element.
 * Generate writes the background colour, bounding sphere, views and captures, then walks the
 * scene, either as a tree of child iterators or through one flat iterator. Both walks hand their
 * nodes to AddSceneNode, which passes leaves on to the mesh, wire, point set or PMI writers.
 * During the walk a map from node type to element steers where group nodes are placed, while
 * counters collect totals that become attributes once the walk has ended. The generation and
 * structure modes are read throughout, so they have to be set before Generate.
 */
#include <cwctype>
#include <memory>
#include <string_view>

#include <kvoxml/frame/NUVXmlLimits.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/identifiers/VORNKvoMappingStrings.h>
#include <kvoxml/platform/viz/VORNKvoVizCaptureIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizChildIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeIterImpl.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>
#include <kvoxml/platform/viz/VORNKvoVizViewIterImpl.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlRestoratorA.h>
#include <kvoxml/visualization/NUVXmlGeneratorViz.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
// The identifier element shares its names with the mapping document.
using M = VORNKvoMappingStrings;

namespace {

// Reads attributes of elements the generator wrote itself.
class ElementReader : public NUVXmlRestoratorA {
 public:
  // GetChildSceneNodesCount uses this class just for GetNodeAttributeText, to read back counts
  // from the tree. Nothing is restored through it, so these two overrides carry no information.
  MOLUnicodeString GetMainNodeName() const override { return ""; }
  VORNResult Restore(const MOLIDOMElement_var&) override { return VORN_SUCCESS; }
};

// Node types the walk tells apart.
enum : int {
  // The values have to match what GetType returns for a node. The gaps after the group types
  // belong to the items of those groups, which GetParent recognizes by range: 13 to 15 go to the
  // note counter, 17 to 19 to the datum counter, 21 to 32 to the dimension counter and 34 to 55 to
  // geomTolCount_.
  kRoot = 1,
  kModelView = 2,
  kGeometry = 3,
  kMeshes = 4,
  kMesh = 5,
  kWireframes = 6,
  kWireframe = 7,
  kPointsGroup = 8,
  kPointSet = 9,
  kPMIGroup = 10,
  kNotes = 12,
  kDatums = 16,
  kDimensions = 20,
  kGeomTols = 33,
  kRoughnesses = 56,
  kRoughness = 57,
  kDesignViews = 58,
  kSectionViews = 59,
  kModelViews = 60,
};

}  // namespace

// Generate asks this handle for its object and writes nothing when there is none, so a generator
// constructed without data can still be called.
NUVXmlGeneratorViz::NUVXmlGeneratorViz(VORNKvoVisualizationDataImpl* data) : data_(data) {}
// Copying is memberwise. A copy taken after Generate therefore carries the type map, the counters
// and the layout flags of that walk as well as the data and the modes.
NUVXmlGeneratorViz::NUVXmlGeneratorViz(const NUVXmlGeneratorViz& other) = default;
NUVXmlGeneratorViz& NUVXmlGeneratorViz::operator=(const NUVXmlGeneratorViz& other) = default;
NUVXmlGeneratorViz::~NUVXmlGeneratorViz() = default;

MOLUnicodeString NUVXmlGeneratorViz::GetMainNodeName() const { return "VisuData"; }

// Returns the mode it replaces, so a caller can switch temporarily and put the old one back. The
// mode is the first argument of the OkayToWrite tests, so a change between two calls changes which
// lists and attributes the next call writes.
XMLGenerationMode NUVXmlGeneratorViz::SetGenerationMode(XMLGenerationMode mode) {
  const XMLGenerationMode previous = generationMode_;
  generationMode_ = mode;
  return previous;
}

// The value 1 selects the tree walk, where AddSceneNode recurses into the children of a node.
// Other values select the flat walk, where AddSceneNode moves the caller's parent and level
// instead. Generate and AddSceneNode both test this mode, so it must keep one value for the whole
// document. The replaced value is returned.
XMLGenerationPreserveStructureMode NUVXmlGeneratorViz::SetPreserveStructureMode(
    XMLGenerationPreserveStructureMode mode) {
  const XMLGenerationPreserveStructureMode previous = preserveStructureMode_;
  preserveStructureMode_ = mode;
  return previous;
}

// An attribute whose level the current mode refuses is left out and reported as VORN_SUCCESS.
// Callers can thus combine the result without telling a skipped attribute from a written one.
VORNResult NUVXmlGeneratorViz::AddNodeAttribute(const MOLIDOMElement_var& element,
                                                const MOLUnicodeString& name,
                                                const MOLUnicodeString& value,
                                                XMLGenerationMode level) const {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  return NUVXmlGeneratorA::AddNodeAttribute(element, name, value);
}

// Same gate for values held as VORNString, the form in which the data objects deliver display
// names, identifiers and texts.
VORNResult NUVXmlGeneratorViz::AddNodeAttribute(const MOLIDOMElement_var& element, const char* name,
                                                const VORNString& value,
                                                XMLGenerationMode level) const {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  return NUVXmlGeneratorA::AddNodeAttribute(element, name, value);
}

// The parts are independent and optional: a getter that returns false, or an iterator that is
// null, leaves its part out without adding a failure. The results of the parts that are written
// are combined, so a failure in an early part does not stop the later ones.
VORNResult NUVXmlGeneratorViz::Generate(MOLIDOMElement_var& mainElement) {
  NUVXmlLocaleBracket bracket;
  VORNResult result;
  // The handle may hold no object. The default result is returned then and mainElement stays
  // untouched.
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

  // The block owns the iterator and deletes it at its end. AddViews delivers the number of views
  // through count, so it has to run before that number goes onto the main element. The captures
  // below follow the same pattern.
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

  // Both walks deliver the size of the scene through count, with the root included when one was
  // registered. Without an iterator the method returns early, so the main element then has no
  // SceneNodeCount at all rather than one of zero.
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
  // Tree walk over the top nodes of the scene. The count is cleared first, so that the caller sees
  // 0 on both early returns.
  count = 0;
  if (!children) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var graph;
  VORNResult result = AddNode(parent, S::SceneGraph, graph);
  if (result.IsFailure()) return result;

  // This loop steps first and then tests Current(), so it ends at the first null node. The child
  // loop in AddSceneNode goes by the return value of Next() and passes over null nodes.
  children->Next();
  while (std::unique_ptr<VORNKvoVizNodeImpl> node{children->Current()}) {
    // Once set, the flag holds for the rest of the walk. GetParent sets it as well when such a
    // node turns up further down the tree.
    if (node->GetType() == kModelViews) alternativeLayout_ = true;
    // Declared inside the loop so that top nodes start at level 0. The graph element can be passed
    // without a copy, because AddSceneNode changes its parent argument in the flat walk only.
    int level = 0;
    result |= AddSceneNode(graph, node.get(), level);
    children->Next();
  }

  // The counters are complete only after the loop, so the group counts cannot be written earlier.
  // In the layout with model views they are not written, as the groups there repeat per view while
  // the counters cover the whole scene.
  if (!alternativeLayout_) result &= AddGroupCounts();
  const auto root = typeElements_.find(kRoot);
  if (root != typeElements_.end()) {
    // Sums the SceneNodeCount attributes that the walk left on the root's children. With two
    // children, one carrying 3 and the other a leaf without the attribute, n is 1 + 3 + 1 = 5, and
    // the scene counts 6 with the root itself.
    const int n = GetChildSceneNodesCount(root->second);
    // Set rather than added, because AddSceneNode may already have put a SceneNodeCount on the
    // root while walking its children.
    result &= SetGatedInt(root->second, S::SceneNodeCount, n, 0);
    count = n + 1;
  }
  result &= AddGatedInt(graph, S::SceneNodeCount, count, 0);
  return result;
}

// Flat walk: the iterator delivers nodes one after another, and the nesting is rebuilt from
// current and level, which AddSceneNode moves to each non-leaf node it writes. The order of the
// iterator therefore matters: a group has to come before the nodes that belong below it.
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
    // The level is 0 only until the first non-leaf node has been written, which keeps the root out
    // of the count. For a root, a geometry group, a meshes group and two meshes the loop ends with
    // 4. The root then carries 4 and the graph element 5.
    if (level != 0) ++count;
    result |= AddSceneNode(current, nodes->Current(), level);
  }

  if (!alternativeLayout_) result &= AddGroupCounts();
  const auto root = typeElements_.find(kRoot);
  if (root != typeElements_.end()) {
    result &= SetGatedInt(root->second, S::SceneNodeCount, count, 0);
    ++count;
  }
  result &= AddGatedInt(graph, S::SceneNodeCount, count, 0);
  return result;
}

// Puts the totals of the walk onto the group elements, which are found by node type. It adds the
// attributes without replacing older ones, so it is meant to run once per walk, after the last
// node.
VORNResult NUVXmlGeneratorViz::AddGroupCounts() {
  struct Row {
    int type;
    const char* name;
    int value;
  };
  // The geometry and PMI rows are sums of the rows that belong to them. With 3 meshes, 1 wire and
  // 2 point sets the geometry group gets 6. A new kind of item has to be added to the matching sum
  // as well as getting a row.
  const Row rows[] = {
      {kMeshes, S::MeshesCount, meshCount_},
      {kWireframes, S::WiresCount, wireCount_},
      {kPointsGroup, S::PointSetsCount, pointSetCount_},
      {kGeometry, S::GeometryCount, meshCount_ + wireCount_ + pointSetCount_},
      {kDatums, S::DatumsCount, datumCount_},
      {kDimensions, S::DimensionsCount, dimensionCount_},
      {kNotes, S::NotesCount, noteCount_},
      {kGeomTols, S::GeomTolsCount, geomTolCount_},
      {kRoughnesses, S::RoughnessesCount, roughnessCount_},
      {kPMIGroup, S::PMICount,
       noteCount_ + dimensionCount_ + datumCount_ + geomTolCount_ + roughnessCount_},
  };
  VORNResult result;
  for (const Row& row : rows) {
    // A group type that did not occur in the walk has no element and is skipped. A group that
    // occurred without items gets a count of 0.
    const auto it = typeElements_.find(row.type);
    if (it != typeElements_.end()) result &= AddGatedInt(it->second, row.name, row.value, 0);
  }
  return result;
}

// Writes one node, and in the tree walk everything below it. In the flat walk parent and level are
// also results: a non-leaf node moves them to itself and one level down, while a leaf leaves them
// alone so that its siblings land beside it. In the tree walk both stay unchanged, since the
// recursion supplies them.
VORNResult NUVXmlGeneratorViz::AddSceneNode(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                            int& level) {
  if (!node) return VORN_NULL_ARGUMENT;
  // Copies are used because GetParent may redirect both by node type, while the caller's own
  // values must survive a leaf unchanged.
  int ownLevel = level;
  MOLIDOMElement_var ownParent = parent;
  const int type = node->GetType();
  // Has to run exactly once per node: besides choosing the parent it advances the item counters
  // that AddGroupCounts writes later.
  GetParent(type, ownParent, ownLevel);

  MOLIDOMElement_var element;
  VORNResult result = AddNode(ownParent, S::SceneNode, element);
  // A node whose element could not be created is neither registered by type nor added to the
  // subtree counts, and its children are not visited.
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

  const float* matrix = nullptr;
  const float* translation = nullptr;
  // The transform is written only when both pointers are set. The matrix holds nine floats, three
  // per row: V takes matrix[3] to matrix[5] and W takes matrix[6] to matrix[8], while T comes from
  // the separate translation.
  if (node->GetTransform(matrix, translation) && matrix && translation) {
    const char* const names[] = {S::U, S::V, S::W, S::T};
    const float* const rows[] = {matrix, matrix + 3, matrix + 6, translation};
    for (int i = 0; i < 4; ++i) {
      MOLIDOMElement_var row;
      result &= AddNode(element, names[i], row);
      if (row.IsNull()) continue;
      const double x = rows[i][0], y = rows[i][1], z = rows[i][2];
      result |= AddTransformNode(row, x, y, z);
    }
  }

  // Each case owns the object it fetches and deletes it after writing. A null object needs no test
  // here, because the writers return VORN_NULL_ARGUMENT for it.
  if (leaf) {
    switch (type) {
      case kMesh: {
        std::unique_ptr<VORNKvoVizMeshImpl> mesh{node->GetMesh()};
        result |= AddMesh(element, node, mesh.get());
        break;
      }
      case kWireframe: {
        std::unique_ptr<VORNKvoVizWireImpl> wire{node->GetWire()};
        result |= AddWire(element, node, wire.get());
        break;
      }
      case kPointSet: {
        std::unique_ptr<VORNKvoVizPointSetImpl> pointSet{node->GetPointSet()};
        result |= AddPointSet(element, pointSet.get());
        break;
      }
      // Leaves of all other types are written as PMI. A new leaf type with geometry of its own
      // needs a case above, or it ends up here.
      default: {
        std::unique_ptr<VORNKvoVizPMIImpl> pmi{node->GetPMI()};
        result |= AddPMI(element, node, pmi.get());
        break;
      }
    }
    // Counted under the element the node was really written to, which GetParent may have changed
    // from the caller's parent. The flat walk does not use these counts; its total is kept in
    // AddSceneGraph.
    if (hierarchical) ++subtreeCounts_[ownParent.GetNode()];
    return result;
  }

  // Only non-leaf nodes are registered, since GetParent looks up groups and not items. In the
  // standard layout the first element of a type stays. With model views the latest one replaces
  // it, so that a meshes group following the second model view goes below that view and not below
  // the first.
  const auto registered = typeElements_.emplace(type, element);
  if (!registered.second && alternativeLayout_) registered.first->second = element;

  // The nodes that follow in the flat walk now go below this element, until another non-leaf node
  // takes over or GetParent places a node by its type.
  if (!hierarchical) {
    parent = element;
    level = ownLevel + 1;
    return result;
  }

  std::unique_ptr<VORNKvoVizChildIterImpl> children{node->GetChildIterator()};
  // Either way the node itself has been written, so it is counted for its parent before the
  // return, although its children are left out.
  if (!children || depth_ >= NUVXmlLimits::kMaxNestingDepth) {
    ++subtreeCounts_[ownParent.GetNode()];
    // A graph deeper than any reader follows (or one that contains itself) stops
    // here rather than exhausting the stack.
    return children ? VORN_NO_DATA : VORN_NULL_ARGUMENT;
  }
  // Raised and lowered around a loop that has no return inside, so siblings of this node start
  // from the same depth.
  ++depth_;
  // Compared with i to recognize the last child. As i counts iterator steps, it also advances for
  // null children.
  const int childCount = node->GetChildCount();
  int i = 0;
  int written = -1;  // the "SceneNodeCount" this element carries, -1 while none
  while (children->Next()) {
    ++i;
    std::unique_ptr<VORNKvoVizNodeImpl> child{children->Current()};
    if (!child) continue;
    // Level and parent are renewed for each child, so whatever one child's call does to them
    // cannot reach the next.
    int childLevel = ownLevel + 1;
    MOLIDOMElement_var childParent = element;
    result |= AddSceneNode(childParent, child.get(), childLevel);
    // Avoids setting the same attribute after each leaf: the count is refreshed after a non-leaf
    // child and after the last one. For three leaves nothing is set after the first two, and 3 is
    // set after the third.
    if (child->IsLeaf() && i != childCount) continue;
    // The child's own call has already raised this number, by 1 for a leaf and by 1 plus its
    // written count for a non-leaf child. A first child with two leaves adds 3, and a last leaf
    // makes it 4; this element then adds 5 to its own parent.
    const int n = subtreeCounts_[element.GetNode()];
    if (OkayToWrite(generationMode_, 2)) {
      const VORNResult refreshed = SetIntAttribute(element, S::SceneNodeCount, n);
      // Only a count that reached the document is remembered and passed up. When the mode refuses
      // it, this node adds just 1 to its parent, which agrees with GetChildSceneNodesCount reading
      // the attributes.
      if (refreshed.IsSuccess()) written = n;
      result &= refreshed;
    }
  }
  --depth_;
  // What this node adds to the count of the element it was written under.
  subtreeCounts_[ownParent.GetNode()] += 1 + (written > 0 ? written : 0);
  return result;
}

// Places group nodes by type, whatever parent the walk has reached, and counts items. Types it
// does not place keep the parent and level passed in. It depends on the nodes seen before, through
// the type map, the layout flag and the section flag.
VORNResult NUVXmlGeneratorViz::GetParent(int type, MOLIDOMElement_var& parent, int& level) {
  if (type == kModelViews) alternativeLayout_ = true;
  // The level is set even when no element of keyType is registered. Only the parent then stays as
  // the caller passed it.
  const auto key = [&](int keyType, int newLevel) {
    const auto it = typeElements_.find(keyType);
    if (it != typeElements_.end()) parent = it->second;
    level = newLevel;
  };

  // Standard layout: the geometry and PMI groups go below the root at level 1 and their subgroups
  // at level 2. Item nodes stay where the walk has put them and are only counted.
  if (!alternativeLayout_) {
    switch (type) {
      case kGeometry:
      case kPMIGroup:
        key(kRoot, 1);
        break;
      case kMeshes:
      case kWireframes:
      case kPointsGroup:
        key(kGeometry, 2);
        break;
      case kNotes:
      case kDatums:
      case kDimensions:
      case kGeomTols:
      case kRoughnesses:
        key(kPMIGroup, 2);
        break;
      case kMesh:
        ++meshCount_;
        break;
      case kWireframe:
        ++wireCount_;
        break;
      case kPointSet:
        ++pointSetCount_;
        break;
      case kRoughness:
        ++roughnessCount_;
        break;
      default:
        // The group types lie just outside these ranges and are handled by the cases above. For
        // example 20 is the dimensions group, 21 to 32 raise dimensionCount_, and 33 is the next
        // group.
        if (type >= 13 && type <= 15) {
          ++noteCount_;
        } else if (type >= 17 && type <= 19) {
          ++datumCount_;
        } else if (type >= 21 && type <= 32) {
          ++dimensionCount_;
        } else if (type >= 34 && type <= 55) {
          ++geomTolCount_;
        }
        break;
    }
    return VORN_SUCCESS;
  }

  // Layout with model views: the model views group sits at level 1, the design and section view
  // groups at level 2, a single view at level 3, and its meshes, wireframes, points and notes
  // groups at level 4.
  switch (type) {
    case kModelViews:
      key(kRoot, 1);
      break;
    case kDesignViews:
      key(kModelViews, 2);
      // Remembers which of the two view groups came last, since the type of a model view does not
      // tell to which group it belongs. The group node therefore has to precede its views.
      sectionFlag_ = false;
      break;
    case kSectionViews:
      key(kModelViews, 2);
      sectionFlag_ = true;
      break;
    case kModelView:
      key(sectionFlag_ ? kSectionViews : kDesignViews, 3);
      break;
    case kMeshes:
    case kWireframes:
    case kPointsGroup:
    case kNotes:
      key(kModelView, 4);
      break;
    case kMesh:
      ++meshCount_;
      break;
    case kWireframe:
      ++wireCount_;
      break;
    case kPointSet:
      ++pointSetCount_;
      break;
    case 13:
      ++noteCount_;
      break;
    // Remaining types, such as the datums and dimensions groups, stay below the parent given by
    // the walk.
    default:
      break;
  }
  return VORN_SUCCESS;
}

// Looks at direct SceneNode children only and trusts the SceneNodeCount each of them carries for
// the levels below. The children must therefore have their counts before this runs. A null element
// counts as 0.
int NUVXmlGeneratorViz::GetChildSceneNodesCount(const MOLIDOMElement_var& element) const {
  if (element.IsNull()) return 0;
  const ElementReader reader;
  int total = 0;
  NUVXmlChildIterator children(element, S::SceneNode);
  while (children.Next()) {
    ++total;
    std::string_view text;
    // A child without the attribute, as is the case for leaves, still counts as one node. The same
    // goes for a value that cannot be converted to a number.
    if (!reader.GetNodeAttributeText(children.Current(), S::SceneNodeCount, text)) continue;
    // Built from pointer and length, because the characters behind a string_view need not end with
    // a zero.
    MOLUnicodeString number(text.data(), text.size());
    int value = 0;
    if (number.Strip().ConvertToNum(value)) total += value;
  }
  return total;
}

// ---------------------------------------------------------------------------
// Attributes, colours, coordinates and identifiers

VORNResult NUVXmlGeneratorViz::AddNodeAttributes(MOLIDOMElement_var& element,
                                                 VORNKvoVizAttributesImpl* attributes) {
  // Writes what the attribute object really has: a getter that returns false or null leaves its
  // part out without a failure. The same method serves scene nodes, faces and edges.
  if (!attributes) return VORN_NULL_ARGUMENT;
  VORNResult result;
  bool hidden = false;
  if (attributes->GetHidden(hidden)) result &= AddGatedBool(element, S::IsHidden, hidden, 0);
  // Faces and edges have had their colour written already from the same getters;
  // the colour attributes are set, not appended, so that each appears once.
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  if (attributes->GetRGBColor(red, green, blue)) {
    result &= SetGatedInt(element, S::Red, red, 0);
    result &= SetGatedInt(element, S::Green, green, 0);
    result &= SetGatedInt(element, S::Blue, blue, 0);
  }
  unsigned short alpha = 0xFFFF;
  if (attributes->GetAlphaColor(alpha)) result &= SetGatedInt(element, S::Alpha, alpha, 0);
  if (std::unique_ptr<VORNKvoVizFontImpl> font{attributes->GetFont()}) {
    result &= AddFont(element, font.get());
  }
  if (std::unique_ptr<VORNKvoVizLineAttributeImpl> line{attributes->GetLineAttribute()}) {
    result &= AddLineAtribute(element, line.get());
  }
  if (std::unique_ptr<VORNKvoVizMaterialIterImpl> materials{attributes->GetMaterialIterator()}) {
    // Needed only as the out argument of AddVisuMaterials; this method does not write it as an
    // attribute itself.
    int count = 0;
    result &= AddVisuMaterials(element, materials.get(), count);
  }
  // Layer information appears only with dataDump_ set, the same flag that lets AddEdge write curve
  // data in place of points.
  if (dataDump_) result &= AddLayerInfo(element, attributes);
  return result;
}

// Adds the three attributes without replacing older ones, so it is for an element that has no
// colour yet. AddFace and AddEdge call it before AddNodeAttributes, which then sets the same
// names.
VORNResult NUVXmlGeneratorViz::AddRGBColorAttribute(MOLIDOMElement_var& element, unsigned short red,
                                                    unsigned short green, unsigned short blue,
                                                    XMLGenerationMode level) {
  VORNResult result = AddGatedInt(element, S::Red, red, level);
  result &= AddGatedInt(element, S::Green, green, level);
  result &= AddGatedInt(element, S::Blue, blue, level);
  return result;
}

// Kept apart from the three colour values because the data objects report alpha through a getter
// of its own, which can fail while a colour is present.
VORNResult NUVXmlGeneratorViz::AddAlphaColorAttribute(MOLIDOMElement_var& element,
                                                      unsigned short alpha,
                                                      XMLGenerationMode level) {
  return AddGatedInt(element, S::Alpha, alpha, level);
}

// The element is created in any mode; only its attributes depend on level 2. A mode that refuses
// this level thus leaves an element without colour values.
VORNResult NUVXmlGeneratorViz::AddRGBBackGroundColor(MOLIDOMElement_var& parent,
                                                     unsigned short& red, unsigned short& green,
                                                     unsigned short& blue) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::BackGroundColor, element);
  if (result.IsFailure()) return result;
  result &= AddRGBColorAttribute(element, red, green, blue, 2);
  return result;
}

// The centre goes through the common coordinate writer, so it has the same three attribute names
// as any other point, and the radius is added beside them at the same level.
VORNResult NUVXmlGeneratorViz::AddBoundingSphere(MOLIDOMElement_var& parent, const float center[3],
                                                 float radius) {
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::BoundingSphere, element);
  if (result.IsFailure()) return result;
  result &= AddCoord3DAttributeXYZ(element, center, 2);
  result &= AddGatedDouble(element, S::Radius, radius, 2);
  return result;
}

// Called once for each of the four transform rows of a scene node, with values that AddSceneNode
// has widened from float to double.
VORNResult NUVXmlGeneratorViz::AddTransformNode(MOLIDOMElement_var& element, const double& x,
                                                const double& y, const double& z) {
  VORNResult result = AddGatedDouble(element, S::X, x, 0);
  result &= AddGatedDouble(element, S::Y, y, 0);
  result &= AddGatedDouble(element, S::Z, z, 0);
  return result;
}

// A layer counts as present when it has a number or a name. The number -1 with an empty name
// writes nothing, whereas -1 with the name "A" gives an element with the name alone. The test
// comes before AddNode, so that no empty element is left behind.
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

// The level controls only the coordinate attributes; the named element itself is created
// regardless. Callers that want neither have to test the level first, as AddOrientation and
// AddPlane do.
VORNResult NUVXmlGeneratorViz::AddCoord3D(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                                          const float xyz[3], XMLGenerationMode level) {
  if (!xyz) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddCoord3DAttributeXYZ(element, xyz, level);
  return result;
}

// The null test precedes the gate, so a missing point is reported even in a mode that would not
// write it. One gate covers all three values, so the mode leaves out either the whole coordinate
// or none of it.
VORNResult NUVXmlGeneratorViz::AddCoord3DAttributeXYZ(MOLIDOMElement_var& element,
                                                      const float xyz[3], XMLGenerationMode level) {
  if (!xyz) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  VORNResult result = AddDoubleAttribute(element, S::X, xyz[0]);
  result &= AddDoubleAttribute(element, S::Y, xyz[1]);
  result &= AddDoubleAttribute(element, S::Z, xyz[2]);
  return result;
}

// Tests the level before creating the element, so a refused level leaves nothing in the document
// and still succeeds. If one of the three vectors is null, AddCoord3D reports it and the other two
// are still written.
VORNResult NUVXmlGeneratorViz::AddOrientation(MOLIDOMElement_var& parent,
                                              const MOLUnicodeString& name, const float eye[3],
                                              const float target[3], const float up[3],
                                              XMLGenerationMode level) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddCoord3D(element, S::Eye, eye, level);
  result &= AddCoord3D(element, S::Target, target, level);
  result &= AddCoord3D(element, S::Up, up, level);
  return result;
}

// Hands the new element back through plane so that the caller can add more to it. When the level
// is refused the method succeeds but leaves plane as it was passed in, so success alone does not
// prove that there is an element.
VORNResult NUVXmlGeneratorViz::AddPlane(MOLIDOMElement_var& parent, const MOLUnicodeString& name,
                                        const float origin[3], const float uVector[3],
                                        const float vVector[3], MOLIDOMElement_var& plane,
                                        XMLGenerationMode level) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  VORNResult result = AddNode(parent, name, plane);
  if (result.IsFailure()) return result;
  result &= AddCoord3D(plane, S::Origin, origin, level);
  result &= AddCoord3D(plane, S::UVector, uVector, level);
  result &= AddCoord3D(plane, S::VVector, vVector, level);
  return result;
}

// The body list and the owner list differ only in their three names. The iteration, the choice by
// identifier type and the counting are shared in AddPIDList.
VORNResult NUVXmlGeneratorViz::AddBodyPIDs(MOLIDOMElement_var& parent, VORNKvoEntityPIDIter* ids,
                                           int& count) {
  return AddPIDList(parent, S::ManagedBodyIDs, S::ManagedBodyID, S::ManagedBodiesCount, ids, count);
}

VORNResult NUVXmlGeneratorViz::AddOwnerPIDs(MOLIDOMElement_var& parent, VORNKvoEntityPIDIter* ids,
                                            int& count) {
  return AddPIDList(parent, S::PMIOwnerIDs, S::PMIOwnerID, S::PMIOwnerCount, ids, count);
}

// Writes one element per identifier below a list element that carries the count. A failing
// identifier is reported and not counted, but the loop goes on with the next. The count is 0 on
// both early returns.
VORNResult NUVXmlGeneratorViz::AddPIDList(MOLIDOMElement_var& parent, const char* listName,
                                          const char* itemName, const char* countName,
                                          VORNKvoEntityPIDIter* ids, int& count) {
  count = 0;
  if (!ids) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, listName, list);
  if (result.IsFailure()) return result;
  while (ids->Next()) {
    const VORNPersistentID& id = ids->Current();
    VORNResult item;
    // Instance identifiers contain another identifier and need the recursive writer. The other
    // kinds hold a plain value and share one writer.
    switch (id.GetPIDType()) {
      case kPIDNone:
        break;
      case kPIDInstance:
        item &= AddInstancePersistentID(list, itemName, id);
        break;
      default:
        item &= AddPartPersistentID(list, itemName, id);
        break;
    }
    if (item.IsSuccess()) {
      ++count;
    } else {
      result &= item;
    }
  }
  result &= AddGatedInt(list, countName, count, 0);
  return result;
}

// Counterpart of AddPIDList for a single identifier, without a list element or a count. An
// identifier of type kPIDNone writes no element.
VORNResult NUVXmlGeneratorViz::AddPersistentIDNode(MOLIDOMElement_var& parent, const char* name,
                                                   const VORNPersistentID& id) {
  VORNResult result;
  switch (id.GetPIDType()) {
    case kPIDNone:
      break;
    case kPIDInstance:
      result &= AddInstancePersistentID(parent, name, id);
      break;
    default:
      result &= AddPartPersistentID(parent, name, id);
      break;
  }
  return result;
}

// The two kinds tested first succeed without an element: kPIDNone has no value and kPIDInstance
// belongs to AddInstancePersistentID. That method relies on this when the innermost identifier has
// no type.
VORNResult NUVXmlGeneratorViz::AddPartPersistentID(MOLIDOMElement_var& parent, const char* name,
                                                   const VORNPersistentID& id) {
  const int kind = id.GetPIDType();
  if (kind == kPIDNone || kind == kPIDInstance) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddGatedText(element, M::Description, id.GetDescription(), 0);
  switch (kind) {
    case kPIDUInt: {
      unsigned int tag = 0;
      id.GetPIDUInt(tag);
      result &= AddGatedInt(element, M::UInt, static_cast<int>(tag), 0);
      break;
    }
    case kPIDULongLong: {
      unsigned long long tag = 0;
      id.GetPIDULongLong(tag);
      // AddULongLongAttribute takes no level, so the gate that AddGatedInt applies for the other
      // number has to be written out here.
      if (OkayToWrite(generationMode_, 0))
        result &= AddULongLongAttribute(element, M::ULongLong, tag);
      break;
    }
    case kPIDString:
    case kPIDStringSecondKind: {
      VORNString text;
      id.GetPIDString(text);
      result &= AddNodeAttribute(element, M::String, text, 0);
      break;
    }
    // A kind without a value getter above still gets its element and description, with an
    // attribute marking it as undefined, so it is not lost from a list.
    default:
      result &= AddGatedText(element, M::Undefined, "", 0);
      break;
  }
  return result;
}

// Each nesting step becomes an element of the same name inside the previous one. Two nested
// instances around a part identifier give three elements: two that carry an Instance attribute
// and, innermost, one with the part's value.
VORNResult NUVXmlGeneratorViz::AddInstancePersistentID(MOLIDOMElement_var& parent, const char* name,
                                                       const VORNPersistentID& id) {
  VORNString instance;
  VORNPersistentID nested;
  // An identifier that yields no instance name and nested identifier is passed over with success,
  // before any element is created.
  if (!id.GetInstanceNamePID(instance, nested)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddNodeAttribute(element, M::Instance, instance, 0);
  // Instance identifiers nest; the depth is that of the data model's own objects.
  if (nested.GetPIDType() == kPIDInstance) {
    result &= AddInstancePersistentID(element, name, nested);
  } else {
    result &= AddPartPersistentID(element, name, nested);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Meshes

template <typename Body>
VORNResult NUVXmlGeneratorViz::AddBodyInfo(const MOLIDOMElement_var& element,
                                           const Body& body) const {
  // A template because meshes, wires and point sets offer these three getters under the same
  // names. Each attribute is written only when its getter succeeds.
  VORNResult result;
  VORNString text;
  if (body.GetDisplayName(text)) result &= AddNodeAttribute(element, S::DisplayName, text, 2);
  // Emptied so that the display name cannot carry over into the value read next.
  text = VORNString();
  if (body.GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 2);
  int type = 0;
  if (body.GetGeometryType(type)) {
    // Types start at 1 and the table at 0, so type 2 takes names[1], Construction. A type outside
    // 1 to 3 writes no attribute, which also protects the table access.
    const char* const names[] = {S::Body, S::Construction, S::FTACG};
    if (type >= 1 && type <= 3)
      result &= AddGatedText(element, S::GeometryType, names[type - 1], 2);
  }
  return result;
}

// Writes faces first and then edges, each as a list with a count. AddPMI uses it too, so filled
// areas of an annotation have the same form as the mesh of a scene node.
VORNResult NUVXmlGeneratorViz::AddMesh(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizMeshImpl* mesh) {
  if (!mesh) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Mesh, element);
  if (result.IsFailure()) return result;
  result &= AddBodyInfo(element, *mesh);

  int faceCount = 0;
  // Starts as an error, so that a mesh without a face iterator is reported. The count attribute is
  // written even then, with 0. The edges below are handled in the same way.
  VORNResult faces = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizFaceIterImpl> iterator{mesh->GetFaceIterator()}) {
    faces = AddFaces(element, node, iterator.get(), faceCount);
  }
  result |= faces;
  // The same number also stands on the list written by AddFaces, under level 0 there and level 2
  // here, so a mode may show one without the other.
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

// When the mode refuses the list, the iterator is still run to its end, because AddMesh needs the
// count for an attribute of its own.
VORNResult NUVXmlGeneratorViz::AddFaces(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                        VORNKvoVizFaceIterImpl* faces, int& count) {
  if (!faces) return VORN_NULL_ARGUMENT;
  count = 0;
  const bool write = OkayToWrite(generationMode_, 0);
  MOLIDOMElement_var list;
  VORNResult result;
  if (write) {
    result = AddNode(parent, S::Faces, list);
    if (result.IsFailure()) return result;
  }
  while (faces->Next()) {
    std::unique_ptr<VORNKvoVizFaceImpl> face{faces->Current()};
    // Null entries are neither written nor counted, so the indexes handed to AddFace run from 0
    // without gaps.
    if (!face) continue;
    if (write) result |= AddFace(list, node, face.get(), count, 0);
    ++count;
  }
  if (write) result &= AddIntAttribute(list, S::MeshFaceCount, count);
  return result;
}

// The node is needed only to look up attributes for this face; a null node leaves them out and the
// geometry is still written. Each list is followed by its count on the face itself, so the size
// stays readable where the mode refuses the list.
VORNResult NUVXmlGeneratorViz::AddFace(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizFaceImpl* face, int index, XMLGenerationMode) {
  if (!face) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Face, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  VORNString text;
  if (face->GetID(text)) result &= AddNodeAttribute(element, S::ID, text, 0);
  // Emptied so that the identifier read before cannot pass for the mechanical one.
  text = VORNString();
  if (face->GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 0);

  if (node) {
    if (std::unique_ptr<VORNKvoVizAttributesImpl> attributes{node->GetFaceAttributes(face)}) {
      unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
      if (attributes->GetRGBColor(red, green, blue)) {
        result &= AddRGBColorAttribute(element, red, green, blue, 0);
      }
      unsigned short alpha = 0xFFFF;
      if (attributes->GetAlphaColor(alpha)) result &= AddGatedInt(element, S::Alpha, alpha, 0);
      result &= AddNodeAttributes(element, attributes.get());
    }
  }

  const float* vertices = nullptr;
  // The return value counts vertices, not floats: 4 vertices mean 12 floats. For a face without
  // vertices AddVertices returns VORN_NULL_ARGUMENT, and VertexCount is written all the same.
  // Normals follow the same rule.
  const int vertexCount = face->GetVertices(vertices);
  result |= AddVertices(element, vertices, vertexCount, 3);
  result &= AddGatedInt(element, S::VertexCount, vertexCount, 0);

  const float* normals = nullptr;
  const int normalCount = face->GetNormals(normals);
  result |= AddNormals(element, normals, normalCount, 3);
  result &= AddGatedInt(element, S::NormalsCount, normalCount, 0);

  int polygonCount = 0;
  // A null iterator is passed on as it is: AddPolygons then sets the count to 0 and returns
  // VORN_NULL_ARGUMENT, so the face still gets a PolygonCount.
  std::unique_ptr<VORNKvoVizPolygonIterImpl> polygons{face->GetPolygonIterator()};
  result |= AddPolygons(element, node, polygons.get(), 3, polygonCount);
  result &= AddGatedInt(element, S::PolygonCount, polygonCount, 0);

  // Sets come in ascending order of name; the face's count is that of the last.
  for (const auto& set : face->GetAllTextureUVSets()) {
    // Two floats make one pair, so a set of 8 floats has 4 pairs. An empty set goes on as a null
    // pointer, which AddTextureUVs reports without creating a list.
    const int pairs = static_cast<int>(set.second.size() / 2);
    result |= AddTextureUVs(element, set.second.empty() ? nullptr : set.second.data(), pairs,
                            set.first, 0);
    result &= SetGatedInt(element, S::TextureUVCount, pairs, 0);
  }
  return result;
}

// Vertex i starts at coordinates + 3 * i, so vertex 2 takes floats 6 to 8, and the array must hold
// 3 * count floats. An empty or null array is reported before the mode is looked at, and no list
// element is created for it.
VORNResult NUVXmlGeneratorViz::AddVertices(MOLIDOMElement_var& parent, const float* coordinates,
                                           int count, XMLGenerationMode level) {
  if (!coordinates || count < 1) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::Vertices, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, S::VertexCount, count, 1);
  for (int i = 0; i < count; ++i) result |= AddVertex(list, coordinates + 3 * i, i, 3);
  return result;
}

// The level passed in decides about the element. Inside it the index needs level 1 and the
// coordinates level 0, so a mode can keep the position and drop the number.
VORNResult NUVXmlGeneratorViz::AddVertex(MOLIDOMElement_var& parent, const float xyz[3], int index,
                                         XMLGenerationMode level) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Vertex, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  result &= AddCoord3DAttributeXYZ(element, xyz, 0);
  return result;
}

// Same packing and checks as AddVertices: three floats per normal, at least one normal, and 3 *
// count floats in the array.
VORNResult NUVXmlGeneratorViz::AddNormals(MOLIDOMElement_var& parent, const float* normals,
                                          int count, XMLGenerationMode level) {
  if (!normals || count < 1) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::Normals, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, S::NormalsCount, count, 1);
  for (int i = 0; i < count; ++i) result |= AddNormal(list, normals + 3 * i, i, 3);
  return result;
}

// The components have names of their own here, NX, NY and NZ, so the common coordinate writer
// cannot be used. Index and components share one gate, unlike in AddVertex.
VORNResult NUVXmlGeneratorViz::AddNormal(MOLIDOMElement_var& parent, const float xyz[3], int index,
                                         XMLGenerationMode level) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Normal, element);
  if (result.IsFailure()) return result;
  if (OkayToWrite(generationMode_, 1)) {
    result &= AddIntAttribute(element, S::Index, index);
    result &= AddDoubleAttribute(element, S::NX, xyz[0]);
    result &= AddDoubleAttribute(element, S::NY, xyz[1]);
    result &= AddDoubleAttribute(element, S::NZ, xyz[2]);
  }
  return result;
}

// Pairs are packed two floats each, so pair 3 takes floats 6 and 7. A face can have several such
// lists, and the set name on the list element tells them apart.
VORNResult NUVXmlGeneratorViz::AddTextureUVs(MOLIDOMElement_var& parent, const float* pairs,
                                             int count, const VORNString& setName,
                                             XMLGenerationMode level) {
  if (!pairs || count < 1) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::TextureUVs, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, S::TextureUVCount, count, level);
  result &= AddNodeAttribute(list, S::TextureUVSetName, setName, level);
  for (int i = 0; i < count; ++i) result |= AddTextureUV(list, pairs + 2 * i, i, 3);
  return result;
}

// Works like AddNormal: the level passed in decides about the element, and level 1 about index and
// values together.
VORNResult NUVXmlGeneratorViz::AddTextureUV(MOLIDOMElement_var& parent, const float uv[2],
                                            int index, XMLGenerationMode level) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::TextureUV, element);
  if (result.IsFailure()) return result;
  if (OkayToWrite(generationMode_, 1)) {
    result &= AddIntAttribute(element, S::Index, index);
    result &= AddDoubleAttribute(element, S::U, uv[0]);
    result &= AddDoubleAttribute(element, S::V, uv[1]);
  }
  return result;
}

// The count covers the polygons the iterator delivers, written or not, because AddFace puts it on
// the face under a level of its own. The counters by type are advanced inside AddPolygon, so they
// cover only the polygons handed to it.
VORNResult NUVXmlGeneratorViz::AddPolygons(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                           VORNKvoVizPolygonIterImpl* polygons,
                                           XMLGenerationMode level, int& count) {
  count = 0;
  if (!polygons) return VORN_NULL_ARGUMENT;
  const bool write = OkayToWrite(generationMode_, level);
  MOLIDOMElement_var list;
  VORNResult result;
  if (write) {
    result = AddNode(parent, S::Polygons, list);
    if (result.IsFailure()) return result;
  }
  int triStrips = 0, triFans = 0, triangles = 0, edgeLoops = 0, unknown = 0;
  const bool writeItems = OkayToWrite(generationMode_, 1);
  while (polygons->Next()) {
    std::unique_ptr<VORNKvoVizPolygonImpl> polygon{polygons->Current()};
    if (!polygon) continue;
    if (writeItems) {
      result |= AddPolygon(list, node, polygon.get(), count, 3, triStrips, triFans, triangles,
                           edgeLoops, unknown);
    }
    ++count;
  }
  if (writeItems) {
    result &= AddIntAttribute(list, S::PolygonCount, count);
    result &= AddIntAttribute(list, S::TriStripCount, triStrips);
    result &= AddIntAttribute(list, S::TriFanCount, triFans);
    result &= AddIntAttribute(list, S::TriangleCount, triangles);
    result &= AddIntAttribute(list, S::EdgeLoopCount, edgeLoops);
    result &= AddIntAttribute(list, S::UnknownCount, unknown);
  }
  return result;
}

// The five counters belong to AddPolygons and are raised here according to type. This happens
// after the gate and after the element was created, so a polygon that was refused or failed is
// missing from them.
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

  int type = 0;
  polygon->GetType(type);
  const int* indices = nullptr;
  const int n = polygon->GetPolygonWithIndices(indices);
  const char* text = S::Unknown;
  switch (type) {
    case 1:
      text = S::Triangle;
      // A polygon of type 1 is a list of separate triangles with three indices each, while a
      // strip, fan or loop counts as one. With 12 indices it adds 4, so the counts by type need
      // not add up to PolygonCount.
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

  // An edge loop is described by its loops of edges and not by an index list, so the indices
  // fetched above are not used for it.
  if (type == 4) {
    std::unique_ptr<VORNKvoVizPolygonLoopIterImpl> loops{polygon->GetPolygonLoopIter()};
    result |= AddPolygonLoops(element, node, loops.get(), 3);
  } else {
    result |= AddIndices(element, indices, n, S::PolygonIndex, 3);
  }
  return result;
}

// Structured like AddPolygons: the loops are numbered from 0 without gaps for null entries, and
// AddPolygonLoop sorts each one into inner, outer or unknown through the counters passed by
// reference.
VORNResult NUVXmlGeneratorViz::AddPolygonLoops(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                               VORNKvoVizPolygonLoopIterImpl* loops,
                                               XMLGenerationMode level) {
  if (!loops) return VORN_NULL_ARGUMENT;
  const bool write = OkayToWrite(generationMode_, level);
  MOLIDOMElement_var list;
  VORNResult result;
  if (write) {
    result = AddNode(parent, S::PolygonLoops, list);
    if (result.IsFailure()) return result;
  }
  int count = 0, inner = 0, outer = 0, unknown = 0;
  const bool writeItems = OkayToWrite(generationMode_, 1);
  while (loops->Next()) {
    std::unique_ptr<VORNKvoVizPolygonLoopImpl> loop{loops->Current()};
    if (!loop) continue;
    if (writeItems) {
      result |= AddPolygonLoop(list, node, loop.get(), count, 3, inner, outer, unknown);
    }
    ++count;
  }
  if (writeItems) {
    result &= AddIntAttribute(list, S::PolygonLoopCount, count);
    result &= AddIntAttribute(list, S::UnknownCount, unknown);
    result &= AddIntAttribute(list, S::InnerLoopCount, inner);
    result &= AddIntAttribute(list, S::OuterLoopCount, outer);
  }
  return result;
}

// Type 1 is an inner loop and type 2 an outer one; any other value is written and counted as
// unknown. As in AddPolygon, the counters move only after the element exists.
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
  // Edges of a loop go through the same writer as those of meshes and wires, so they carry the
  // same content. A loop without an edge iterator is reported and gets a count of 0.
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{loop->GetEdgeIterator()}) {
    edges = AddEdges(element, node, iterator.get(), S::PolygonLoopEdgeCount, edgeCount);
  }
  result |= edges;
  result &= AddGatedInt(element, S::PolygonLoopEdgeCount, edgeCount, 1);
  return result;
}

// The name of the value attribute is a parameter, so that polygons, polylines and point arrays can
// share this writer. Null or empty input is reported before the mode is tested.
VORNResult NUVXmlGeneratorViz::AddIndices(MOLIDOMElement_var& parent, const int* values, int count,
                                          const MOLUnicodeString& valueName,
                                          XMLGenerationMode level) {
  if (!values || count < 1) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::Indices, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, S::IndexCount, count, 1);
  for (int i = 0; i < count; ++i) result |= AddIndex(list, i, values[i], valueName.c_str(), 3);
  return result;
}

// The same name serves for the element and for the attribute with its position. For the third
// entry with the value 17, that attribute is 2 and the one called valueName is 17.
VORNResult NUVXmlGeneratorViz::AddIndex(MOLIDOMElement_var& parent, int index, int value,
                                        const char* valueName, XMLGenerationMode level) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Index, element);
  if (result.IsFailure()) return result;
  if (OkayToWrite(generationMode_, 1)) {
    result &= AddIntAttribute(element, S::Index, index);
    result &= AddIntAttribute(element, valueName, value);
  }
  return result;
}

// ---------------------------------------------------------------------------
// Wires, edges and curves

VORNResult NUVXmlGeneratorViz::AddWire(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                       VORNKvoVizWireImpl* wire) {
  // A wire consists of the common body information and one list of edges.
  if (!wire) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Wire, element);
  if (result.IsFailure()) return result;
  result &= AddBodyInfo(element, *wire);
  int count = 0;
  // Stays an error when the wire has no edge iterator; the count attribute below is then written
  // as 0.
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{wire->GetEdgeIterator()}) {
    edges = AddEdges(element, node, iterator.get(), S::WireEdgeCount, count);
  }
  result |= edges;
  result &= AddGatedInt(element, S::WireEdgeCount, count, 2);
  return result;
}

// Shared by meshes, wires, polygon loops and PMI. Each passes the attribute name for its count,
// which appears on the list here and again on the caller's own element. The iterator is run
// through even when the mode refuses the list, so that the caller gets the right count.
VORNResult NUVXmlGeneratorViz::AddEdges(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                        VORNKvoVizEdgeIterImpl* edges,
                                        const MOLUnicodeString& countName, int& count) {
  count = 0;
  if (!edges) return VORN_NULL_ARGUMENT;
  const bool write = OkayToWrite(generationMode_, 0);
  MOLIDOMElement_var list;
  VORNResult result;
  if (write) {
    result = AddNode(parent, S::Edges, list);
    if (result.IsFailure()) return result;
  }
  // AddEdge raises one of these for an edge written as a polyline. An edge written as a curve
  // returns before that, so with 5 edges of which 2 are written as curves the count is 5 while
  // these four add up to 3.
  int lineStrips = 0, lineLoops = 0, filledLineLoops = 0, unknown = 0;
  while (edges->Next()) {
    std::unique_ptr<VORNKvoVizEdgeImpl> edge{edges->Current()};
    if (!edge) continue;
    if (write) {
      result |=
          AddEdge(list, node, edge.get(), count, lineStrips, lineLoops, filledLineLoops, unknown);
    }
    ++count;
  }
  if (write) {
    result &= AddIntAttribute(list, countName.c_str(), count);
    if (OkayToWrite(generationMode_, 1)) {
      result &= AddIntAttribute(list, S::LineStripCount, lineStrips);
      result &= AddIntAttribute(list, S::LineLoopCount, lineLoops);
      result &= AddIntAttribute(list, S::LineLoopFilledCount, filledLineLoops);
      result &= AddIntAttribute(list, S::UnknownCount, unknown);
    }
  }
  return result;
}

// Writes an edge in one of two forms, as curve data or as points with indices. The identifier and
// the display attributes come first and are the same for both. As with faces, a null node only
// leaves the attributes out.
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
      unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
      if (attributes->GetRGBColor(red, green, blue)) {
        result &= AddRGBColorAttribute(element, red, green, blue, 0);
      }
      unsigned short alpha = 0xFFFF;
      if (attributes->GetAlphaColor(alpha)) result &= AddGatedInt(element, S::Alpha, alpha, 0);
      result &= AddNodeAttributes(element, attributes.get());
    }
  }

  std::unique_ptr<VORNKvoVizCurveImpl> curve{edge->GetVisuCurve()};
  // Curve data is chosen only when the edge has a curve and dataDump_ is set; otherwise the curve
  // is dropped and the polyline is written. The return at the end of this block keeps the two
  // forms from appearing together and leaves the line type counters untouched.
  if (curve && dataDump_) {
    int type = 0;
    curve->GetCurveType(type);
    const char* const names[] = {S::VisuCurveLine, S::VisuCurveCircle, S::VisuCurveEllipse,
                                 S::VisuCurveBSpline};
    // The table starts at 0 and the types at 1, so type 3 takes names[2], the ellipse. Because of
    // this range test the default branch of the switch below can only be type 4.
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
    return result;
  }

  const float* points = nullptr;
  // Counts points of three floats each. The number is written on the edge as well as on the list,
  // so it is there even when the mode refuses the list.
  const int pointCount = edge->GetPoints(points);
  result |= AddPoints(element, points, pointCount, 3);
  result &= AddGatedInt(element, S::PointCount, pointCount, 0);

  int lineType = 0;
  const int* indices = nullptr;
  // The call also fills lineType, so it has to come before the switch. The type decides the name
  // and the counter only; the indices are written in the same way for all types.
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

// Same packing and checks as AddVertices, with three floats per point. The last argument, 0, asks
// AddPoint for the ordinary element name.
VORNResult NUVXmlGeneratorViz::AddPoints(MOLIDOMElement_var& parent, const float* coordinates,
                                         int count, XMLGenerationMode level) {
  if (!coordinates || count < 1) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::Points, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, S::PointCount, count, 1);
  for (int i = 0; i < count; ++i) result |= AddPoint(list, coordinates + 3 * i, i, 3, 0);
  return result;
}

// The kind changes nothing but the element name: 1 gives a start point, 2 an end point, and any
// other value an ordinary point.
VORNResult NUVXmlGeneratorViz::AddPoint(MOLIDOMElement_var& parent, const float xyz[3], int index,
                                        XMLGenerationMode level, int kind) {
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  const char* name = kind == 1 ? S::StartPoint : kind == 2 ? S::EndPoint : S::Point;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, name, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  result &= AddCoord3DAttributeXYZ(element, xyz, 0);
  return result;
}

namespace {
// Curve points are stored in float, like every other point of the visualization.
void Narrow(const double* from, float* to) {
  // Reads and writes exactly three values. The conversion rounds to about seven significant
  // digits: 1234567.891 becomes 1234567.875.
  for (int i = 0; i < 3; ++i) to[i] = static_cast<float>(from[i]);
}
}  // namespace

// A line is written into the same list element that AddPoints uses for polylines, but with a start
// and an end point, numbered 0 and 1, in place of ordinary points.
VORNResult NUVXmlGeneratorViz::AddLineData(MOLIDOMElement_var& parent, VORNKvoVizCurveImpl* curve,
                                           XMLGenerationMode level) {
  if (!curve) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, S::Points, list);
  if (result.IsFailure()) return result;
  // Zeroed so that defined numbers are written even for a coordinate the call leaves alone.
  double start[3] = {0, 0, 0}, end[3] = {0, 0, 0};
  curve->GetLineData(start, end);
  if (OkayToWrite(generationMode_, 1)) {
    // One buffer serves both points, so the second conversion may overwrite it only after the
    // first point has been written.
    float point[3];
    Narrow(start, point);
    result |= AddPoint(list, point, 0, 1, 1);
    Narrow(end, point);
    result |= AddPoint(list, point, 1, 1, 2);
  }
  return result;
}

// The three vectors are rounded to float and written as coordinate attributes, while radius and
// parameters are turned into text directly from double and become value nodes.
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
  const char* const names[] = {S::CenterPoint, S::Normal, S::RefAxis};
  const double* const points[] = {center, normal, axis};
  for (int i = 0; i < 3; ++i) {
    float point[3];
    Narrow(points[i], point);
    result &= AddCoord3D(element, names[i], point, 0);
  }
  // Receives each new value node in turn because AddValueNode asks for it; nothing is added to the
  // nodes afterwards.
  MOLIDOMElement_var value;
  result &= AddValueNode(element, S::Radius, AsString(radius), value);
  result &= AddValueNode(element, S::StartParam, AsString(startParam), value);
  result &= AddValueNode(element, S::EndParam, AsString(endParam), value);
  return result;
}

// Follows AddCircleData, with two radii in place of one. Both radii have the same type, so
// exchanging them in the GetEllipseData call would compile and swap the written values unnoticed.
VORNResult NUVXmlGeneratorViz::AddEllipseData(MOLIDOMElement_var& parent,
                                              VORNKvoVizCurveImpl* curve, XMLGenerationMode level) {
  if (!curve) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::EllipseData, element);
  if (result.IsFailure()) return result;
  double center[3] = {0, 0, 0}, normal[3] = {0, 0, 0}, axis[3] = {0, 0, 0};
  double major = 0, minor = 0, startParam = 0, endParam = 0;
  curve->GetEllipseData(center, major, minor, normal, axis, startParam, endParam);
  const char* const names[] = {S::CenterPoint, S::Normal, S::RefAxis};
  const double* const points[] = {center, normal, axis};
  for (int i = 0; i < 3; ++i) {
    float point[3];
    Narrow(points[i], point);
    result &= AddCoord3D(element, names[i], point, 0);
  }
  MOLIDOMElement_var value;
  result &= AddValueNode(element, S::MajorRadius, AsString(major), value);
  result &= AddValueNode(element, S::MinorRadius, AsString(minor), value);
  result &= AddValueNode(element, S::StartParam, AsString(startParam), value);
  result &= AddValueNode(element, S::EndParam, AsString(endParam), value);
  return result;
}

// Writes the degree as a value node and the control points, weights and knots as lists. The arrays
// are only borrowed from the curve, which has to live until the lists are written.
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
  // Each list is optional and therefore tested here. AddValueList would answer an empty one with
  // VORN_NULL_ARGUMENT, and a curve without weights would then count as a failure.
  if (control && controlCount >= 1) result &= AddControlPoints(element, control, controlCount, 3);
  if (weights && weightCount >= 1) result &= AddWeights(element, weights, weightCount, 3);
  if (knots && knotCount >= 1) result &= AddKnots(element, knots, knotCount, 3);
  return result;
}

// This list and the two below differ only in their element names; the checks and the output are in
// AddValueList.
VORNResult NUVXmlGeneratorViz::AddControlPoints(MOLIDOMElement_var& parent, const double* values,
                                                int count, XMLGenerationMode level) {
  return AddValueList(parent, S::ControlPoints, S::ControlPoint, values, count, level);
}

VORNResult NUVXmlGeneratorViz::AddWeights(MOLIDOMElement_var& parent, const double* values,
                                          int count, XMLGenerationMode level) {
  return AddValueList(parent, S::Weights, S::Weight, values, count, level);
}

VORNResult NUVXmlGeneratorViz::AddKnots(MOLIDOMElement_var& parent, const double* values, int count,
                                        XMLGenerationMode level) {
  return AddValueList(parent, S::Knots, S::Knot, values, count, level);
}

// Writes values[0] to values[count - 1], one item element per number, so count is the number of
// doubles that are read. The values stay double here and are not narrowed like the curve points.
VORNResult NUVXmlGeneratorViz::AddValueList(MOLIDOMElement_var& parent, const char* listName,
                                            const char* itemName, const double* values, int count,
                                            XMLGenerationMode level) {
  if (!values || count < 1) return VORN_NULL_ARGUMENT;
  if (!OkayToWrite(generationMode_, level)) return VORN_SUCCESS;
  MOLIDOMElement_var list;
  VORNResult result = AddNode(parent, listName, list);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(list, S::IndexCount, count, 1);
  // Tested once, since the mode does not change during the loop. When it is refused, the items are
  // still created but carry neither position nor value.
  const bool attributes = OkayToWrite(generationMode_, 1);
  for (int i = 0; i < count; ++i) {
    MOLIDOMElement_var item;
    // Each item has a result of its own, so that one whose element failed gets no attributes and
    // the loop still goes on to the next.
    VORNResult itemResult = AddNode(list, itemName, item);
    if (itemResult.IsSuccess() && attributes) {
      itemResult &= AddIntAttribute(item, S::Index, i);
      itemResult &= AddDoubleAttribute(item, S::Value, values[i]);
    }
    result |= itemResult;
  }
  return result;
}

// ---------------------------------------------------------------------------
// Point sets

VORNResult NUVXmlGeneratorViz::AddPointSet(MOLIDOMElement_var& parent,
                                           VORNKvoVizPointSetImpl* pointSet) {
  // A point set holds arrays of points, each with its own look, rather than points directly.
  if (!pointSet) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PointSet, element);
  if (result.IsFailure()) return result;
  result &= AddBodyInfo(element, *pointSet);
  int count = 0;
  // Keeps its error value when there is no iterator, so that a point set without arrays to visit
  // is reported, with a count of 0.
  VORNResult list = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizPointsIterImpl> iterator{pointSet->GetPointsIterator()}) {
    list = AddPointses(element, iterator.get(), S::PointArrayCount, count);
  }
  result |= list;
  result &= AddGatedInt(element, S::PointArrayCount, count, 2);
  return result;
}

// The list element here has the same name as the one AddPoints creates inside each array. The
// outer one holds PointArray elements and the inner one single points, so a reader has to go by
// the level.
VORNResult NUVXmlGeneratorViz::AddPointses(MOLIDOMElement_var& parent,
                                           VORNKvoVizPointsIterImpl* points,
                                           const MOLUnicodeString& countName, int& count) {
  count = 0;
  if (!points) return VORN_NULL_ARGUMENT;
  const bool write = OkayToWrite(generationMode_, 0);
  MOLIDOMElement_var list;
  VORNResult result;
  if (write) {
    result = AddNode(parent, S::Points, list);
    if (result.IsFailure()) return result;
  }
  while (points->Next()) {
    std::unique_ptr<VORNKvoVizPointsImpl> array{points->Current()};
    if (!array) continue;
    if (write) result |= AddPointsArray(list, array.get(), count);
    ++count;
  }
  if (write) result &= AddIntAttribute(list, countName.c_str(), count);
  return result;
}

// Colour, alpha and marker style belong to the array and apply to its points together. Each is
// written only when its getter succeeds.
VORNResult NUVXmlGeneratorViz::AddPointsArray(MOLIDOMElement_var& parent,
                                              VORNKvoVizPointsImpl* points, int index) {
  if (!points) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PointArray, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  if (points->GetRGBColor(red, green, blue)) {
    result &= AddRGBColorAttribute(element, red, green, blue, 0);
  }
  unsigned short alpha = 0xFFFF;
  if (points->GetAlphaColor(alpha)) result &= AddGatedInt(element, S::Alpha, alpha, 0);
  int style = 0;
  if (points->GetMarkerStyle(style)) result &= AddGatedInt(element, S::MarkerStyle, style, 1);

  const float* coordinates = nullptr;
  // Returns the number of points, with three floats each. The count is written on the array even
  // when AddPoints reports an empty list.
  const int n = points->GetPoints(coordinates);
  result |= AddPoints(element, coordinates, n, 3);
  result &= AddGatedInt(element, S::PointsCount, n, 0);

  const int* indices = nullptr;
  const int m = points->GetPointIndices(indices);
  // The name passed here is used for the value attribute of each entry; AddIndices gives the list
  // element that same name.
  result |= AddIndices(element, indices, m, S::Indices, 3);
  return result;
}

// ---------------------------------------------------------------------------
// Visual PMI, texts and fonts

VORNResult NUVXmlGeneratorViz::AddPMI(MOLIDOMElement_var& parent, VORNKvoVizNodeImpl* node,
                                      VORNKvoVizPMIImpl* pmi) {
  // An annotation combines names and identifiers, the entities it belongs to, its edges, its texts
  // and possibly a mesh. A failing part is carried into the result without stopping the parts
  // after it.
  if (!pmi) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::PMI, element);
  if (result.IsFailure()) return result;
  VORNString text;
  if (pmi->GetDisplayName(text)) result &= AddNodeAttribute(element, S::DisplayName, text, 2);
  text = VORNString();
  if (pmi->GetID(text)) result &= AddNodeAttribute(element, S::ID, text, 0);
  text = VORNString();
  if (pmi->GetMechanicalID(text)) result &= AddNodeAttribute(element, S::MechanicalID, text, 0);

  // An annotation without an owner iterator is accepted and simply has no list. Missing edge or
  // text iterators further down are reported.
  if (std::unique_ptr<VORNKvoEntityPIDIter> owners{pmi->GetLinkIterator()}) {
    int count = 0;
    result &= AddOwnerPIDs(element, owners.get(), count);
    result &= AddGatedInt(element, S::PMIOwnerCount, count, 2);
  }

  int edgeCount = 0;
  VORNResult edges = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizEdgeIterImpl> iterator{pmi->GetEdgeIterator()}) {
    // The node goes along so that AddEdges can look up attributes for the single edges, just as it
    // does for a mesh or a wire.
    edges = AddEdges(element, node, iterator.get(), S::PMIEdgeCount, edgeCount);
  }
  result |= edges;
  result &= AddGatedInt(element, S::PMIEdgeCount, edgeCount, 2);

  int textCount = 0;
  VORNResult texts = VORN_NULL_ARGUMENT;
  if (std::unique_ptr<VORNKvoVizTextIterImpl> iterator{pmi->GetTextIterator()}) {
    texts = AddTexts(element, iterator.get(), textCount);
  }
  result |= texts;
  result &= AddGatedInt(element, S::PMITextCount, textCount, 2);

  // Most annotations have no filled areas: a missing mesh is no failure.
  if (std::unique_ptr<VORNKvoVizMeshImpl> mesh{pmi->GetMesh()}) {
    result |= AddMesh(element, node, mesh.get());
  }
  return result;
}

// Counts the texts even when the mode refuses the list, since AddPMI writes the number on its own
// element too. Null entries are skipped and take no index.
VORNResult NUVXmlGeneratorViz::AddTexts(MOLIDOMElement_var& parent, VORNKvoVizTextIterImpl* texts,
                                        int& count) {
  count = 0;
  if (!texts) return VORN_NULL_ARGUMENT;
  const bool write = OkayToWrite(generationMode_, 0);
  MOLIDOMElement_var list;
  VORNResult result;
  if (write) {
    result = AddNode(parent, S::Texts, list);
    if (result.IsFailure()) return result;
  }
  while (texts->Next()) {
    std::unique_ptr<VORNKvoVizTextImpl> item{texts->Current()};
    if (!item) continue;
    if (write) result |= AddText(list, item.get(), count);
    ++count;
  }
  if (write) result &= AddIntAttribute(list, S::PMITextCount, count);
  return result;
}

// Text, colour, alpha and font come first, followed by the placement in space. The colour and the
// font are optional, while the text and the three vectors are written for each text.
VORNResult NUVXmlGeneratorViz::AddText(MOLIDOMElement_var& parent, VORNKvoVizTextImpl* text,
                                       int index) {
  if (!text) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Text, element);
  if (result.IsFailure()) return result;
  result &= AddGatedInt(element, S::Index, index, 1);
  float anchor[3] = {0, 0, 0}, direction[3] = {0, 0, 0}, normal[3] = {0, 0, 0};
  // One call returns the string and fills all three vectors, so it has to precede the coordinate
  // elements below. The vectors start at zero in case the call leaves one of them alone.
  const VORNString string = text->GetTextString(anchor, direction, normal);
  result &= AddNodeAttribute(element, S::PMIText, string, 0);
  unsigned short red = 0xFFFF, green = 0xFFFF, blue = 0xFFFF;
  if (text->GetRGBColor(red, green, blue)) {
    result &= AddRGBColorAttribute(element, red, green, blue, 0);
  }
  unsigned short alpha = 0xFFFF;
  if (text->GetAlphaColor(alpha)) result &= AddGatedInt(element, S::Alpha, alpha, 0);
  if (std::unique_ptr<VORNKvoVizFontImpl> font{text->GetFont()}) {
    result &= AddFont(element, font.get());
  }
  result &= AddCoord3D(element, S::AnchorPoint, anchor, 0);
  result &= AddCoord3D(element, S::Direction, direction, 0);
  // The normal has attribute names of its own, NX, NY and NZ, so it cannot go through AddCoord3D
  // like the anchor and the direction. Its result is kept apart so that no attributes are added to
  // an element that failed.
  MOLIDOMElement_var normalElement;
  VORNResult normalResult = AddNode(element, S::Normal, normalElement);
  if (normalResult.IsSuccess()) {
    normalResult &= AddGatedDouble(normalElement, S::NX, normal[0], 0);
    normalResult &= AddGatedDouble(normalElement, S::NY, normal[1], 0);
    normalResult &= AddGatedDouble(normalElement, S::NZ, normal[2], 0);
  }
  result &= normalResult;
  return result;
}

// Each property is written only if the font reports it, so a missing attribute means that it is
// not known, not that it is zero.
VORNResult NUVXmlGeneratorViz::AddFont(MOLIDOMElement_var& parent, VORNKvoVizFontImpl* font) {
  if (!font) return VORN_NULL_ARGUMENT;
  MOLIDOMElement_var element;
  VORNResult result = AddNode(parent, S::Font, element);
  if (result.IsFailure()) return result;
  const VORNString name = font->GetFontName();
  if (!name.IsEmpty()) {
    std::wstring upper = name.GetText();
    // The name is stored in upper case, so that spellings differing only in case come out alike:
    // "Arial" and "ARIAL" both give ARIAL. The conversion works on one wide character at a time
    // and follows the current C locale.
    for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
    result &= AddNodeAttribute(element, S::FontName, VORNString(upper), 0);
  }
  float value = 0;
  if (font->GetTextHeight(value)) result &= AddGatedDouble(element, S::TextHeight, value, 0);
  int pitch = 0;
  if (font->GetFontPitch(pitch)) {
    // An attribute is written for any pitch the font reports; a value other than 1 or 2 becomes
    // unknown instead of being dropped.
    const char* text = pitch == 1 ? S::Fixed : pitch == 2 ? S::Variable : S::Unknown;
    result &= AddGatedText(element, S::FontPitch, text, 0);
  }
  // The same variable is reused for three measures. This works because each is written only
  // directly after its own getter has succeeded.
  if (font->GetSpacingFactor(value)) result &= AddGatedDouble(element, S::SpacingFactor, value, 0);
  if (font->GetWidthScalingFactor(value)) {
    result &= AddGatedDouble(element, S::WidthScalingFactor, value, 0);
  }
  return result;
}

// Weight and style are independent of each other, so the element may carry one, both or neither.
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
    // The style number is the index itself, without the shift by one used for curve and geometry
    // types, because entry 0 is taken by the undefined style. The order of the entries must
    // therefore not change.
    const char* const names[] = {S::LineStyle_UNDEFINED,
                                 S::LineStyle_SOLID,
                                 S::LineStyle_DASH_DOT,
                                 S::LineStyle_DASH,
                                 S::LineStyle_DOT,
                                 S::LineStyle_DASH_DOT_DOT,
                                 S::LineStyle_DASH_DOT_DOT_DOT,
                                 S::LineStyle_LONG_DASH,
                                 S::LineStyle_CENTER,
                                 S::LineStyle_PHANTOM,
                                 S::LineStyle_CURVE_BATTING,
                                 S::LineStyle_FENCE_CIRCLE,
                                 S::LineStyle_FENCE_SQUARE,
                                 S::LineStyle_SUPPLY_LINE_GAS,
                                 S::LineStyle_SUPPLY_LINE_HOT_WATER,
                                 S::LineStyle_TRACKS};
    // Style 3 gives DASH and style 15 gives TRACKS. Anything outside 1 to 15 falls back to the
    // undefined name, which also keeps the index within the table of 16 entries.
    const char* text = style >= 1 && style <= 15 ? names[style] : S::LineStyle_UNDEFINED;
    result &= AddGatedText(element, S::LineStyle, text, 0);
  }
  return result;
}
