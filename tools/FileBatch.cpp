/*
 * Expands names into a list of files and runs a work function over them on several threads,
 * printing the results in list order. Workers draw indexes from a shared atomic counter and store
 * each result in its own slot under a mutex. The calling thread walks the slots in order, waits
 * for the one it needs, prints it and empties it. A slow file therefore holds back the output of
 * later ones, whose results stay in memory until their turn.
 */
#include "tools/FileBatch.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

bool ExpandBatch(const std::vector<std::string>& names, std::vector<BatchFile>& files,
                 std::string& error) {
  namespace fs = std::filesystem;
  for (const std::string& name : names) {
    std::error_code ec;
    // With an error code, is_directory returns false for a missing path instead of throwing, so
    // such a name passes through as a file.
    if (name == "-" || !fs::is_directory(name, ec)) {
      files.push_back({name, fs::path(name).filename().string(), false});
      continue;
    }
    std::vector<BatchFile> below;
    // An error here or in increment ends the loop and is reported after it.
    fs::recursive_directory_iterator it(name, fs::directory_options::none, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      // A separate error code, so that an entry whose type cannot be read is skipped without
      // ending the walk.
      if (!it->is_regular_file(typeError)) continue;
      below.push_back({it->path().string(), it->path().lexically_relative(name).string(), true});
    }
    if (ec) {
      error = "cannot read the folder " + name + ": " + ec.message();
      return false;
    }
    if (below.empty()) {
      error = name + ": is a folder with no files below it";
      return false;
    }
    // Directory order is unspecified. Sorting each folder by itself keeps the order in which the
    // names were given.
    std::sort(below.begin(), below.end(),
              [](const BatchFile& a, const BatchFile& b) { return a.relative < b.relative; });
    files.insert(files.end(), below.begin(), below.end());
  }
  return true;
}

bool LooksLikeXml(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char head[256];
  file.read(head, sizeof head);
  // A file shorter than the buffer sets the fail state, but gcount still tells how much arrived;
  // it is 0 for a file that did not open.
  const std::size_t size = static_cast<std::size_t>(file.gcount());
  std::size_t at = 0;
  const auto starts = [&](const char* bytes, std::size_t n) {
    // The length is passed because some patterns contain a zero byte. at never exceeds size, so
    // the subtraction cannot wrap.
    return size - at >= n && std::equal(bytes, bytes + n, head + at);
  };
  // UTF-16 in either order: "<" is one byte of a pair.
  if (starts("\xFE\xFF", 2) || starts("\xFF\xFE", 2) || starts("\0<", 2) || starts("<\0", 2)) {
    return true;
  }
  if (starts("\xEF\xBB\xBF", 3)) at += 3;
  while (at < size &&
         (head[at] == ' ' || head[at] == '\t' || head[at] == '\r' || head[at] == '\n')) {
    ++at;
  }
  // The bytes EF BB BF 0D 0A 3C move at to 3, then 5, where "<" is found. A file whose first 256
  // bytes are all blanks gives false.
  return at < size && head[at] == '<';
}

unsigned DefaultJobs() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
    return static_cast<unsigned>(CPU_COUNT(&set));
  }
  // hardware_concurrency may return 0 when it does not know, hence the lower bound of 1.
  return std::max(1u, std::thread::hardware_concurrency());
}

namespace {

// The batch's line on a terminal; drawn by the printing thread only.
class BatchProgress {
 public:
  BatchProgress(bool enabled, std::size_t total) : enabled_(enabled), total_(total) {}
  // Redrawn at most ten times a second unless the line was cleared.
  void Show(std::size_t done, std::size_t failed) {
    if (!enabled_) return;
    const auto now = std::chrono::steady_clock::now();
    // Clear sets shown_ to 0, so the line comes back at once after output; drawn_ is read only
    // after a first drawing.
    if (shown_ > 0 && now - drawn_ < std::chrono::milliseconds(100)) return;
    drawn_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    char line[160];
    std::snprintf(line, sizeof line, "kvoxml: %zu/%zu files, %zu failed, %.0f files/s", done,
                  total_, failed, seconds > 0 ? static_cast<double>(done) / seconds : 0.0);
    Draw(line);
  }
  void Clear() {
    if (enabled_ && shown_ > 0) Draw("");
  }
  bool Enabled() const { return enabled_; }

