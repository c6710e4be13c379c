// Exact unit sizes: each factor must be the double nearest the true value,
// which a chain of rounded double operations often misses. The expected
// values were computed with exact fractions outside the program.
#include "units/exact_ratio.h"

#include <gtest/gtest.h>

namespace tevo {
namespace {

TEST(ExactRatio, GivesTheNearestDoubleOfTheValueAndItsReciprocal) {
  struct Case {
    const char* text;
    double value;
    double reciprocal;
  } cases[] = {
      {"1", 1.0, 1.0},
      {"10000/15", 666.6666666666666, 0.0015},
      // Dividing step by step in doubles gives 1.4999999999999999e-05.
      {"1000000/15", 66666.66666666667, 1.5e-05},
      // 1/0.3048 in doubles gives 3.280839895013123.
      {"0.3048", 0.3048, 3.2808398950131235},
      {"0.45359237", 0.45359237, 2.2046226218487757},
      {"60*0.45359237*10000/4046.8564224", 67.25106937166736, 0.014869652026995075},
      {" 550 * 0.3048*0.45359237 *9.80665/1000 ", 0.7456998715822702, 1.341022089595028},
      {"1/3", 0.3333333333333333, 3.0},
      {"0.000001", 0.000001, 1000000.0},
      // Halfway between two doubles: the even one wins.
      {"9007199254740993", 9007199254740992.0, 1.1102230246251564e-16},
      {"9007199254740995", 9007199254740996.0, 1.1102230246251562e-16},
  };
  for (const Case& c : cases) {
    ExactValue result;
    std::string error;
    ASSERT_TRUE(EvaluateExactRatio(c.text, result, error)) << c.text << ": " << error;
    EXPECT_EQ(result.value, c.value) << c.text;
    EXPECT_EQ(result.reciprocal, c.reciprocal) << c.text;
  }
}

TEST(ExactRatio, RefusesAnythingElse) {
  const char* bad[] = {
      "",
      " ",
      "abc",
      "0",
      "0.0*5",
      "1/0",
      "1.",
      ".5",
      "1..2",
      "1**2",
      "2/",
      "*2",
      "1e3",
      "-1",
      "+1",
      "1 2",
      "(1)",
      "1;2",
      "x",
      "1,5",
      "1234567890123456789012345678901234567890",                                  // too long
      "99999999999999999999*99999999999999999999*99999999999999999999",            // overflows
      "1/99999999999999999999/99999999999999999999/99999999999999999999/9999999",  // overflows
  };
  for (const char* text : bad) {
    ExactValue result;
    std::string error;
    EXPECT_FALSE(EvaluateExactRatio(text, result, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
}  // namespace tevo
