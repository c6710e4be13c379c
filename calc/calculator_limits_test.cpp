// Formulas that are very long, very deep or malformed end with a result or
// an error, never with a crash, a runaway recursion or endless work.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "calc/calculator.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

// Reserving piece.size() * times up front spares the megabyte formulas repeated reallocation;
// times 0 gives an empty string.
std::string Repeat(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// host is declared before calc, so it is built first and destroyed last, outliving the calculator.
class CalculatorLimitsTest : public ::testing::Test {
 protected:
  // With showErrors false, failures stay in errorCode and errorText instead of being shown, so the
  // host should record nothing.
  void SetUp() override { calc.showErrors = false; }
  RecordingMessageHost host;
  CCalculator calc;
};

TEST_F(CalculatorLimitsTest, NestingDeeperThanTheLimitFailsWithCode13) {
  const size_t limit = CCalculator::kMaxNesting;
  // Each case nests past kMaxNesting: bare openings with no closings, balanced groups, sin calls,
  // a million unary minuses, and '-(' or '1+(' before each group. Every one must report the
  // out-of-memory code, not a parentheses or syntax error, so the depth limit is met before any
  // imbalance.
  const std::string cases[] = {
      std::string(100000, '('),
      std::string(100000, '(') + "1" + std::string(100000, ')'),
      Repeat("sin(", 100000) + "0" + std::string(100000, ')'),
      std::string(limit + 1, '(') + "1" + std::string(limit + 1, ')'),
      std::string(1000000, '-') + "1",
      Repeat("-(", 5000) + "1" + std::string(5000, ')'),
      Repeat("1+(", 5000) + "1" + std::string(5000, ')'),
  };
  for (const std::string& formula : cases) {
    double result = -1;
    EXPECT_FALSE(calc.Calculate(formula, result)) << formula.substr(0, 20);
    EXPECT_EQ(calc.errorCode, kErrorOutOfMemory) << formula.substr(0, 20);
    // errorText is the message, ' : ' and the context; this bound allows at most 40 bytes of
    // context, so a 100000-byte formula is not copied into it.
    EXPECT_LE(calc.errorText.size(), CalcErrorMessage(13).size() + 3 + 40);
    calc.ResetError();
  }
  EXPECT_TRUE(host.Messages().empty());
}

TEST_F(CalculatorLimitsTest, NestingUpToTheLimitIsEvaluated) {
  const size_t limit = CCalculator::kMaxNesting;
  // The limit itself must still evaluate; 400 unary minuses cancel in pairs, giving 1.
  const std::pair<std::string, double> cases[] = {
      {std::string(limit, '(') + "1+1" + std::string(limit, ')'), 2},
      {Repeat("sin(", limit) + "0" + std::string(limit, ')'), 0},
      {Repeat("1-(", limit) + "1" + std::string(limit, ')'), 1},
      {Repeat("-", 400) + "1", 1},
  };
  for (const auto& c : cases) {
    double result = -1;
    EXPECT_TRUE(calc.Calculate(c.first, result)) << c.first.substr(0, 20) << calc.errorText;
    EXPECT_EQ(result, c.second);
  }
}

TEST_F(CalculatorLimitsTest, MegabyteFormulasFinish) {
  // 2^20 = 1048576, so '1+' repeated 524288 times then '1' sums to 524289.
  const size_t mega = 1 << 20;
  const auto start = std::chrono::steady_clock::now();
  double result = 0;
  EXPECT_TRUE(calc.Calculate(Repeat("1+", mega / 2) + "1", result));
  EXPECT_EQ(result, mega / 2 + 1);
  EXPECT_TRUE(calc.Calculate(Repeat("1 * ", mega / 4) + "2", result));
  EXPECT_EQ(result, 2);
  // 'pow(1,2)+' is 9 bytes; mega / 9 = 116508 copies, each adding 1.
  EXPECT_TRUE(calc.Calculate(Repeat("pow(1,2)+", mega / 9) + "0", result));
  EXPECT_EQ(result, static_cast<double>(mega / 9));
  EXPECT_FALSE(calc.Calculate(std::string(mega, 'a'), result));
  EXPECT_EQ(calc.errorCode, kErrorBadNumber);
  // '(1)(1)...' puts one group straight after another, a missing operator.
  EXPECT_FALSE(calc.Calculate(Repeat("(1)", mega / 3), result));
  EXPECT_EQ(calc.errorCode, kErrorMissingOperator);
  EXPECT_FALSE(calc.Calculate(std::string(mega, ')'), result));
  EXPECT_EQ(calc.errorCode, kErrorParentheses);
  // The six formulas together must finish within 60 seconds of steady-clock time.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST_F(CalculatorLimitsTest, RandomFormulasNeverCrash) {
  // Digits, operators, commas, blanks, letters of function names and two high bytes; sizeof
  // alphabet - 1 leaves out the terminating NUL.
  const char alphabet[] = "0123456789.+-*/(),  pxsinlogpow\x81\xFF";
  // A fixed seed makes every run draw the same 20000 formulas of 0 to 39 bytes.
  std::mt19937 random(12345);
  for (int i = 0; i < 20000; ++i) {
    std::string formula(random() % 40, ' ');
    for (char& c : formula) c = alphabet[random() % (sizeof alphabet - 1)];
    double result = 0;
    calc.Calculate(formula, result);
    calc.ResetError();
  }
  // Only the fixture's calculator may still be counted, so no calculator created during evaluation
  // stays attached.
  EXPECT_EQ(LiveCalculators(), 1);
}

}  // namespace
}  // namespace tevo
