// Conversion of a typed value into every unit of a category, the result
// line format, and the formula pair check of non-linear units.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "calc/calculator.h"
#include "platform/message_host.h"
#include "units/formula_pair_check.h"
#include "units/metro_array_enhance.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

using Lines = std::vector<std::string>;

// Each test gets a fresh fixture: the recording host captures every message shown, and `defaults`
// holds the built-in categories, whose first, `length`, has six units from 米 at 0 to 千米 at 5, as
// the expected lines show.
class ConversionTest : public ::testing::Test {
 protected:
  // Converts and returns the result lines; `converted` gets Convert's result.
  Lines Convert(const CMetroClassEnhance& category, int unit, const std::string& value) {
    CStringArray results;
    // Each call gets a fresh, empty array, so an empty result means no line was added, not that
    // earlier lines were cleared.
    converted = category.Convert(unit, value, results);
    return results.items();
  }

  RecordingMessageHost host;
  CMetroArrayEnhance defaults;
  // Declared after `defaults` so that it binds into an array already constructed; moving it above
  // would read an unconstructed member.
  const CMetroClassEnhance& length = *defaults.GetAt(0);
  bool converted = false;
};

// Traced through FixedPointNumber for the first case: 1 with two digits gives e = 0, two decimals
// and width 4, so "1.00"; 10 gives e = 1 below the digits, width 3 and no decimals, so " 10"; 100
// gives e = 2, not below the digits, so width 2 and "100" overflows the field.
TEST_F(ConversionTest, LengthFromTypedNumbersAndExpressions) {
  struct Case {
    int unit;
    const char* value;
    Lines lines;
  } cases[] = {
      {0, "1.0", {"1.00 米", " 10 分米", "100 厘米", "1000 毫米", "1000000 微米", "0.00100 千米"}},
      {3, "1000", {"1.0 米", "10 分米", "100 厘米", "1000 毫米", "1000000 微米", "0.0010 千米"}},
      {0, "0", {"0.00 米", "0.00 分米", "0.00 厘米", "0.00 毫米", "0.00 微米", "0.00 千米"}},
      {5, "2.5", {"2500 米", "25000 分米", "250000 厘米", "2500000 毫米", "2500000000 微米", "2.50 千米"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Convert(length, c.unit, c.value), c.lines) << c.value;
    EXPECT_TRUE(converted) << c.value;
  }
  // An expression converts with 8 significant digits.
  EXPECT_EQ(Convert(length, 0, "2*3").front(), "6.00000000 米");
  // The failed precision read of "2*3" is reset rather than reported, so it shows no message;
  // converting never marks the defaults modified.
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_FALSE(defaults.IsModified());
}

TEST_F(ConversionTest, SingleUnitCategoryYieldsOneLine) {
  CMetroClassEnhance single("长度");
  single.AddLinearUnit("米", 1);
  EXPECT_EQ(Convert(single, 0, "3.5"), Lines{"3.50 米"});
}

TEST_F(ConversionTest, RefusedInputLeavesTheResultsUntouched) {
  CStringArray results{"earlier"};
  // Units -1 and 6 fail IsUnit before anything is calculated, so no message is shown.
  EXPECT_FALSE(length.Convert(-1, "1", results));
  EXPECT_FALSE(length.Convert(6, "1", results));
  EXPECT_TRUE(host.Messages().empty());  // no unit selected: no message
  EXPECT_FALSE(length.Convert(0, "1+", results));
  EXPECT_EQ(host.Messages().size(), 1u);  // the calculator's own message
  // The calculator fails before RemoveAll is reached, so the earlier line survives.
  EXPECT_EQ(results.items(), Lines{"earlier"});
}

TEST_F(ConversionTest, NonLinearCategoryThroughItsFormulas) {
  CMetroClassEnhance temperature("温度", true);
  temperature.AddNonLinearUnit("摄氏度", "x", "x");
  temperature.AddNonLinearUnit("华氏度", "(x-32)/1.8", "x*1.8+32");
  // (212-32)/1.8 = 100 in the main unit; three digits with e = 2 give width 4 and no decimals,
  // hence " 100" and " 212".
  EXPECT_EQ(Convert(temperature, 1, "212"), (Lines{" 100 摄氏度", " 212 华氏度"}));
  EXPECT_TRUE(converted);
  // -40 has e = 1, so width 3, which the sign fills exactly: no leading blank.
  EXPECT_EQ(Convert(temperature, 0, "-40"), (Lines{"-40 摄氏度", "-40 华氏度"}));

  // A failing from-main formula stops the loop after one message and
  // keeps the lines made before it.
  temperature.AddNonLinearUnit("坏", "x", "x+");
  temperature.AddNonLinearUnit("坏入", "x+", "x");
  // 1 becomes 1*1.8+32 = 33.8; two digits with e = 1 give width 3 and no decimals, so " 34". Unit
  // 2's from-main "x+" then fails.
  EXPECT_EQ(Convert(temperature, 0, "1.0"), (Lines{"1.00 摄氏度", " 34 华氏度"}));
  EXPECT_FALSE(converted);
  EXPECT_EQ(host.Messages().size(), 1u);

  // A failing to-main formula gives no lines at all.
  host.Clear();
  // From unit 3 the to-main "x+" fails before any line is made.
  EXPECT_TRUE(Convert(temperature, 3, "1").empty());
  EXPECT_FALSE(converted);
  EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(ConversionTest, ZeroFactorShowsReadableLines) {
  CMetroClassEnhance broken("长度");
  broken.AddLinearUnit("米", 1);
  broken.AddLinearUnit("零", 0);
  broken.AddLinearUnit("负", -1);
  EXPECT_EQ(Convert(broken, 0, "1"), (Lines{"1.0 米", "0.0 零", "-1.0 负"}));
  // From unit 1 the main value is 1/0 = inf, so the lines are inf, 0*inf = nan and -inf, which
  // NonFiniteNumber names.
  EXPECT_EQ(Convert(broken, 1, "1"), (Lines{"inf 米", "nan 零", "-inf 负"}));
  EXPECT_TRUE(converted);
}

// For example 99.95 with three digits has e = 1, width 4 and one decimal, rounding to "100.0";
// 1e130 needs width 130, too wide, so exponent form; 1/3 with 200 digits needs 200 decimals, so
// exponent form with digits capped at 17, giving 16 decimals.
TEST_F(ConversionTest, FormatResultWidthAndDecimals) {
  struct Case {
    double value;
    int digits;
    int unit;
    const char* line;
  } cases[] = {
      {1, 2, 0, "1.00 米"},
      {10, 2, 1, " 10 分米"},
      {100, 2, 2, "100 厘米"},
      {0.001, 2, 5, "0.00100 千米"},
      {0.5, 1, 0, "0.5 米"},
      {-5, 1, 0, "-5.0 米"},
      {12.5, 3, 0, "12.5 米"},
      {123456, 3, 0, "123456 米"},
      {99.95, 3, 0, "100.0 米"},
      {1e-20, 2, 0, "0.00 米"},
      {-0.001, 1, 0, "-0.0010 米"},
      {0.1, 1, 0, "0.10 米"},
      // Too wide for a 127-byte line: the same digits in exponent form.
      {1e130, 2, 0, "1.0e+130 米"},
      {-2.5e200, 3, 0, "-2.50e+200 米"},
      {1.0 / 3, 200, 0, "3.3333333333333331e-01 米"},
      {std::numeric_limits<double>::infinity(), 2, 0, "inf 米"},
      {-std::numeric_limits<double>::infinity(), 2, 0, "-inf 米"},
      {std::nan(""), 2, 0, "nan 米"},
  };
  for (const Case& c : cases) {
    std::string line;
    length.FormatResult(line, c.value, c.digits, c.unit);
    EXPECT_EQ(line, c.line) << c.value << " with " << c.digits << " digits";
  }
}

TEST_F(ConversionTest, LongLineIsCutBeforeAWholeCharacter) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "米";
  CMetroClassEnhance category("长度");
  category.AddLinearUnit(name, 1);
  std::string line;
  category.FormatResult(line, 1, 1, 0);
  // "1.0 " and 61 two-byte characters: one more would need 128 bytes.
  EXPECT_EQ(line, "1.0 " + name.substr(0, 122));
  category.FormatResult(line, 10, 1, 0);
  // 10 with one digit has e = 1, not below the digits, so width 1 and no decimals: "10 " takes 3
  // bytes, leaving 124 for 62 characters.
  EXPECT_EQ(line, "10 " + name.substr(0, 124));
}

// The offsets 0.000009 and 0.000011 bracket how far the round trip at x = 1 may drift; each
// refused pair shows exactly one message.
TEST_F(ConversionTest, FormulaPairCheck) {
  struct Case {
    const char* toMain;
    const char* fromMain;
    bool accepted;
    const char* message;  // null: none
  } cases[] = {
      {"x*1.8+32", "(x-32)/1.8", true, nullptr},
      {"x", "x+0.000009", true, nullptr},
      {"x", "x+0.000011", false, kFormulasNotInverseMessage},
      {"x*2", "x*2", false, kFormulasNotInverseMessage},
  };
  for (const Case& c : cases) {
    host.Clear();
    EXPECT_EQ(CheckFormulaPair(c.toMain, c.fromMain), c.accepted) << c.toMain;
    EXPECT_EQ(host.Messages(), c.message ? Lines{c.message} : Lines{}) << c.toMain;
  }
}

TEST_F(ConversionTest, FormulaPairCheckNamesTheCalculatorsError) {
  for (const auto& pair : {std::make_pair("x*", "x"), std::make_pair("x", "2(x)")}) {
    CCalculator reference;
    // Without this, the reference run would add its own message to the host and spoil the
    // comparison below.
    reference.showErrors = false;
    reference.SetVariable("x", 1);
    double ignored = 0;
    // Only one formula of each pair fails, so the reference evaluates that one at x = 1 to learn
    // the text the check should append.
    const std::string failing = std::string(pair.first) == "x*" ? pair.first : pair.second;
    ASSERT_FALSE(reference.Calculate(failing, ignored));
    host.Clear();
    EXPECT_FALSE(CheckFormulaPair(pair.first, pair.second));
    EXPECT_EQ(host.Messages(), Lines{kFormulaErrorPrefix + reference.errorText}) << failing;
  }
}

}  // namespace
}  // namespace tevo
