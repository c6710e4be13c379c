// Query matching: prefix and suffix search through the sorted indexes, and
// the fuzzy scan that reads every entry in index order looking for the
// query anywhere in the key.
#include <cstring>
#include <string_view>

#include "dictstore/dict_db.h"
#include "dictstore/record_format.h"

namespace tevo {
namespace {

const char kFullWidthAsterisk[] = "＊";

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Finds key in text stepping over whole double-byte characters, so that a
// match never begins on the second byte of a character. An empty key
// occurs in every non-empty text. Candidates are found with a fast search
// and then checked to begin on a character boundary.
bool ContainsWholeCharacters(std::string_view text, std::string_view key) {
  if (text.empty()) return false;
  size_t boundary = 0;  // a character boundary at or before the candidate
  for (size_t found = text.find(key); found != std::string_view::npos; found = text.find(key, found + 1)) {
    while (boundary < found)
      boundary += (IsLeadByte(static_cast<unsigned char>(text[boundary])) && boundary + 1 < text.size()) ? 2 : 1;
    if (boundary == found) return true;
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

// A scan reads its keys from the column: the stored text of a match is
// read from the file only when it is found. The column belongs to the
// table, side and key of the ScanFirst that read it.
bool CDictDB::ScanColumnCurrent() const {
  return scanColumn_.field == keySide && scanColumn_.count == GetRecordCount() && scanKey_ == searchKey;
}

// Tests the entries from logical position `position` on, keeping
// scanPercent, until a match, the end, or a cancel after a non-match.
bool CDictDB::ScanFrom(int32_t position, std::string& headword) {
  const int32_t count = scanColumn_.count;
  for (; position < count; ++position) {
    std::string_view key(scanColumn_.KeyAt(position), scanColumn_.KeyLength(position));
    if (ContainsWholeCharacters(key, searchKey)) {
      if (GoTo(position) && GetCurrentField(keySide, headword)) {
        scanRunning.store(false);
        return true;
      }
      break;
    }
    scanPercent.store(static_cast<int>(int64_t{position} * 100 / count));
    if (scanCancel.load()) break;
  }
  // Leave the position at the end, so that a later ScanNext ends at once.
  GoTo(count);
  scanRunning.store(false);
  return false;
}

bool CDictDB::ScanFirst(std::string& headword) {
  scanCancel.store(false);
  scanPercent.store(0);
  scanRunning.store(true);
  if (!ReadNormalizedColumn(keySide, scanColumn_)) {
    scanColumn_.Clear();
    scanRunning.store(false);
    return false;
  }
  scanKey_ = searchKey;
  // An empty dictionary has nothing to scan (and no percentage to divide).
  return ScanFrom(0, headword);
}

bool CDictDB::ScanNext(std::string& headword) {
  scanRunning.store(true);
  if (!ScanColumnCurrent()) {
    scanRunning.store(false);
    return false;
  }
  return ScanFrom(GetLogicalPosition() + 1, headword);
}

}  // namespace tevo
