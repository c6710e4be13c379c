#include "dictstore/dict_db.h"

#include <algorithm>
#include <cstring>

#include "dictstore/dictionary_table.h"

namespace tevo {

CDictDB::CDictDB() { SetExtensions("dct", "dcx"); }

CDictDB::~CDictDB() {
  JoinImportThread();
  Close();
}

int CDictDB::QueryLanguage(const std::string& text) {
  for (unsigned char c : text)
    if (c > 150) return kChinese;
  return kEnglish;
}

void CDictDB::DefineFields() {
  AddField("", 'C', englishWidth_, 0);
  AddField("", 'C', chineseWidth_, 0);
}

// Each side's keys are read and normalised once: the byte-reversed index
// takes the same keys turned round, which is what normalising with
// reverseText gives, since the reversal is normalisation's last step.
bool CDictDB::BuildIndexes() {
  std::string base;
  if (!GetTableName(base)) return false;
  // The lookup always searches with case folded, so the index order must
  // be that of folded keys, whatever read options the caller has set.
  const ReadOptions forward = GetReadOptions().WithFoldCase(true).WithReverseText(false);
  // Stops at the first index that cannot be written, so that Failure()
  // tells why.
  bool ok = true;
  for (int field = 0; ok && field < 2; ++field) {
    const std::string side = field == 0 ? "e" : "c";
    bool held = false;
    {
      ScopedReadOptions options(*this, forward);
      held = HoldSortCache(field);
      ok = BuildIndex(base + side + "o", field);
    }
    ScopedReadOptions options(*this, forward.WithReverseText(true));
    if (held) ReverseSortCache();
    ok = ok && BuildIndex(base + side + "r", field);
    FreeSortCache();
  }
  return ok;
}

bool CDictDB::IndexesCurrent() {
  std::string base;
  if (!GetTableName(base)) return false;
  bool current = true;
  for (const char* suffix : kIndexSuffixes) current = current && OpenIndex(base + suffix);
  CloseIndex();
  return current;
}

bool CDictDB::OpenLookupIndex(const std::string& suffix) {
  std::string base;
  if (!IsOpen() || !GetTableName(base)) return false;
  if (OpenIndex(base + suffix)) return true;
  MarkIndexDamaged();
  return false;
}

bool CDictDB::OpenDictionary(int number) {
  const DictionaryInfo& info = Dictionary(number);
  SetScrambleMode(info.scrambleMode);
  if (!OpenTable(info.baseName)) return false;
  // The program writes two text fields; any other layout is not a
  // dictionary (numeric keys, say, would be sorted as numbers).
  if (GetFieldCount() != 2 || GetFieldType(0) != 'C' || GetFieldType(1) != 'C') {
    CloseAsDamaged();
    return false;
  }
  // A dictionary without sound indexes cannot be searched: that is a
  // failure, never a dictionary that finds nothing.
  if (!IndexesCurrent() && !BuildIndexes()) {
    Close();
    return false;
  }
  return true;
}

bool CDictDB::AppendEntry(const std::string& english, const std::string& chinese) {
  if (!IsOpen()) return false;
  int32_t record = GetRecordCount();
  bool ok = PutField(record, 0, english);
  return PutField(record, 1, chinese) && ok;
}

bool CDictDB::FindEntry(const std::string& english, const std::string& chinese) {
  std::string stored;
  for (bool found = FindEqual(english, 0); found; found = FindNextEqual()) {
    if (GetCurrentField(1, stored) && stored == chinese) return true;
  }
  return false;
}

}  // namespace tevo
