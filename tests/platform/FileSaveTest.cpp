/*
 * Saves a fixed document through VORNFileSave to many kinds of target and checks both the result
 * and what the folder holds afterwards. A table covers files, links, folders and a device, and
 * separate tests cover pipes, open descriptors, abandoned saves, read-only folders, a file size
 * limit and racing writers. The rule behind the file tests is that a target holds either its old
 * content or the complete new one. Folder listings are compared as a whole, so that a leftover
 * temporary file makes a test fail.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "TestSupport.h"
#include "tests/fuzz/SafeSaveSupport.h"

#include <kvoxml/platform/base/VORNFileSave.h>

namespace {

using kvoxml_test::ReadFile;
using kvoxml_test::TempDir;
using kvoxml_test::WriteFile;
namespace fs = std::filesystem;

const std::string kDocument(200000, 'd');  // larger than the save's buffer
const char kOld[] = "old content\n";

// Saves kDocument in three pieces, as a streaming writer would.
VORNResult SaveDocument(const std::string& path, std::string* error = nullptr) {
  return VORNFileSave::Save(
      path,
      [](VORNFileSave& save) {
        // The pieces are 10, 100000 and 200000 - 100010 = 99990 bytes, so small and large writes
        // are mixed in one save.
        VORNResult result = save.Write(kDocument.data(), 10);
        result &= save.Write(kDocument.data() + 10, 100000);
        result &= save.Write(kDocument.data() + 100010, kDocument.size() - 100010);
        return result;
      },
      error);
}

// The mask keeps the permission, set-id and sticky bits and drops the file type. A link is
// followed, and a path that cannot be examined gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// One row of the table: setup runs in an empty folder, the save goes to the path it returns, and
// check gets the same folder and path.
struct Case {
  const char* name;
  // Makes what the folder holds before the save and returns the path to save at.
  std::function<std::string(const TempDir&)> setup;
  // When false, the error text must also contain the path.
  bool succeeds;
  // What must hold afterwards (besides the result).
  std::function<void(const TempDir&, const std::string& path)> check;
};

std::vector<Case> Cases() {
  return {
      {"a new file", [](const TempDir& d) { return d / "out"; }, true,
       [](const TempDir& d, const std::string& path) {
         EXPECT_EQ(ReadFile(path), kDocument);
         EXPECT_EQ(savetest::Listing(d.path()), "out");
       }},
      {"an existing file keeps its permission bits",
       [](const TempDir& d) {
         // The mode 0600 differs from the 0644 that a new file usually gets, so a replacement that
         // did not take over the old bits would be noticed.
         WriteFile(d / "out", kOld);
         ::chmod((d / "out").c_str(), 0600);
         return d / "out";
       },
       true,
       [](const TempDir& d, const std::string& path) {
         EXPECT_EQ(ReadFile(path), kDocument);
         EXPECT_EQ(ModeOf(path), 0600u);
         EXPECT_EQ(savetest::Listing(d.path()), "out");
       }},
      {"a link is written through and stays a link",
       [](const TempDir& d) {
         fs::create_directory(d.path() / "real");
         WriteFile(d / "real/target", kOld);
         // The link's text is relative to the folder of the link, not to the working directory, so
         // the save has to resolve it from there.
         fs::create_symlink("real/target", d.path() / "link");
         return d / "link";
       },
       true,
       [](const TempDir& d, const std::string& path) {
         // Had the save replaced the link itself, this would fail and real/target would keep its
         // old content.
         EXPECT_TRUE(fs::is_symlink(path));
         EXPECT_EQ(ReadFile(d / "real/target"), kDocument);
         EXPECT_EQ(savetest::Listing(d.path() / "real"), "target");
       }},
      {"a dangling link gets its file",
       [](const TempDir& d) {
         // The link points to a name that does not exist yet, and the save must create the file
         // there.
         fs::create_symlink("missing", d.path() / "link");
         return d / "link";
       },
       true,
       [](const TempDir& d, const std::string& path) {
         EXPECT_TRUE(fs::is_symlink(path));
         EXPECT_EQ(ReadFile(d / "missing"), kDocument);
       }},
      {"a link to a link to a file",
       [](const TempDir& d) {
         WriteFile(d / "target", kOld);
         fs::create_symlink("target", d.path() / "inner");
         // The outer link holds the path built from the folder, the inner one a bare name, so both
         // forms are resolved in one chain.
         fs::create_symlink(d / "inner", d.path() / "outer");
         return d / "outer";
       },
       true,
       [](const TempDir& d, const std::string&) {
         EXPECT_TRUE(fs::is_symlink(d / "inner"));
         EXPECT_TRUE(fs::is_symlink(d / "outer"));
         EXPECT_EQ(ReadFile(d / "target"), kDocument);
       }},
      {"/dev/null is written into, never replaced", [](const TempDir&) { return "/dev/null"; },
       true,
       [](const TempDir&, const std::string& path) { EXPECT_TRUE(fs::is_character_file(path)); }},
      {"a missing folder", [](const TempDir& d) { return d / "missing/out"; }, false,
       [](const TempDir& d, const std::string&) { EXPECT_EQ(savetest::Listing(d.path()), ""); }},
      {"a folder as target",
       [](const TempDir& d) {
         fs::create_directory(d.path() / "out");
         return d / "out";
       },
       false,
       [](const TempDir& d, const std::string& path) {
         EXPECT_TRUE(fs::is_directory(path));
         EXPECT_EQ(savetest::Listing(d.path()), "out");
       }},
      {"a link to a folder",
       [](const TempDir& d) {
         fs::create_directory(d.path() / "folder");
         fs::create_symlink("folder", d.path() / "link");
         return d / "link";
       },
       false,
       [](const TempDir& d, const std::string&) {
         EXPECT_EQ(savetest::Listing(d.path()), "folder link");
         // The folder behind the link must stay empty: the save may not put a file into it.
         EXPECT_EQ(savetest::Listing(d.path() / "folder"), "");
       }},
      {"an existing OUT.part and temporary-looking names stay untouched",
       [](const TempDir& d) {
         WriteFile(d / "out.part", kOld);
         WriteFile(d / ".out.part", kOld);
         // This name is a link to victim. Opening it for writing as a temporary file would follow
         // the link and overwrite victim, which the check would see.
         fs::create_symlink("victim", d.path() / "out.glb.part");
         WriteFile(d / "victim", kOld);
         return d / "out";
       },
       true,
       [](const TempDir& d, const std::string& path) {
         EXPECT_EQ(ReadFile(path), kDocument);
         EXPECT_EQ(ReadFile(d / "out.part"), kOld);
         EXPECT_EQ(ReadFile(d / ".out.part"), kOld);
         EXPECT_EQ(ReadFile(d / "victim"), kOld);
         EXPECT_EQ(savetest::Listing(d.path()), ".out.part out out.glb.part out.part victim");
       }},
  };
}

TEST(FileSaveTest, EachKindOfTargetIsWrittenOrRefusedWithoutHarm) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    // Each case gets its own folder, so files of one row cannot appear in the listing of another.
    TempDir dir;
    const std::string path = c.setup(dir);
    std::string error;
    const VORNResult result = SaveDocument(path, &error);
    EXPECT_EQ(result.IsSuccess(), c.succeeds) << error;
    if (!c.succeeds) {
      EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    c.check(dir, path);
  }
}

TEST(FileSaveTest, APipeIsWrittenIntoAndStaysAPipe) {
  TempDir dir;
  const std::string fifo = dir / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO blocks until the other end is opened too, so the reader needs its own thread.
  // It reaches the end of its input once the save has closed the writing end.
  std::thread reader([&] { received = ReadFile(fifo); });
  EXPECT_TRUE(SaveDocument(fifo).IsSuccess());
  // The join comes before the comparison because the other thread fills received until then.
  reader.join();
  EXPECT_EQ(received, kDocument);
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(FileSaveTest, AnOpenDescriptorIsWrittenIntoAndKeptOpen) {
  TempDir dir;
  const std::string path = dir / "stream";
  // With O_APPEND each write goes to the end of the file, after the head written next.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "head:", 5), 5);
  VORNFileSave save;
  ASSERT_TRUE(save.OpenDescriptor(fd, "-").IsSuccess());
  EXPECT_TRUE(save.Write(kDocument.data(), kDocument.size()).IsSuccess());
  EXPECT_TRUE(save.Commit().IsSuccess());
  // This write works only if the save left the caller's descriptor open. The tail coming last in
  // the file shows that Commit had already passed on everything buffered.
  EXPECT_EQ(::write(fd, ":tail", 5), 5);
  ::close(fd);
  EXPECT_EQ(ReadFile(path), "head:" + kDocument + ":tail");
}

TEST(FileSaveTest, AFailedOrAbandonedSaveLeavesTheFileAsItWas) {
  TempDir dir;
  const std::string path = dir / "out";
  WriteFile(path, kOld);
  {
    VORNFileSave save;
    ASSERT_TRUE(save.Open(path).IsSuccess());
    // All the data is handed over, so only the missing Commit keeps the old file in place.
    save.Write(kDocument.data(), kDocument.size());
  }  // dropped without Commit
  EXPECT_EQ(ReadFile(path), kOld);
  // A callback that fails makes Save give up, and its code reaches the caller unchanged.
  EXPECT_EQ(VORNFileSave::Save(path, [](VORNFileSave&) { return VORNResult(VORN_NO_DATA); }),
            VORN_NO_DATA);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(savetest::Listing(dir.path()), "out");
  EXPECT_EQ(SaveDocument(""), VORN_NULL_ARGUMENT);
}

TEST(FileSaveTest, AReadOnlyFolderFailsAndKeepsTheFile) {
  TempDir dir;
  const std::string path = dir / "out";
  WriteFile(path, kOld);
  // Without write permission on the folder no entry can be created or renamed in it, even though
  // the file itself is writable.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0555), 0);
  bool writable = false;
  bool saved = false;
  {
    // Root writes into any folder; without the capability it cannot either.
    const savetest::WithoutFolderOverride guard;
    // Making a folder tells whether this process can still write here. If it can, the save is not
    // tried, since it would prove nothing.
    const std::string probe = dir / "probe";
    writable = ::mkdir(probe.c_str(), 0700) == 0;
    if (!writable) saved = SaveDocument(path).IsSuccess();
  }
  ::rmdir((dir / "probe").c_str());
  ::chmod(dir.path().c_str(), 0755);
  // The permissions are restored before the skip can leave the test, so that the folder's contents
  // can be removed.
  if (writable)
    GTEST_SKIP() << "this process writes into read-only folders (root without a way out)";
  EXPECT_FALSE(saved);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(savetest::Listing(dir.path()), "out");
}

// Out of space part way (a file size limit, in a child process so that the limit
// and the ignored signal stay there): the file is as it was and nothing is left.
TEST(FileSaveTest, AFullDiskFailsAndKeepsTheFile) {
  TempDir dir;
  const std::string path = dir / "out";
  WriteFile(path, kOld);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit, so the destructor of dir does not delete the folder under the
  // parent and no further tests run in the child.
  if (child == 0) {
    // By default SIGXFSZ kills the process. When it is ignored, the write fails with an error that
    // the save can report.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The limit is half the size of the document, so the save fails after part of it could be
    // written.
    limit.rlim_cur = 100000;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(SaveDocument(path).IsSuccess() ? 0 : 3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Death by a signal stops the test here. Code 3 means that the save reported failure, 0 that it
  // claimed success.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 3);
  EXPECT_EQ(ReadFile(path), kOld);
  EXPECT_EQ(savetest::Listing(dir.path()), "out");
}

TEST(FileSaveTest, TwoWritersRacingLeaveOneCompleteFile) {
  TempDir dir;
  const std::string path = dir / "out";
  // It differs from kDocument in both letter and length, so a mixture of the two writers matches
  // neither.
  const std::string other(150000, 'o');
  // Both saves must succeed in each round, whichever of them finishes last, and repeating gives
  // the race more chances to show.
  for (int round = 0; round < 20; ++round) {
    std::thread first([&] { EXPECT_TRUE(SaveDocument(path).IsSuccess()); });
    std::thread second([&] {
      EXPECT_TRUE(VORNFileSave::Save(path, [&](VORNFileSave& save) {
                    return save.Write(other.data(), other.size());
                  }).IsSuccess());
    });
    first.join();
    second.join();
    const std::string text = ReadFile(path);
    // Comparing inside EXPECT_TRUE prints only the size on failure, not the whole text.
    EXPECT_TRUE(text == kDocument || text == other) << text.size();
  }
  EXPECT_EQ(savetest::Listing(dir.path()), "out");
}

}  // namespace
