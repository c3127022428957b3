/*
 * Writes a pugixml document to a path in the way the shared mode selects: straight to the target,
 * or through a flushed temporary file renamed over it.
 */
#include "bench/PlainSave.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace plainsave {

Mode& CurrentMode() {
  static Mode mode = Mode::kDirect;
  // Returned by reference, so assigning to the result changes the mode of later saves.
  return mode;
}

bool Save(const pugi::xml_document& document, const std::string& path) {
  if (CurrentMode() == Mode::kDirect) {
    return document.save_file(path.c_str(), "\t", pugi::format_indent, pugi::encoding_utf8);
  }
  const std::string temp = path + ".tmp";
  if (!document.save_file(temp.c_str(), "\t", pugi::format_indent, pugi::encoding_utf8)) {
    return false;
  }
  const int fd = ::open(temp.c_str(), O_RDONLY);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  // The flush comes before the rename, so the target name is not moved to data that may not be on
  // disk yet.
  if (!synced || std::rename(temp.c_str(), path.c_str()) != 0) return false;
  const std::string folder = path.substr(0, path.find_last_of('/'));
  const int dir = ::open(folder.empty() ? "/" : folder.c_str(), O_RDONLY | O_DIRECTORY);
  // The rename itself is an entry in the folder, which needs its own flush; failure here does not
  // fail the save.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace plainsave
