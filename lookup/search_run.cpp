#include "lookup/search_run.h"

#include <cstdio>

#include "lookup/suggestions.h"
#include "platform/thread_start.h"

namespace tevo {

bool BeginsWithIgnoringCase(const std::string& item, const std::string& text) {
  if (item.size() < text.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char a = static_cast<unsigned char>(item[i]);
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (a >= 'A' && a <= 'Z') a = static_cast<unsigned char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<unsigned char>(b - 'A' + 'a');
    if (a != b) return false;
  }
  return true;
}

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
    if (list.HasItemBeginningWith(headword)) continue;
    list.Append(headword);
    ++appended;
  }
  return true;
}

void EndBatch(CDictDB& db, IHeadwordList& list, ISearchControls& controls) {
  if (db.fuzzyMode) controls.EnableSearchControls(true);
  int count = list.Count();
  controls.SetStatusText(ShownCountText(count < 0 ? 0 : count));
  controls.SetSearchDone();
}

}  // namespace

void RunFirstBatch(CDictDB& db, const std::string& query, IHeadwordList& list, ISearchControls& controls,
                   const CWordLists* suggestionLists) {
  if (db.fuzzyMode) controls.EnableSearchControls(false);
  std::string headword;
  bool found = db.FindFirst(query, headword);
  controls.SetQueryLanguage(CDictDB::QueryLanguage(query));
  if (found) {
    list.Append(headword);
    controls.EnableMore(AppendMatches(db, list, kBatchSize - 1));
  } else if (suggestionLists && !db.suffixMode && !db.fuzzyMode && !db.listAll && !db.searchKey.empty()) {
    std::vector<std::string> suggestions = Suggest(db, query, *suggestionLists);
    if (!suggestions.empty()) list.ShowSuggestions(query, suggestions);
  }
  EndBatch(db, list, controls);
}

void RunMoreBatch(CDictDB& db, IHeadwordList& list, ISearchControls& controls) {
  if (db.fuzzyMode) controls.EnableSearchControls(false);
  if (AppendMatches(db, list, kBatchSize)) {
    controls.EnableMore(true);
  } else {
    controls.EnableMore(false);
    controls.ShowButtonOnList();
  }
  EndBatch(db, list, controls);
}

void SearchWorker::StartFirst(CDictDB& db, const std::string& query, IHeadwordList& list,
                              ISearchControls& controls, const CWordLists* suggestionLists) {
  Join();
  StartOrRunHere(thread_, [&db, query, &list, &controls, suggestionLists] {
    RunFirstBatch(db, query, list, controls, suggestionLists);
  });
}

void SearchWorker::StartMore(CDictDB& db, IHeadwordList& list, ISearchControls& controls) {
  Join();
  StartOrRunHere(thread_, [&db, &list, &controls] { RunMoreBatch(db, list, controls); });
}

void SearchWorker::Stop(CDictDB& db) {
  db.CancelScan();
  Join();
}

void SearchWorker::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tevo
