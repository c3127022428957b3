#pragma once

#include <map>
#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNString.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationEntityID.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationNormalsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationPointsArrayFloat.h>
#include <kvoxml/platform/viz/VORNDefaultVisualizationTessellationArray.h>

// One face of a mesh body: its vertices, normals and polygons, its identifiers and
// any number of named texture-coordinate sets.
class KVOXML_EXPORT VORNDefaultVisualizationMesh : public VORNUseCounted {
 public:
  VORNDefaultVisualizationMesh() = default;

  // The face's geometry. The writer needs all of it: a face without vertices,
  // without normals or without a tessellation fails the whole document with
  // VORN_NULL_ARGUMENT. So points and normals must each hold at least one item and
  // tessellation must be given (it may hold no polygon); otherwise the call
  // returns VORN_NULL_ARGUMENT and leaves the face as it was. The arrays are
  // shared, not copied, and must still hold their items when the document is
  // written. entity, when not empty, replaces the face's entity identifier.
  VORNResult SetMeshData(const VORNVisualizationPointsArrayHandle& points,
                         const VORNVisualizationNormalsArrayHandle& normals,
                         const VORNVisualizationTessellationArrayHandle& tessellation,
                         const VORNVisualizationEntityIDHandle& entity) {
    if (!points || points->GetPointCount() < 1 || !normals || normals->GetNormalCount() < 1 ||
        !tessellation) {
      return VORN_NULL_ARGUMENT;
    }
    points_ = points;
    normals_ = normals;
    tessellation_ = tessellation;
    if (entity) entity_ = entity;
    return VORN_SUCCESS;
  }
  // Optional, as is the identifier text below.
  VORNResult SetEntityID(const VORNVisualizationEntityIDHandle& entity) {
    entity_ = entity;
    return VORN_SUCCESS;
  }
  // The face's own identifier text (written as "ID").
  VORNResult SetPID(const VORNString& id) {
    pid_ = id;
    hasPid_ = true;
    return VORN_SUCCESS;
  }
  // Adds or replaces the set named name; uv holds u, v pairs. Optional, but a set
  // without a pair fails the whole document with VORN_NULL_ARGUMENT.
  VORNResult SetTextureUVSet(const VORNString& name, std::vector<float> uv) {
    uvSets_[name] = std::move(uv);
    return VORN_SUCCESS;
  }

  const VORNVisualizationPointsArrayHandle& GetPoints() const { return points_; }
  const VORNVisualizationNormalsArrayHandle& GetNormals() const { return normals_; }
  const VORNVisualizationTessellationArrayHandle& GetTessellation() const { return tessellation_; }
  const VORNVisualizationEntityIDHandle& GetEntityID() const { return entity_; }
  // False, id unchanged, when no identifier was set.
  bool GetPID(VORNString& id) const {
    if (hasPid_) id = pid_;
    return hasPid_;
  }
  // The texture-coordinate sets by name, in ascending order of name.
  const std::map<VORNString, std::vector<float>>& GetTextureUVSets() const { return uvSets_; }

 protected:
  ~VORNDefaultVisualizationMesh() override = default;

 private:
  VORNVisualizationPointsArrayHandle points_;
  VORNVisualizationNormalsArrayHandle normals_;
  VORNVisualizationTessellationArrayHandle tessellation_;
  VORNVisualizationEntityIDHandle entity_;
  VORNString pid_;
  bool hasPid_ = false;
  std::map<VORNString, std::vector<float>> uvSets_;
};

using VORNVisualizationMeshHandle = VORNUseCountedHolder<VORNDefaultVisualizationMesh>;
