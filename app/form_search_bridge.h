// What a search worker sees of the lookup form (IHeadwordList and
// ISearchControls), built so that the worker never waits for the interface
// thread and the interface thread can always join a worker:
//
// - The headword list is mirrored here, and so are the suggestions for a
//   query that found nothing, which the list shows in its place. The worker reads and appends the
//   mirror under a lock (the only hand-off of the two threads) and asks the
//   interface thread, without waiting, to copy the new items into the
//   visible list. The interface thread empties the mirror only while no
//   worker runs.
// - Enabling controls, the "more" button and the show face are handed to
//   the interface thread in the order the worker asked for them.
// - The status text and the done flag are plain values the form's timer
//   reads.
//
// The form owns the bridge; it posts through the form's own event queue, so
// hand-offs still queued when the form is destroyed are dropped with it.
#pragma once

#include <wx/event.h>

#include <atomic>
#include <string>
#include <vector>

#include "dictstore/dict_db.h"
#include "lookup/folded_headwords.h"
#include "lookup/search_form.h"
#include "platform/mutex.h"

namespace tevo {

// The form's side of the hand-offs, always called on the interface thread.
class ISearchFormSide {
 public:
  virtual ~ISearchFormSide() = default;
  virtual void SyncHeadwordList() = 0;
  virtual void ApplySearchControls(bool enable) = 0;
  virtual void ApplyMore(bool enable) = 0;
  virtual void ApplyShowButtonOnList() = 0;
};

class FormSearchBridge : public IHeadwordList, public ISearchControls {
 public:
  FormSearchBridge(wxEvtHandler& poster, ISearchFormSide& form) : poster_(poster), form_(form) {}

  // Worker side.
  int Count() override;
  bool HasItemBeginningWith(const std::string& text) override;
  void Append(const std::string& headword) override;
  void ShowSuggestions(const std::string& query, const std::vector<std::string>& headwords) override;
  void EnableSearchControls(bool enable) override;
  void EnableMore(bool enable) override;
  void ShowButtonOnList() override;
  void SetStatusText(const std::string& text) override;
  void SetSearchDone() override;
  void SetQueryLanguage(int language) override { queryLanguage_.store(language); }

  // Interface side. Reset only while no worker runs.
  void Reset();
  // The mirrored items from `first` on (what the visible list still lacks).
  std::vector<std::string> ItemsFrom(size_t first);
  // The suggestions offered for a query that found nothing; false while
  // there are none.
  bool Suggestions(std::vector<std::string>& headwords);
  // True once after a batch ended.
  bool TakeSearchDone() { return searchDone_.exchange(false); }
  std::string StatusText();
  // The language of the query the last first batch searched for: the
  // translation lookup reads the selected headword in it.
  int QueryLanguage() const { return queryLanguage_.load(); }

 private:
  void RequestSync();

  wxEvtHandler& poster_;
  ISearchFormSide& form_;
  Mutex mutex_;
  std::vector<std::string> items_ GUARDED_BY(mutex_);
  FoldedHeadwords foldedItems_ GUARDED_BY(mutex_);
  std::vector<std::string> suggestions_ GUARDED_BY(mutex_);
  std::string statusText_ GUARDED_BY(mutex_);
  std::atomic<bool> syncPending_{false};
  std::atomic<bool> searchDone_{false};
  std::atomic<int> queryLanguage_{CDictDB::kEnglish};
};

}  // namespace tevo
