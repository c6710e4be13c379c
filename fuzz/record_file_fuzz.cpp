// Fuzz target for the record and index readers: the input is split into a
// data file and an index file; the table is opened in every scrambling
// mode, walked in physical and index order, searched by prefix and by
// equality, and asked for suggestions, which probe the index's keys by
// binary search and walk them as a tree. Refusals are expected; a crash, an out-of-bounds access or a
// hang is a finding.
#include <cstdint>
#include <string>

#include "dictstore/dict_db.h"
#include "fuzz/fuzz_file.h"
#include "lookup/suggestions.h"

namespace {

void Walk(tevo::CDictDB& db) {
  std::string text;
  int steps = 0;
  for (bool more = db.First(); more && steps < 5000; more = db.Next(), ++steps) {
    for (int field = 0; field < db.GetFieldCount(); ++field) db.GetCurrentField(field, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first two bytes give the length of the index part.
  if (size < 2) return 0;
  size_t indexSize = (data[0] | (data[1] << 8)) % (size - 1);
  const uint8_t* index = data + 2;
  const uint8_t* table = index + indexSize;
  size_t tableSize = size - 2 - indexSize;
  if (!tevo::fuzz::WriteScratch("fz.dct", table, tableSize) ||
      !tevo::fuzz::WriteScratch("fzeo.dcx", index, indexSize))
    return 0;

  for (int32_t mode = 0; mode <= 2; ++mode) {
    tevo::CDictDB db;
    db.SetDirectory(tevo::fuzz::ScratchDirectory());
    db.SetScrambleMode(mode);
    tevo::CDBF::ScopedReadOptions folded(db, tevo::kLookupReadOptions);
    if (!db.OpenTable("fz")) continue;
    Walk(db);
    if (db.OpenIndex("fzeo")) Walk(db);
    std::string headword;
    for (const char* query : {"a", "*", "so"}) {
      for (bool more = db.FindFirst(query, tevo::MatchMode::kPrefix, headword); more;) more = db.FindNext(headword);
    }
    int found = 0;
    for (bool more = db.FindFirst("e", tevo::MatchMode::kFuzzy, headword); more && found < 5000; ++found)
      more = db.FindNext(headword);
    db.FindEntry("a", "b");
    const tevo::CWordLists noLists;
    for (const char* word : {"aple", "so", "zzzzzz", "*"}) tevo::Suggest(db, word, noLists);
  }
  return 0;
}
