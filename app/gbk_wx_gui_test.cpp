#include "app/gbk_wx.h"

#include <gtest/gtest.h>

namespace tevo {
namespace {

// Text with a stray byte is shown character by character: 0x80 and 0xFF
// are single bytes, so the character after them is never swallowed.
TEST(GbkWx, StrayBytesCostOnlyThemselves) {
  EXPECT_EQ(ToWx("\xFF"
                 "a"),
            wxString("?a"));
  EXPECT_EQ(ToWx("\xFF"
                 "\xB0\xA1")
                .Last(),
            ToWx("\xB0\xA1").Last());
}

}  // namespace
}  // namespace tevo
