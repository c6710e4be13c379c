#include "lookup/suggestions.h"

#include <algorithm>
#include <tuple>

#include "dictstore/index_keys.h"
#include "lookup/near_spellings.h"
#include "lookup/word_forms.h"

namespace tevo {
namespace {

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool AllLetters(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The headwords found, as stored, without repeats.
class SuggestionList {
 public:
  SuggestionList(CDictDB& db, int side) : db_(db), side_(side) {}

  bool Full() const { return headwords_.size() >= kMaxSuggestions; }
  // Adds the stored headword at an index position of the open index.
  void AddAt(int32_t position) {
    std::string headword;
    if (Full() || !db_.GoTo(position) || !db_.GetCurrentField(side_, headword)) return;
    if (std::find(headwords_.begin(), headwords_.end(), headword) == headwords_.end())
      headwords_.push_back(headword);
  }
  std::vector<std::string> Take() { return std::move(headwords_); }

 private:
  CDictDB& db_;
  int side_;
  std::vector<std::string> headwords_;
};

bool OpenKeyIndex(CDictDB& db, const char* suffix) {
  std::string base;
  return db.GetTableName(base) && db.OpenIndex(base + suffix);
}

// The position of `key` itself, or -1.
int32_t FindWholeKey(CIndexKeys& keys, const std::string& key) {
  const int32_t at = keys.LowerBound(0, keys.Count(), key);
  return at < keys.Count() && keys.KeyAt(at) == key ? at : -1;
}

// Adds the distinct keys of [lo, hi), in index order, while there is room.
void AddDistinctKeys(CIndexKeys& keys, int32_t lo, int32_t hi, SuggestionList& list) {
  while (lo < hi && !list.Full() && keys.Valid()) {
    std::string key(keys.KeyAt(lo));
    list.AddAt(lo);
    lo = keys.LowerBound(lo + 1, hi, key + '\0');  // past every copy of this key
  }
}

bool AddWordForms(CIndexKeys& keys, const std::string& word, const CWordLists& lists, SuggestionList& list) {
  bool any = false;
  for (const std::string& form : WordFormCandidates(word, lists)) {
    const int32_t at = FindWholeKey(keys, form);
    if (at < 0) continue;
    list.AddAt(at);
    any = true;
  }
  return any;
}

void AddNearSpellings(CIndexKeys& keys, const std::string& word, const CWordLists& lists, SuggestionList& list) {
  const int limit = word.size() <= 4 ? 1 : 2;
  std::vector<NearSpelling> near = FindNearSpellings(keys, word, limit, FirstByte::kSame);
  if (near.empty()) near = FindNearSpellings(keys, word, limit, FirstByte::kOthers);
  std::vector<std::tuple<int, int, int32_t>> ranked;
  for (const NearSpelling& found : near) ranked.emplace_back(found.distance, lists.Rank(found.key), found.position);
  std::sort(ranked.begin(), ranked.end());
  for (const auto& [distance, rank, position] : ranked) list.AddAt(position);
}

std::vector<std::string> SuggestEnglish(CDictDB& db, const std::string& word, const CWordLists& lists) {
  SuggestionList list(db, 0);
  if (!OpenKeyIndex(db, "eo")) return {};
  CIndexKeys keys(db);
  if (AllLetters(word) && AddWordForms(keys, word, lists, list)) return list.Take();
  AddNearSpellings(keys, word, lists, list);
  return list.Take();
}

// The key without its last character, whole characters at a time; empty
// when that would leave a single character, which begins too many
// headwords to say anything about the key.
std::string WithoutLastCharacter(const std::string& key) {
  size_t last = 0;
  size_t characters = 0;
  for (size_t at = 0; at < key.size(); at += IsLeadByte(static_cast<unsigned char>(key[at])) ? 2 : 1) {
    last = at;
    ++characters;
  }
  return characters > 2 ? key.substr(0, last) : std::string();
}

std::vector<std::string> SuggestChinese(CDictDB& db, const std::string& query, const std::string& key) {
  SuggestionList list(db, 1);
  if (OpenKeyIndex(db, "co")) {
    CIndexKeys keys(db);
    for (std::string prefix = WithoutLastCharacter(key); !prefix.empty(); prefix = WithoutLastCharacter(prefix)) {
      const int32_t lo = keys.LowerBound(0, keys.Count(), prefix);
      const int32_t hi = keys.PrefixEnd(lo, keys.Count(), prefix);
      if (lo == hi) continue;
      AddDistinctKeys(keys, lo, hi, list);
      break;
    }
  }
  // The keys of "cr" are reversed: so must the query be, and every key read.
  CDBF::ScopedReadOptions reversed(db, db.GetReadOptions().WithReverseText(true));
  if (!list.Full() && OpenKeyIndex(db, "cr")) {
    CIndexKeys keys(db);
    const std::string reversedQuery = db.NormalizeKey(query);
    const int32_t lo = keys.LowerBound(0, keys.Count(), reversedQuery);
    AddDistinctKeys(keys, lo, keys.PrefixEnd(lo, keys.Count(), reversedQuery), list);
  }
  return list.Take();
}

}  // namespace

std::vector<std::string> Suggest(CDictDB& db, const std::string& query, const CWordLists& lists) {
  const bool chinese = CDictDB::QueryLanguage(query) == CDictDB::kChinese;
  CDBF::ScopedReadOptions forward(db, db.GetReadOptions().ForForwardKey());
  const std::string key = db.NormalizeKey(query);
  std::vector<std::string> found;
  if (!key.empty()) found = chinese ? SuggestChinese(db, query, key) : SuggestEnglish(db, key, lists);
  // Back on the key index of the search that missed, past its end.
  OpenKeyIndex(db, chinese ? "co" : "eo");
  db.GoTo(db.GetRecordCount());
  return found;
}

}  // namespace tevo
