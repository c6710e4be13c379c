#include "platform/gbk_walk.h"

#include <gtest/gtest.h>

namespace tevo {
namespace {

// Where each cut falls: 0x80 and 0xFF are single bytes, a lead byte keeps
// its trail byte, and a lone lead byte at the end is a character.
TEST(GbkWalk, CutsOnlyAtCharacterBoundaries) {
  struct Case {
    std::string text;
    size_t limit;
    std::string prefix;
  } cases[] = {
      {"\x80"
       "ab",
       1, "\x80"},
      {"\x80\x80", 1, "\x80"},
      {"\xFF"
       "a",
       1, "\xFF"},
      {"\xB0\xA1"
       "a",
       1, ""},
      {"\xB0\xA1"
       "a",
       2, "\xB0\xA1"},
      {"a\xB0\xA1", 2, "a"},
      {"a\x81", 2, "a\x81"},
      {"\x81\x40\x80", 3, "\x81\x40\x80"},
      {"abc", 10, "abc"},
      {"", 5, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GbkPrefix(c.text, c.limit), c.prefix) << c.text << " / " << c.limit;
}

TEST(GbkWalk, LeadBytesAreExactly0x81To0xFE) {
  EXPECT_FALSE(IsGbkLeadByte(0x80));
  EXPECT_TRUE(IsGbkLeadByte(0x81));
  EXPECT_TRUE(IsGbkLeadByte(0xFE));
  EXPECT_FALSE(IsGbkLeadByte(0xFF));
  EXPECT_FALSE(IsGbkLeadByte('A'));
  EXPECT_EQ(GbkCharWidth("\x80"
                         "A",
                         0),
            1u);
  EXPECT_EQ(GbkCharWidth("\xB0", 0), 1u);
}

}  // namespace
}  // namespace tevo
