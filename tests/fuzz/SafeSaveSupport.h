#pragma once

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"

// The cases of a save that must fail without harm, run over a list of entry
// points that write a document to a file.
namespace savetest {

// An entry point that writes a document to a file: true when it reported success.
struct Saver {
  const char* name;
  std::function<bool(const std::filesystem::path&)> save;
};

// The names in a folder, sorted, joined by spaces.
inline std::string Listing(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
  return text;
}

inline const char kPrevious[] = "previous content\n";
// Every saver writes a file of this name; it ends in the part-data suffix so that
// the folder-and-name save keeps it as it is.
inline const char kName[] = "out.xmlData";

// Takes the capabilities that let root write into any folder out of this thread's
// effective set for its lifetime, so that folder permissions hold for root too.
class WithoutFolderOverride {
 public:
  WithoutFolderOverride() {
    if (::geteuid() != 0) return;
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    dropped_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutFolderOverride() {
    if (dropped_) ::syscall(SYS_capset, &header_, saved_);
  }
  WithoutFolderOverride(const WithoutFolderOverride&) = delete;
  WithoutFolderOverride& operator=(const WithoutFolderOverride&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool dropped_ = false;
};

// Each saver replaces an existing file and leaves no temporary file behind.
inline void ExpectWritesWhereAllowed(const std::vector<Saver>& savers) {
  for (const Saver& saver : savers) {
    SCOPED_TRACE(saver.name);
    kvoxml_test::TempDir dir;
    kvoxml_test::WriteFile(dir / kName, kPrevious);
    EXPECT_TRUE(saver.save(dir / kName));
    EXPECT_NE(kvoxml_test::ReadFile(dir / kName), kPrevious);
    EXPECT_EQ(Listing(dir.path()), kName);
  }
}

// A missing folder, or a regular file where the folder should be, fails and
// creates nothing.
inline void ExpectMissingFolderCreatesNothing(const std::vector<Saver>& savers) {
  for (const Saver& saver : savers) {
    SCOPED_TRACE(saver.name);
    kvoxml_test::TempDir dir;
    EXPECT_FALSE(saver.save(dir.path() / "missing" / kName));
    EXPECT_EQ(Listing(dir.path()), "");

    kvoxml_test::WriteFile(dir / "file", kPrevious);
    EXPECT_FALSE(saver.save(dir.path() / "file" / kName));
    EXPECT_EQ(kvoxml_test::ReadFile(dir / "file"), kPrevious);
    EXPECT_EQ(Listing(dir.path()), "file");
  }
}

// A folder without write permission fails and leaves the file in it as it was.
// Skips where the process can write into the folder whatever its mode.
inline void ExpectReadOnlyFolderKeepsTheFile(const std::vector<Saver>& savers) {
  for (const Saver& saver : savers) {
    SCOPED_TRACE(saver.name);
    kvoxml_test::TempDir dir;
    kvoxml_test::WriteFile(dir / kName, kPrevious);
    ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
    bool saved = false;
    bool writable = false;
    {
      const WithoutFolderOverride guard;
      // Where the folder still takes a file (a process with every capability and
      // no way to give one up), this case cannot be made.
      const std::string probe = dir / "probe";
      writable = ::mkdir(probe.c_str(), 0700) == 0;
      if (!writable) saved = saver.save(dir / kName);
    }
    ::rmdir((dir / "probe").c_str());
    ::chmod(dir.path().c_str(), 0755);
    if (writable) GTEST_SKIP() << "this process can write into a read-only folder";
    EXPECT_FALSE(saved);
    EXPECT_EQ(kvoxml_test::ReadFile(dir / kName), kPrevious);
    EXPECT_EQ(Listing(dir.path()), kName);
  }
}

// A write that runs out of space fails and leaves the file as it was.
inline void ExpectFullDiskKeepsTheFile(const std::vector<Saver>& savers) {
  for (const Saver& saver : savers) {
    SCOPED_TRACE(saver.name);
    kvoxml_test::TempDir dir;
    kvoxml_test::WriteFile(dir / kName, kPrevious);
    // A file size limit makes the write fail part way, as a full disk would.
    struct rlimit limit {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = limit;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = saver.save(dir / kName);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(kvoxml_test::ReadFile(dir / kName), kPrevious);
    EXPECT_EQ(Listing(dir.path()), kName);
  }
}

}  // namespace savetest
