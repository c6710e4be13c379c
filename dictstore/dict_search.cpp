// Query matching: prefix and suffix search through the sorted indexes (the
// fuzzy scan is in dict_scan.cpp).
#include <string>

#include "dictstore/dict_db.h"

namespace tevo {
namespace {

const char kFullWidthAsterisk[] = "＊";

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

  if (!OpenLookupIndex(suffix)) return false;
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

}  // namespace tevo
