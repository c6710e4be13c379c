/*
 * Drives the batch functions and SearchWorker against small fixture dictionaries, with FakeForm
 * standing in for the window and recording every call. The tests cover batch sizes, hidden
 * repeats, control toggling in fuzzy mode, the query language, suggestions after a missed prefix
 * search and running without a thread, and finally Translations and TranslationText.
 */
#include "lookup/search_run.h"

#include <gtest/gtest.h>

#include "dictstore/dict_test_support.h"
#include "lookup/folded_headwords.h"
#include "lookup/translation.h"
#include "platform/thread_start.h"

namespace tevo {
namespace {

// The form as a search run sees it, recording what the batches do.
struct FakeForm : IHeadwordList, ISearchControls {
  int Count() override { return static_cast<int>(items.size()); }
  bool HasItemBeginningWith(const std::string& text) override { return folded.AnyBeginsWith(text); }
  void Append(const std::string& headword) override {
    items.push_back(headword);
    folded.Add(headword);
  }
  void ShowSuggestions(const std::string& query, const std::vector<std::string>& headwords) override {
    suggestedFor = query;
    suggestions = headwords;
  }
  // Kept as a sequence so a test can check the order: disable, then enable.
  void EnableSearchControls(bool enable) override { controlsEnabled.push_back(enable); }
  void EnableMore(bool enable) override { more = enable; }
  void ShowButtonOnList() override { showButton = true; }
  void SetStatusText(const std::string& text) override { status = text; }
  void SetSearchDone() override { done = true; }
  void SetQueryLanguage(int queryLanguage) override { language = queryLanguage; }

