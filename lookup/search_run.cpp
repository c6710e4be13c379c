/*
 * Fills the lookup form's list batch by batch from a CDictDB search and reports through
 * IHeadwordList and ISearchControls. RunFirstBatch begins the search with FindFirst, and
 * RunMoreBatch continues it with FindNext, relying on the search state that the last first batch
 * left on db. Both end in EndBatch, which enables the controls again after a fuzzy batch and sets
 * the status text. SearchWorker joins any earlier batch, then hands the next one to StartOrRunHere
 * with its one thread_.
 */
#include "lookup/search_run.h"

#include <cstdio>

#include "lookup/suggestions.h"
#include "platform/thread_start.h"

namespace tevo {

const char kNotSearchedText[] = "词库未能打开，不能查找";
const char kIndexesUnusableText[] = "索引文件损坏，不能查找";

std::string ShownCountText(int count) {
  char text[64];
  std::snprintf(text, sizeof text, "显示的词条数: %d", count);
  return text;
}

namespace {

// Appends further matches until `wanted` were appended; false when the
// matches ran out first.
bool AppendMatches(CDictDB& db, IHeadwordList& list, int wanted) {
  std::string headword;
  int appended = 0;
  while (appended < wanted) {
    if (!db.FindNext(headword)) return false;
    // Skipped headwords do not count toward wanted, so a batch may read many more than 50 matches.
    if (list.HasItemBeginningWith(headword)) continue;
    list.Append(headword);
    ++appended;
  }
  return true;
}

bool IsFuzzy(const CDictDB& db) { return db.GetMatchMode() == MatchMode::kFuzzy; }

// A dictionary that is not open was not searched: the status line says
// so rather than counting no headwords.
void EndBatch(CDictDB& db, IHeadwordList& list, ISearchControls& controls) {
  if (IsFuzzy(db)) controls.EnableSearchControls(true);
  int count = list.Count();
  // A Count of -1 (list error) is shown as 0.
  controls.SetStatusText(db.IsOpen() ? ShownCountText(count < 0 ? 0 : count) : kNotSearchedText);
  controls.SetSearchDone();
}

}  // namespace

void RunFirstBatch(CDictDB& db, const std::string& query, MatchMode mode, IHeadwordList& list,
                   ISearchControls& controls, const CWordLists* suggestionLists) {
  if (mode == MatchMode::kFuzzy) controls.EnableSearchControls(false);
  std::string headword;
  bool found = db.FindFirst(query, mode, headword);
  controls.SetQueryLanguage(CDictDB::QueryLanguage(query));
  if (found) {
    list.Append(headword);
    // The first match already fills one slot, so 49 more are wanted; more is offered only if all
    // 49 turn up.
    controls.EnableMore(AppendMatches(db, list, kBatchSize - 1));
  } else if (suggestionLists && !db.IndexFoundDamaged() && mode == MatchMode::kPrefix &&
             !db.GetReadOptions().listAll && !db.GetSearchKey().empty()) {
    std::vector<std::string> suggestions = Suggest(db, query, *suggestionLists);
    if (!suggestions.empty()) list.ShowSuggestions(query, suggestions);
  }
  EndBatch(db, list, controls);
}

void RunMoreBatch(CDictDB& db, IHeadwordList& list, ISearchControls& controls) {
  if (IsFuzzy(db)) controls.EnableSearchControls(false);
  if (AppendMatches(db, list, kBatchSize)) {
    controls.EnableMore(true);
  } else {
    controls.EnableMore(false);
    controls.ShowButtonOnList();
  }
  EndBatch(db, list, controls);
}

void SearchWorker::StartFirst(CDictDB& db, const std::string& query, MatchMode mode, IHeadwordList& list,
                              ISearchControls& controls, const CWordLists* suggestionLists) {
  Join();
  // query is captured by value because the batch may run after the caller returns; db, list,
  // controls and the word lists must outlive it.
  StartOrRunHere(thread_, [&db, query, mode, &list, &controls, suggestionLists] {
    RunFirstBatch(db, query, mode, list, controls, suggestionLists);
  });
}

void SearchWorker::StartMore(CDictDB& db, IHeadwordList& list, ISearchControls& controls) {
  Join();
  StartOrRunHere(thread_, [&db, &list, &controls] { RunMoreBatch(db, list, controls); });
}

void SearchWorker::Stop(CDictDB& db) {
  // Cancelling first lets a fuzzy scan end early, so the join does not wait out the whole scan.
  db.CancelScan();
  Join();
}

void SearchWorker::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tevo
