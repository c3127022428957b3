#pragma once

#include <vector>

#include <kvoxml/platform/base/KvoxmlExport.h>

// A leader line of an annotation: its points in the annotation's plane (u, v) and,
// where the source gives them, in model space (x, y, z). Both are stored contiguously.
//
// The writer needs none of these values: an unset one is written as the default a
// new record holds, or left out.
class KVOXML_EXPORT VORNKvoPMILeaderData {
 public:
  int GetPointCount() const { return static_cast<int>(points2D_.size() / 2); }
  int Get3DPointCount() const { return static_cast<int>(points3D_.size() / 3); }
  // The planar point at index; false (outputs unchanged) when there is none.
  bool GetPoint(int index, float& u, float& v) const;
  // The model-space point at index; false (outputs unchanged) when there is none.
  bool Get3DPoint(int index, float& x, float& y, float& z) const;
  // The planar points as u0, v0, u1, v1, ...
  const float* GetPoints() const { return points2D_.data(); }

  // Sets the planar point at index, growing the list (with (0, 0) points) as needed;
  // a negative index appends. pair holds u and v.
  void SetPoint(int index, const float* pair);
  void Add3DPoint(float x, float y, float z);

 private:
  std::vector<float> points2D_;
  std::vector<float> points3D_;
};

using VORNKvoPMILeader = VORNKvoPMILeaderData;
