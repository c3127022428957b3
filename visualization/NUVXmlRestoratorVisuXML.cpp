/*
 * Reads the visualization XML back and rebuilds views, captures and a tree of scene nodes in an
 * exporter. The entry point at the end finds the document path, sets up a reader and hands it a
 * restorator, whose Restore takes the three sections in turn. The scene graph is read top down:
 * the root goes to the exporter first, RestoreLevel handles the grouping nodes from tables of
 * accepted children, and the leaf methods attach mesh, wire or point bodies. Throughout, a
 * successful read with an empty handle means the data was absent, and outputs are filled only on
 * success.
 */
#include <cstring>

#include <kvoxml/frame/NUVXmlDocumentPath.h>
#include <kvoxml/frame/NUVXmlEncodings.h>
#include <kvoxml/frame/NUVXmlLocaleBracket.h>
#include <kvoxml/platform/viz/VORNKvoVizNodeTypesUtil.h>
#include <kvoxml/platform/xml/NUVStringUtilities.h>
#include <kvoxml/platform/xml/NUVXmlAllocationGuard.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/platform/xml/NUVXmlDocReader.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/NUVXmlVizLineStyles.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using SceneNode = VORNVisualizationSceneGraphNode;

// A null exporter is accepted here and noticed only later, when RestoreSceneGraph answers
// VORN_NO_EXPORTER.
NUVXmlRestoratorVisuXML::NUVXmlRestoratorVisuXML(VORNDefaultVisualizationExporter* exporter)
    : exporter_(exporter) {}
NUVXmlRestoratorVisuXML::NUVXmlRestoratorVisuXML(const NUVXmlRestoratorVisuXML& other) = default;
NUVXmlRestoratorVisuXML& NUVXmlRestoratorVisuXML::operator=(const NUVXmlRestoratorVisuXML& other) =
    default;
NUVXmlRestoratorVisuXML::~NUVXmlRestoratorVisuXML() = default;

MOLUnicodeString NUVXmlRestoratorVisuXML::GetMainNodeName() const { return "VisuData"; }

// Each section is optional: one that is missing is skipped without an error, and a failure in one
// doesn't keep the next from being read.
VORNResult NUVXmlRestoratorVisuXML::Restore(const MOLIDOMElement_var& mainElement) {
  // Lives until the method returns, so all three sections are read inside the bracket.
  const NUVXmlLocaleBracket bracket;
  VORNResult result;
  MOLIDOMElement_var child;
  if (GetNode(mainElement, S::Views, child)) result &= RestoreViews(child);
  if (GetNode(mainElement, S::Captures, child)) result &= RestoreCaptures(child);
  if (GetNode(mainElement, S::SceneGraph, child)) result &= RestoreSceneGraph(child);
  return result;
}

// ---------------------------------------------------------------------------
// Scene graph

bool NUVXmlRestoratorVisuXML::GetNodeName(const MOLIDOMElement_var& sceneNode,
                                          VORNString& name) const {
  // Translates the type written in the XML into the node name the scene graph uses, so callers can
  // compare it with the VORN_VIS_NODE constants. If the attribute is missing, name keeps its old
  // content; callers must go by the return value.
  MOLUnicodeString type;
  if (!GetNodeAttribute(sceneNode, S::Type, type)) return false;
  name = VORNKvoVizNodeTypesUtil::VORNKvoVizNodeNameToVORNVizRepNodeName(type.c_str());
  return true;
}

// Common start of each node below the root: creates it, names it, sets its attributes and calls
// the hook. The node is handed out even if one of these steps fails, so callers have to check the
// result before passing it on.
VORNResult NUVXmlRestoratorVisuXML::NewNamedNode(
    const MOLIDOMElement_var& sceneNode, const wchar_t* name,
    VORNDefaultVisualizationSceneGraphNodeHandle& node) {
  node = VORNDefaultVisualizationSceneGraphNodeHandle(new DefaultNode());
  VORNResult result = node->SetName(VORNString(name));
  VORNVisualizationAttributesHandle attributes;
  // Kept apart from result because the attributes may be set only if this very read succeeded; an
  // empty handle after a success means the element has none, which is no failure.
  const VORNResult read = RestoreNodeAttributes(sceneNode, attributes);
  result &= read;
  if (read.IsSuccess() && attributes) result &= node->SetAttributes(attributes);
  OnSceneNode(sceneNode, *node);
  return result;
}

