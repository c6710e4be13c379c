// The calculator's formula primitives: they take a formula apart directly on
// its text (there is no tokenizer). Scanning is byte by byte: trail bytes of
// GBK characters never equal an operator character, a digit or a blank.
#include <string>

#include "calc/calculator.h"

namespace tevo {
namespace {

constexpr std::string_view kOperatorChars = "+-*/()";
// Only the space counts as a blank; a tab is kept as text.
constexpr char kBlank = ' ';

bool IsOperatorChar(char c) { return kOperatorChars.find(c) != std::string_view::npos; }

}  // namespace

void CCalculator::TrimBlanks(Text& text) const {
  const size_t first = text.find_first_not_of(kBlank);
  // Keeping all-blank text whole lets '   ' reach Calculate and be reported as code 6 with the
  // blanks as context.
  if (first == Text::npos) return;  // empty or all blanks: left as it is
  const size_t last = text.find_last_not_of(kBlank);
  text = text.substr(first, last - first + 1);
}

// opens records the first '(' in open; when closes catches up, text becomes the inside of that
// group and close is the offset of its ')'. 'a(b(c))d(e)' gives 'b(c)', 1, 6. Any imbalance fails
// with the whole text as context.
bool CCalculator::MatchParenthesis(Text& text, long& open, long& close) {
  long opens = 0;
  long closes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') {
      if (++opens == 1) open = static_cast<long>(i);
    } else if (text[i] == ')') {
      ++closes;
      if (opens == 0) break;  // a closing parenthesis came first
      if (opens == closes) {
        close = static_cast<long>(i);
        text = text.substr(open + 1, close - open - 1);
        return true;
      }
    }
  }
  // Equal counts reach here only when the text has no parentheses at all; open -1 tells callers
  // nothing was cut, and close is left as it was.
  if (opens == closes) {
    open = -1;
    return true;
  }
  return Fail(kErrorParentheses, text);
}

bool CCalculator::ExtractGroup(Text& source, Text& group) {
  group = Text();
  // Only text starting with a parenthesis is cut; otherwise group is empty and source untouched. A
  // leading ')' is passed on so that it fails as a parentheses error.
  if (source.empty() || (source[0] != '(' && source[0] != ')')) return true;
  group = source;
  long open = -1;
  long close = -1;
  if (!MatchParenthesis(group, open, close)) return false;
  // source keeps what follows the group's closing parenthesis.
  if (open >= 0) source = source.substr(close + 1);
  return true;
}

// Peels groups that enclose all of the trimmed text: '((1+2))' gives '1+2', and '(())' gives '()'.
// In ' ( (1)) ' the inner rest ' (1)' starts with a blank, so stripping stops at '(1)'.
bool CCalculator::StripOuterParentheses(Text& text) {
  TrimBlanks(text);
  if (text.empty() || text[0] != '(') return true;
  Text rest = text;
  for (;;) {
    Text inner;
    if (!ExtractGroup(rest, inner)) return false;
    if (!rest.empty()) return true;  // the group does not enclose everything
    if (inner.empty()) return true;  // "()" stays as it is
    rest = inner;                    // not trimmed: an inner group after a blank ends stripping
    text = inner;
    TrimBlanks(text);
  }
}

bool CCalculator::LeadingName(Text& text, long& position) const {
  position = 0;
  // On failure text is left unchanged; it fails when text starts with an operator or holds none
  // ('plain').
  if (text.empty() || IsOperatorChar(text[0])) return false;
  const size_t found = text.find_first_of(kOperatorChars);
  if (found == Text::npos) return false;
  // Blanks inside the name stay: 'ab c*2' gives 'ab c'.
  text = text.substr(0, found);
  position = static_cast<long>(found);
  return true;
}

bool CCalculator::SplitName(Text& source, Text& name) const {
  name = source;
  long position = 0;
  if (!LeadingName(name, position)) return false;
  source = source.substr(position);
  return true;
}

bool CCalculator::SplitCall(Text& source, std::string& call) {
  call.clear();
  Text rest = source;
  Text name;
  // 'sin (1)' gives the name 'sin ' with its blank, which is not found, so that text is no call.
  if (!SplitName(rest, name) || FindFunction(name) < 0) return true;
  Text arguments;
  if (!ExtractGroup(rest, arguments)) return false;
  TrimBlanks(arguments);
  call.reserve(name.size() + arguments.size() + 2);
  // Without a group the call becomes 'sin()', which later fails the argument count.
  call.append(name).append("(").append(arguments).append(")");
  source = rest;
  return true;
}

