// libFuzzer target: a sound dictionary whose index files are any bytes, so
// that every index disagrees with its data file in some way (counts, key
// fields, record numbers out of range). Searching through them must never
// reach outside the table; an index found naming records outside it must
// be reported (IndexFoundDamaged) and a rebuild must give sound indexes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dictstore/dict_db.h"
#include "fuzz/fuzz_file.h"

namespace {

constexpr int kEntries = 40;

// The data file, made once per process: a plain table of kEntries entries.
void MakeTable() {
  static bool made = false;
  if (made) return;
  tevo::CDictDB db;
  db.SetDirectory(tevo::fuzz::ScratchDirectory());
  db.SetFieldWidths(20, 20);
  if (!db.CreateTable("fz")) std::abort();
  for (int i = 0; i < kEntries; ++i) {
    const std::string word = std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i);
    if (!db.AppendEntry(word, "\xCD\xC1" + std::to_string(i))) std::abort();
  }
  db.Close();
  made = true;
}

void Search(tevo::CDictDB& db, tevo::MatchMode mode) {
  std::string headword;
  for (const char* query : {"a", "b1", "*", "\xCD\xC1"}) {
    int found = 0;
    for (bool more = db.FindFirst(query, mode, headword); more && found < 2 * kEntries; ++found)
      more = db.FindNext(headword);
  }
  std::vector<uint8_t> chosen(static_cast<size_t>(db.GetRecordCount()), 1);
  std::vector<int32_t> positions;
  db.LogicalPositionsOf(chosen, positions);
  for (int32_t position : positions)
    if (position < 0 || position >= db.GetRecordCount()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MakeTable();
  // The same bytes serve as all four indexes.
  for (const char* suffix : {"eo", "er", "co", "cr"})
    if (!tevo::fuzz::WriteScratch(std::string("fz") + suffix + ".dcx", data, size)) return 0;
  tevo::CDictDB db;
  db.SetDirectory(tevo::fuzz::ScratchDirectory());
  tevo::CDBF::ScopedReadOptions folded(db, tevo::kLookupReadOptions);
  if (!db.OpenTable("fz")) std::abort();
  for (const char* suffix : {"eo", "er", "co", "cr"}) {
    if (!db.OpenIndex(std::string("fz") + suffix)) continue;
    Search(db, suffix[1] == 'r' ? tevo::MatchMode::kSuffix : tevo::MatchMode::kPrefix);
  }
  if (db.IndexFoundDamaged()) {
    if (!db.BuildIndexes() || !db.IndexesCurrent()) std::abort();
    Search(db, tevo::MatchMode::kPrefix);
    if (db.IndexFoundDamaged()) std::abort();
  }
  return 0;
}
