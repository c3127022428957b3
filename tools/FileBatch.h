#pragma once

#include <functional>
#include <string>
#include <vector>

// One document of a batch: the path to read, and the path below the folder it was
// found in (its file name when it was named directly), which names what is written
// for it in an output folder.
struct BatchFile {
  std::string path;
  std::string relative;
  bool found = false;  // found below a folder rather than named
};

// What one file's work printed, kept until the files before it are printed.
struct BatchResult {
  std::string out, err;
  int status = 0;
  bool skipped = false;  // found below a folder and not a document: not reported
};

// The files names stand for, in order: a file (or "-") as named, a folder as every
// regular file below it in sorted order. False with a message when a name cannot
// be read (a missing file is left to the work, which says why).
bool ExpandBatch(const std::vector<std::string>& names, std::vector<BatchFile>& files,
                 std::string& error);

// True when the first bytes of the file at path can begin an XML document (after a
// byte order mark and blanks): how a folder's documents are told from other files
// before they are loaded.
bool LooksLikeXml(const std::string& path);

// The number of threads --jobs means by default: the cores this process may use.
unsigned DefaultJobs();

// Runs work on every file on jobs threads and prints the results in the order of
// files, each as soon as those before it are printed: out to stdout, err to
// stderr. work runs on the pool's threads and must share nothing mutable. With
// progress, one line on stderr shows the files done, those failed and the rate,
// rewritten as the work goes on and cleared at the end. Returns the number of
// files whose status was not 0.
std::size_t RunBatch(const std::vector<BatchFile>& files, unsigned jobs,
                     const std::function<BatchResult(const BatchFile&)>& work, bool progress);
