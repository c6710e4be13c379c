// Times the suggestions for a missed lookup on the common-vocabulary
// dictionary as delivered: 200 real headwords, each misspelt by one edit
// (a letter dropped, doubled, changed, or two neighbours swapped) so that
// a prefix search misses, then Suggest() on each, as the search worker
// runs it after every miss. Prints the median and the slowest cost per
// miss, and how often the headword misspelt came back among the first
// three suggestions.
//
// Usage: bench_suggest DIR   (DIR holds digen installed: tevo-cli --dir DIR install)

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "dictstore/dict_db.h"
#include "dictstore/dictionary_table.h"
#include "lookup/suggestions.h"

namespace tevo {
namespace {

constexpr int kMisses = 200;
constexpr int kCommonVocabulary = 1;  // digen

// CPU time of this thread: on a busy machine the wall clock also counts
// the time other processes held the processor.
double ThreadMicros() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool PlainWord(const std::string& word) {
  return word.size() >= 5 && word.size() <= 12 &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Misspell(const std::string& word, std::mt19937& random) {
  std::string typo = word;
  const size_t at = 1 + random() % (word.size() - 2);
  switch (random() % 4) {
    case 0: typo.erase(at, 1); break;
    case 1: typo.insert(at, 1, typo[at]); break;
    case 2: typo[at] = static_cast<char>('a' + (typo[at] - 'a' + 1 + random() % 25) % 26); break;
    default: std::swap(typo[at], typo[at + 1]); break;
  }
  return typo;
}

int Run(const std::string& directory) {
  CDictDB db;
  db.SetDirectory(directory);
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  if (!db.OpenDictionary(kCommonVocabulary)) {
    std::fprintf(stderr, "cannot open digen in %s (run tevo-cli --dir DIR install first)\n", directory.c_str());
    return 1;
  }
  CWordLists lists;
  if (!lists.Load(TEVO_SOURCE_DIR "/data/")) std::fprintf(stderr, "word lists missing: no ranking\n");
  std::string base;
  db.GetTableName(base);
  db.OpenIndex(base + "eo");

  std::mt19937 random(17);
  std::vector<double> micros, cpuMicros;
  int topThree = 0;
  std::string found;
  for (int tries = 0; static_cast<int>(micros.size()) < kMisses && tries < 100000; ++tries) {
    std::string word;
    if (!db.GoTo(static_cast<int32_t>(random() % db.GetRecordCount())) || !db.GetCurrentField(0, word) ||
        !PlainWord(word))
      continue;
    const std::string typo = Misspell(word, random);
    if (db.FindFirst(typo, MatchMode::kPrefix, found)) continue;  // still a prefix of some headword: not a miss
    const double cpuStart = ThreadMicros();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<std::string> suggestions = Suggest(db, typo, lists);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    cpuMicros.push_back(ThreadMicros() - cpuStart);
    const auto at = std::find(suggestions.begin(), suggestions.end(), word);
    if (at != suggestions.end() && at - suggestions.begin() < 3) ++topThree;
  }
  if (micros.empty()) return 1;
  std::sort(micros.begin(), micros.end());
  std::printf(
      "bench_suggest: %zu misses on %d entries of digen: median %.0f us (processor time %.0f us),"
      " 90%% %.0f us, slowest %.0f us; the misspelt headword among the first three: %d of %zu\n",
      micros.size(), db.GetRecordCount(), micros[micros.size() / 2], Median(cpuMicros),
      micros[micros.size() * 9 / 10], micros.back(), topThree, micros.size());
  return 0;
}

}  // namespace
}  // namespace tevo

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_suggest DIR\n");
    return 2;
  }
  return tevo::Run(argv[1]);
}
