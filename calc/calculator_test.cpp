// Evaluation of formulas: results, error codes with their context texts,
// messages shown, variables, precision, the random generator and the
// nesting limits.
#include "calc/calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/random_generator.h"
#include "platform/charset_check.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

class CalculatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs after the members are built, so a calculator left over from another test would
    // make this count 2.
    ASSERT_EQ(LiveCalculators(), 1);  // this fixture's calculator only
    calc.showErrors = false;
  }
  // The full message that Calculate leaves in errorText.
  static std::string Message(uint16_t code, const std::string& context) {
    // With an empty context the bare message is expected, as for '( (1))' with code 1.
    return CalcErrorMessage(code) + (context.empty() ? "" : " : " + context);
  }

  RecordingMessageHost host;
  CCalculator calc;
};

struct ResultCase {
  const char* formula;
  double expected;
};

TEST_F(CalculatorTest, EvaluatesFormulas) {
  calc.SetVariable("x", 212);
  // x = 212 gives (212-32)*5/9 = 100. Some results to keep in mind: the empty formula and '.' give
  // 0, 'pow(,3)' gives 0, '--2+3' gives -1, p and P read as 3.1415926, and names are matched in
  // any case (POW, P).
  const ResultCase cases[] = {
      {"", 0},
      {"p", 3.1415926},
      {"P*2", 6.2831852},
      {"2-3*4", -10},
      {"8-2-1", 5},
      {"8/2/2", 2},
      {"2*-3+1", -5},
      {"2--3", 5},
      {"--2", 2},
      {"--2+3", -1},
      {"((1+2))*3", 9},
      {"(1)+(2)", 3},
      {"(-2)*3", -6},
      {"-(1+2)*2", -6},
      {" 2 +  3 ", 5},
      {"5.", 5},
      {".5", 0.5},
      {".", 0},
      {"1/4", 0.25},
      {"(x-32)*5/9", 100},
      {"pow(2,3)", 8},
      {"pow(,3)", 0},
      {"pow( 2 , sin(0)+3 )", 8},
      {"POW(2,(1+1))*fabs(-1.5)", 6},
      {"exp(0)+cos(0)+tan(0)+asin(0)+acos(1)+atan(0)", 2},
      {"log10(1000)", 3},
      {"log(exp(2))", 2},
      {"sin(sin(sin(0)))", 0},
      {"10000000000000*10000000000000", 1e26},
  };
  for (const ResultCase& c : cases) {
    double result = -1;
    EXPECT_TRUE(calc.Calculate(c.formula, result)) << c.formula << " : " << calc.errorText;
    // The tolerance is 1e-9 relative to the expected value, but never below 1e-9 absolute; for
    // 1e26 that is 1e17.
    EXPECT_NEAR(result, c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected))) << c.formula;
  }
  double result = 0;
  // Unlike the table above, this result is compared at full double precision.
  ASSERT_TRUE(calc.Calculate("atan(1)*4", result));
  EXPECT_DOUBLE_EQ(result, std::atan(1.0) * 4);
  EXPECT_TRUE(host.Messages().empty());
}

// A group after an operator is one operand: a chain must not unwrap it and
// read on inside it as if its parentheses were not there.
TEST_F(CalculatorTest, GroupAfterOperatorIsOneOperand) {
  // '1-(2)+3' is 2: the group is one operand, and the chain is then read left to right.
  const ResultCase cases[] = {
      {"1-(2+3)", -4}, {"8/(2*2)", 2}, {"10-(2-1)", 9}, {"1-((2+3))", -4},
      {"2*(3+4)", 14}, {"1-(2)+3", 2}, {"8/(4)/2", 1},  {"1-(-2)", 3},
  };
  for (const ResultCase& c : cases) {
    double result = 0;
    EXPECT_TRUE(calc.Calculate(c.formula, result)) << c.formula << " : " << calc.errorText;
    EXPECT_DOUBLE_EQ(result, c.expected) << c.formula;
  }
}

struct ErrorCase {
  const char* formula;
  uint16_t code;
  const char* context;
};

