// Times the lookup on a 200,000-entry dictionary: the first batch of a
// prefix search (at most 50 headwords, as the lookup form shows them) and a
// full fuzzy scan against `grep -c -i -F` of the same query over the same
// entries as plain text, side by side in one run. Prints medians.
//
// Usage: bench_lookup [entries]   (default 200000)

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_data.h"
#include "dictstore/dict_db.h"
#include "dictstore/dictionary_table.h"
#include "lookup/headword_collector.h"
#include "lookup/search_run.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

constexpr int kRuns = 9;
constexpr int kQueries = 2000;

bool MakeDictionary(const TestDir& dir, int entries, std::vector<std::string>& lines,
                    std::vector<std::string>& english) {
  CDictDB db;
  db.SetDirectory(dir.path());
  db.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
  db.SetFieldWidths(60, 40);
  if (!db.CreateTable(Dictionary(kUserDictionary).baseName)) return false;
  std::mt19937 random(20261212);
  for (int i = 0; i < entries; ++i) {
    std::string word = bench::EnglishPhrase(random);
    std::string chinese = bench::ChinesePhrase(random);
    if (!db.AppendEntry(word, chinese)) return false;
    lines.push_back(word + ";" + chinese);
    english.push_back(word);
  }
  return true;
}

int Run(int entries) {
  TestDir dir;
  std::vector<std::string> lines, english;
  if (!MakeDictionary(dir, entries, lines, english) || !bench::WriteLines(dir.Path("entries.txt"), lines)) {
    std::fprintf(stderr, "cannot make the dictionary in %s\n", dir.path().c_str());
    return 1;
  }
  CDictDB db;
  db.SetDirectory(dir.path());
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!db.OpenDictionary(kUserDictionary)) return 1;
  std::printf("dictionary: %d entries (60 and 40 bytes), indexes built on opening\n", entries);

  std::mt19937 random(7);
  std::vector<double> micros;
  for (int q = 0; q < kQueries; ++q) {
    std::string query = english[random() % english.size()].substr(0, 1 + random() % 3);
    HeadwordCollector list;
    auto start = std::chrono::steady_clock::now();
    RunFirstBatch(db, query, MatchMode::kPrefix, list, list);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(micros.begin(), micros.end());
  std::printf("prefix lookup, first batch of <= 50:  %8.1f us median, %.1f us 90th percentile\n",
              micros[micros.size() / 2], micros[micros.size() * 9 / 10]);

  const std::string query = "abc";
  int matches = 0;
  double scan = bench::MedianMilliseconds(
      [&] {
        std::string headword;
        matches = 0;
        for (bool found = db.FindFirst(query, MatchMode::kFuzzy, headword); found; found = db.FindNext(headword))
          ++matches;
        return true;
      },
      kRuns);
  // The count goes to a file: GNU grep stops at the first match when its
  // output is /dev/null, which would not be a full scan.
  std::string grep = "grep -c -i -F " + query + " " + dir.Path("entries.txt") + " > " + dir.Path("count.txt");
  double peer = bench::MedianMilliseconds([&] { return std::system(grep.c_str()) != -1; }, kRuns);
  std::printf("fuzzy scan for \"%s\" (%d matches):      %8.1f ms\n", query.c_str(), matches, scan);
  std::printf("grep -c -i -F over the entries:        %8.1f ms\n", peer);
  std::printf("    ratio fuzzy scan / grep:           %8.2f\n", scan / peer);
  return 0;
}

}  // namespace
}  // namespace tevo

int main(int argc, char** argv) {
  int entries = argc > 1 ? std::atoi(argv[1]) : 200000;
  return tevo::Run(entries > 0 ? entries : 200000);
}
