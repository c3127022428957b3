// `kvoxml check --jobs N` over 10,000 documents: the wall time at 1, 2, 4 and 8
// threads in one run, beside plain pugixml loading the same files on one thread.
// The documents are copies of the command's small samples (every kind but the
// visualization ones, which are megabytes each): 10,000 files of a nightly corpus.
// Exits 1 when N threads are not at least 0.7 N times as fast as one (N up to the
// cores this process may use).

#include <sched.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

double Seconds(const std::chrono::steady_clock::time_point& start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Run(const std::string& command) {
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

template <typename Work>
double Median(int repetitions, Work work) {
  std::vector<double> times;
  for (int i = 0; i < repetitions; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (!work()) return -1;
    times.push_back(Seconds(start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  const char* base = std::getenv("KVOXML_BENCH_DIR");
  const fs::path root = fs::path(base ? base : "/tmp") / "kvoxml-bench-check-jobs";
  const std::string tool = KVOXML_BENCH_TOOL;
  fs::remove_all(root);
  if (Run("'" + tool + "' sample '" + (root / "sample").string() + "' >/dev/null") != 0) {
    std::fprintf(stderr, "cannot write the sample\n");
    return 2;
  }
  std::vector<fs::path> samples;
  for (const auto& entry : fs::directory_iterator(root / "sample")) {
    if (fs::file_size(entry.path()) < 100000) samples.push_back(entry.path());
  }
  std::sort(samples.begin(), samples.end());
  std::vector<fs::path> files;
  for (int folder = 0; files.size() < 10000; ++folder) {
    const fs::path dir = root / "corpus" / std::to_string(1000 + folder);
    fs::create_directories(dir);
    for (const fs::path& sample : samples) {
      if (files.size() == 10000) break;
      files.push_back(dir / sample.filename());
      fs::copy_file(sample, files.back());
    }
  }
  cpu_set_t set;
  const int cores = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 1;
  const char* env = std::getenv("KVOXML_BENCH_REPETITIONS");
  const int repetitions = env ? std::max(1, std::atoi(env)) : 3;
  std::printf("%zu documents (%zu kinds), %d cores, median of %d runs\n", files.size(),
              samples.size(), cores, repetitions);

  const double plain = Median(repetitions, [&] {
    for (const fs::path& file : files) {
      pugi::xml_document document;
      if (!document.load_file(file.c_str())) return false;
    }
    return true;
  });
  std::printf("plain pugixml load_file, one thread: %.2f s\n", plain);

  int status = 0;
  double one = 0;
  for (const int jobs : {1, 2, 4, 8}) {
    const std::string command = "'" + tool + "' check --jobs " + std::to_string(jobs) + " '" +
                                (root / "corpus").string() + "' >/dev/null";
    const double time = Median(repetitions, [&] { return Run(command) == 0; });
    if (time < 0) {
      std::fprintf(stderr, "check --jobs %d failed\n", jobs);
      return 2;
    }
    if (jobs == 1) one = time;
    const double speedup = one / time;
    const double target = 0.7 * std::min(jobs, cores);
    const bool met = speedup >= target;
    if (!met) status = 1;
    std::printf(
        "kvoxml check --jobs %d: %.2f s, %.0f files/s, %.2fx one thread (target %.2fx) %s, "
        "%.1fx plain pugixml's time\n",
        jobs, time, files.size() / time, speedup, target, met ? "met" : "MISSED", time / plain);
  }
  fs::remove_all(root);
  return status;
}
