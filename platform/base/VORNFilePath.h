#pragma once

#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNString.h>

// A file path. Built from a folder and a file name, or from one full path, each
// given wide or as UTF-8 text (a std::filesystem::path passes as its string).
class KVOXML_EXPORT VORNFilePath {
 public:
  VORNFilePath() = default;
  explicit VORNFilePath(const VORNString& path) : path_(path) {}
  explicit VORNFilePath(const std::string& utf8Path) : path_(VORNString::FromUtf8(utf8Path)) {}
  // Joins folder and name with one '/' (the folder may be empty or end in a
  // separator). With nameIsFolder the path names a folder and keeps a trailing '/'.
  VORNFilePath(const VORNString& folder, const VORNString& name, bool nameIsFolder);
  VORNFilePath(const std::string& utf8Folder, const std::string& utf8Name, bool nameIsFolder)
      : VORNFilePath(VORNString::FromUtf8(utf8Folder), VORNString::FromUtf8(utf8Name),
                     nameIsFolder) {}

  const VORNString& GetPath() const { return path_; }
  // True when the last extension of the file name (from its last '.') equals
  // extension (with its leading '.'), compared ignoring ASCII case.
  bool HasLastExtensionIgnoringCase(const VORNString& extension) const;

 private:
  VORNString path_;
};
