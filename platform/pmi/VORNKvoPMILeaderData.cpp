/*
 * Stores leader points as flat float arrays, two per planar point and three per model-space point,
 * so an index is scaled before each access.
 */
#include <kvoxml/platform/pmi/VORNKvoPMILeaderData.h>

bool VORNKvoPMILeaderData::GetPoint(int index, float& u, float& v) const {
  if (index < 0 || index >= GetPointCount()) return false;
  u = points2D_[2 * static_cast<std::size_t>(index)];
  v = points2D_[2 * static_cast<std::size_t>(index) + 1];
  return true;
}

bool VORNKvoPMILeaderData::Get3DPoint(int index, float& x, float& y, float& z) const {
  if (index < 0 || index >= Get3DPointCount()) return false;
  const float* p = points3D_.data() + 3 * static_cast<std::size_t>(index);
  x = p[0];
  y = p[1];
  z = p[2];
  return true;
}

void VORNKvoPMILeaderData::SetPoint(int index, const float* pair) {
  if (!pair) return;
  const std::size_t slot = index < 0 ? points2D_.size() / 2 : static_cast<std::size_t>(index);
  // Setting index 3 on an empty list resizes it to 8 floats, leaving points 0 to 2 at (0, 0).
  if (2 * slot + 2 > points2D_.size()) points2D_.resize(2 * slot + 2, 0.0f);
  points2D_[2 * slot] = pair[0];
  points2D_[2 * slot + 1] = pair[1];
}

void VORNKvoPMILeaderData::Add3DPoint(float x, float y, float z) {
  points3D_.push_back(x);
  points3D_.push_back(y);
  points3D_.push_back(z);
}
