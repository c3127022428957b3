#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPersistentID.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMeshBody.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPolyline.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationText.h>

// The display geometry of one annotation (note, datum, dimension, tolerance,
// roughness): its identifiers, the model entities it is attached to, its display
// edges, its texts and the mesh of its filled areas. The writer needs none of
// them; edges, texts and the mesh need what they need anywhere (an edge its points
// and indices, a face of the mesh its vertices, normals and tessellation).
class KVOXML_EXPORT VORNDefaultVisualizationPMIBody : public VORNUseCounted {
 public:
  VORNDefaultVisualizationPMIBody() = default;

  VORNResult SetDisplayName(const VORNString& name) { return Set(name_, hasName_, name); }
  // The annotation's own identifier text (written as "ID").
  VORNResult SetID(const VORNString& id) { return Set(id_, hasId_, id); }
  VORNResult SetMechanicalID(const VORNString& id) { return Set(mechanicalId_, hasMech_, id); }
  // The names the reader uses: SetPID sets the identifier text (as SetID), and
  // SetEntityID the mechanical identifier to the text of id (an empty handle
  // clears it).
  VORNResult SetPID(const VORNString& id) { return SetID(id); }
  VORNResult SetEntityID(const VORNVisualizationEntityIDHandle& id) {
    if (!id) {
      mechanicalId_ = VORNString();
      hasMech_ = false;
      return VORN_SUCCESS;
    }
    return SetMechanicalID(id->GetStringEntityID());
  }
  // An identifier of a model entity the annotation is attached to.
  VORNResult AddOwner(const VORNPersistentID& owner) {
    owners_.push_back(owner);
    return VORN_SUCCESS;
  }
  VORNResult AddEdge(const VORNVisualizationPolylineHandle& edge) {
    if (!edge) return VORN_NULL_ARGUMENT;
    edges_.push_back(edge);
    return VORN_SUCCESS;
  }
  // The name the reader uses; the same as AddEdge.
  VORNResult AddWire(const VORNVisualizationPolylineHandle& edge) { return AddEdge(edge); }
  VORNResult AddText(const VORNVisualizationTextHandle& text) {
    if (!text) return VORN_NULL_ARGUMENT;
    texts_.push_back(text);
    return VORN_SUCCESS;
  }
  VORNResult SetMesh(const VORNVisualizationMeshBodyHandle& mesh) {
    mesh_ = mesh;
    return VORN_SUCCESS;
  }

  // Each false, output unchanged, when the value was never set.
  bool GetDisplayName(VORNString& name) const { return Get(name_, hasName_, name); }
  bool GetID(VORNString& id) const { return Get(id_, hasId_, id); }
  bool GetMechanicalID(VORNString& id) const { return Get(mechanicalId_, hasMech_, id); }
  const std::vector<VORNPersistentID>& GetOwners() const { return owners_; }
  const std::vector<VORNVisualizationPolylineHandle>& GetEdges() const { return edges_; }
  const std::vector<VORNVisualizationTextHandle>& GetTexts() const { return texts_; }
  // May be empty.
  const VORNVisualizationMeshBodyHandle& GetMesh() const { return mesh_; }

 protected:
  ~VORNDefaultVisualizationPMIBody() override = default;

 private:
  static VORNResult Set(VORNString& field, bool& flag, const VORNString& value) {
    field = value;
    flag = true;
    return VORN_SUCCESS;
  }
  static bool Get(const VORNString& field, bool flag, VORNString& out) {
    if (flag) out = field;
    return flag;
  }

  VORNString name_, id_, mechanicalId_;
  bool hasName_ = false, hasId_ = false, hasMech_ = false;
  std::vector<VORNPersistentID> owners_;
  std::vector<VORNVisualizationPolylineHandle> edges_;
  std::vector<VORNVisualizationTextHandle> texts_;
  VORNVisualizationMeshBodyHandle mesh_;
};

using VORNVisualizationPMIBodyHandle = VORNUseCountedHolder<VORNDefaultVisualizationPMIBody>;