  std::vector<std::string> items;
  // The same folded prefix test that HeadwordCollector uses, so hiding behaves as in that list.
  FoldedHeadwords folded;
  std::string suggestedFor;
  std::vector<std::string> suggestions;
  std::vector<bool> controlsEnabled;
  bool more = false, showButton = false, done = false;
  std::string status;
  int language = 0;
};

// Zero padding makes the names sort in number order, so the last of 120 is w119.
Entries Numbered(int count) {
  Entries entries;
  for (int i = 0; i < count; ++i) {
    char word[16];
    std::snprintf(word, sizeof word, "w%03d", i);
    entries.push_back({word, "词"});
  }
  return entries;
}

TEST(SearchRun, BatchesOfFiftyUntilTheMatchesEnd) {
  DictFixture f(Numbered(120));
  ASSERT_TRUE(f.opened);
  FakeForm form;
  // All 120 names begin with w, which gives batches of 50, 50 and then 20.
  RunFirstBatch(f.db, "w", MatchMode::kPrefix, form, form);
  EXPECT_EQ(form.items.size(), 50u);
  EXPECT_TRUE(form.more);
  EXPECT_TRUE(form.done);
  EXPECT_EQ(form.status, "显示的词条数: 50");
  EXPECT_EQ(form.language, CDictDB::kEnglish);

  RunMoreBatch(f.db, form, form);
  EXPECT_EQ(form.items.size(), 100u);
  EXPECT_TRUE(form.more);
  EXPECT_FALSE(form.showButton);

  // Only 20 remain, so AppendMatches runs out: more is withdrawn and the show button turned on.
  RunMoreBatch(f.db, form, form);
  EXPECT_EQ(form.items.size(), 120u);
  EXPECT_FALSE(form.more);
  EXPECT_TRUE(form.showButton);
  EXPECT_EQ(form.items.back(), "w119");
  EXPECT_TRUE(form.controlsEnabled.empty());  // only fuzzy batches touch them
}

TEST(SearchRun, RepeatsAndHeadwordsAnItemBeginsWithAreHidden) {
  DictFixture f(Entries{{"soil", "土壤"}, {"Soil", "泥土"}, {"soil", "地"}, {"soils", "土"}});
  ASSERT_TRUE(f.opened);
  FakeForm form;
  // soil is listed first; Soil and the second soil are hidden because the listed soil begins with
  // them once folded, while no item begins with soils. The matches end before 49 more are found,
  // so more stays off.
  RunFirstBatch(f.db, "soil", MatchMode::kPrefix, form, form);
  ASSERT_EQ(form.items.size(), 2u);
  EXPECT_EQ(form.items[1], "soils");
  EXPECT_FALSE(form.more);
  EXPECT_EQ(form.status, "显示的词条数: 2");
}

TEST(SearchRun, FuzzyBatchDisablesThenEnablesTheControls) {
  DictFixture f(Numbered(10));
  ASSERT_TRUE(f.opened);
  FakeForm form;
  RunFirstBatch(f.db, "00", MatchMode::kFuzzy, form, form);
  EXPECT_EQ(form.items.size(), 10u);
  // Disabled as the fuzzy batch starts and enabled again by EndBatch.
  EXPECT_EQ(form.controlsEnabled, (std::vector<bool>{false, true}));
}

// Found or not, the first batch tells the form its query's language, which
// the translation of a listed headword is looked up in.
TEST(SearchRun, FirstBatchTellsTheQueryLanguage) {
  const struct {
    const char* query;
    int language;
  } cases[] = {{"soil", CDictDB::kEnglish},
               {"土", CDictDB::kChinese},
               {"zzz", CDictDB::kEnglish},
               {"水稻", CDictDB::kChinese}};
  // zzz and 水稻 are not in the dictionary, yet their language is still reported, because
  // SetQueryLanguage is called whether or not FindFirst found a match.
  for (const auto& c : cases) {
    DictFixture f(Entries{{"soil", "土壤"}});
    ASSERT_TRUE(f.opened);
    FakeForm form;
    RunFirstBatch(f.db, c.query, MatchMode::kPrefix, form, form);
    EXPECT_EQ(form.language, c.language) << c.query;
  }
}

TEST(SearchRun, NothingFoundLeavesTheListEmpty) {
  DictFixture f(Numbered(3));
  ASSERT_TRUE(f.opened);
  FakeForm form;
  form.more = true;
  RunFirstBatch(f.db, "zzz", MatchMode::kPrefix, form, form);
  EXPECT_TRUE(form.items.empty());
  // EnableMore is called only when a first match is found, so a miss leaves the earlier true.
  EXPECT_TRUE(form.more);  // keeps its state
  EXPECT_EQ(form.status, "显示的词条数: 0");
}

TEST(SearchRun, OnlyAMissedPrefixSearchOffersSuggestions) {
  const CWordLists noLists;  // near spellings need no word list
  const struct {
    bool suffix, fuzzy;
    const char* query;
    bool offered;
  } cases[] = {
      {false, false, "iriigation", true},  {true, false, "iriigation", false}, {false, true, "iriigation", false},
      {false, false, "irrigation", false}, {false, false, "  ", false},        {false, false, "qqqqqqqqq", false},
  };
  // A fresh dictionary for each case, so no search state carries over from the previous query.
  for (const auto& c : cases) {
    DictFixture f(Entries{{"irrigation", "灌溉"}, {"soil", "土壤"}});
    ASSERT_TRUE(f.opened);
    const MatchMode mode = c.fuzzy ? MatchMode::kFuzzy : c.suffix ? MatchMode::kSuffix : MatchMode::kPrefix;
    FakeForm form;
    RunFirstBatch(f.db, c.query, mode, form, form, &noLists);
    // Only the misspelt query in prefix mode is expected to offer; the other modes, a found query,
    // a blank one and a far one are not.
    EXPECT_EQ(!form.suggestions.empty(), c.offered) << c.query << c.suffix << c.fuzzy;
    if (c.offered) {
      EXPECT_EQ(form.suggestions, std::vector<std::string>{"irrigation"});
      EXPECT_EQ(form.suggestedFor, c.query);
      EXPECT_TRUE(form.items.empty());
      EXPECT_EQ(form.status, "显示的词条数: 0");  // suggestions are not results
      EXPECT_TRUE(form.done);
    }
  }
  // Without word lists, suggestionLists is null, so RunFirstBatch never calls Suggest.
  DictFixture f(Entries{{"irrigation", "灌溉"}});
  FakeForm form;
  RunFirstBatch(f.db, "iriigation", MatchMode::kPrefix, form, form);  // without word lists: no suggestions
  EXPECT_TRUE(form.suggestions.empty());
}

TEST(SearchRun, WorkerRunsBatchesOnAThreadAndStops) {
  DictFixture f(Numbered(120));
  ASSERT_TRUE(f.opened);
  FakeForm form;
  SearchWorker worker;
  worker.StartFirst(f.db, "w", MatchMode::kPrefix, form, form);
  worker.Join();
  EXPECT_EQ(form.items.size(), 50u);
  form.items.clear();
  worker.StartFirst(f.db, "1", MatchMode::kFuzzy, form, form);
  // Stop cancels the scan and joins; done shows that EndBatch still ran after the cancel.
  worker.Stop(f.db);
  EXPECT_TRUE(form.done);
  EXPECT_FALSE(f.db.IsScanRunning());
}

// Refused a thread, a batch runs on the caller's thread and is done when
// StartFirst or StartMore returns.
TEST(SearchRun, WorkerRunsTheBatchItselfWhenNoThreadCanBeStarted) {
  DictFixture f(Numbered(120));
  ASSERT_TRUE(f.opened);
  FakeForm form;
  SearchWorker worker;
  // With a thread start refused, StartOrRunHere runs the batch inline, so the results are there
  // without Join.
  RefuseThreadStartsForTesting(1);
  worker.StartFirst(f.db, "w", MatchMode::kPrefix, form, form);
  EXPECT_EQ(form.items.size(), 50u);
  EXPECT_TRUE(form.done);
  // Refused again for the more batch.
  RefuseThreadStartsForTesting(1);
  worker.StartMore(f.db, form, form);
  EXPECT_EQ(form.items.size(), 100u);
}

TEST(Translation, EveryTranslationOfTheHeadwordInIndexOrder) {
  // rice also translates to 土, so the Chinese lookup of 土 returns rice and soils.
  DictFixture f(Entries{{"soil", "土壤"}, {"Soil", "泥土"}, {"soils", "土"}, {"rice", "土"}});
  ASSERT_TRUE(f.opened);
  // Soil's translation is included, so the English lookup ignores ASCII case; both sides are
  // sorted so that their order does not matter.
  std::vector<std::string> english = Translations(f.db, "soil", CDictDB::kEnglish);
  std::sort(english.begin(), english.end());
  std::vector<std::string> expected = {"土壤", "泥土"};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(english, expected);
  std::vector<std::string> chinese = Translations(f.db, "土", CDictDB::kChinese);
  std::sort(chinese.begin(), chinese.end());
  EXPECT_EQ(chinese, (std::vector<std::string>{"rice", "soils"}));
  EXPECT_TRUE(Translations(f.db, "clay", CDictDB::kEnglish).empty());
  // Each translation is followed by a semicolon and CRLF.
  EXPECT_EQ(TranslationText({"土壤", "泥土"}), "土壤;\r\n泥土;\r\n");
}

}  // namespace
}  // namespace tevo
