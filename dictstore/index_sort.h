// The quicksort that orders an index, and the sort items BuildIndex feeds
// it: pivot at the middle, Hoare-style partition, the left part set aside
// and the right part sorted first.
//
// Records with equal keys are ordered by record number, so an index keeps
// the order in which the data file holds them: a dictionary writes the
// translations of one headword best first, and a lookup walking the index
// shows them in that order. Indexes built before held equal keys in the
// order this quicksort happened to leave them; they stay valid, since a
// search treats equal keys alike.
//
// Items carry what the comparison needs (a text item the first 16 key bytes
// packed big-endian plus a pointer to the whole key), so that partitioning
// walks the item array instead of chasing keys all over memory. The
// comparisons, and so the result, are exactly those of comparing the keys.
#pragma once

#include <cstdint>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "dictstore/record_text.h"
#include "platform/thread_start.h"

namespace tevo {

struct TextSortItem {
  uint64_t prefix;   // first 8 bytes of the key, zero-padded, big-endian
  uint64_t prefix2;  // the next 8 bytes likewise (0 when the key ended)
  const char* text;  // the whole zero-terminated key (owned by the cache)
  int32_t record;
};

struct NumberSortItem {
  float value;
  int32_t record;
};

// Packs up to 8 bytes of text big-endian, zero-padded; `ended` tells
// whether the text ended within them.
inline uint64_t PackKeyBytes(const char* text, bool& ended) {
  uint64_t packed = 0;
  int i = 0;
  for (; i < 8 && text[i] != '\0'; ++i) packed = (packed << 8) | static_cast<unsigned char>(text[i]);
  ended = i < 8;
  return i == 0 ? 0 : packed << 8 * (8 - i);
}

inline TextSortItem MakeTextSortItem(const char* text, int32_t record) {
  bool ended;
  const uint64_t prefix = PackKeyBytes(text, ended);
  const uint64_t prefix2 = ended ? 0 : PackKeyBytes(text + 8, ended);
  return TextSortItem{prefix, prefix2, text, record};
}

inline int CompareRecordNumbers(int32_t a, int32_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// Byte-wise comparison of the two keys on unsigned values.
inline int CompareSortKeys(const TextSortItem& a, const TextSortItem& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
  // Equal packed bytes whose last byte is zero: both keys ended inside them.
  if ((a.prefix & 0xFF) == 0) return 0;
  if (a.prefix2 != b.prefix2) return a.prefix2 < b.prefix2 ? -1 : 1;
  if ((a.prefix2 & 0xFF) == 0) return 0;
  return CompareTexts(a.text + 16, b.text + 16);
}

// A total order: values that are not numbers (NaN) are equal to each other
// and above every number, so that no key makes the partitions lopsided.
inline int CompareSortKeys(const NumberSortItem& a, const NumberSortItem& b) {
  const bool aNaN = a.value != a.value;
  const bool bNaN = b.value != b.value;
  if (aNaN || bNaN) return aNaN == bNaN ? 0 : aNaN ? 1 : -1;
  if (a.value < b.value) return -1;
  if (a.value == b.value) return 0;
  return 1;
}

// The order of the index: by key, equal keys by record number.
template <typename Item>
int CompareSortItems(const Item& a, const Item& b) {
  const int byKey = CompareSortKeys(a, b);
  return byKey != 0 ? byKey : CompareRecordNumbers(a.record, b.record);
}

// One partition of items[lo .. hi] around its middle item: afterwards
// items[lo .. i] hold no item above the pivot and items[j .. hi] none
// below it.
template <typename Item>
void PartitionOnce(Item* items, int32_t lo, int32_t hi, int32_t& i, int32_t& j) {
  const Item pivot = items[(static_cast<int64_t>(lo) + hi) / 2];
  j = lo;
  i = hi;
  do {
    while (CompareSortItems(items[j], pivot) < 0 && j < hi) ++j;
    while (CompareSortItems(items[i], pivot) > 0 && i > lo) --i;
    if (j < i) {
      std::swap(items[j], items[i]);
      ++j;
      --i;
    } else if (j == i) {
      ++j;
      --i;
    }
  } while (j <= i);
}

// Partitions items[lo .. hi], leaving the left part for later and going on
// with the right part, until the right part is done.
template <typename Item>
void SortPart(Item* items, int32_t lo, int32_t hi, std::vector<std::pair<int32_t, int32_t>>& pending) {
  for (;;) {
    int32_t i, j;
    PartitionOnce(items, lo, hi, i, j);
    if (lo < i) pending.emplace_back(lo, i);
    if (j >= hi) return;
    lo = j;
  }
}

// Sorts items[lo .. hi] (inclusive) on the calling thread. The left parts
// wait on an explicit stack instead of the call stack: the parts are
// disjoint, so the order in which they are sorted changes nothing in the
// result, and a key order that makes every partition lopsided can no
// longer overflow the call stack.
template <typename Item>
void SortRange(Item* items, int32_t lo, int32_t hi) {
  std::vector<std::pair<int32_t, int32_t>> pending;
  pending.emplace_back(lo, hi);
  while (!pending.empty()) {
    std::tie(lo, hi) = pending.back();
    pending.pop_back();
    if (hi > lo) SortPart(items, lo, hi, pending);
  }
}

// Below this many items a second thread is not worth starting.
constexpr int32_t kSortSplitItems = 1 << 15;

// Sorts items[lo .. hi] (inclusive). A large range is partitioned once and
// its two parts, being disjoint, are sorted at the same time on two
// threads: the result is the same as sorting them one after the other.
template <typename Item>
void IndexQuicksort(Item* items, int32_t lo, int32_t hi) {
  if (hi - lo < kSortSplitItems || std::thread::hardware_concurrency() < 2) {
    SortRange(items, lo, hi);
    return;
  }
  int32_t i, j;
  PartitionOnce(items, lo, hi, i, j);
  std::thread left;
  // Without a thread to be had the parts are sorted one after the other.
  StartOrRunHere(left, [items, lo, i] { SortRange(items, lo, i); });
  SortRange(items, j, hi);
  if (left.joinable()) left.join();
}

}  // namespace tevo