// One operand is gathered in turns: an optional minus, then a group, call, name or the remaining
// text, then the operator after it. An operator in splitSet ends the operand, while one in passSet
// stays inside it: '2*3 + 4' gives '2*3 ' (blank kept) and next '+'.
bool CCalculator::SplitOperand(Text& expression, std::string& operand, Text splitSet, Text passSet,
                               char& nextOperator, bool stripOuter) {
  nextOperator = 0;
  // Outer parentheses go first: '(1+2)' splits as '1', '+', '2'.
  if (stripOuter && !StripOuterParentheses(expression)) return false;
  operand.clear();
  Text rest = expression;
  for (;;) {
    if (!rest.empty() && (rest[0] == '*' || rest[0] == '+' || rest[0] == '/')) {
      return Fail(kErrorMissingLeftOperand, rest);
    }
    if (!rest.empty() && rest[0] == '-') {  // one unary minus per turn
      operand += '-';
      rest.remove_prefix(1);
    }
    if (!rest.empty() && (rest[0] == '(' || rest[0] == ')')) {
      Text group;
      if (!ExtractGroup(rest, group)) return false;
      TrimBlanks(group);
      // '2*()' reports '2*()': the context is the operand gathered so far.
      if (group.empty()) return Fail(kErrorEmptyParentheses, operand + "()");
      operand.append("(").append(group).append(")");
    } else {
      std::string call;
      if (!SplitCall(rest, call)) return false;
      Text name;
      if (!call.empty()) {
        operand += call;
      } else if (SplitName(rest, name)) {
        operand.append(name);
      } else {
        // With no group, call or name, no operator character is left, so the rest is taken whole.
        operand.append(rest);
        rest = Text();
      }
    }
    TrimBlanks(rest);
    if (rest.empty()) {
      expression = Text();
      return true;
    }
    const char op = rest[0];
    rest.remove_prefix(1);
    TrimBlanks(rest);
    // A trailing operator, as in '2+', has no right operand: code 5, context '2+'.
    if (rest.empty()) return Fail(kErrorMissingRightOperand, operand + op);
    if (splitSet.find(op) != Text::npos) {
      nextOperator = op;
      expression = rest;
      return true;
    }
    // After '(2)' in '(2)34', '3' is read as the operator, giving the context '(2)3'.
    if (passSet.find(op) == Text::npos) return Fail(kErrorMissingOperator, operand + op);
    operand += op;
  }
}

bool CCalculator::SplitAdditive(Text& expression, std::string& operand, char& nextOperator) {
  return SplitOperand(expression, operand, "+-", "*/", nextOperator);
}

bool CCalculator::SplitMultiplicative(Text& expression, std::string& operand, char& nextOperator) {
  return SplitOperand(expression, operand, "*/", "+-", nextOperator);
}

// Cuts at the first comma outside parentheses. Adjacent commas give an empty piece; with no comma
// left the whole list is the piece and the list empties.
bool CCalculator::SplitArgument(Text& list, Text& piece) {
  const size_t length = list.size();
  size_t i = 0;
  while (i < length) {
    if (list[i] == ',') {
      piece = list.substr(0, i);
      list = list.substr(i + 1);
      return true;
    }
    if (list[i] == '(') {
      Text after = list.substr(i);
      Text group;
      if (!ExtractGroup(after, group)) return false;
      // after now holds what follows the group, so this is the group's end offset in list.
      i = length - after.size();  // just after the group
      continue;
    }
    ++i;
  }
  piece = list;
  list = Text();
  return true;
}

// A sign only at the very start, at most one point, digits elsewhere; '', '-' and '.' pass. The
// context is the untrimmed text.
bool CCalculator::CheckNumber(Text text) {
  Text number = text;
  TrimBlanks(number);
  bool sign_seen = false;
  bool point_seen = false;
  for (size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '+' || c == '-') {
      if (i != 0 || sign_seen) return Fail(kErrorSign, text);
      sign_seen = true;
    } else if (c == '.') {
      if (point_seen) return Fail(kErrorDecimalPoint, text);
      point_seen = true;
    } else if (c < '0' || c > '9') {
      return Fail(kErrorBadNumber, text);
    }
  }
  return true;
}

}  // namespace tevo