 private:
  void Draw(const std::string& line) {
    std::cerr << '\r' << line;
    // A shorter line must blank out the rest of the old one: 45 characters over 50 add 5 spaces,
    // then the line is written again to place the cursor at its end.
    if (shown_ > line.size()) std::cerr << std::string(shown_ - line.size(), ' ') << '\r' << line;
    std::cerr << std::flush;
    shown_ = line.size();
  }
  bool enabled_;
  std::size_t total_, shown_ = 0;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now(), drawn_;
};

}  // namespace

std::size_t RunBatch(const std::vector<BatchFile>& files, unsigned jobs,
                     const std::function<BatchResult(const BatchFile&)>& work, bool progress) {
  std::vector<std::optional<BatchResult>> results(files.size());
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<std::size_t> next{0};
  // The result the printing thread sleeps for; only its arrival wakes it, so that
  // thousands of small results do not each cost a wake-up.
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::size_t awaited = kNone;
  const auto worker = [&] {
    // The atomic increment hands each index to one worker only.
    for (std::size_t i = next++; i < files.size(); i = next++) {
      BatchResult result;
      // An exception leaving a thread's function would end the program, so it becomes a failed
      // result for this file. bad_alloc comes first because it is itself a std::exception.
      try {
        result = work(files[i]);
      } catch (const std::bad_alloc&) {
        result.err = "kvoxml: " + files[i].path + ": out of memory\n";
        result.status = 1;
      } catch (const std::exception& e) {
        result.err = "kvoxml: " + files[i].path + ": internal error: " + e.what() + "\n";
        result.status = 1;
      }
      std::lock_guard<std::mutex> lock(mutex);
      results[i] = std::move(result);
      if (i == awaited) ready.notify_one();
    }
  };
  // 8 jobs for 3 files start 3 threads; 0 jobs or an empty list still start one.
  jobs = std::max(1u, std::min<unsigned>(jobs, static_cast<unsigned>(files.size())));
  std::vector<std::thread> pool;
  for (unsigned j = 0; j < jobs; ++j) pool.emplace_back(worker);

  BatchProgress line(progress && ::isatty(STDERR_FILENO) == 1, files.size());
  const bool stdoutIsTerminal = ::isatty(STDOUT_FILENO) == 1;
  std::size_t failed = 0;
  for (std::size_t i = 0; i < files.size(); ++i) {
    BatchResult result;
    {
      std::unique_lock<std::mutex> lock(mutex);
      while (!results[i]) {
        // Set under the mutex that the wait releases, so a result cannot arrive unnoticed between
        // the test and the sleep. The timeout keeps the progress line moving during a slow file.
        awaited = i;
        const bool timedOut =
            ready.wait_for(lock, std::chrono::milliseconds(200)) == std::cv_status::timeout;
        awaited = kNone;
        if (timedOut) {
          // Drawing happens without the lock, so a slow terminal does not hold up workers storing
          // results.
          lock.unlock();
          line.Show(i, failed);
          lock.lock();
        }
      }
      result = std::move(*results[i]);
      results[i].reset();
    }
    if (result.status != 0) ++failed;
    // Nothing is printed for a skipped file, but a status other than 0 has already been counted.
    if (result.skipped) continue;
    if (!result.err.empty()) {
      line.Clear();
      // Earlier buffered output goes out first, so that both streams keep their order when they
      // share a destination.
      std::cout.flush();
      std::cerr << result.err << std::flush;
    }
    if (!result.out.empty() && line.Enabled() && stdoutIsTerminal) {
      line.Clear();
      std::cout << result.out << std::flush;
    } else {
      std::cout << result.out;
    }
    line.Show(i + 1, failed);
  }
  // The workers use this function's locals by reference, so they must end before it returns.
  for (std::thread& thread : pool) thread.join();
  line.Clear();
  return failed;
}
