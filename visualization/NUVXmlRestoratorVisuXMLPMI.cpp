// The readers of NUVXmlRestoratorVisuXML for the PMI branch of the scene graph:
// the PMI node, its five group nodes, the annotation nodes below them with their
// PMI bodies, and the texts of the bodies.
#include <limits>

#include <kvoxml/platform/viz/VORNDefaultVisualizationTextProperties.h>
#include <kvoxml/platform/xml/NUVXmlChildIterator.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>
#include <kvoxml/visualization/VORNKvoVizStrings.h>

using S = VORNKvoVizStrings;
using SceneNode = VORNVisualizationSceneGraphNode;

namespace {

// Preset for floats that the document may leave out. Being the largest finite float, it converts
// exactly to double, and unlike zero it is not mistaken for an ordinary coordinate.
constexpr float kUnsetFloat = std::numeric_limits<float>::max();

// Decides which children RestorePMI descends into. The list is searched from the front and the
// first equal text ends the search; a name that matches none of the five gives false.
bool IsGroupName(const VORNString& name) {
  const wchar_t* const groups[] = {SceneNode::VORN_VIS_NODE_NOTES, SceneNode::VORN_VIS_NODE_DATUMS,
                                   SceneNode::VORN_VIS_NODE_DIMENSIONS,
                                   SceneNode::VORN_VIS_NODE_GEOMTOLS,
                                   SceneNode::VORN_VIS_NODE_ROUGHNESSES};
  for (const wchar_t* group : groups) {
    if (name == VORNString(group)) return true;
  }
  return false;
}

}  // namespace

