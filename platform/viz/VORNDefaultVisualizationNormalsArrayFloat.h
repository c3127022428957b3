#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>
#include <kvoxml/platform/base/VORNUseCountedHolder.h>

// Normals stored contiguously as x, y, z floats. A face needs at least one
// (VORNDefaultVisualizationMesh::SetMeshData refuses an empty array).
class KVOXML_EXPORT VORNDefaultVisualizationNormalsArrayFloat : public VORNUseCounted {
 public:
  VORNDefaultVisualizationNormalsArrayFloat() = default;

  // Takes the floats of values (three per normal); values.size() should be a
  // multiple of 3, any rest is ignored. setMode is kept for the reader's calls and
  // does not change what is stored.
  VORNResult SetNormals(std::vector<float> values, int setMode = 2) {
    (void)setMode;
    values_ = std::move(values);
    values_.resize(values_.size() - values_.size() % 3);
    return VORN_SUCCESS;
  }
  // Copies count normals from xyz.
  VORNResult SetNormals(const float* xyz, int count) {
    if (!xyz || count < 0) return VORN_NULL_ARGUMENT;
    values_.assign(xyz, xyz + 3 * static_cast<std::size_t>(count));
    return VORN_SUCCESS;
  }

  int GetNormalCount() const { return static_cast<int>(values_.size() / 3); }
  // Three floats per normal, owned by the array; null when it is empty.
  const float* GetData() const { return values_.empty() ? nullptr : values_.data(); }

 protected:
  ~VORNDefaultVisualizationNormalsArrayFloat() override = default;

 private:
  std::vector<float> values_;
};

using VORNVisualizationNormalsArrayHandle =
    VORNUseCountedHolder<VORNDefaultVisualizationNormalsArrayFloat>;
