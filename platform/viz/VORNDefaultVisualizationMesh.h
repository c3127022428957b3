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

  // Any of the handles may be empty.
  VORNResult SetMeshData(const VORNVisualizationPointsArrayHandle& points,
                         const VORNVisualizationNormalsArrayHandle& normals,
                         const VORNVisualizationTessellationArrayHandle& tessellation,
                         const VORNVisualizationEntityIDHandle& entity) {
    points_ = points;
    normals_ = normals;
    tessellation_ = tessellation;
    if (entity) entity_ = entity;
    return VORN_SUCCESS;
  }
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
  // Adds or replaces the set named name; uv holds u, v pairs.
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
