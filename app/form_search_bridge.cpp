/*
 * Implements the worker-facing interfaces over a mutex-guarded mirror of the list, suggestions and
 * status text. Worker changes to the list or suggestions post one coalesced SyncHeadwordList. The
 * form then pulls the new data with ItemsFrom and Suggestions. Control changes are posted one by
 * one, in call order.
 */
#include "app/form_search_bridge.h"

namespace tevo {

int FormSearchBridge::Count() {
  MutexLock lock(mutex_);
  return static_cast<int>(items_.size());
}

bool FormSearchBridge::HasItemBeginningWith(const std::string& text) {
  MutexLock lock(mutex_);
  return foldedItems_.AnyBeginsWith(text);
}

// The lock is released before posting, so the interface thread is never kept waiting for a post.
void FormSearchBridge::Append(const std::string& headword) {
  {
    MutexLock lock(mutex_);
    items_.push_back(headword);
    foldedItems_.Add(headword);
  }
  RequestSync();
}

void FormSearchBridge::ShowSuggestions(const std::string& /*query*/, const std::vector<std::string>& headwords) {
  {
    MutexLock lock(mutex_);
    suggestions_ = headwords;
  }
  RequestSync();
}

// One queued copy request serves every change made before it runs.
void FormSearchBridge::RequestSync() {
  // exchange returns the old flag, so only the first change after the last sync posts a request.
  if (!syncPending_.exchange(true)) {
    poster_.CallAfter([this] {
      // The flag is cleared before syncing. An append made during the sync therefore posts a new
      // request rather than being missed.
      syncPending_.store(false);
      form_.SyncHeadwordList();
    });
  }
}

void FormSearchBridge::EnableSearchControls(bool enable) {
  poster_.CallAfter([this, enable] { form_.ApplySearchControls(enable); });
}

void FormSearchBridge::EnableMore(bool enable) {
  poster_.CallAfter([this, enable] { form_.ApplyMore(enable); });
}

void FormSearchBridge::ShowButtonOnList() {
  poster_.CallAfter([this] { form_.ApplyShowButtonOnList(); });
}

void FormSearchBridge::SetStatusText(const std::string& text) {
  MutexLock lock(mutex_);
  statusText_ = text;
}

void FormSearchBridge::SetSearchDone() { searchDone_.store(true); }

void FormSearchBridge::Reset() {
  MutexLock lock(mutex_);
  items_.clear();
  foldedItems_.Clear();
  suggestions_.clear();
}

bool FormSearchBridge::Suggestions(std::vector<std::string>& headwords) {
  MutexLock lock(mutex_);
  headwords = suggestions_;
  return !suggestions_.empty();
}

std::vector<std::string> FormSearchBridge::ItemsFrom(size_t first) {
  MutexLock lock(mutex_);
  // A start at or beyond the end yields an empty list.
  if (first >= items_.size()) return {};
  return std::vector<std::string>(items_.begin() + first, items_.end());
}

std::string FormSearchBridge::StatusText() {
  MutexLock lock(mutex_);
  return statusText_;
}

}  // namespace tevo