TEST_F(CalculatorTest, ReportsErrorsWithContext) {
  // The context is the text being read at failure: '2**3' fails at '*3' (code 3, no left operand).
  // 'F(1)' reports 'f(', since the formula is lowered before parsing. '(2)3' and '(2)34' both read
  // '(2)3': the character after the group is taken as an operator, giving code 5 when nothing
  // follows it and code 4 otherwise.
  const ErrorCase cases[] = {
      {"2+", 5, "2+"},
      {"+2", 3, "+2"},
      {"2**3", 3, "*3"},
      {"2*+3", 3, "+3"},
      {"2 3", 6, "2 3"},
      {"x", 6, "x"},
      {"1e5", 6, "1e5"},
      {"1.2.3", 8, "1.2.3"},
      {"5-+3", 3, "+3"},
      {"(1+2", 9, "(1+2"},
      {")1", 9, ")1"},
      {"1+2)", 5, "2)"},
      {"()", 11, "()"},
      {"2*()", 11, "2*()"},
      {"(2)3", 5, "(2)3"},
      {"(2)34", 4, "(2)3"},
      {"2(3)", 4, "2("},
      {"sin (1)", 4, "sin ("},
      {"   ", 6, "   "},
      {"( )", 6, " "},
      {"( (1))", 1, ""},
      {"sin()", 2, "函数'sin'须带 1 个参数!"},
      {"rand()", 2, "函数'rand'须带 1 个参数!"},
      {"sin+1", 2, "函数'sin'须带 1 个参数!"},
      {"pow(2)", 2, "函数'pow'须带 2 个参数!"},
      {"pow(1,2,3)", 2, "函数'pow'须带 2 个参数!"},
      {"sin((1)", 9, "((1)"},
      {"F(1)", 4, "f("},
  };
  for (const ErrorCase& c : cases) {
    double result = -1;
    EXPECT_FALSE(calc.Calculate(c.formula, result)) << c.formula;
    EXPECT_EQ(calc.errorCode, c.code) << c.formula;
    EXPECT_EQ(calc.errorText, Message(c.code, c.context)) << c.formula;
    // A failed Calculate sets result to 0, replacing the -1 put there before.
    EXPECT_EQ(result, 0) << c.formula;
    calc.ResetError();
  }
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CalculatorTest, ShowErrorsShowsMessageAndResets) {
  calc.showErrors = true;
  double result = 0;
  EXPECT_FALSE(calc.Calculate("2+", result));
  EXPECT_EQ(host.Messages(), std::vector<std::string>{"操作符后缺操作数 : 2+"});
  // After showing the message, Calculate clears the error.
  EXPECT_EQ(calc.errorCode, kNoError);
  EXPECT_TRUE(calc.errorText.empty());
  // A success leaves a pending error of showErrors false as it is.
  calc.showErrors = false;
  EXPECT_FALSE(calc.Calculate("2+", result));
  // With showErrors false the error of the failed call stays pending, and the later success does
  // not clear it.
  EXPECT_TRUE(calc.Calculate("1", result));
  EXPECT_EQ(calc.errorCode, 5);
  EXPECT_EQ(calc.errorText, "操作符后缺操作数 : 2+");
}

struct GuardCase {
  const char* formula;
  bool succeeds;
  double expected;
  std::vector<std::string> messages;
};

TEST_F(CalculatorTest, NumericGuardsShowMessagesAtOnce) {
  const std::string small = kUnderflowMessage;
  const std::string large = kOverflowMessage;
  // A negative log argument gives 0 with its own message and still succeeds. A zero argument or
  // divisor is replaced by 1e-25 after the small-number message, so 1/0 is about 9.99e24, below
  // the limit. But 2/0 is 2e25 and also shows the large-number message, and the evaluation fails.
  // The same 1e26 product without '*1' evaluates in EvaluatesFormulas.
  const GuardCase cases[] = {
      {"log(-1)", true, 0, {kNegativeLogMessage}},
      {"log10(-5)", true, 0, {kNegativeLog10Message}},
      {"log(0)", true, std::log(1e-25), {small}},
      {"log10(0)", true, -25, {small}},
      {"log(-0.0)", true, std::log(1e-25), {small}},
      {"1/0", true, 1 / 1e-25, {small}},
      {"1/0+1", true, 1 / 1e-25 + 1, {small}},
      {"2/0+1", false, 0, {small, large}},
      {"10000000000000*10000000000000*1", false, 0, {large}},
      {"-10000000000000*10000000000000*1", false, 0, {large}},
  };
  for (const GuardCase& c : cases) {
    host.Clear();
    double result = -1;
    EXPECT_EQ(calc.Calculate(c.formula, result), c.succeeds) << c.formula;
    if (c.succeeds) {
      EXPECT_DOUBLE_EQ(result, c.expected) << c.formula;
    }
    // The guards never set errorCode, even when Calculate fails.
    EXPECT_EQ(calc.errorCode, kNoError) << c.formula;
    EXPECT_EQ(host.Messages(), c.messages) << c.formula;
  }
  // Pins 1/1e-25 so that the expected results above are exact: it lies just below the 1e25
  // overflow limit.
  EXPECT_DOUBLE_EQ(1 / 1e-25, 9.999999999999999e24);
}

