// The formula primitives on their own: what each one cuts off, what it
// leaves, and the error it records.
#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"

namespace tevo {
namespace {

using Text = CCalculator::Text;

class FormulaParserTest : public ::testing::Test {
 protected:
  CCalculator calc;
};

TEST_F(FormulaParserTest, TrimBlanksKeepsAllBlankTexts) {
  const std::pair<const char*, const char*> cases[] = {
      {"  a b  ", "a b"}, {"x", "x"}, {"", ""}, {"   ", "   "}, {"\ta ", "\ta"},
  };
  for (const auto& c : cases) {
    Text text = c.first;
    calc.TrimBlanks(text);
    EXPECT_EQ(text, c.second) << '"' << c.first << '"';
  }
}

TEST_F(FormulaParserTest, MatchParenthesisFindsTheFirstBalancedGroup) {
  struct Case {
    const char* text;
    bool ok;
    const char* inside;
    // open and close start at 99, so an expected 99 means the call left that variable untouched;
    // '(1+2' still records open 0 before failing.
    long open, close;
  } cases[] = {
      {"a(b(c))d(e)", true, "b(c)", 1, 6}, {"no groups", true, "no groups", -1, 99},
      {"(1))", true, "1", 0, 2},           {"(1+2", false, "(1+2", 0, 99},
      {")1", false, ")1", 99, 99},
  };
  for (const Case& c : cases) {
    Text text = c.text;
    long open = 99, close = 99;
    calc.ResetError();
    EXPECT_EQ(calc.MatchParenthesis(text, open, close), c.ok) << c.text;
    EXPECT_EQ(text, c.inside) << c.text;
    if (c.ok) {
      EXPECT_EQ(open, c.open) << c.text;
      EXPECT_EQ(close, c.close) << c.text;
    } else {
      EXPECT_EQ(calc.errorCode, kErrorParentheses);
      EXPECT_EQ(calc.errorText, c.text);
    }
  }
}

TEST_F(FormulaParserTest, ExtractGroupAndStripOuterParentheses) {
  Text source = "(1,(2))+3";
  Text group;
  // Only the first group is cut; the comma inside it stays.
  ASSERT_TRUE(calc.ExtractGroup(source, group));
  EXPECT_EQ(group, "1,(2)");
  EXPECT_EQ(source, "+3");
  source = "x(1)";
  // 'x(1)' does not start with a parenthesis, so nothing is cut and the source is kept.
  ASSERT_TRUE(calc.ExtractGroup(source, group));
  EXPECT_EQ(group, "");
  EXPECT_EQ(source, "x(1)");

  const std::pair<const char*, const char*> strips[] = {
      {"((1+2))", "1+2"}, {" ( (1)) ", "(1)"}, {"(1)+(2)", "(1)+(2)"},
      {"(())", "()"},     {"( )", " "},        {"2*(3)", "2*(3)"},
  };
  for (const auto& c : strips) {
    Text text = c.first;
    EXPECT_TRUE(calc.StripOuterParentheses(text)) << c.first;
    EXPECT_EQ(text, c.second) << c.first;
  }
  // One opening is never closed, so stripping fails rather than returning the text.
  Text broken = "((1)";
  EXPECT_FALSE(calc.StripOuterParentheses(broken));
  EXPECT_EQ(calc.errorCode, kErrorParentheses);
}

TEST_F(FormulaParserTest, NamesAndCalls) {
  Text source = "ab c*2";
  Text name;
  ASSERT_TRUE(calc.SplitName(source, name));
  EXPECT_EQ(name, "ab c");
  EXPECT_EQ(source, "*2");
  // No name in empty text, after a leading operator, or without any operator.
  for (const char* no_name : {"", "-x", "plain"}) {
    Text text = no_name;
    EXPECT_FALSE(calc.SplitName(text, name)) << no_name;
    EXPECT_EQ(text, no_name);
  }
  const struct {
    const char* source;
    const char* call;
    const char* rest;
  } calls[] = {
      {"sin( 1 )+2", "sin(1)", "+2"},
      {"sin+1", "sin()", "+1"},
      {"x(1)", "", "x(1)"},
      {"pow(1,(2))", "pow(1,(2))", ""},
  };
  for (const auto& c : calls) {
    Text text = c.source;
    // 'junk' shows that SplitCall clears call even when it finds none.
    std::string call = "junk";
    EXPECT_TRUE(calc.SplitCall(text, call)) << c.source;
    EXPECT_EQ(call, c.call) << c.source;
    EXPECT_EQ(text, c.rest) << c.source;
  }
}

TEST_F(FormulaParserTest, SplitOperandCutsAtTheLowestPrecedence) {
  const struct {
    const char* expression;
    bool additive;
    const char* operand;
    char next;
    const char* rest;
  } cases[] = {
      {"2*3 + 4", true, "2*3 ", '+', "4"}, {"2*3+4", false, "2", '*', "3+4"},
      {"(1+2)", true, "1", '+', "2"},      {"-(1)*2", true, "-(1)*2", 0, ""},
      {"--2+3", true, "--2+3", 0, ""},     {"sin(1)*x-1", true, "sin(1)*x", '-', "1"},
  };
  for (const auto& c : cases) {
    Text expression = c.expression;
    std::string operand;
    // 'z' shows that next is reset to 0 when no operator follows.
    char next = 'z';
    const bool ok = c.additive ? calc.SplitAdditive(expression, operand, next)
                               : calc.SplitMultiplicative(expression, operand, next);
    EXPECT_TRUE(ok) << c.expression;
    EXPECT_EQ(operand, c.operand) << c.expression;
    EXPECT_EQ(next, c.next) << c.expression;
    EXPECT_EQ(expression, c.rest) << c.expression;
  }
}

TEST_F(FormulaParserTest, SplitArgumentKeepsInnerCommas) {
  Text list = "1,(2,3),,4";
  std::vector<std::string> pieces;
  while (!list.empty()) {
    Text piece;
    ASSERT_TRUE(calc.SplitArgument(list, piece));
    pieces.emplace_back(piece);
  }
  // The double comma yields an empty third piece.
  EXPECT_EQ(pieces, (std::vector<std::string>{"1", "(2,3)", "", "4"}));
  list = "1,(2";
  Text piece;
  ASSERT_TRUE(calc.SplitArgument(list, piece));
  // The first call gives '1'; the second meets the open '(2' and fails.
  EXPECT_FALSE(calc.SplitArgument(list, piece));
  EXPECT_EQ(calc.errorCode, kErrorParentheses);
}

TEST_F(FormulaParserTest, CheckNumberAcceptsPlainDecimals) {
  // None of these needs a digit to pass.
  for (const char* good : {"5.", ".5", "-5", "+5", "", " 12 ", "-", "."}) {
    EXPECT_TRUE(calc.CheckNumber(good)) << good;
  }
  const std::pair<const char*, uint16_t> bad[] = {
      {"5-", kErrorSign},       {"--5", kErrorSign},           {"1e5", kErrorBadNumber},
      {"1 2", kErrorBadNumber}, {"1.2.3", kErrorDecimalPoint},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(calc.CheckNumber(c.first)) << c.first;
    EXPECT_EQ(calc.errorCode, c.second) << c.first;
    // The recorded context is the text exactly as given.
    EXPECT_EQ(calc.errorText, c.first);
  }
}

}  // namespace
}  // namespace tevo
