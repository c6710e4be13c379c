// The fuzzy scan's fast paths (the block pass, the quick slot test, the
// vector normalisation) checked against the plain definition: normalise
// each entry's key in index order and look for the query on a character
// boundary.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "dictstore/dict_test_support.h"
#include "dictstore/slot_filter.h"

namespace tevo {
namespace {

using List = std::vector<std::string>;

// Pieces that exercise every rule: capitals, bytes that normalisation
// deletes, spaces, double-byte characters (some with a trail byte that is
// a capital or '-' in ASCII), and a zero byte, which ends a stored text.
const char* const kPieces[] = {"a", "b",   "so", "IL", "Soil", " ",  "  ",       "-",        "(",  ")",  "[",
                               "]", "x-y", "土", "壤", "爸",   "职", "\x81\x41", "\x81\x2D", "AB", "ab", "c"};

std::string RandomText(std::mt19937& random, size_t maxPieces) {
  std::string text;
  for (size_t n = random() % (maxPieces + 1); n > 0; --n) text += kPieces[random() % std::size(kPieces)];
  return text;
}

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Byte by byte over whole characters, as the definition reads.
bool ContainsOnBoundary(const std::string& text, const std::string& key) {
  if (text.empty()) return false;
  for (size_t at = 0; at <= text.size(); at += (at + 1 < text.size() && IsLeadByte(text[at])) ? 2 : 1)
    if (text.compare(at, key.size(), key) == 0 && at + key.size() <= text.size()) return true;
  return false;
}

List ReferenceScan(CDictDB& db, const std::string& query, int side) {
  const std::string key = db.NormalizeKey(query);
  List found;
  for (int32_t p = 0; p < db.GetRecordCount(); ++p) {
    std::string stored;
    EXPECT_TRUE(db.GoTo(p) && db.GetCurrentField(side, stored));
    std::string raw;
    db.GetField(db.GetCurrentRecord(), side, raw, true);
    if (ContainsOnBoundary(db.NormalizeKey(raw), key)) found.push_back(stored);
  }
  return found;
}

List Scan(CDictDB& db, const std::string& query) {
  List found;
  std::string headword;
  for (bool more = db.FindFirst(query, MatchMode::kFuzzy, headword); more; more = db.FindNext(headword))
    found.push_back(headword);
  return found;
}

// Both ways of scrambling (the delivered dictionary's key changes with the
// file offset), and both ways of reading the table.
struct ScanCase {
  int dictionary;
  bool mapped;
};

class DictScanDifferential : public ::testing::TestWithParam<ScanCase> {};

TEST_P(DictScanDifferential, FindsWhatTheEntryByEntryDefinitionFinds) {
  const ScanCase scanCase = GetParam();
  CFileView::DisableMappingForTests(!scanCase.mapped);
  std::mt19937 random(1212);
  Entries entries;
  for (int i = 0; i < 1500; ++i) {
    std::string english = RandomText(random, 12), chinese = RandomText(random, 6);
    if (random() % 50 == 0) english += std::string(1, '\0') + "soil";  // text after a zero byte is not read
    entries.push_back({english, chinese});
  }
  DictFixture f(entries, scanCase.dictionary);
  ASSERT_TRUE(f.opened);
  const std::string base = Dictionary(scanCase.dictionary).baseName;
  int queriesWithMatches = 0;
  for (int q = 0; q < 100; ++q) {
    std::string query = RandomText(random, 3);
    if (query.empty()) query = "*";  // the lone asterisk: every entry with a key
    const int side = CDictDB::QueryLanguage(query) == CDictDB::kEnglish ? 0 : 1;
    ASSERT_TRUE(f.db.OpenIndex(base + (side == 0 ? "eo" : "co")));
    // A query that normalises to nothing asks for nothing; "*" asks for all.
    const bool asksForNothing = query != "*" && f.db.NormalizeKey(query).empty();
    List expected = asksForNothing ? List{} : ReferenceScan(f.db, query == "*" ? "" : query, side);
    EXPECT_EQ(Scan(f.db, query), expected) << "query \"" << query << "\"";
    queriesWithMatches += !expected.empty();
  }
  EXPECT_GT(queriesWithMatches, 30);
  CFileView::DisableMappingForTests(false);
}

INSTANTIATE_TEST_SUITE_P(ScramblingAndReading, DictScanDifferential,
                         ::testing::Values(ScanCase{kUserDictionary, true}, ScanCase{0, true}, ScanCase{0, false}));

TEST(DictScan, SlotNormalisationEqualsTextNormalisation) {
  std::mt19937 random(77);
  CDictDB db;
  for (int i = 0; i < 20000; ++i) {
    const size_t width = 1 + random() % 70;
    std::string slot = RandomText(random, 20);
    slot.resize(width, random() % 2 ? ' ' : '\0');
    if (random() % 4 == 0) slot[random() % width] = '\0';
    const bool fold = random() % 2;
    const bool reverse = random() % 4 == 0;
    CDBF::ScopedReadOptions options(db, ReadOptions().WithFoldCase(fold).WithReverseText(reverse));
    std::string text = slot + '\0';
    db.NormalizeText(&text[0]);
    text.resize(std::strlen(text.c_str()));
    std::string room = slot + std::string(32, 'Q');
    std::string fromSlot(width + 16, '\0');
    fromSlot.resize(db.NormalizeSlot(room.data(), width, &fromSlot[0]));
    ASSERT_EQ(fromSlot, text) << "slot \"" << slot << "\" fold " << fold << " reverse " << reverse;
  }
}

TEST(DictScan, QuickSlotTestNeverRulesOutAMatch) {
  std::mt19937 random(5);
  CDictDB db;
  CDBF::ScopedReadOptions folded(db, kLookupReadOptions);
  int ruledOut = 0;
  for (int i = 0; i < 20000; ++i) {
    const size_t width = 1 + random() % 80;
    std::string slot = RandomText(random, 16);
    slot.resize(width, '\0');
    const std::string needle = db.NormalizeKey(RandomText(random, 3));
    std::string text(width + 16, '\0');
    text.resize(db.NormalizeSlot(slot.data(), width, &text[0]));
    // The slot as stored: scrambled with keys, followed by other bytes.
    std::vector<unsigned char> keys(2 * 255 + 16), stored(keys.size(), 'Z');
    for (size_t k = 0; k < keys.size(); ++k) keys[k] = static_cast<unsigned char>(random());
    for (size_t k = 0; k < width; ++k) stored[k] = static_cast<unsigned char>(slot[k]) ^ keys[k];
    const bool mayMatch = SlotFilter(needle, true, false).MayMatch(stored.data(), width, keys.data());
    if (ContainsOnBoundary(text, needle)) {
      ASSERT_TRUE(mayMatch) << "slot \"" << slot << "\" needle \"" << needle << "\"";
    }
    ruledOut += !mayMatch;
  }
  EXPECT_GT(ruledOut, 0);  // the test does rule out entries
}

TEST(DictScan, StaleIndexIsClosedAndTheScanGoesInPhysicalOrder) {
  DictFixture f(Entries{{"zsoil", "甲"}, {"asoil", "乙"}, {"rice", "丙"}});
  ASSERT_TRUE(f.opened);
  // An index entry naming a record that does not exist.
  const std::string index = f.db.IndexFilePath("diuseeo");
  std::string bytes = ReadFileBytes(index);
  ASSERT_GE(bytes.size(), 4u);
  bytes.replace(bytes.size() - 4, 4, std::string("\x09\x00\x00\x00", 4));
  ASSERT_TRUE(WriteFileBytes(index, bytes));
  EXPECT_EQ(Scan(f.db, "soil"), (List{"zsoil", "asoil"}));
  EXPECT_FALSE(f.db.IsIndexActive());
}

}  // namespace
}  // namespace tevo
