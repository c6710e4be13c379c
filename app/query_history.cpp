/*
 * Keeps this run's queries in one vector with the newest at index 0. Record moves or inserts at
 * the front and trims the tail, and DropDownOrder returns the reverse.
 */
#include "app/query_history.h"

#include <algorithm>

namespace tevo {

void QueryHistory::Record(const std::string& query) {
  if (query.empty()) return;
  auto repeat = std::find(entries_.begin(), entries_.end(), query);
  if (repeat != entries_.end()) entries_.erase(repeat);
  if (entries_.size() > kLimit - 1) entries_.pop_back();
  entries_.insert(entries_.begin(), query);
}

std::vector<std::string> QueryHistory::DropDownOrder() const {
  return std::vector<std::string>(entries_.rbegin(), entries_.rend());
}

}  // namespace tevo