// Builds the PMI node from the top down: each accepted child goes through RestorePMIGroup, which
// calls RestorePMIAnnotation for the level below. The caller's node is assigned only at the end
// and only on success, so after a failure it still holds what it held before.
VORNResult NUVXmlRestoratorVisuXML::RestorePMI(const MOLIDOMElement_var& sceneNode,
                                               NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle pmi;
  VORNResult result = NewNamedNode(sceneNode, SceneNode::VORN_VIS_NODE_PMI, pmi);
  NUVXmlChildIterator children(sceneNode, S::SceneNode);
  VORNString name;
  while (children.Next()) {
    const MOLIDOMElement_var& element = children.Current();
    // A child without a readable name is reported and passed over; the return value of the report
    // is not used, so such a child does not change the result.
    if (!GetNodeName(element, name)) {
      ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    if (!IsGroupName(name)) {
      result &= ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    // The group keeps the "Type" text as the document writes it.
    VORNString type;
    // Two texts are in play here: name, from GetNodeName, only decides whether the child is a
    // group, while type is what RestorePMIGroup gives to the new node as its name.
    GetNodeAttribute(element, S::Type, type);
    NodeHandle group;
    const VORNResult read = RestorePMIGroup(element, type, group);
    // Both tests are needed, since a reader may succeed and still hand back an empty handle. A
    // group that fails is reported and dropped, and its siblings are still read.
    if (read.IsSuccess() && group) {
      result |= pmi->AddChild(group);
    } else {
      Report(element, read, "PMI group left out");
    }
  }
  if (result.IsSuccess()) node = NodeHandle(pmi.GetImpl());
  return result;
}

// Takes the group's name from the caller instead of checking it again, so the test against the
// five group names has to come first. Every named child is read as an annotation, whatever its
// name is.
VORNResult NUVXmlRestoratorVisuXML::RestorePMIGroup(const MOLIDOMElement_var& sceneNode,
                                                    const VORNString& name, NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle group;
  VORNResult result = NewNamedNode(sceneNode, name.GetText().c_str(), group);
  NUVXmlChildIterator children(sceneNode, S::SceneNode);
  VORNString childName;
  while (children.Next()) {
    const MOLIDOMElement_var& element = children.Current();
    if (!GetNodeName(element, childName)) {
      ReportAttribute(element, VORN_NO_DATA, S::Type);
      continue;
    }
    NodeHandle annotation;
    // The read status stays in its own variable, so a broken annotation is reported and left out
    // without turning the whole group into a failure.
    const VORNResult read = RestorePMIAnnotation(element, childName, annotation);
    if (read.IsSuccess() && annotation) {
      result |= group->AddChild(annotation);
    } else {
      Report(element, read, "annotation left out");
    }
  }
  if (result.IsSuccess()) node = NodeHandle(group.GetImpl());
  return result;
}

// Creates the node before its body, because RestorePMIBody passes the node on to the edge reader
// and to OnPMIBody. Unlike a broken child in the group loops, a body that fails makes the
// annotation fail, and RestorePMIGroup then leaves it out.
VORNResult NUVXmlRestoratorVisuXML::RestorePMIAnnotation(const MOLIDOMElement_var& sceneNode,
                                                         const VORNString& name, NodeHandle& node) {
  VORNDefaultVisualizationSceneGraphNodeHandle annotation;
  VORNResult result = NewNamedNode(sceneNode, name.GetText().c_str(), annotation);
  VORNVisualizationPMIBodyHandle body;
  result &= RestorePMIBody(sceneNode, *annotation, body);
  if (result.IsSuccess()) result &= annotation->SetVisualizationPMIBody(body);
  if (result.IsSuccess()) node = NodeHandle(annotation.GetImpl());
  return result;
}

// Absence and failure differ here: without a PMI element the method succeeds and leaves body as it
// was, while a failed read returns the failure and also leaves body alone. RestorePMIAnnotation
// therefore passes on an unfilled handle for an annotation without PMI.
VORNResult NUVXmlRestoratorVisuXML::RestorePMIBody(const MOLIDOMElement_var& sceneNode,
                                                   DefaultNode& node,
                                                   VORNVisualizationPMIBodyHandle& body) {
  MOLIDOMElement_var element;
  if (!GetNode(sceneNode, S::PMI, element)) return VORN_SUCCESS;
  VORNVisualizationPMIBodyHandle made(new VORNDefaultVisualizationPMIBody());
  VORNResult result;
  VORNString text;
  // The same string serves three optional attributes in turn. Each setter runs only if its own
  // attribute was found, so a text left over from the attribute before is never used.
  if (GetNodeAttribute(element, S::DisplayName, text)) result &= made->SetDisplayName(text);
  if (GetNodeAttribute(element, S::ID, text)) result &= made->SetPID(text);
  if (GetNodeAttribute(element, S::MechanicalID, text)) {
    VORNVisualizationEntityIDHandle entity(new VORNDefaultVisualizationEntityID());
    result &= entity->SetStringEntityID(text);
    result &= made->SetEntityID(entity);
  }

  MOLIDOMElement_var list;
  if (GetNode(element, S::Edges, list)) {
    NUVXmlChildIterator edges(list, S::Edge);
    while (edges.Next()) {
      VORNVisualizationPolylineHandle wire;
      // The edge reader gets the annotation node as well as the element, so the node has to exist
      // by now, although its body is not attached yet.
      const VORNResult read = RestoreEdge(edges.Current(), &node, wire);
      if (read.IsSuccess() && wire) {
        result &= made->AddWire(wire);
      } else {
        Report(edges.Current(), read, "edge left out");
      }
    }
  }
  if (GetNode(element, S::Texts, list)) {
    NUVXmlChildIterator texts(list, S::Text);
    while (texts.Next()) {
      VORNVisualizationTextHandle item;
      const VORNResult read = RestoreText(texts.Current(), item);
      if (read.IsSuccess() && item) {
        result &= made->AddText(item);
      } else {
        Report(texts.Current(), read, "text left out");
      }
    }
  }
  // The hook sees the body after its identifiers, edges and texts have been added and before the
  // caller receives it. It is not called for a body that failed.
  if (result.IsSuccess()) {
    OnPMIBody(element, node, *made);
    body = made;
  }
  return result;
}

// Gathers the string, colour, font and placement first and joins them in a single SetText call at
// the end. A missing string, colour, font or coordinate does not fail the text; only a failing
// setter does.
VORNResult NUVXmlRestoratorVisuXML::RestoreText(const MOLIDOMElement_var& element,
                                                VORNVisualizationTextHandle& made) {
  VORNVisualizationTextHandle text(new VORNDefaultVisualizationText());
  VORNVisualizationTextPropertiesHandle properties(new VORNDefaultVisualizationTextProperties());
  VORNResult result;
  VORNString string;
  GetNodeAttribute(element, S::PMIText, string);

  // A colour that cannot be read leaves the text without one.
  VORNVisualizationColorHandle color;
  RestoreColor(element, color);

  VORNVisualizationFontHandle font;
  // The font is optional: one that cannot be read is simply not set, whereas a failing SetFont
  // counts against the text.
  if (RestoreFont(element, font).IsSuccess() && font) result &= properties->SetFont(font);

  // Components the document does not hold stay at the largest float.
  float anchor[3] = {kUnsetFloat, kUnsetFloat, kUnsetFloat};
  float direction[3] = {kUnsetFloat, kUnsetFloat, kUnsetFloat};
  float normal[3] = {kUnsetFloat, kUnsetFloat, kUnsetFloat};
  // The return value is left unused on purpose of the presets above: a text without a Normal gives
  // VORN_NO_DATA here, yet is still built, with 3.4028235e38 in all three components of its
  // normal.
  GetTextProperties(element, anchor, direction, normal);
  if (result.IsSuccess()) {
    double a[3], d[3], n[3];
    for (int i = 0; i < 3; ++i) {
      a[i] = anchor[i];
      d[i] = direction[i];
      n[i] = normal[i];
    }
    result &= properties->SetTextProperties(a, d, n);
  }
  if (result.IsSuccess()) {
    // The last argument is an empty handle, so the text is given no entity identifier of its own;
    // the body's identifier is set in RestorePMIBody.
    result &= text->SetText(string, properties, color, VORNVisualizationEntityIDHandle());
  }
  if (result.IsSuccess()) made = text;
  return result;
}
