#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "dictstore/dict_test_support.h"

namespace tevo {
namespace {

constexpr MatchMode kPrefix = MatchMode::kPrefix;
constexpr MatchMode kSuffix = MatchMode::kSuffix;
constexpr MatchMode kFuzzy = MatchMode::kFuzzy;

std::vector<std::string> AllMatches(CDictDB& db, const std::string& query, MatchMode mode) {
  std::vector<std::string> found;
  std::string headword;
  for (bool more = db.FindFirst(query, mode, headword); more; more = db.FindNext(headword))
    found.push_back(headword);
  return found;
}

using List = std::vector<std::string>;

const Entries kEntries = {
    {"topsoil", "表土"},        {"soil", "土壤"},   {"apple (fruit)", "苹果"}, {"Apple", "苹果树"},
    {"soil science", "土壤学"}, {"nation", "国家"}, {"rotation", "轮作"},      {"ap-ple", "苹"},
    {"barley", "大麦"},         {"soil", "泥土"},
};

TEST(DictSearch, PrefixSuffixAndFuzzyMatching) {
  DictFixture f(kEntries);
  ASSERT_TRUE(f.opened);
  struct Case {
    const char* query;
    MatchMode mode;
    List expected;
  } cases[] = {
      {"soil", kPrefix, {"soil", "soil", "soil science"}},
      {"  SOIL ", kPrefix, {"soil", "soil", "soil science"}},
      {"so-il", kPrefix, {"soil", "soil", "soil science"}},
      {"apple fr", kPrefix, {"apple (fruit)"}},
      {"applefr", kPrefix, {}},
      {"tion", kSuffix, {"nation", "rotation"}},
      {"土", kSuffix, {"表土", "泥土"}},
      {"土壤", kPrefix, {"土壤", "土壤学"}},
      {"oil", kFuzzy, {"soil", "soil", "soil science", "topsoil"}},
      {"   ", kPrefix, {}},
      {"()-", kSuffix, {}},
      {"", kPrefix, {}},
      {"zzz", kFuzzy, {}},
      {"()", kFuzzy, {}},
      {" - ", kFuzzy, {}},
  };
  for (const Case& c : cases) {
    List found = AllMatches(f.db, c.query, c.mode);
    std::sort(found.begin(), found.end());
    List expected = c.expected;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected) << "query '" << c.query << "' mode " << static_cast<int>(c.mode);
  }
}

TEST(DictSearch, AsteriskListsEverythingInIndexOrder) {
  DictFixture f(kEntries);
  ASSERT_TRUE(f.opened);
  List english = AllMatches(f.db, "*", kPrefix);
  ASSERT_EQ(english.size(), kEntries.size());
  EXPECT_EQ(english[2], "apple (fruit)");  // after the two that normalise to "apple"
  EXPECT_EQ(english.back(), "topsoil");
  // The full-width asterisk is Chinese and lists the Chinese side.
  List chinese = AllMatches(f.db, "＊", kPrefix);
  ASSERT_EQ(chinese.size(), kEntries.size());
  EXPECT_EQ(f.db.GetKeySide(), 1);
  EXPECT_TRUE(std::is_sorted(chinese.begin(), chinese.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return (unsigned char)x < (unsigned char)y; });
  }));
  // Fuzzy search lists everything for the asterisk, not for a query that
  // normalises to nothing.
  EXPECT_EQ(AllMatches(f.db, "*", kFuzzy).size(), kEntries.size());
  EXPECT_TRUE(AllMatches(f.db, " ", kFuzzy).empty());
}

TEST(DictSearch, FuzzyMatchNeverStartsOnATrailByte) {
  // 爸 is B0 D6 and 职 is D6 B0: the text "爸职"... holds D6 B0 only
  // across the character boundary; searching 职 must not match 爸 followed
  // by another character beginning with B0, e.g. 爸 + 百 (B0 D9).
  DictFixture f(Entries{{"a", "爸百"}, {"b", "职业"}});
  ASSERT_TRUE(f.opened);
  EXPECT_EQ(AllMatches(f.db, "职", kFuzzy), List{"职业"});
}

TEST(DictSearch, FuzzyScanOfAnEmptyDictionaryEndsAtOnce) {
  DictFixture f(Entries{});
  ASSERT_TRUE(f.opened);
  EXPECT_TRUE(AllMatches(f.db, "soil", kFuzzy).empty());
  EXPECT_FALSE(f.db.IsScanRunning());
  EXPECT_EQ(f.db.GetScanPercent(), 0);
}

TEST(DictSearch, CancelEndsTheScanAfterTheEntryInHand) {
  Entries many;
  for (int i = 0; i < 2000; ++i) many.push_back({"word" + std::to_string(i), "词"});
  DictFixture f(many);
  ASSERT_TRUE(f.opened);
  std::string headword;
  ASSERT_TRUE(f.db.FindFirst("word1", MatchMode::kFuzzy, headword));
  f.db.CancelScan();
  // ScanNext finds further matches but stops at its first non-match.
  int found = 0;
  while (f.db.FindNext(headword)) ++found;
  EXPECT_LT(found, 1111);
  EXPECT_FALSE(f.db.IsScanRunning());
}

TEST(DictSearch, MissingIndexFindsNothing) {
  DictFixture f(Entries{{"rice", "水稻"}});
  ASSERT_TRUE(f.opened);
  std::remove(f.db.IndexFilePath("diuseeo").c_str());
  std::string headword;
  EXPECT_FALSE(f.db.FindFirst("rice", MatchMode::kPrefix, headword));
}

}  // namespace
}  // namespace tevo
