#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNFilePath.h>
#include <kvoxml/platform/base/VORNResult.h>
#include <kvoxml/platform/base/VORNUseCounted.h>

// A file of the file system, known by its path. Shared through VORNFileHandle.
class KVOXML_EXPORT VORNFile : public VORNUseCounted {
 public:
  explicit VORNFile(const VORNFilePath& path) : path_(path) {}
  // The file at a UTF-8 path.
  explicit VORNFile(const std::string& utf8Path) : path_(utf8Path) {}

  // Copies the file's path into path and succeeds. Subclasses that cannot name the
  // file return a failure and leave path unchanged.
  virtual VORNResult GetFilePath(VORNFilePath& path) const;

 protected:
  ~VORNFile() override;

 private:
  VORNFilePath path_;
};
