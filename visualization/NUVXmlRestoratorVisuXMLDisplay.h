#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/visualization/NUVXmlRestoratorVisuXML.h>

// Reads a part visualization as NUVXmlRestoratorVisuXML does, in the same one walk,
// and also what that reader leaves in the document, for programs that show the
// part rather than translate it back:
//
// - the placement of every scene node ("U", "V", "W" rows and "T"), set on the
//   node with SetTransform;
// - the visual materials of every scene node ("VisuMaterials"), added to the
//   node's attributes (made when the node has none): identifier, name, the colour
//   and coefficient of each channel and the shininess, and in each texture list
//   the textures with their name and texture-coordinate set name (documents hold
//   no pixels). A channel colour of 256, 256, 256 and a negative coefficient or
//   shininess are what the writer puts for an unset value and stay unset;
// - the edge-loop polygons of every face ("Polygon" of "Type" "EdgeLoop"), each
//   appended to the face's tessellation with its loops and their edges;
// - the filled area of every annotation (the "Mesh" of a "PMI"), set as the PMI
//   body's mesh.
//
// The results are those of NUVXmlRestoratorVisuXML: a placement, material, loop or
// area that is present but cannot be read is left out without failing its node or
// face, and counted in GetUnreadCount. A reader serves one Restore.
class KVOXML_EXPORT NUVXmlRestoratorVisuXMLDisplay : public NUVXmlRestoratorVisuXML {
 public:
  // The exporter is not owned and may be null, as for NUVXmlRestoratorVisuXML.
  explicit NUVXmlRestoratorVisuXMLDisplay(VORNDefaultVisualizationExporter* exporter);
  ~NUVXmlRestoratorVisuXMLDisplay() override;

  // Placements, materials, edge-loop polygons and annotation areas that the
  // document holds but that could not be read.
  int GetUnreadCount() const { return unread_; }
  void OnReadAgain() override { unread_ = 0; }

 protected:
  void OnSceneNode(const MOLIDOMElement_var& sceneNode, DefaultNode& node) override;
  void OnFace(const MOLIDOMElement_var& face, DefaultNode& node,
              VORNDefaultVisualizationMesh& mesh) override;
  void OnPMIBody(const MOLIDOMElement_var& pmi, DefaultNode& node,
                 VORNDefaultVisualizationPMIBody& body) override;

 private:
  // False when the element holds the material only in part.
  bool RestoreMaterial(const MOLIDOMElement_var& element, VORNVisualizationMaterialHandle& made);
  bool RestoreEdgeLoops(const MOLIDOMElement_var& polygon,
                        std::vector<VORNVisualizationPolygonLoopHandle>& loops);

  int unread_ = 0;
};
