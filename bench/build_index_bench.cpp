// Times BuildIndex on a 200,000-record dictionary-like table against GNU
// sort (LC_ALL=C) of the same normalised keys, and the prefix search on the
// index it builds. Prints the medians of several runs.
//
// Usage: bench_build_index [records]   (default 200000)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "dictstore/record_file.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

using bench::ChinesePhrase;
using bench::EnglishPhrase;
using bench::WriteLines;

// The widths match the generated phrases: EnglishPhrase caps at 60 bytes and ChinesePhrase gives
// at most 40.
constexpr int kEnglishWidth = 60;
constexpr int kChineseWidth = 40;
constexpr int kRuns = 5;
constexpr int kQueries = 2000;
constexpr int kWalk = 50;

class BenchTable : public CDBF {
 protected:
  // Field 0 holds the English phrase, which the index is built on, and field 1 holds the Chinese
  // phrase.
  void DefineFields() override {
    AddField("ENGLISH", 'C', kEnglishWidth, 0);
    AddField("CHINESE", 'C', kChineseWidth, 0);
  }
};

bool FillTable(BenchTable& table, int32_t records, std::vector<std::string>& englishKeys) {
  // A fixed seed builds the same table on every run.
  std::mt19937 random(20261212);
  for (int32_t r = 0; r < records; ++r) {
    std::string english = EnglishPhrase(random);
    if (!table.PutField(r, 0, english) || !table.PutField(r, 1, ChinesePhrase(random))) return false;
    // Each key is normalised by the table while case folding is in effect, so sort receives the
    // same keys the index orders.
    englishKeys.push_back(table.NormalizeKey(english));
  }
  return true;
}

int Run(int32_t records) {
  TestDir dir;
  BenchTable table;
  table.SetDirectory(dir.path());
  table.SetScrambleMode(kScramblePositionTable);
  // Case folding stays in effect for filling, building and searching, until Run returns.
  CDBF::ScopedReadOptions folded(table, ReadOptions().WithFoldCase(true));
  std::vector<std::string> keys;
  if (!table.CreateTable("bench") || !FillTable(table, records, keys) || !WriteLines(dir.Path("keys.txt"), keys)) {
    std::fprintf(stderr, "cannot make the table in %s\n", dir.path().c_str());
    return 1;
  }
  std::printf("table: %d records, fields of 60 and 40 bytes, scrambled; %d runs each, medians\n", records, kRuns);

  double build = bench::MedianMilliseconds([&] { return table.BuildIndex("benchindex", 0); }, kRuns);
  std::string command = "LC_ALL=C sort " + dir.Path("keys.txt") + " -o " + dir.Path("sorted.txt");
  // LC_ALL=C makes sort compare bytes. A non-zero exit stops the benchmark through
  // MedianMilliseconds.
  double sort = bench::MedianMilliseconds([&] { return std::system(command.c_str()) == 0; }, kRuns);
  std::printf("(a) BuildIndex on field 0:        %8.1f ms\n", build);
  std::printf("(b) LC_ALL=C sort of the keys:     %8.1f ms\n", sort);
  std::printf("    ratio BuildIndex / sort:       %8.2f\n", build / sort);

  if (!table.OpenIndex("benchindex")) {
    std::fprintf(stderr, "cannot open the index\n");
    return 1;
  }
  // The queries use their own fixed seed, so they repeat from run to run independently of the
  // table's data.
  std::mt19937 random(7);
  std::vector<double> micros;
  int found = 0;
  for (int q = 0; q < kQueries; ++q) {
    const std::string& source = keys[random() % keys.size()];
    // Each prefix is 1 to 4 bytes taken from an existing key.
    std::string prefix = source.substr(0, 1 + random() % 4);
    auto start = std::chrono::steady_clock::now();
    if (table.SeekPrefix(prefix, 0)) {
      ++found;
      // The walk reads up to kWalk more records, stopping early at the end of the index, and its
      // time is included.
      for (int n = 0; n < kWalk && table.Next(); ++n) {
      }
    }
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  // With 2000 sorted timings, the median is at index 1000 and the 90th percentile at index 1800.
  std::printf("(c) SeekPrefix + %d Next:          %8.1f us median, %.1f us 90th percentile (%d of %d found)\n",
              kWalk, micros[micros.size() / 2], micros[micros.size() * 9 / 10], found, kQueries);
  return 0;
}

}  // namespace
}  // namespace tevo

int main(int argc, char** argv) {
  // atoi gives 0 for text that is not a number, so zero or a negative count falls back to 200000.
  int32_t records = argc > 1 ? std::atoi(argv[1]) : 200000;
  return tevo::Run(records > 0 ? records : 200000);
}
