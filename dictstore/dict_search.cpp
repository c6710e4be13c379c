// Query matching: prefix and suffix search through the sorted indexes (the
// fuzzy scan is in dict_scan.cpp).
#include <string>

#include "dictstore/dict_db.h"

namespace tevo {
namespace {

const char kFullWidthAsterisk[] = "＊";

}  // namespace

bool CDictDB::FindFirst(const std::string& query, MatchMode mode, std::string& headword) {
  matchMode_ = mode;
  SetSearchKey(query);
  if (query.empty()) return false;
  keySide_ = QueryLanguage(query) == kEnglish ? 0 : 1;
  const bool all = query == "*" || query == kFullWidthAsterisk;
  // A suffix is a prefix of the byte-reversed keys: the key is reversed as
  // the keys of the "er" and "cr" indexes are.
  const bool reversed = mode == MatchMode::kSuffix;
  SetReadOptions(GetReadOptions().WithReverseText(reversed).WithListAll(all));
  const char* suffix = keySide_ == 0 ? (reversed ? "er" : "eo") : (reversed ? "cr" : "co");
  SetSearchKey(all ? std::string() : NormalizeKey(query));

  if (!OpenLookupIndex(suffix)) return false;
  // A query of spaces, brackets and hyphens only normalises to nothing: it
  // asks for nothing, in every mode. (An empty key occurs in every entry,
  // so a fuzzy scan for it would list the whole dictionary; "*" does that
  // on purpose.)
  if (!all && GetSearchKey().empty()) return false;
  if (mode == MatchMode::kFuzzy) return ScanFirst(headword);
  return SeekSearchKey(keySide_) && GetCurrentField(keySide_, headword);
}

bool CDictDB::FindNext(std::string& headword) {
  if (matchMode_ == MatchMode::kFuzzy) return ScanNext(headword);
  if (!Next() || !GetCurrentField(keySide_, headword)) return false;
  if (GetReadOptions().listAll) return true;
  const std::string& key = GetSearchKey();
  std::string normalised = NormalizeKey(headword);
  return normalised.compare(0, key.size(), key) == 0;
}

}  // namespace tevo
