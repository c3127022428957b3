#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include <kvoxml/platform/base/VORNFileSave.h>

namespace {

// Bytes collected before a write: fewer system calls for writers that hand over
// small pieces.
constexpr std::size_t kBufferSize = 1 << 16;
// As the kernel's own limit on links followed in one path.
constexpr int kMaxLinks = 40;

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows the links at path (not those of its folders, which a rename goes
// through anyway) to the name of the file a save replaces or creates. Stops at a
// link of the process file system (/dev/stdout leads to /proc/self/fd/1), whose
// text is no path to rename onto: viaProcess is set then.
bool FollowLinks(const std::string& path, std::string& target, bool& viaProcess, int& error) {
  target = path;
  viaProcess = false;
  for (int hops = 0; hops <= kMaxLinks; ++hops) {
    struct stat status {};
    if (::lstat(target.c_str(), &status) != 0) {
      error = errno;
      return error == ENOENT;
    }
    if (!S_ISLNK(status.st_mode)) return true;
    if (target.rfind("/proc/", 0) == 0) {
      viaProcess = true;
      return true;
    }
    std::string link(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
    if (n < 0) {
      error = errno;
      return false;
    }
    link.resize(static_cast<std::size_t>(n));
    target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
  }
  error = ELOOP;
  return false;
}

bool WriteAll(int fd, const char* data, std::size_t size, int& error) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

VORNFileSave::VORNFileSave() = default;

VORNFileSave::~VORNFileSave() { Abandon(); }

VORNResult VORNFileSave::Fail(const std::string& what, int error) {
  failed_ = true;
  error_ = what + (error ? std::string(": ") + std::strerror(error) : std::string());
  Abandon();
  return VORN_IO_ERROR;
}

VORNResult VORNFileSave::Open(const std::string& path) {
  Abandon();
  error_.clear();
  failed_ = false;
  buffer_.clear();
  path_ = path;
  if (path.empty()) {
    failed_ = true;
    error_ = "no file path given";
    return VORN_NULL_ARGUMENT;
  }
  int error = 0;
  bool viaProcess = false;
  if (!FollowLinks(path, target_, viaProcess, error)) return Fail("cannot write " + path, error);

  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) return Fail("cannot write " + path + ": is a folder", 0);
  if (exists && (viaProcess || !S_ISREG(existing.st_mode))) {
    // A device, pipe or socket: renaming onto it would replace it. An open file of
    // the process (standard output sent to a file) is added to, as the stream
    // itself would be.
    const int append = S_ISREG(existing.st_mode) ? O_APPEND : 0;
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | append);
    if (fd_ < 0) return Fail("cannot write " + path, errno);
    mode_ = Mode::kInto;
    return VORN_SUCCESS;
  }

  // A name of its own beside the target, created exclusively: never an existing
  // file, never through a link. A new file gets 0666 less the umask from the
  // kernel; one that replaces a file starts private and takes that file's bits.
  // Known before anything is written: nothing after the rename may fail.
  folder_ = FolderOf(target_);
  const std::string stem = folder_ + "/." + NameOf(target_) + ".";
  const mode_t createMode = exists ? 0600 : 0666;
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char noise[8] = {};
    if (::getentropy(noise, sizeof noise) != 0) {
      const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
      for (std::size_t i = 0; i < sizeof noise; ++i) {
        noise[i] = static_cast<unsigned char>((clock >> (8 * i)) + attempt * 31 + ::getpid());
      }
    }
    std::string name = stem;
    for (unsigned char c : noise) name += kLetters[c % (sizeof kLetters - 1)];
    name += ".tmp";
    fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode);
    if (fd_ >= 0) {
      // A swap, which cannot fail: the file made must always be known to Abandon.
      temporary_.swap(name);
    } else if (errno != EEXIST) {
      return Fail("cannot write " + path, errno);
    }
  }
  if (fd_ < 0) return Fail("cannot write " + path, EEXIST);
  mode_ = Mode::kReplace;
  if (exists) {
    // The owner is kept where the process may give it (as root); otherwise the
    // file becomes the writer's, as any rewrite does.
    if (existing.st_uid != ::geteuid() || existing.st_gid != ::getegid()) {
      (void)!::fchown(fd_, existing.st_uid, existing.st_gid);
    }
    if (::fchmod(fd_, existing.st_mode & 07777) != 0) return Fail("cannot write " + path, errno);
  }
  return VORN_SUCCESS;
}

