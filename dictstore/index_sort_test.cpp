#include "dictstore/index_sort.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/thread_start.h"

namespace tevo {

// A number item that counts the comparisons made on it: the measure of the
// sort's work, with no clock involved.
struct CountedItem {
  float value;
  int32_t record;
};

// Atomic: a long range is sorted by two threads at once.
std::atomic<int64_t> comparisons{0};

int CompareSortItems(const CountedItem& a, const CountedItem& b) {
  comparisons.fetch_add(1, std::memory_order_relaxed);
  return CompareSortItems(NumberSortItem{a.value, a.record}, NumberSortItem{b.value, b.record});
}

namespace {

// Every key order, even keys that are not numbers at all, is sorted with
// about n log n comparisons, never n squared.
TEST(IndexSort, StaysNLogNOnAnyKeys) {
  constexpr int32_t n = 20000;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float (*key)(int32_t i, float nan);
  } cases[] = {
      {"all equal", [](int32_t, float) { return 1.0f; }},
      {"all NaN", [](int32_t, float nan) { return nan; }},
      {"NaN and numbers", [](int32_t i, float nan) { return i % 2 ? nan : static_cast<float>(i); }},
      {"sorted", [](int32_t i, float) { return static_cast<float>(i); }},
      {"reversed", [](int32_t i, float) { return static_cast<float>(n - i); }},
  };
  const double bound = 4.0 * n * std::log2(n);
  for (const Case& c : cases) {
    std::vector<CountedItem> items;
    for (int32_t i = 0; i < n; ++i) items.push_back({c.key(i, nan), i});
    comparisons = 0;
    SortRange(items.data(), 0, n - 1);
    EXPECT_LT(comparisons.load(), bound) << c.what;
    for (int32_t i = 1; i < n; ++i) {
      ASSERT_LE(CompareSortItems(items[i - 1], items[i]), 0) << c.what << " at " << i;
    }
  }
}

// A range large enough to be split sorts the same whether its first part
// gets a thread of its own or, refused one, is sorted before the second.
TEST(IndexSort, SplitRangeSortsWithOrWithoutASecondThread) {
  constexpr int32_t n = 3 * kSortSplitItems;
  for (const bool refused : {false, true}) {
    std::vector<CountedItem> items;
    for (int32_t i = 0; i < n; ++i) items.push_back({static_cast<float>((i * 7919) % n), i});
    RefuseThreadStartsForTesting(refused ? 1 : 0);
    IndexQuicksort(items.data(), 0, n - 1);
    for (int32_t i = 1; i < n; ++i) {
      ASSERT_LE(CompareSortItems(items[i - 1], items[i]), 0) << refused << " at " << i;
    }
  }
  RefuseThreadStartsForTesting(0);
}

// Records with equal keys come out in record order, whatever order they
// went in and whether or not the range was split between two threads: a
// dictionary writes a headword's translations best first, and the index
// must keep that order.
TEST(IndexSort, EqualKeysKeepTheOrderOfTheRecords) {
  const std::vector<std::string> keys = {"corn", "a", "corn field", "cornfield", "rice", "", "b"};
  for (const int32_t n : {int32_t{500}, 3 * kSortSplitItems}) {
    std::vector<TextSortItem> items;
    // Records in a scrambled order, each key shared by many records.
    for (int32_t i = 0; i < n; ++i) {
      const int32_t record = static_cast<int32_t>((static_cast<int64_t>(i) * 7919) % n);
      items.push_back(MakeTextSortItem(keys[static_cast<size_t>(record) % keys.size()].c_str(), record));
    }
    IndexQuicksort(items.data(), 0, n - 1);
    for (int32_t i = 1; i < n; ++i) {
      const int byKey = CompareTexts(items[i - 1].text, items[i].text);
      ASSERT_LE(byKey, 0) << n << " at " << i;
      if (byKey == 0) {
        ASSERT_LT(items[i - 1].record, items[i].record) << n << " at " << i;
      }
    }
  }
}

}  // namespace
}  // namespace tevo
