// The lookup form's query history: the queries searched in this run, newest
// first, at most 29, each text once. Not stored between runs.
#pragma once

#include <string>
#include <vector>

namespace tevo {

class QueryHistory {
 public:
  static constexpr size_t kLimit = 29;

  // Moves `query` to the front (removing an exact, case-sensitive repeat),
  // dropping the oldest entry when the history is full. Empty queries are
  // not recorded.
  void Record(const std::string& query);
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  // Newest first.
  const std::vector<std::string>& Entries() const { return entries_; }
  // The order of the query box's drop-down: each entry inserted at the top,
  // newest first, so the oldest stands at the top and the newest at the bottom.
  std::vector<std::string> DropDownOrder() const;

 private:
  std::vector<std::string> entries_;
};

}  // namespace tevo
