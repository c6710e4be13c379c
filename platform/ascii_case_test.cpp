#include "platform/ascii_case.h"

#include <gtest/gtest.h>

namespace tevo {
namespace {

// 丁 is B6 A1; 翻 is B7 AD; "@A" holds a GBK lead byte (0x81) before 'A'
// (0x41), which is a trail byte there.
TEST(AsciiCase, FoldsOnlyCapitalsBytewiseOrByCharacter) {
  struct Case {
    const char* in;
    const char* bytewise;
    const char* byCharacter;
  } cases[] = {
      {"Soil TEST-09", "soil test-09", "soil test-09"},
      {"", "", ""},
      {"[Z]@`{", "[z]@`{", "[z]@`{"},
      {"\x81"
       "A",
       "\x81"
       "a",
       "\x81"
       "A"},
      {"x\x81"
       "A"
       "B",
       "x\x81"
       "ab",
       "x\x81"
       "Ab"},
      {"B\x81", "b\x81", "b\x81"},  // a lead byte at the end stands alone
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FoldAsciiCase(std::string(c.in)), c.bytewise) << c.in;
    EXPECT_EQ(FoldAsciiCaseGbk(c.in), c.byCharacter) << c.in;
  }
}

}  // namespace
}  // namespace tevo
