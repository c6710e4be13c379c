/*
 * Tests of CDBF key normalisation and of the searches built on it, run on small tables created
 * through TextTable. Pure normalisation tests use a bare CDBF with options set through
 * ScopedReadOptions. The RecordSearch fixture creates a table, fills it, puts the read options in
 * force and only then builds and opens an index on field 0. The search tests then check where
 * SeekPrefix lands and how NextEqual, Next and FindEqual walk on from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "dictstore/record_file.h"
#include "dictstore/record_test_support.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

class RecordSearch : public ::testing::Test {
 protected:
  // Searches with case folded (and the keys reversed when asked) from here
  // to the end of the test.
  void Open(const std::vector<std::vector<std::string>>& rows, bool reversed = false) {
    table.SetDirectory(dir.path());
    table.SetScrambleMode(kScrambleKeyByte);
    ASSERT_TRUE(table.CreateTable("t"));
    ASSERT_TRUE(FillTable(table, rows));
    // The options are applied before BuildIndex and held by the member until the fixture ends, so
    // the index is built and searched under the same folding and reversal.
    options = std::make_unique<CDBF::ScopedReadOptions>(table,
                                                        ReadOptions().WithFoldCase(true).WithReverseText(reversed));
    ASSERT_TRUE(table.BuildIndex("i", 0));
    ASSERT_TRUE(table.OpenIndex("i"));
  }

  // A failed GetCurrentField is ignored here; the test's expectations catch it.
  std::string Current(int field = 0) {
    std::string text;
    table.GetCurrentField(field, text);
    return text;
  }

  TestDir dir;
  TextTable table;
  std::unique_ptr<CDBF::ScopedReadOptions> options;
};

TEST(RecordNormalize, TrimsFoldsAndReverses) {
  struct Case {
    bool foldCase, reverseText;
    std::string in, out;
  } cases[] = {
      {false, false, "  Soil Test  ", "Soil Test"},
      {true, false, "  Soil Test  ", "soil test"},
      {false, true, " Soil ", "lioS"},
      {true, true, "(Soil)", ")lios("},
      {true, true, "   ", ""},
      {false, true, "土壤", "\xC0\xC8\xC1\xCD"},  // bytes of 土壤 (CD C1 C8 C0) reversed
      {true, false, "土BC", "土bc"},              // only ASCII letters fold
  };
  // A fresh CDBF for each case keeps one case's options from reaching the next.
  for (const Case& c : cases) {
    CDBF table;
    CDBF::ScopedReadOptions options(table, ReadOptions().WithFoldCase(c.foldCase).WithReverseText(c.reverseText));
    EXPECT_EQ(table.NormalizeKey(c.in), c.out) << c.in;
  }
}

TEST(RecordNormalize, OptionScopesNestAndPutTheEarlierOptionsBack) {
  CDBF table;
  {
    CDBF::ScopedReadOptions folded(table, ReadOptions().WithFoldCase(true));
    EXPECT_EQ(table.NormalizeKey("Soil"), "soil");
    {
      // Built from GetReadOptions so folding stays on: "Soil" folds to "soil", then reverses to
      // "lios".
      CDBF::ScopedReadOptions reversed(table, table.GetReadOptions().WithReverseText(true));
      EXPECT_EQ(table.NormalizeKey("Soil"), "lios");
    }
    EXPECT_EQ(table.NormalizeKey("Soil"), "soil");
  }
  EXPECT_EQ(table.NormalizeKey("Soil"), "Soil");
}

TEST(RecordNormalize, KeysLongerThanTheWorkBufferAreCutAt255Bytes) {
  CDBF table;
  // 300 bytes are cut to 255 before normalising.
  EXPECT_EQ(table.NormalizeKey(std::string(300, 'k')), std::string(255, 'k'));
  // The trailing space is beyond the cut, so the result is the same 255 bytes.
  EXPECT_EQ(table.NormalizeKey(std::string(300, 'k') + " "), std::string(255, 'k'));
}

TEST_F(RecordSearch, PrefixLandsOnTheFirstOfEqualKeysAndNextWalksTheRest) {
  Open({{"soil water", "3"},
        {"Soil", "1"},
        {"sand", "0"},
        {"soil", "2"},
        {"soils", "4"},
        {"silt", "0"},
        {"SOIL", "5"},
        {"zinc", "0"}});
  // Folded index order: sand 0, silt 1, soil 2-4, "soil water" 5, soils 6, zinc 7. Probes 4 and 2
  // match the key, and probe 1 ("silt") is below it, so the search stops at 2.
  ASSERT_TRUE(table.SeekPrefix("soil", 0));
  std::vector<std::string> walked = {table.NormalizeKey(Current())};
  EXPECT_EQ(walked[0], "soil");
  EXPECT_EQ(table.GetLogicalPosition(), 2);  // sand, silt, then the first "soil"
  while (table.NextEqual()) walked.push_back(table.NormalizeKey(Current()));
  // NextEqual compares the whole normalised value, so "soil water" ends the walk although it has
  // the prefix.
  EXPECT_EQ(walked, (std::vector<std::string>{"soil", "soil", "soil"}));
  EXPECT_EQ(table.NormalizeKey(Current()), "soil water");  // NextEqual stopped here

  // The key is trimmed and folded to "soil w"; each probed value is cut to 6 bytes before
  // comparing.
  EXPECT_TRUE(table.SeekPrefix("  SOIL W", 0));
  EXPECT_EQ(Current(), "soil water");
  EXPECT_EQ(table.GetSearchKey(), "soil w");
  EXPECT_FALSE(table.SeekPrefix("soy", 0));
  EXPECT_FALSE(table.SeekPrefix("", 0));
  EXPECT_TRUE(table.SeekPrefix("z", 0));
  EXPECT_EQ(Current(), "zinc");
  // Every probe is above "a" until hi meets probe at 0, so nothing is found.
  EXPECT_FALSE(table.SeekPrefix("a", 0));
}

TEST_F(RecordSearch, PrefixSearchAgreesWithAScanOfTheIndex) {
  // A fixed seed gives the same table on every run.
  std::mt19937 random(11);
  std::vector<std::vector<std::string>> rows;
  for (int i = 0; i < 400; ++i) {
    std::string word;
    // Words of 1 to 5 letters from a, b and c give many duplicates and shared prefixes. Keys such
    // as "d" and "bbbbbb" must therefore find nothing.
    for (int n = 1 + random() % 5; n > 0; --n) word += static_cast<char>('a' + random() % 3);
    rows.push_back({word});
  }
  Open(rows);
  std::vector<std::string> ordered;
  for (const std::string& text : FieldInOrder(table, 0)) ordered.push_back(table.NormalizeKey(text));
  for (const char* key : {"a", "b", "c", "d", "aa", "abc", "cab", "ccccc", "bbbbbb", "ba"}) {
    SCOPED_TRACE(key);
    int32_t first = -1;
    for (size_t p = 0; p < ordered.size() && first < 0; ++p) {
      // The first index position whose normalised text starts with the key is where SeekPrefix
      // must land.
      if (ordered[p].compare(0, std::string(key).size(), key) == 0) first = static_cast<int32_t>(p);
    }
    ASSERT_EQ(table.SeekPrefix(key, 0), first >= 0);
    if (first >= 0) {
      EXPECT_EQ(table.GetLogicalPosition(), first);
    }
  }
}

TEST_F(RecordSearch, ReversedIndexFindsSuffixes) {
  // Reversed keys turn the prefix search into a suffix search: "topsoil" is stored as "liospot"
  // and "soil" as "lios". "coil", "oily" and "soils" do not start with "lios".
  Open({{"topsoil"}, {"oily"}, {"soil"}, {"coil"}, {"soils"}}, true);
  ASSERT_TRUE(table.SeekPrefix("soil", 0));
  EXPECT_EQ(table.GetSearchKey(), "lios");
  std::vector<std::string> found = {Current()};
  // The walk uses Next with a 4-byte compare because NextEqual would stop at "liospot", which is
  // longer than the key.
  while (table.Next()) {
    std::string key = table.NormalizeKey(Current());
    if (key.compare(0, 4, "lios") != 0) break;
    found.push_back(Current());
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::string>{"soil", "topsoil"}));
}

TEST_F(RecordSearch, ListAllMatchesEveryRecordInIndexOrder) {
  Open({{"b"}, {"a"}, {"c"}});
  {
    // With listAll, SeekSearchKey goes to record 0 without looking at the key. The key still must
    // not be empty, because SeekPrefix checks that first.
    CDBF::ScopedReadOptions all(table, table.GetReadOptions().WithListAll(true));
    ASSERT_TRUE(table.SeekPrefix("x", 0));  // whatever the key
    std::vector<std::string> walked = {Current()};
    while (table.NextEqual()) walked.push_back(Current());
    EXPECT_EQ(walked, (std::vector<std::string>{"a", "b", "c"}));
  }
  // listAll is off again. "  " is not empty as given but normalises to "", so SeekSearchKey
  // refuses it.
  EXPECT_FALSE(table.SeekPrefix("  ", 0));  // an empty key finds nothing
}

TEST_F(RecordSearch, FindEqualComparesStoredBytesWithoutNormalising) {
  Open({{"Soil", "土"}, {"soil  ", "壤"}, {"soil", "泥"}, {"sand", "沙"}});
  table.OpenIndex(nullptr);  // physical order
  ASSERT_TRUE(table.FindEqual("soil", 0));
  EXPECT_EQ(table.GetCurrentRecord(), 1);  // trailing spaces removed
  ASSERT_TRUE(table.FindNextEqual());
  EXPECT_EQ(table.GetCurrentRecord(), 2);
  EXPECT_FALSE(table.FindNextEqual());
  // No case folding here, so "Soil" and "SOIL" differ from "soil".
  EXPECT_FALSE(table.FindEqual("SOIL", 0));
  ASSERT_TRUE(table.FindEqual("沙", 1));
  EXPECT_EQ(Current(), "sand");
  // Field 9 is not valid, so the search fails before any record is read.
  EXPECT_FALSE(table.FindEqual("x", 9));
}

TEST_F(RecordSearch, KeyLongerThanTheWorkBufferIsSearchedByIts255Bytes) {
  // A single field of 255 bytes, as wide as the normalisation buffer keeps.
  TextTable wide({{"WIDE", 255}});
  wide.SetDirectory(dir.path());
  ASSERT_TRUE(wide.CreateTable("w"));
  ASSERT_TRUE(FillTable(wide, {{std::string(255, 'a')}, {"b"}}));
  ASSERT_TRUE(wide.BuildIndex("w", 0));
  ASSERT_TRUE(wide.OpenIndex("w"));
  std::string key(1000, 'a');
  // The 1000-byte key is cut to 255 'a's, which matches record 0 exactly.
  ASSERT_TRUE(wide.SeekPrefix(key, 0));
  EXPECT_EQ(wide.GetSearchKey().size(), 255u);
  EXPECT_EQ(wide.GetCurrentRecord(), 0);
  EXPECT_FALSE(wide.NextEqual());
}

}  // namespace
}  // namespace tevo
