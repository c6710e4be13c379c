// A search run: the first batch of at most 50 headwords for a query, then
// further batches of 50, each meant to run on its own worker thread on the
// form's search database object. A headword that an item already in the
// list begins with is not shown again.
//
// SearchWorker runs one batch at a time on a std::thread and is joined
// before the next batch starts or the worker is destroyed; nothing is left
// detached. When no thread can be started the batch runs on the caller's
// thread before Start... returns.
#pragma once

#include <string>
#include <thread>

#include "dictstore/dict_db.h"
#include "lookup/search_form.h"
#include "lookup/word_lists.h"

namespace tevo {

constexpr int kBatchSize = 50;

// With word lists, a prefix search that finds nothing hands the list its
// suggestions (see suggestions.h) before the batch ends; not when the miss
// came from a damaged index (IndexFoundDamaged), which is no miss.
void RunFirstBatch(CDictDB& db, const std::string& query, MatchMode mode, IHeadwordList& list,
                   ISearchControls& controls, const CWordLists* suggestionLists = nullptr);
// Goes on with the search of the last first batch, in its match mode.
void RunMoreBatch(CDictDB& db, IHeadwordList& list, ISearchControls& controls);

// The status text after a batch: "显示的词条数: %d".
std::string ShownCountText(int count);
// The status text instead when the dictionary is not open, and when its
// indexes were found damaged and could not be rebuilt: nothing was searched.
extern const char kNotSearchedText[];
extern const char kIndexesUnusableText[];

class SearchWorker {
 public:
  SearchWorker() = default;
  ~SearchWorker() { Join(); }
  SearchWorker(const SearchWorker&) = delete;
  SearchWorker& operator=(const SearchWorker&) = delete;

  // Waits for the batch in hand, then starts the next one.
  // The word lists, when given, must outlive the batch.
  void StartFirst(CDictDB& db, const std::string& query, MatchMode mode, IHeadwordList& list,
                  ISearchControls& controls, const CWordLists* suggestionLists = nullptr);
  void StartMore(CDictDB& db, IHeadwordList& list, ISearchControls& controls);
  // Cancels a running fuzzy scan on db and waits for the batch to end.
  void Stop(CDictDB& db);
  void Join();

 private:
  std::thread thread_;
};

}  // namespace tevo
