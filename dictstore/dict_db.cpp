#include "dictstore/dict_db.h"

#include <algorithm>
#include <array>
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
  AddField("", 'C', englishWidth, 0);
  AddField("", 'C', chineseWidth, 0);
}

// One pass does what the record file's normalisation and the deletion of
// brackets and hyphens do one after the other: trimming, case folding and
// deletion are byte maps, so they commute with the final reversal. A map
// gives each byte its folded value, or 0 for a byte that is deleted.
void CDictDB::NormalizeText(char* text) {
  using ByteMap = std::array<unsigned char, 256>;
  static const auto makeMap = [](bool fold) {
    ByteMap map{};
    for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(fold && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (unsigned char c : {'(', ')', '-', '[', ']'}) map[c] = 0;
    return map;
  };
  static const ByteMap kFolding = makeMap(true);
  static const ByteMap kKeeping = makeMap(false);
  const ByteMap& map = foldCase ? kFolding : kKeeping;

  size_t start = 0;
  while (text[start] == ' ') ++start;
  size_t end = start + std::strlen(text + start);
  while (end > start && text[end - 1] == ' ') --end;
  char* out = text;
  for (size_t i = start; i < end; ++i) {
    unsigned char mapped = map[static_cast<unsigned char>(text[i])];
    if (mapped != 0) *out++ = static_cast<char>(mapped);
  }
  *out = '\0';
  if (reverseText) std::reverse(text, out);
}

// Each side's keys are read and normalised once: the byte-reversed index
// takes the same keys turned round, which is what normalising with
// reverseText gives, since the reversal is normalisation's last step.
bool CDictDB::BuildIndexes() {
  std::string base;
  if (!GetTableName(base)) return false;
  // The lookup always searches with case folded, so the index order must
  // be that of folded keys, whatever the last import left foldCase at.
  bool savedReverse = reverseText;
  bool savedFoldCase = foldCase;
  foldCase = true;
  bool ok = true;
  for (int field = 0; field < 2; ++field) {
    const std::string side = field == 0 ? "e" : "c";
    reverseText = false;
    bool held = HoldSortCache(field);
    ok = BuildIndex(base + side + "o", field) && ok;
    reverseText = true;
    if (held) ReverseSortCache();
    ok = BuildIndex(base + side + "r", field) && ok;
    FreeSortCache();
  }
  reverseText = savedReverse;
  foldCase = savedFoldCase;
  return ok;
}

bool CDictDB::IndexesCurrent() {
  std::string base;
  if (!GetTableName(base)) return false;
  bool current = true;
  for (const char* suffix : kIndexSuffixes)
    current = current && OpenIndex(base + suffix);
  CloseIndex();
  return current;
}

bool CDictDB::OpenDictionary(int number) {
  const DictionaryInfo& info = Dictionary(number);
  SetScrambleMode(info.scrambleMode);
  if (!OpenTable(info.baseName)) return false;
  if (!IndexesCurrent()) BuildIndexes();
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
