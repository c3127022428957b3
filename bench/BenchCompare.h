#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BenchMemory.h"
#include "bench/PlainSave.h"

// Runs the library and the plain XML-library program of one workload side by side
// in the same process, alternating them, and reports the ratio of their median
// times and of their peak heaps.
namespace benchcompare {

struct Figures {
  double seconds = 0;    // median
  std::size_t peak = 0;  // peak heap added by one run, in bytes
};

struct Row {
  std::string workload;
  Figures library;
  Figures plain;
  Figures durable;  // the plain program saving with the library's flush and rename
  bool hasDurable = false;
  double timeTarget = 0;    // highest allowed time ratio
  double memoryTarget = 0;  // highest allowed peak ratio
};

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs work once, timed, and records the peak heap it adds.
inline double TimeOnce(const std::function<void()>& work, std::size_t& peak) {
  benchmemory::PeakScope scope;
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto stop = std::chrono::steady_clock::now();
  peak = std::max(peak, scope.Added());
  return std::chrono::duration<double>(stop - start).count();
}

// Runs work once, timed, with the heap not counted: the counts are shared by every
// thread, and work that allocates on several threads at once would wait for them
// where a single thread does not.
inline double TimeUncounted(const std::function<void()>& work) {
  benchmemory::SetCounting(false);
  const auto start = std::chrono::steady_clock::now();
  work();
  const auto stop = std::chrono::steady_clock::now();
  benchmemory::SetCounting(true);
  return std::chrono::duration<double>(stop - start).count();
}

// Runs work once, untimed, and records the peak heap it adds.
inline void CountPeak(const std::function<void()>& work, std::size_t& peak) {
  benchmemory::PeakScope scope;
  work();
  peak = std::max(peak, scope.Added());
}

// Alternates library and plain runs, repetitions of each, timed with the heap not
// counted; the peaks are those of a counted run of each before (the warm-up) and
// after them. With durable, the plain program also runs saving the way the
// library saves.
inline void Measure(Row& row, int repetitions, const std::function<void()>& library,
                    const std::function<void()>& plain, bool durable = false) {
  std::vector<double> lib, pla, dur;
  const auto durably = [&](const std::function<void()>& work) {
    plainsave::CurrentMode() = plainsave::Mode::kDurable;
    work();
    plainsave::CurrentMode() = plainsave::Mode::kDirect;
  };
  const auto countPeaks = [&] {
    CountPeak(library, row.library.peak);
    CountPeak(plain, row.plain.peak);
    if (durable) durably([&] { CountPeak(plain, row.durable.peak); });
  };
  countPeaks();
  for (int i = 0; i < repetitions; ++i) {
    lib.push_back(TimeUncounted(library));
    pla.push_back(TimeUncounted(plain));
    if (durable) durably([&] { dur.push_back(TimeUncounted(plain)); });
  }
  countPeaks();
  row.library.seconds = Median(lib);
  row.plain.seconds = Median(pla);
  row.hasDurable = durable;
  if (durable) row.durable.seconds = Median(dur);
}

inline double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Columns: the library's median, the plain program's (saving straight to the
// file) and their ratio; for writes also the plain program saving with the
// library's flush and rename, and that ratio; then the peak heaps and their ratio.
inline void PrintHeader() {
  std::printf("%-36s %9s %9s %6s %9s %6s %9s %9s %6s  %s\n", "workload", "kvoxml ms", "plain ms",
              "ratio", "synced ms", "ratio", "kvoxml MB", "plain MB", "ratio", "targets");
}

// Prints the row and returns whether both targets are met. A write is judged
// against the plain program that saves as safely as the library does.
inline bool Print(const Row& row) {
  const double time = Ratio(row.library.seconds, row.plain.seconds);
  const double synced = row.hasDurable ? Ratio(row.library.seconds, row.durable.seconds) : 0;
  const double memory =
      Ratio(static_cast<double>(row.library.peak), static_cast<double>(row.plain.peak));
  const bool met = (row.hasDurable ? synced : time) <= row.timeTarget && memory <= row.memoryTarget;
  char durable[64] = "        -      -";
  if (row.hasDurable) {
    std::snprintf(durable, sizeof durable, "%9.2f %6.2f", row.durable.seconds * 1e3, synced);
  }
  std::printf("%-36s %9.2f %9.2f %6.2f %s %9.1f %9.1f %6.2f  %s (%.1fx, %.1fx)\n",
              row.workload.c_str(), row.library.seconds * 1e3, row.plain.seconds * 1e3, time,
              durable, row.library.peak / 1048576.0, row.plain.peak / 1048576.0, memory,
              met ? "met" : "MISSED", row.timeTarget, row.memoryTarget);
  std::fflush(stdout);
  return met;
}

// Prints how the library's time grows from a workload to one ten times larger,
// beside the plain program's growth over the same step.
inline bool PrintGrowth(const Row& small, const Row& large, double factor = 10) {
  const double growth = Ratio(large.library.seconds, small.library.seconds);
  const double plain = Ratio(large.plain.seconds, small.plain.seconds);
  const double limit = factor * 1.1;
  const bool met = growth <= limit;
  std::printf("growth %s -> %s: %.2fx (plain %.2fx) for %.1fx the work  %s (at most %.1fx)\n",
              small.workload.c_str(), large.workload.c_str(), growth, plain, factor,
              met ? "met" : "MISSED", limit);
  std::fflush(stdout);
  return met;
}

// Stops the program when a check fails: figures over wrong output mean nothing.
inline void Require(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "check failed: %s\n", what);
    std::exit(2);
  }
}

// Repetitions: KVOXML_BENCH_REPETITIONS, or the given default.
inline int Repetitions(int fallback) {
  const char* text = std::getenv("KVOXML_BENCH_REPETITIONS");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : fallback;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder for the files the workloads write: KVOXML_BENCH_DIR or /tmp.
inline std::string Folder() {
  const char* text = std::getenv("KVOXML_BENCH_DIR");
  return text && *text ? text : "/tmp";
}

}  // namespace benchcompare
