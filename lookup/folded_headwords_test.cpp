/*
 * Checks case-folded prefix matches on a four-item list, including a non-ASCII lead byte, the
 * empty text and Clear.
 */
#include "lookup/folded_headwords.h"

#include <gtest/gtest.h>

namespace tevo {
namespace {

TEST(FoldedHeadwords, AnItemBeginsWithTheTextIgnoringAsciiCase) {
  FoldedHeadwords list;
  // With no items, even the empty text finds nothing.
  EXPECT_FALSE(list.AnyBeginsWith(""));
  // The last item is byte 0x81 then A; its A folds even though it follows a non-ASCII byte.
  for (const char* item : {"Soil science", "rice", "Apple",
                           "\x81"
                           "A"})
    list.Add(item);
  struct Case {
    const char* text;
    bool found;
  } cases[] = {
      {"soil", true},
      {"SOIL SCIENCE", true},
      {"soil sciences", false},
      {"soils", false},
      {"ric", true},
      {"rice ", false},
      {"apple", true},
      {"b", false},
      {"", true},
      {"\x81"
       "a",
       true},  // a trail byte in A..Z folds too
      {"\x81", true},
      {"zzz", false},
  };
  for (const Case& c : cases) EXPECT_EQ(list.AnyBeginsWith(c.text), c.found) << c.text;
  list.Clear();
  EXPECT_FALSE(list.AnyBeginsWith("rice"));
}

}  // namespace
}  // namespace tevo
