// Query matching: prefix and suffix search through the sorted indexes, and
// the fuzzy scan that reads every entry in index order looking for the
// query anywhere in the key.
#include <cstring>

#include "dictstore/dict_db.h"
#include "dictstore/record_format.h"

namespace tevo {
namespace {

const char kFullWidthAsterisk[] = "＊";

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Finds key in text stepping over whole double-byte characters, so that a
// match never begins on the second byte of a character. An empty key
// occurs in every non-empty text.
bool ContainsWholeCharacters(const std::string& text, const std::string& key) {
  if (text.empty()) return false;
  for (size_t i = 0; i + key.size() <= text.size();) {
    if (text.compare(i, key.size(), key) == 0) return true;
    i += (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
  }
  return false;
}

}  // namespace

bool CDictDB::FindFirst(const std::string& query, std::string& headword) {
  int language = QueryLanguage(query);
  searchKey = query;
  if (query.empty()) return false;
  reverseText = false;
  keySide = language == kEnglish ? 0 : 1;
  resultSide = 1 - keySide;
  listAll = query == "*" || query == kFullWidthAsterisk;
  if (listAll) searchKey.clear();
  if (suffixMode) reverseText = true;
  const char* suffix = keySide == 0 ? (reverseText ? "er" : "eo") : (reverseText ? "cr" : "co");
  searchKey = NormalizeKey(searchKey);

  std::string base;
  if (!GetTableName(base) || !OpenIndex(base + suffix)) return false;
  if (fuzzyMode) return ScanFirst(headword);
  if (!listAll && searchKey.empty()) return false;
  return SeekPrefix(nullptr, keySide) && GetCurrentField(keySide, headword);
}

bool CDictDB::FindNext(std::string& headword) {
  if (fuzzyMode) return ScanNext(headword);
  if (!Next() || !GetCurrentField(keySide, headword)) return false;
  if (listAll) return true;
  std::string normalised = NormalizeKey(headword);
  return normalised.compare(0, searchKey.size(), searchKey) == 0;
}

bool CDictDB::ScanTest(std::string& headword) {
  std::string stored;
  if (!GetCurrentField(keySide, stored)) return false;
  if (!ContainsWholeCharacters(NormalizeKey(stored), searchKey)) return false;
  headword = stored;
  return true;
}

void CDictDB::ScanBookkeeping() {
  int32_t count = GetRecordCount();
  if (count > 0) scanPercent.store(static_cast<int>(int64_t{GetLogicalPosition()} * 100 / count));
}

bool CDictDB::ScanFirst(std::string& headword) {
  scanCancel.store(false);
  scanPercent.store(0);
  scanRunning.store(true);
  // An empty dictionary has nothing to scan (and no percentage to divide).
  for (bool more = GoTo(0); more; more = Next()) {
    if (ScanTest(headword)) {
      scanRunning.store(false);
      return true;
    }
    ScanBookkeeping();
    if (scanCancel.load()) break;
  }
  scanRunning.store(false);
  return false;
}

bool CDictDB::ScanNext(std::string& headword) {
  scanRunning.store(true);
  while (Next()) {
    if (ScanTest(headword)) {
      scanRunning.store(false);
      return true;
    }
    ScanBookkeeping();
    if (scanCancel.load()) break;
  }
  scanRunning.store(false);
  return false;
}

}  // namespace tevo
