/*
 * Builds, reads and compares placements. Elements are stored as m_[row][column], so each of u, v,
 * w and t runs down a column, and GetComponents returns what SetComponents stored.
 */
#include <kvoxml/platform/base/VORN4x4Matrix.h>

VORN4x4Matrix::VORN4x4Matrix() {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) m_[r][c] = r == c ? 1.0f : 0.0f;
  }
}

void VORN4x4Matrix::SetComponents(const VORNVectorf& u, const VORNVectorf& v, const VORNVectorf& w,
                                  const VORNPointf& t) {
  const float columns[4][3] = {{u.x, u.y, u.z}, {v.x, v.y, v.z}, {w.x, w.y, w.z}, {t.x, t.y, t.z}};
  for (int c = 0; c < 4; ++c) {
    // The indexes swap here: t = (5, 6, 7) is columns[3] and lands in m_[0][3], m_[1][3] and
    // m_[2][3].
    for (int r = 0; r < 3; ++r) m_[r][c] = columns[c][r];
  }
  m_[3][0] = m_[3][1] = m_[3][2] = 0.0f;
  m_[3][3] = 1.0f;
}

void VORN4x4Matrix::GetComponents(VORNVectorf& u, VORNVectorf& v, VORNVectorf& w,
                                  VORNPointf& t) const {
  u = VORNVectorf(m_[0][0], m_[1][0], m_[2][0]);
  v = VORNVectorf(m_[0][1], m_[1][1], m_[2][1]);
  w = VORNVectorf(m_[0][2], m_[1][2], m_[2][2]);
  t = VORNPointf(m_[0][3], m_[1][3], m_[2][3]);
}

float VORN4x4Matrix::GetElement(int row, int column) const {
  if (row < 0 || row > 3 || column < 0 || column > 3) return 0.0f;
  return m_[row][column];
}

bool VORN4x4Matrix::operator==(const VORN4x4Matrix& other) const {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      // Exact comparison: values that differ by rounding are unequal, and a matrix holding NaN is
      // unequal even to itself.
      if (m_[r][c] != other.m_[r][c]) return false;
    }
  }
  return true;
}
