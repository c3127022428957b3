#pragma once

#include <kvoxml/platform/base/VORNUseCountedHolder.h>
#include <kvoxml/platform/viz/VORNFile.h>

// A shared use of a VORNFile, or nothing.
class VORNFileHandle : public VORNUseCountedHolder<VORNFile> {
 public:
  VORNFileHandle() = default;
  explicit VORNFileHandle(VORNFile* file) : VORNUseCountedHolder<VORNFile>(file) {}
};
