// Suggestions for a missed lookup, judged on real words: a dictionary of
// the 3,000 commonest English words and some farming terms (made from
// ECDICT by testdata/make-suggestion-words), with the delivered word lists.
#include "lookup/suggestions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "dictstore/dict_test_support.h"
#include "platform/file_view.h"
#include "platform/gbk_text.h"

namespace tevo {
namespace {

Entries FixtureEntries() {
  Entries entries;
  std::ifstream in(TEVO_SOURCE_DIR "/lookup/testdata/suggestion-words.txt");
  std::string line, english, chinese;
  while (std::getline(in, line))
    if (CDictDB::ParseEntryLine(Utf8ToGbk(line), english, chinese)) entries.push_back({english, chinese});
  return entries;
}

class SuggestionQualityTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fixture = new DictFixture(FixtureEntries());
    lists = new CWordLists;
    listsLoaded = lists->Load(TEVO_SOURCE_DIR "/data/");
  }
  static void TearDownTestSuite() {
    delete fixture;
    delete lists;
  }
  void SetUp() override {
    ASSERT_TRUE(fixture->opened);
    ASSERT_GT(fixture->db.GetRecordCount(), 3000);
    ASSERT_TRUE(listsLoaded);
  }

  // The suggestions for a query (GBK, as every literal here) that a prefix
  // search must miss.
  static std::vector<std::string> SuggestFor(const std::string& query) {
    std::string found;
    EXPECT_FALSE(fixture->db.FindFirst(query, MatchMode::kPrefix, found))
        << query << " is found as it is: " << found;
    return Suggest(fixture->db, query, *lists);
  }

  static DictFixture* fixture;
  static CWordLists* lists;
  static bool listsLoaded;
};

DictFixture* SuggestionQualityTest::fixture = nullptr;
CWordLists* SuggestionQualityTest::lists = nullptr;
bool SuggestionQualityTest::listsLoaded = false;

std::string Listed(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += GbkToUtf8(word) + " ";
  return text;
}

TEST_F(SuggestionQualityTest, TheMeantHeadwordIsAmongTheFirstThree) {
  const struct {
    const char* query;
    const char* meant;
  } cases[] = {
      // Plurals.
      {"fertilizers", "fertilizer"},
      {"tractors", "tractor"},
      {"seedlings", "seedling"},
      {"orchards", "orchard"},
      {"berries", "berry"},
      {"leaves", "leaf"},
      {"potatoes", "potato"},
      {"knives", "knife"},
      {"sheeps", "sheep"},
      // Irregular forms.
      {"mice", "mouse"},
      {"geese", "goose"},
      {"oxen", "ox"},
      {"children", "child"},
      {"teeth", "tooth"},
      {"feet", "foot"},
      {"grew", "grow"},
      {"dug", "dig"},
      {"bred", "breed"},
      // Past tenses.
      {"irrigated", "irrigate"},
      {"plowed", "plow"},
      {"harvested", "harvest"},
      {"cropped", "crop"},
      {"fertilized", "fertilize"},
      {"grazed", "graze"},
      {"dried", "dry"},
      // Gerunds.
      {"harvesting", "harvest"},
      {"plowing", "plow"},
      {"irrigating", "irrigate"},
      {"weeding", "weed"},
      {"sowing", "sow"},
      {"grazing", "graze"},
      {"mowing", "mow"},
      // British spellings.
      {"fertiliser", "fertilizer"},
      {"ploughs", "plow"},
      {"plough", "plow"},
      {"colour", "color"},
      {"labour", "labor"},
      {"harbour", "harbor"},
      {"organisation", "organization"},
      {"mould", "mold"},
      {"sulphur", "sulfur"},
      {"centre", "center"},
      {"fibre", "fiber"},
      {"defence", "defense"},
      {"analyse", "analyze"},
      {"travelled", "travel"},
      // A letter doubled, dropped or wrong.
      {"iriigation", "irrigation"},
      {"irigation", "irrigation"},
      {"fertillizer", "fertilizer"},
      {"pestiside", "pesticide"},
      {"herbicde", "herbicide"},
      {"grenhouse", "greenhouse"},
      {"tracter", "tractor"},
      {"wheet", "wheat"},
      {"barly", "barley"},
      {"agricultre", "agriculture"},
      {"sorgum", "sorghum"},
      {"livestok", "livestock"},
      // Two letters swapped.
      {"irrigaiton", "irrigation"},
      {"fetrilizer", "fertilizer"},
      {"hravest", "harvest"},
      {"siol", "soil"},
      {"cattel", "cattle"},
      {"feild", "field"},
      {"whaet", "wheat"},
      // The first letter lost: only then another first letter.
      {"rrigation", "irrigation"},
      // Chinese keys with a character too many, or missing at the front.
      {"水稻田地", "水稻田"},
      {"拖拉机手", "拖拉机"},
      {"温室大棚", "温室"},
      {"有机肥料袋", "有机肥料"},
      {"果园里", "果园"},
      {"稻田", "水稻田"},
  };
  int checked = 0;
  for (const auto& c : cases) {
    const std::vector<std::string> got = SuggestFor(c.query);
    const auto at = std::find(got.begin(), got.end(), c.meant);
    EXPECT_TRUE(at != got.end() && at - got.begin() < 3) << GbkToUtf8(c.query) << " -> " << Listed(got);
    EXPECT_LE(got.size(), kMaxSuggestions) << GbkToUtf8(c.query);
    ++checked;
  }
  EXPECT_GE(checked, 40);
}

