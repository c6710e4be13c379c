#include "lookup/near_spellings.h"

#include <algorithm>

namespace tevo {
namespace {

constexpr int kEnd = -1;  // "byte" past the end of a key, below every byte
// A branch of at most this many keys is read key by key: splitting it by
// binary searches would read its keys more than once.
constexpr int32_t kSmallBranch = 16;
constexpr size_t kMaxKey = 256;

// The optimal string alignment distance of a and b (a swap of two
// neighbours costs one), or limit + 1 when it is above limit.
int BoundedDistance(std::string_view a, std::string_view b, int limit) {
  const size_t gap = a.size() > b.size() ? a.size() - b.size() : b.size() - a.size();
  if (gap > static_cast<size_t>(limit)) return limit + 1;
  // Three rows of at most 256 + 1 cells (keys and words are at most 255 bytes).
  int cells[3][kMaxKey + 2];
  int* before = cells[0];
  int* above = cells[1];
  int* row = cells[2];
  if (b.size() > kMaxKey || a.size() > kMaxKey) return limit + 1;
  for (size_t j = 0; j <= b.size(); ++j) above[j] = static_cast<int>(j);
  for (size_t i = 1; i <= a.size(); ++i) {
    row[0] = static_cast<int>(i);
    int best = row[0];
    for (size_t j = 1; j <= b.size(); ++j) {
      row[j] = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i >= 2 && j >= 2 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        row[j] = std::min(row[j], before[j - 2] + 1);
      best = std::min(best, row[j]);
    }
    if (best > limit) return limit + 1;
    std::swap(before, above);
    std::swap(above, row);
  }
  return std::min(above[b.size()], limit + 1);
}

class PrefixTreeWalk {
 public:
  PrefixTreeWalk(CIndexKeys& keys, const std::string& word, int maxDistance, FirstByte firstByte)
      : keys_(keys), word_(word), max_(maxDistance), firstByte_(firstByte) {
    // Row d holds the distances between the first d bytes of the prefix
    // and every beginning of the word; row 0 is the empty prefix.
    std::vector<int> first(word.size() + 1);
    for (size_t j = 0; j <= word.size(); ++j) first[j] = static_cast<int>(j);
    rows_.push_back(first);
  }

  std::vector<NearSpelling> Run() {
    Walk(0, keys_.Count(), 0);
    return std::move(found_);
  }

 private:
  int ByteAt(int32_t position, size_t depth) {
    const std::string_view key = keys_.KeyAt(position);
    return depth < key.size() ? static_cast<unsigned char>(key[depth]) : kEnd;
  }

  // The first position in [lo, hi) whose byte at `depth` is above `byte`
  // (the byte at lo is not); within one branch these bytes never decrease.
  // Most branches are short, so the search gallops from lo before it
  // halves: its cost grows with the branch, not with the range.
  int32_t BranchEnd(int32_t lo, int32_t hi, size_t depth, int byte) {
    int32_t step = 1;
    while (step < hi - lo && ByteAt(lo + step, depth) <= byte) {
      lo += step;
      step *= 2;
    }
    hi = std::min(hi, lo + step);
    ++lo;
    while (lo < hi) {
      const int32_t middle = lo + (hi - lo) / 2;
      if (ByteAt(middle, depth) <= byte) {
        lo = middle + 1;
      } else {
        hi = middle;
      }
    }
    return lo;
  }

  // The row for the prefix extended by `byte` (optimal string alignment:
  // a swap of two neighbours costs one).
  std::vector<int> NextRow(size_t depth, int byte) const {
    const std::vector<int>& above = rows_[depth];
    std::vector<int> row(word_.size() + 1);
    row[0] = static_cast<int>(depth) + 1;
    for (size_t j = 1; j <= word_.size(); ++j) {
      const int cost = static_cast<unsigned char>(word_[j - 1]) == byte ? 0 : 1;
      int best = std::min({above[j] + 1, row[j - 1] + 1, above[j - 1] + cost});
      if (depth >= 1 && j >= 2 && static_cast<unsigned char>(word_[j - 2]) == byte &&
          static_cast<unsigned char>(word_[j - 1]) == static_cast<unsigned char>(prefix_[depth - 1]))
        best = std::min(best, rows_[depth - 1][j - 2] + 1);
      row[j] = best;
    }
    return row;
  }

  // Whether the first-byte choice leaves out a branch at `depth`.
  bool Excluded(size_t depth, int byte) const {
    if (depth != 0 || word_.empty()) return false;
    const bool same = byte == static_cast<unsigned char>(word_[0]);
    return firstByte_ == FirstByte::kSame ? !same : same;
  }

  // Every distinct key of a short branch, measured whole.
  void ReadBranch(int32_t lo, int32_t hi, size_t depth) {
    std::string previous;
    for (int32_t position = lo; position < hi && keys_.Valid(); ++position) {
      const std::string_view key = keys_.KeyAt(position);
      if (position > lo && key == previous) continue;
      previous.assign(key);
      if (key.empty() || (depth == 0 && Excluded(0, static_cast<unsigned char>(key[0])))) continue;
      const int distance = BoundedDistance(key, word_, max_);
      if (distance <= max_) found_.push_back({position, distance, previous});
    }
  }

  void Walk(int32_t lo, int32_t hi, size_t depth) {
    if (!keys_.Valid()) return;
    if (hi - lo <= kSmallBranch) {
      ReadBranch(lo, hi, depth);
      return;
    }
    if (lo < hi && ByteAt(lo, depth) == kEnd) {
      // The prefix itself is a whole key.
      const int distance = rows_[depth][word_.size()];
      if (depth > 0 && distance <= max_) found_.push_back({lo, distance, prefix_});
      lo = BranchEnd(lo, hi, depth, kEnd);
    }
    while (lo < hi && keys_.Valid()) {
      const int byte = ByteAt(lo, depth);
      const int32_t end = BranchEnd(lo, hi, depth, byte);
      if (!Excluded(depth, byte)) {
        std::vector<int> row = NextRow(depth, byte);
        if (*std::min_element(row.begin(), row.end()) <= max_) {
          rows_.push_back(std::move(row));
          prefix_.push_back(static_cast<char>(byte));
          Walk(lo, end, depth + 1);
          prefix_.pop_back();
          rows_.pop_back();
        }
      }
      lo = end;
    }
  }

  CIndexKeys& keys_;
  const std::string& word_;
  const int max_;
  const FirstByte firstByte_;
  std::vector<std::vector<int>> rows_;
  std::string prefix_;
  std::vector<NearSpelling> found_;
};

}  // namespace

std::vector<NearSpelling> FindNearSpellings(CIndexKeys& keys, const std::string& word, int maxDistance,
                                            FirstByte firstByte) {
  return PrefixTreeWalk(keys, word, maxDistance, firstByte).Run();
}

}  // namespace tevo
