// CCalculator's recursive evaluation: operands, chains of operators of equal
// precedence, and the numeric guards.
#include <locale.h>
#include <stdlib.h>

#include <cstdlib>

#include "calc/calculator.h"
#include "calc/evaluation_limits.h"
#include "calc/numeric_guards.h"
#include "platform/gbk_walk.h"

namespace tevo {
namespace {

// The start of a text for a message, cut at a character boundary.
std::string_view ShortContext(std::string_view text) {
  constexpr size_t kMaxContext = 40;
  return text.substr(0, GbkPrefixLength(text, kMaxContext));
}

// The standard decimal conversion, independent of the process locale.
double ReadDecimal(std::string_view text) {
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  const std::string terminated(text);
  if (c_locale == static_cast<locale_t>(0)) return std::strtod(terminated.c_str(), nullptr);
  return strtod_l(terminated.c_str(), nullptr, c_locale);
}

}  // namespace

bool CCalculator::CheckNestingDepth(Text formula) {
  int depth = 0;
  for (size_t i = 0; i < formula.size(); ++i) {
    if (formula[i] == '(' && ++depth > kMaxNesting) {
      return Fail(kErrorOutOfMemory, ShortContext(formula.substr(i > 20 ? i - 20 : 0)));
    }
    if (formula[i] == ')' && depth > 0) --depth;
  }
  return true;
}

bool CCalculator::Evaluate(Text text, double& result) {
  result = 0.0;
  if (text.empty()) return true;
  EvaluationLevel guard;
  if (guard.TooDeep()) return Fail(kErrorOutOfMemory, ShortContext(text));
  std::string first;
  char op = 0;
  Text rest = text;
  if (!SplitAdditive(rest, first, op)) return false;
  if (op != 0) return EvaluateChain(first, op, rest, Precedence::additive, result);
  return EvaluateOperand(first, result);
}

// One operand of an additive chain: a negation, a product or call, or a
// plain name or number.
bool CCalculator::EvaluateOperand(Text operand, double& result) {
  if (!operand.empty() && operand[0] == '-') {
    if (!Evaluate(operand.substr(1), result)) return false;
    result = -result;
    return true;
  }
  Text probe = operand;
  Text name;
  if (SplitName(probe, name) || (!operand.empty() && operand[0] == '(')) {
    Text rest = operand;
    std::string first;
    char op = 0;
    if (!SplitMultiplicative(rest, first, op)) return false;
    if (op != 0) return EvaluateChain(first, op, rest, Precedence::multiplicative, result);
    return CallFunction(first, result);
  }
  const int variable = FindVariable(operand);
  if (variable >= 0) {
    result = varValues.GetAt(variable);
    return true;
  }
  if (!CheckNumber(operand)) return false;
  result = ReadDecimal(operand);
  return true;
}

bool CCalculator::EvaluateChain(const std::string& first, char op, Text rest, Precedence precedence,
                                double& result) {
  double accumulator = 0.0;
  if (!Evaluate(first, accumulator)) return false;
  for (;;) {
    if (CheckOverflow(accumulator)) {
      errorCode = kNoError;  // the guard has shown its message
      return false;
    }
    std::string operand;
    char applied = 0;
    if (!NextOperand(op, rest, operand, applied, precedence)) return false;
    double value = 0.0;
    if (!Evaluate(operand, value)) return false;
    if (!ApplyOperator(accumulator, value, applied)) return false;
    if (op == 0) {
      result = accumulator;
      return true;
    }
  }
}

// The rest of a chain is `op` followed by `rest`. Takes the operator off and
// cuts the next operand. The group that follows the operator is not
// unwrapped here: "1-(2+3)" must subtract the whole group, not read on as
// "1-2+3".
bool CCalculator::NextOperand(char& op, Text& rest, std::string& operand, char& appliedOperator,
                              Precedence precedence) {
  if (rest.empty()) {  // the rest is the operator alone: shorter than 2
    return Fail(kErrorMissingRightOperand, std::string(1, op));
  }
  appliedOperator = op;
  const bool additive = precedence == Precedence::additive;
  return SplitOperand(rest, operand, additive ? "+-" : "*/", additive ? "*/" : "+-", op,
                      /*stripOuter=*/false);
}

bool CCalculator::ApplyOperator(double& accumulator, double operand, char op) {
  switch (op) {
    case '+': accumulator += operand; return true;
    case '-': accumulator -= operand; return true;
    case '*': accumulator *= operand; return true;
    case '/':
      CheckUnderflow(operand);
      accumulator /= operand;
      return true;
    default: return Fail(kErrorUnknownOperator, Text(&op, 1));
  }
}

bool CCalculator::CheckOverflow(double& value) { return GuardOverflow(value); }

bool CCalculator::CheckUnderflow(double& value) { return GuardUnderflow(value); }

}  // namespace tevo
