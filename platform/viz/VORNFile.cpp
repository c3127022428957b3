/*
 * Copies the stored path to the caller; this base version reports success unconditionally.
 */
#include <kvoxml/platform/viz/VORNFile.h>

VORNFile::~VORNFile() = default;

VORNResult VORNFile::GetFilePath(VORNFilePath& path) const {
  path = path_;
  return VORN_SUCCESS;
}
