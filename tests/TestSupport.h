#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <thread>

namespace kvoxml_test {

// Parses a written document for assertions; fails the test when it is not XML.
inline void Parse(const std::string& text, pugi::xml_document& document) {
  const pugi::xml_parse_result result = document.load_string(text.c_str());
  ASSERT_TRUE(result) << result.description() << "\n" << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// The attributes of an element as "name=value" joined by spaces, in document order.
inline std::string Attributes(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_attribute a : node.attributes()) {
    if (!text.empty()) text += ' ';
    text += a.name();
    text += '=';
    text += a.value();
  }
  return text;
}

// The names of the child elements, joined by spaces.
inline std::string ChildNames(const pugi::xml_node& node) {
  std::string text;
  for (const pugi::xml_node c : node.children()) {
    if (c.type() != pugi::node_element) continue;
    if (!text.empty()) text += ' ';
    text += c.name();
  }
  return text;
}

// A fresh folder below the system's temporary folder, removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kvoxml-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Switches the host's numeric locale to one with a comma as decimal separator for
// the test's duration; skips the test when no such locale is installed.
class CommaLocale {
 public:
  CommaLocale() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    saved_ = current ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
      if (std::setlocale(LC_NUMERIC, name)) {
        name_ = std::setlocale(LC_NUMERIC, nullptr);
        break;
      }
    }
  }
  ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
  bool Available() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }
  static std::string Current() {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    return current ? current : "";
  }

 private:
  std::string saved_;
  std::string name_;
};

// True when xmllint (Debian's libxml2-utils), a strict second parser, is there.
inline bool HaveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }

// What xmllint says against the document text: empty when it accepts it as
// well-formed XML, else its first lines of complaint.
inline std::string XmllintComplaint(const std::string& text) {
  char pattern[] = "/tmp/kvoxml-xmllint-XXXXXX";
  const int fd = ::mkstemp(pattern);
  if (fd < 0) return "cannot make a temporary file";
  ::close(fd);
  const std::string file = pattern, report = file + ".report";
  WriteFile(file, text);
  const std::string command = "xmllint --noout --huge '" + file + "' 2>'" + report + "' >/dev/null";
  const int status = std::system(command.c_str());
  std::string complaint = status == 0 ? std::string() : ReadFile(report).substr(0, 600);
  if (status != 0 && complaint.empty()) complaint = "xmllint failed";
  std::remove(file.c_str());
  std::remove(report.c_str());
  return complaint;
}

// The most threads this process had while a watch ran: a thread of its own (which
// counts too) looks every tenth of a millisecond until Stop.
class ThreadWatch {
 public:
  static std::size_t Count() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
      (void)entry;
      ++count;
    }
    return count;
  }
  ThreadWatch()
      : thread_([this] {
          while (!done_) {
            most_ = std::max(most_.load(), Count());
            std::this_thread::sleep_for(std::chrono::microseconds(100));
          }
        }) {}
  ~ThreadWatch() { Stop(); }
  ThreadWatch(const ThreadWatch&) = delete;
  ThreadWatch& operator=(const ThreadWatch&) = delete;
  std::size_t Stop() {
    done_ = true;
    if (thread_.joinable()) thread_.join();
    return most_;
  }

 private:
  std::atomic<bool> done_{false};
  std::atomic<std::size_t> most_{0};
  std::thread thread_;
};

}  // namespace kvoxml_test