VORNResult VORNFileSave::OpenDescriptor(int fd, const std::string& name) {
  Abandon();
  error_.clear();
  failed_ = false;
  buffer_.clear();
  path_ = name;
  target_.clear();
  if (fd < 0) return Fail("cannot write " + name, EBADF);
  fd_ = fd;
  mode_ = Mode::kDescriptor;
  return VORN_SUCCESS;
}

VORNResult VORNFileSave::Flush() {
  int error = 0;
  if (!buffer_.empty() && !WriteAll(fd_, buffer_.data(), buffer_.size(), error)) {
    return Fail("cannot write " + path_, error);
  }
  buffer_.clear();
  return VORN_SUCCESS;
}

VORNResult VORNFileSave::Write(const void* data, std::size_t size) {
  if (failed_ || mode_ == Mode::kClosed) {
    if (!failed_) return Fail("cannot write " + path_ + ": the save is not open", 0);
    return VORN_IO_ERROR;
  }
  const char* bytes = static_cast<const char*>(data);
  if (buffer_.size() + size <= kBufferSize) {
    buffer_.append(bytes, size);
    return VORN_SUCCESS;
  }
  if (Flush().IsFailure()) return VORN_IO_ERROR;
  if (size >= kBufferSize) {
    int error = 0;
    if (!WriteAll(fd_, bytes, size, error)) return Fail("cannot write " + path_, error);
    return VORN_SUCCESS;
  }
  buffer_.assign(bytes, size);
  return VORN_SUCCESS;
}

VORNResult VORNFileSave::Commit() {
  if (failed_) return VORN_IO_ERROR;
  if (mode_ == Mode::kClosed) return VORN_SUCCESS;
  if (Flush().IsFailure()) return VORN_IO_ERROR;
  if (mode_ == Mode::kDescriptor) {
    mode_ = Mode::kClosed;
    fd_ = -1;
    return VORN_SUCCESS;
  }
  if (mode_ == Mode::kInto) {
    const int fd = fd_;
    fd_ = -1;
    mode_ = Mode::kClosed;
    if (::close(fd) != 0) return Fail("cannot write " + path_, errno);
    return VORN_SUCCESS;
  }
  if (::fsync(fd_) != 0) return Fail("cannot write " + path_, errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail("cannot write " + path_, errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0)
    return Fail("cannot write " + path_, errno);
  temporary_.clear();
  mode_ = Mode::kClosed;
  // Makes the rename itself durable; a failure here no longer endangers the file.
  const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return VORN_SUCCESS;
}

void VORNFileSave::Close() {
  if (fd_ >= 0 && mode_ != Mode::kDescriptor) ::close(fd_);
  fd_ = -1;
}

void VORNFileSave::Abandon() {
  Close();
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  buffer_.clear();
  mode_ = Mode::kClosed;
}

VORNResult VORNFileSave::Save(const std::string& path,
                              const std::function<VORNResult(VORNFileSave& save)>& produce,
                              std::string* error) {
  VORNFileSave save;
  VORNResult result = save.Open(path);
  if (result.IsSuccess()) {
    result = produce(save);
    if (result.IsSuccess()) {
      result = save.Commit();
    } else if (save.GetLastError().empty()) {
      save.error_ = "cannot write " + path + ": the content could not be produced";
    }
  }
  if (error) *error = save.GetLastError();
  return result;
}