TEST_F(CalculatorTest, ArgumentsBeyondFiftyOneAreNotEvaluated) {
  // sin gets 52 arguments of 1/0: 51 are evaluated, each showing the small-number message, and
  // then the count error 2 is recorded.
  std::string formula = "sin(";
  for (int i = 0; i < 52; ++i) formula += i ? ",1/0" : "1/0";
  formula += ")";
  double result = 0;
  EXPECT_FALSE(calc.Calculate(formula, result));
  EXPECT_EQ(calc.errorCode, 2);
  EXPECT_EQ(host.Messages().size(), 51u);
}

TEST_F(CalculatorTest, VariablesAreReplacedAndReachedInLowerCase) {
  calc.SetVariable("x", 2);
  double result = 0;
  ASSERT_TRUE(calc.Calculate("x*x+1", result));
  EXPECT_EQ(result, 5);
  calc.SetVariable("x", 3);
  ASSERT_TRUE(calc.Calculate("X*X+1", result));
  EXPECT_EQ(result, 10);
  // Names and values are kept in two parallel lists of the same length.
  EXPECT_EQ(calc.varNames.GetSize(), 2);
  EXPECT_EQ(calc.varValues.GetSize(), 2);

  CCalculator other;
  other.showErrors = false;
  other.SetVariable("Y", 1);
  // The formula is lowered to 'y' while the stored name keeps 'Y', so the lookup fails with code
  // 6.
  EXPECT_FALSE(other.Calculate("Y", result));
  EXPECT_EQ(other.errorCode, 6);
}

TEST_F(CalculatorTest, LowerCasingKeepsDoubleByteCharacters) {
  // The trail byte of this character is 'B' (0x42): it must not be lowered,
  // or the variable could not be found.
  const std::string name = "\x81\x42";
  calc.SetVariable(name, 7);
  double result = 0;
  ASSERT_TRUE(calc.Calculate(name + "+1", result)) << calc.errorText;
  EXPECT_EQ(result, 8);
}

TEST_F(CalculatorTest, GetPrecisionCountsSignificantDigits) {
  // Trailing zeros of an integer don't count (12000 gives 2, 100 gives 1); zeros after the point
  // do (0.0120 gives 4); a sign is ignored; '0' gives 2.
  const std::pair<const char*, int> cases[] = {
      {"12000", 2}, {"3.14", 3}, {"0.0120", 4}, {"-5", 1}, {"100", 1}, {"0", 2}, {"+5", 1},
  };
  for (const auto& c : cases) {
    int digits = -1;
    EXPECT_TRUE(calc.GetPrecision(c.first, digits)) << c.first;
    EXPECT_EQ(digits, c.second) << c.first;
  }
  int digits = -1;
  EXPECT_FALSE(calc.GetPrecision("1e5", digits));
  EXPECT_EQ(calc.errorCode, 6);
  // '5-3' has a sign after the start, code 7.
  EXPECT_FALSE(calc.GetPrecision("5-3", digits));
  EXPECT_EQ(calc.errorCode, 7);
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CalculatorTest, RandDrawsFromTheSeededGenerator) {
  // From state 1: 1*214013+2531011 = 2745024, whose bits 16 and up give 41; the next state gives
  // 18467. The rand argument does not change these draws.
  SeedRandom(1);
  double first = 0, second = 0;
  ASSERT_TRUE(calc.Calculate("rand(0)", first));
  ASSERT_TRUE(calc.Calculate("rand(123)", second));
  EXPECT_EQ(first, 41);
  EXPECT_EQ(second, 18467);
}

TEST_F(CalculatorTest, NullFormulaReadsAsEmpty) {
  double result = -1;
  // A null pointer is read as the empty formula, which evaluates to 0.
  EXPECT_TRUE(calc.Calculate(static_cast<const char*>(nullptr), result));
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace tevo
