#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <kvoxml/platform/base/KvoxmlExport.h>
#include <kvoxml/platform/base/VORNResult.h>

// One save of a file, fed with bytes as they are produced: Open, Write any number
// of times, then Commit. Every writer of a file in the library and the command
// goes through it.
//
// What happens at the path given to Open:
// - A regular file, or no file: the bytes go to a new temporary file in the same
//   folder, created exclusively under a name no other file has (never through a
//   link, never an existing file). Commit flushes it to disk, gives it the
//   permission bits of the file it replaces (a new file gets those of the umask),
//   renames it onto the path and syncs the folder. The target is replaced whole or
//   not at all: on any failure, and when the save is abandoned, the temporary file
//   is removed and an existing file stays byte for byte as it was. Only the save's
//   own temporary file is ever removed.
// - A symbolic link (also one whose target does not exist yet): followed to the
//   file it names, which is then saved as above; the link stays a link.
// - A character or block device, a pipe or a socket: written into directly as the
//   bytes come (it cannot be replaced, and is never created or truncated). What
//   was written before a failure has been delivered. The same for a link into
//   the process file system (/dev/stdout, /proc/self/fd/N): what it leads to is
//   written into, and a regular file there is added to, as the stream would be.
// - A folder, a missing folder, a folder without write permission: VORN_IO_ERROR,
//   nothing created.
// Two saves racing on one target each write their own temporary file; the target
// ends up as one complete file of one of them.
//
// Results: VORN_SUCCESS, VORN_NULL_ARGUMENT for an empty path, VORN_IO_ERROR for
// everything else; GetLastError says why, naming the path. After the first failed
// call every later Write and Commit fails and writes nothing. Writing to a
// regular file needs SIGXFSZ to be ignored or handled where a file size limit can
// be reached (the default action ends the process before the save can clean up).
//
// A save is used by one thread at a time; separate saves are independent.
class KVOXML_EXPORT VORNFileSave {
 public:
  VORNFileSave();
  // Abandons a save that was opened and not committed.
  ~VORNFileSave();
  VORNFileSave(const VORNFileSave&) = delete;
  VORNFileSave& operator=(const VORNFileSave&) = delete;

  // Starts the save of the file at path, as described above.
  VORNResult Open(const std::string& path);
  // Starts a save that writes into an open descriptor the caller keeps (standard
  // output): written into directly, never closed; name is used in messages.
  VORNResult OpenDescriptor(int fd, const std::string& name);
  // Appends bytes to what is being saved.
  VORNResult Write(const void* data, std::size_t size);
  // Finishes the save: the bytes written become the file, as described above.
  VORNResult Commit();
  // Drops what was written: the temporary file is removed, the target untouched.
  // Committing or abandoning a save that is not open does nothing.
  void Abandon();

  // Why the last failure happened, for messages; empty while nothing failed.
  const std::string& GetLastError() const { return error_; }

  // Opens a save of path, lets produce write into it and commits when produce
  // returned success; otherwise abandons it and returns produce's result. A
  // message for any failure is put into error when given.
  static VORNResult Save(const std::string& path,
                         const std::function<VORNResult(VORNFileSave& save)>& produce,
                         std::string* error = nullptr);

 private:
  VORNResult Fail(const std::string& what, int error);
  VORNResult Flush();
  void Close();

  enum class Mode { kClosed, kReplace, kInto, kDescriptor };
  Mode mode_ = Mode::kClosed;
  int fd_ = -1;
  std::string path_;       // as given, for messages
  std::string target_;     // the file replaced (links followed)
  std::string folder_;     // its folder, synced after the rename
  std::string temporary_;  // the save's own temporary file, while it exists
  std::string buffer_;
  std::string error_;
  bool failed_ = false;
};