TEST_F(SuggestionQualityTest, NothingIsSuggestedForRandomLetters) {
  for (const char* query : {"qxzvkjwp", "zzxqjv", "bvcxzqw", "xkcdqwrt", "jjjjqqq", "qwpzx"}) {
    EXPECT_TRUE(SuggestFor(query).empty()) << query << " -> " << Listed(SuggestFor(query));
  }
}

TEST_F(SuggestionQualityTest, AFoundBaseFormIsTheWholeAnswer) {
  // The word form wins over every near spelling (fertilize, fertilizer...).
  EXPECT_EQ(SuggestFor("fertilizers"), std::vector<std::string>{"fertilizer"});
}

TEST_F(SuggestionQualityTest, WordsOfUpToFourLettersAllowOneEdit) {
  // "slio" is two edits from "soil": too far for a word of four letters;
  // "soiil", a letter longer, may be two edits away and is one.
  for (const std::string& word : SuggestFor("slio")) EXPECT_NE(word, "soil");
  const std::vector<std::string> got = SuggestFor("soiil");
  ASSERT_FALSE(got.empty());
  EXPECT_EQ(got[0], "soil");
}

TEST_F(SuggestionQualityTest, NearerComesFirstThenCommoner) {
  // "wheet": wheat and sheet are one edit away (wheel too); all three are
  // nearer than anything two edits away.
  const std::vector<std::string> got = SuggestFor("wheet");
  ASSERT_GE(got.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(got[i] == "wheat" || got[i] == "wheel" || got[i] == "sheet") << got[i];
}

TEST_F(SuggestionQualityTest, AChineseKeyIsNotCutToOneCharacter) {
  // 水 begins many headwords; none begins with 水草 or ends with 水草地.
  EXPECT_TRUE(SuggestFor("水草地").empty()) << Listed(SuggestFor("水草地"));
}

TEST_F(SuggestionQualityTest, TheSameWithoutFileViews) {
  CFileView::DisableMappingForTests(true);
  const std::vector<std::string> iriigation = SuggestFor("iriigation");
  const std::vector<std::string> paddy = SuggestFor("水稻田地");
  CFileView::DisableMappingForTests(false);
  EXPECT_EQ(iriigation, SuggestFor("iriigation"));
  EXPECT_EQ(paddy, SuggestFor("水稻田地"));
}

TEST_F(SuggestionQualityTest, LeavesTheSearchWithNothingMore) {
  std::string headword;
  ASSERT_FALSE(fixture->db.FindFirst("iriigation", MatchMode::kPrefix, headword));
  ASSERT_FALSE(Suggest(fixture->db, "iriigation", *lists).empty());
  EXPECT_FALSE(fixture->db.FindNext(headword));
}

}  // namespace
}  // namespace tevo