// The hooks do nothing here. OnSceneNode is called for the root as well as for the nodes from
// NewNamedNode, after name and attributes have been dealt with but before any child or body is
// attached.
void NUVXmlRestoratorVisuXML::OnSceneNode(const MOLIDOMElement_var&, DefaultNode&) {}
void NUVXmlRestoratorVisuXML::OnFace(const MOLIDOMElement_var&, DefaultNode&,
                                     VORNDefaultVisualizationMesh&) {}
void NUVXmlRestoratorVisuXML::OnPMIBody(const MOLIDOMElement_var&, DefaultNode&,
                                        VORNDefaultVisualizationPMIBody&) {}

// A missing root element, or a first node that isn't of the root type, counts as an empty scene:
// the answer is success and the exporter gets no root.
VORNResult NUVXmlRestoratorVisuXML::RestoreSceneGraph(const MOLIDOMElement_var& sceneGraph) {
  if (!exporter_) return VORN_NO_EXPORTER;
  MOLIDOMElement_var rootElement;
  if (!GetNode(sceneGraph, S::SceneNode, rootElement)) return VORN_SUCCESS;
  VORNString name;
  if (!GetNodeName(rootElement, name) || name != VORNString(SceneNode::VORN_VIS_NODE_ROOT)) {
    return VORN_SUCCESS;
  }

  VORNDefaultVisualizationSceneGraphNodeHandle root(
      new DefaultNode(VORNString(SceneNode::VORN_VIS_NODE_ROOT)));
  // The exporter receives the root before it has attributes or children. Everything added below
  // reaches the scene only because both handles refer to the same node.
  VORNResult result = exporter_->SetSceneRoot(NodeHandle(root.GetImpl()));
  VORNVisualizationAttributesHandle attributes;
  const VORNResult read = RestoreNodeAttributes(rootElement, attributes);
  result &= read;
  if (read.IsSuccess() && attributes) result &= root->SetAttributes(attributes);
  OnSceneNode(rootElement, *root);

  NUVXmlChildIterator children(rootElement, S::SceneNode);
  while (children.Next()) {
    const MOLIDOMElement_var& element = children.Current();
    // A child without a type is reported and passed over; its siblings are still read.
    if (!GetNodeName(element, name)) {
      ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    // A fresh handle for each child, so a failed read can't leave the previous sibling here to be
    // added twice.
    NodeHandle child;
    VORNResult childResult;
    // Only geometry and PMI nodes are read directly below the root; meshes, wireframes and points
    // have to sit inside a geometry node.
    if (name == VORNString(SceneNode::VORN_VIS_NODE_GEOMETRY)) {
      childResult = RestoreGeometry(element, child);
    } else if (name == VORNString(SceneNode::VORN_VIS_NODE_PMI)) {
      childResult = RestorePMI(element, child);
    } else {
      result &= ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    // A child that fails, or succeeds without giving a node, is reported and left out. Its failure
    // isn't merged into result, so one bad branch doesn't discard the rest of the scene.
    if (childResult.IsSuccess() && child) {
      result |= root->AddChild(child);
    } else {
      Report(element, childResult, "scene node left out");
    }
  }
  return result;
}

// Reads one grouping node and the children its table allows. Each table row pairs a node name with
// the member function that reads it, and those functions may call RestoreLevel again, so GEOMETRY
// leads to MESHES and that to MESH.
VORNResult NUVXmlRestoratorVisuXML::RestoreLevel(const MOLIDOMElement_var& sceneNode,
                                                 const wchar_t* ownName, const LevelChild* accepted,
                                                 int acceptedCount, NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle level;
  VORNResult result = NewNamedNode(sceneNode, ownName, level);
  NUVXmlChildIterator children(sceneNode, S::SceneNode);
  VORNString name;
  while (children.Next()) {
    const MOLIDOMElement_var& element = children.Current();
    if (!GetNodeName(element, name)) {
      ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    const LevelChild* match = nullptr;
    // The first row with the right name wins and ends the search; match stays null for a type this
    // level doesn't accept.
    for (int i = 0; i < acceptedCount && !match; ++i) {
      if (name == VORNString(accepted[i].name)) match = &accepted[i];
    }
    if (!match) {
      result &= ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    NodeHandle child;
    // Calls the reader from the matching row on this object; match->read is evaluated first, then
    // bound to this.
    const VORNResult read = (this->*match->read)(element, child);
    if (read.IsSuccess() && child) {
      result |= level->AddChild(child);
    } else {
      Report(element, read, "scene node left out");
    }
  }
  // On failure node stays empty, and the caller then leaves out the whole level, including
  // children already attached to it.
  if (result.IsSuccess()) node = NodeHandle(level.GetImpl());
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreGeometry(const MOLIDOMElement_var& sceneNode,
                                                    NodeHandle& node) {
  // The row count is passed by hand below. After adding a row, raise the 3 as well or the new row
  // is never searched; a number above the real size would read past the table.
  static const LevelChild kAccepted[] = {
      {SceneNode::VORN_VIS_NODE_MESHES, &NUVXmlRestoratorVisuXML::RestoreMeshes},
      {SceneNode::VORN_VIS_NODE_WIREFRAMES, &NUVXmlRestoratorVisuXML::RestoreWireframes},
      {SceneNode::VORN_VIS_NODE_POINTS, &NUVXmlRestoratorVisuXML::RestorePoints},
  };
  return RestoreLevel(sceneNode, SceneNode::VORN_VIS_NODE_GEOMETRY, kAccepted, 3, node);
}

// Accepts a single child type, as do the wireframe and point levels: the plural node only groups,
// and the data sits in the singular nodes below it.
VORNResult NUVXmlRestoratorVisuXML::RestoreMeshes(const MOLIDOMElement_var& sceneNode,
                                                  NodeHandle& node) {
  static const LevelChild kAccepted[] = {
      {SceneNode::VORN_VIS_NODE_MESH, &NUVXmlRestoratorVisuXML::RestoreMesh}};
  return RestoreLevel(sceneNode, SceneNode::VORN_VIS_NODE_MESHES, kAccepted, 1, node);
}

VORNResult NUVXmlRestoratorVisuXML::RestoreWireframes(const MOLIDOMElement_var& sceneNode,
                                                      NodeHandle& node) {
  static const LevelChild kAccepted[] = {
      {SceneNode::VORN_VIS_NODE_WIREFRAME, &NUVXmlRestoratorVisuXML::RestoreWireframe}};
  return RestoreLevel(sceneNode, SceneNode::VORN_VIS_NODE_WIREFRAMES, kAccepted, 1, node);
}

VORNResult NUVXmlRestoratorVisuXML::RestorePoints(const MOLIDOMElement_var& sceneNode,
                                                  NodeHandle& node) {
  static const LevelChild kAccepted[] = {
      {SceneNode::VORN_VIS_NODE_POINTSET, &NUVXmlRestoratorVisuXML::RestorePointset}};
  return RestoreLevel(sceneNode, SceneNode::VORN_VIS_NODE_POINTS, kAccepted, 1, node);
}

// Builds a leaf, so child scene nodes aren't looked for. The body is attached only if it was read,
// and the leaf is handed out only if name, attributes and body all succeeded; otherwise
// RestoreLevel reports it and leaves it out.
VORNResult NUVXmlRestoratorVisuXML::RestoreMesh(const MOLIDOMElement_var& sceneNode,
                                                NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle leaf;
  VORNResult result = NewNamedNode(sceneNode, SceneNode::VORN_VIS_NODE_MESH, leaf);
  VORNVisualizationMeshBodyHandle body;
  // The body reader also receives the leaf, which therefore has to exist, with its name and
  // attributes, before the body is read.
  const VORNResult read = RestoreMeshBody(sceneNode, *leaf, body);
  result &= read;
  if (read.IsSuccess()) result &= leaf->SetVisualizationMeshBody(body);
  if (result.IsSuccess()) node = NodeHandle(leaf.GetImpl());
  return result;
}

// Same steps and same all-or-nothing rule as RestoreMesh, with a wire body in place of the mesh.
VORNResult NUVXmlRestoratorVisuXML::RestoreWireframe(const MOLIDOMElement_var& sceneNode,
                                                     NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle leaf;
  VORNResult result = NewNamedNode(sceneNode, SceneNode::VORN_VIS_NODE_WIREFRAME, leaf);
  VORNVisualizationWireBodyHandle body;
  const VORNResult read = RestoreWireBody(sceneNode, *leaf, body);
  result &= read;
  if (read.IsSuccess()) result &= leaf->SetVisualizationWireBody(body);
  if (result.IsSuccess()) node = NodeHandle(leaf.GetImpl());
  return result;
}

// Follows RestoreMesh too, except that the point body is read from the element alone, without
// access to the leaf.
VORNResult NUVXmlRestoratorVisuXML::RestorePointset(const MOLIDOMElement_var& sceneNode,
                                                    NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle leaf;
  VORNResult result = NewNamedNode(sceneNode, SceneNode::VORN_VIS_NODE_POINTSET, leaf);
  VORNVisualizationPointBodyHandle body;
  const VORNResult read = RestorePointBody(sceneNode, body);
  result &= read;
  if (read.IsSuccess()) result &= leaf->SetVisualizationPointBody(body);
  if (result.IsSuccess()) node = NodeHandle(leaf.GetImpl());
  return result;
}

// ---------------------------------------------------------------------------
// Display attributes

VORNResult NUVXmlRestoratorVisuXML::RestoreNodeAttributes(
    const MOLIDOMElement_var& element, VORNVisualizationAttributesHandle& attributes) {
  // Filled privately and handed over at the end, so the caller never sees a half-filled set. If
  // one part fails, the others are still read, but none of them is handed out.
  VORNVisualizationAttributesHandle made(new VORNDefaultVisualizationAttributes());
  bool any = false;
  VORNResult result;

  VORNVisualizationColorHandle color;
  VORNResult read = RestoreColor(element, color);
  result &= read;
  // Both tests are needed: a failed read is already in result, and a success with an empty handle
  // only says that the element has no colour. The three parts below follow the same pattern.
  if (read.IsSuccess() && color) {
    result &= made->SetColor(color);
    any = true;
  }
  VORNVisualizationHiddenHandle hidden;
  read = RestoreHiddenAttribute(element, hidden);
  result &= read;
  if (read.IsSuccess() && hidden) {
    result &= made->SetHidden(hidden);
    any = true;
  }
  VORNVisualizationFontHandle font;
  read = RestoreFont(element, font);
  result &= read;
  if (read.IsSuccess() && font) {
    result &= made->SetFont(font);
    any = true;
  }
  VORNVisualizationLineAttributeHandle line;
  read = RestoreLineAttribute(element, line);
  result &= read;
  if (read.IsSuccess() && line) {
    result &= made->SetLineAttribute(line);
    any = true;
  }
  // With nothing found the handle stays empty, which spares the caller from setting an attributes
  // object without content.
  if (result.IsSuccess() && any) attributes = made;
  return result;
}

// Colour and alpha are independent. An element with only an alpha value still gives a colour
// object, in which no RGB is set; the zeros above are just starting values and are not passed on
// unless read.
VORNResult NUVXmlRestoratorVisuXML::RestoreColor(const MOLIDOMElement_var& element,
                                                 VORNVisualizationColorHandle& color) {
  unsigned short red = 0, green = 0, blue = 0, alpha = 0;
  const bool hasRGB = NUVXmlEncodings::GetColor(*this, element, red, green, blue);
  const bool hasAlpha = GetNodeAttribute(element, S::Alpha, alpha);
  if (!hasRGB && !hasAlpha) return VORN_SUCCESS;
  VORNVisualizationColorHandle made(new VORNDefaultVisualizationColor());
  VORNResult result;
  if (hasRGB) result &= made->SetRGBColor(red, green, blue);
  if (hasAlpha) result &= made->SetAlpha(alpha);
  if (result.IsSuccess()) color = made;
  return result;
}

VORNResult NUVXmlRestoratorVisuXML::RestoreHiddenAttribute(const MOLIDOMElement_var& element,
                                                           VORNVisualizationHiddenHandle& hidden) {
  bool value = false;
  // An explicit false still yields an object, so "not hidden" stays different from "not stated",
  // where the handle remains empty.
  if (!GetNodeAttribute(element, S::IsHidden, value)) return VORN_SUCCESS;
  VORNVisualizationHiddenHandle made(new VORNDefaultVisualizationHidden());
  const VORNResult result = made->SetHidden(value);
  if (result.IsSuccess()) hidden = made;
  return result;
}

// A Font element without any attributes still gives a font object, with nothing set on it. Only a
// missing element leaves the handle empty.
VORNResult NUVXmlRestoratorVisuXML::RestoreFont(const MOLIDOMElement_var& element,
                                                VORNVisualizationFontHandle& font) {
  MOLIDOMElement_var child;
  if (!GetNode(element, S::Font, child)) return VORN_SUCCESS;
  VORNVisualizationFontHandle made(new VORNDefaultVisualizationFont());
  VORNResult result;
  VORNString name;
  if (GetNodeAttribute(child, S::FontName, name)) result &= made->SetFontName(name);
  // One variable serves three reads; each setter runs only if its own attribute was found, so an
  // earlier number isn't carried over.
  float value = 0;
  if (GetNodeAttribute(child, S::TextHeight, value)) result &= made->SetTextHeight(value);
  if (GetNodeAttribute(child, S::SpacingFactor, value)) result &= made->SetSpacingFactor(value);
  if (GetNodeAttribute(child, S::WidthScalingFactor, value)) {
    result &= made->SetWidthScalingFactor(value);
  }
  MOLUnicodeString pitch;
  if (GetNodeAttribute(child, S::FontPitch, pitch)) {
    // Any text other than the variable pitch is taken as fixed. Without the attribute the pitch
    // isn't set at all.
    result &= made->SetFontPitch(pitch == S::Variable ? VORNDefaultVisualizationFont::kPitchVariable
                                                      : VORNDefaultVisualizationFont::kPitchFixed);
  }
  if (result.IsSuccess()) font = made;
  return result;
}

// Weight and style are read separately, so an unknown style doesn't cost the line its weight: the
// object is still handed out, just without a style.
VORNResult NUVXmlRestoratorVisuXML::RestoreLineAttribute(
    const MOLIDOMElement_var& element, VORNVisualizationLineAttributeHandle& line) {
  MOLIDOMElement_var child;
  if (!GetNode(element, S::LineAttribute, child)) return VORN_SUCCESS;
  VORNVisualizationLineAttributeHandle made(new VORNDefaultVisualizationLineAttribute());
  VORNResult result;
  float weight = 0;
  if (GetNodeAttribute(child, S::LineWeight, weight)) result &= made->SetLineWeight(weight);
  MOLUnicodeString style;
  if (GetNodeAttribute(child, S::LineStyle, style)) {
    // The styles the viewer reads back; the others (and "LineStyle_UNDEFINED") set none.
    for (int i = 1; i <= NUVXmlVizLineStyles::kReadable; ++i) {
      // The position in kNames is itself the style number: text equal to kNames[2] sets style 2.
      // Reordering the names would therefore change what is read back. The search starts at 1, so
      // entry 0 is never matched.
      if (style == NUVXmlVizLineStyles::kNames[i]) {
        result &= made->SetLineStyle(i);
        break;
      }
    }
  }
  if (result.IsSuccess()) line = made;
  return result;
}

// ---------------------------------------------------------------------------
// Entry point

namespace {

// Each step needs the one before: the path comes from the exporter's document, the reader is
// initialized with that path, and only then can it restore. The first failure among them is
// returned at once.
long RestoreDocument(VORNDefaultVisualizationExporter* exporter) {
  if (!exporter) return VORN_NULL_ARGUMENT;
  MOLUnicodeString path;
  VORNResult result = NUVXmlDocumentPath::Get(exporter->GetDocument(), path);
  if (result.IsFailure()) return result;

  NUVXmlRestoratorVisuXML restorator(exporter);
  NUVXmlDocReader reader;
  // Has to come before Initialize, so that the reader already knows this setting when it is given
  // the document.
  NUVXmlRestoratorVisuXML::KeepLongListsOut(reader);
  result = reader.Initialize(path);
  if (result.IsFailure()) return result;
  return reader.Restore(restorator, "Visu");
}

}  // namespace

// Path lookup, reader and restorator are all created and destroyed inside the guarded call, so
// allocations anywhere in the restore fall under the guard. VORN_NO_MEMORY is the value given to
// it for the case that memory runs out.
long NUVXmlRestoratorVisuXML_DoRestore(VORNDefaultVisualizationExporter* exporter) {
  return NUVXmlAllocationGuard::Run<long>([&] { return RestoreDocument(exporter); },
                                          VORN_NO_MEMORY);
}
