#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNPointf.h>
#include <kvoxml/platform/base/VORNVectorf.h>

// A placement as a 4x4 matrix of floats acting on column vectors: the upper left
// 3x3 block holds the rotation, the last column the translation, the last row is
// (0, 0, 0, 1). The default is the identity.
class KVOXML_EXPORT VORN4x4Matrix {
 public:
  VORN4x4Matrix();

  // Columns 0, 1 and 2 become u, v and w, column 3 becomes t.
  void SetComponents(const VORNVectorf& u, const VORNVectorf& v, const VORNVectorf& w,
                     const VORNPointf& t);
  void GetComponents(VORNVectorf& u, VORNVectorf& v, VORNVectorf& w, VORNPointf& t) const;

  // The element at row and column, each 0 to 3; 0 outside that range.
  float GetElement(int row, int column) const;

  bool operator==(const VORN4x4Matrix& other) const;
  bool operator!=(const VORN4x4Matrix& other) const { return !(*this == other); }

 private:
  float m_[4][4];
};
