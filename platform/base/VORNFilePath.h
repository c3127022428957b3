#pragma once

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>

// A file path. Built from a folder and a file name, or from one full path.
class KVOXML_EXPORT VORNFilePath {
 public:
  VORNFilePath() = default;
  explicit VORNFilePath(const VORNString& path) : path_(path) {}
  // Joins folder and name with one '/' (the folder may be empty or end in a
  // separator). With nameIsFolder the path names a folder and keeps a trailing '/'.
  VORNFilePath(const VORNString& folder, const VORNString& name, bool nameIsFolder);

  const VORNString& GetPath() const { return path_; }
  // True when the last extension of the file name (from its last '.') equals
  // extension (with its leading '.'), compared ignoring ASCII case.
  bool HasLastExtensionIgnoringCase(const VORNString& extension) const;

 private:
  VORNString path_;
};
