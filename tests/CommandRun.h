#pragma once

// Runs the kvoxml command (or a shell line) as a person would and captures its
// exit status and both streams. KVOXML_TEST_TOOL is the built command's path.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace kvoxml_test {

struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs a shell line with its standard output and error captured in files of dir.
inline CommandRun RunShell(const std::string& line, const TempDir& dir) {
  const std::string out = dir / ".stdout", err = dir / ".stderr";
  const int raw = std::system(("{ " + line + "; } >'" + out + "' 2>'" + err + "'").c_str());
  CommandRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
  std::filesystem::remove(out);
  std::filesystem::remove(err);
  return run;
}

// The lines of a command's output, the last one also when it has no line break.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A path quoted for the shell.
inline std::string Q(const std::string& path) { return "'" + path + "'"; }

#ifdef KVOXML_TEST_TOOL
// Runs the kvoxml command with arguments (already quoted for the shell).
inline CommandRun Kvoxml(const std::string& arguments, const TempDir& dir) {
  return RunShell(Q(KVOXML_TEST_TOOL) + " " + arguments, dir);
}
#endif

}  // namespace kvoxml_test
