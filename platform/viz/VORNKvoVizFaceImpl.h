#pragma once

#include <map>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationMesh.h>
#include <kvoxml/platform/viz/VORNKvoVizPolygonIterImpl.h>

// One face of a mesh as the writer reads it. Vertex, normal and texture arrays
// stay owned by the model's face and are handed out by pointer.
class KVOXML_EXPORT VORNKvoVizFaceImpl {
 public:
  explicit VORNKvoVizFaceImpl(const VORNVisualizationMeshHandle& face) : face_(face) {}
  virtual ~VORNKvoVizFaceImpl() = default;

  // False, id unchanged, when absent.
  virtual bool GetID(VORNString& id) const { return face_ && face_->GetPID(id); }
  virtual bool GetMechanicalID(VORNString& id) const {
    if (!face_ || !face_->GetEntityID()) return false;
    id = face_->GetEntityID()->GetStringEntityID();
    return true;
  }
  // The number of vertices; vertices addresses three floats each (null with 0).
  virtual int GetVertices(const float*& vertices) const {
    const auto* array = face_ ? face_->GetPoints().GetImpl() : nullptr;
    vertices = array ? array->GetData() : nullptr;
    return array ? array->GetPointCount() : 0;
  }
  // The number of normals; three floats each (null with 0).
  virtual int GetNormals(const float*& normals) const {
    const auto* array = face_ ? face_->GetNormals().GetImpl() : nullptr;
    normals = array ? array->GetData() : nullptr;
    return array ? array->GetNormalCount() : 0;
  }
  // A new iterator over the polygons, or null when the face has no tessellation.
  virtual VORNKvoVizPolygonIterImpl* GetPolygonIterator() const {
    if (!face_ || !face_->GetTessellation()) return nullptr;
    return new VORNKvoVizPolygonIterImpl(face_->GetTessellation());
  }
  // The named texture-coordinate sets (u, v pairs), in ascending order of name,
  // owned by the face.
  virtual const std::map<VORNString, std::vector<float>>& GetAllTextureUVSets() const {
    static const std::map<VORNString, std::vector<float>> kNone;
    return face_ ? face_->GetTextureUVSets() : kNone;
  }
  // The model object, by which a scene node finds the face's attributes.
  const VORNDefaultVisualizationMesh* GetMesh() const { return face_.GetImpl(); }

 private:
  VORNVisualizationMeshHandle face_;
};
