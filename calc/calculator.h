// CCalculator: evaluates arithmetic formulas (GBK text) to doubles.
//
// A formula holds numbers, variables ("p" = 3.1415926 and those given with
// SetVariable), the operators + - * / with parentheses, and calls of the
// functions in the process-wide function table (twelve built-ins plus any
// user-defined ones read with Serialize). The formula is lowered to lower
// case and read straight from its text: the primitives below cut it into
// operands and operators, and the evaluation recurses over the pieces.
//
// Errors: a failing step sets errorCode (0..13, kNoError = none) and
// errorText (the text at fault) and the evaluation stops. Calculate then
// shows "message : context" through the message host (showErrors true) and
// resets the error, or leaves the whole message in errorText (showErrors
// false). The numeric guards show their messages at once regardless.
//
// Limits: formulas nested deeper than kMaxNesting parentheses, or whose
// evaluation (across nested user-defined calls on one thread) recurses
// deeper than kMaxEvaluationDepth, fail with code 13 instead of exhausting
// the stack; a Calculate whose user-defined functions make more than
// kMaxUserCalls calls in all fails with code 12. Calculators may live on
// different threads; one calculator is used by one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calc_messages.h"
#include "calc/function_table.h"
#include "platform/framework_double_array.h"
#include "platform/framework_string_array.h"

namespace tevo {

class CArchive;

class CCalculator : public CObject {
 public:
  using Text = std::string_view;

  static constexpr int kMaxNesting = 200;
  static constexpr int kMaxEvaluationDepth = 1000;
  static constexpr int kMaxUserCallNesting = 100;  // live calculators
  // User-defined calls one top-level Calculate may make in all.
  static constexpr long kMaxUserCalls = 100000;
  static constexpr double kP = 3.1415926;

  CCalculator();
  ~CCalculator() override;
  CCalculator(const CCalculator&) = delete;
  CCalculator& operator=(const CCalculator&) = delete;

  // Replaces the value of the first variable of that name, or appends one.
  void SetVariable(const std::string& name, double value);
  // Evaluates the formula; false on failure (result is then 0).
  bool Calculate(const std::string& formula, double& result);
  bool Calculate(const char* formula, double& result);  // null reads as ""
  // Significant digits of a typed number; false (error state set) when the
  // text is not a plain number.
  bool GetPrecision(Text number, int& digits);
  void ResetError();
  // Writes the function table as one object, or reads a CFDArray and puts
  // it in force for every calculator. A failed read keeps the current table.
  bool Serialize(CArchive& archive) override;

  uint16_t errorCode = kNoError;
  bool showErrors = true;
  CStringArray varNames;
  CDoubleArray varValues;  // element i belongs to varNames element i
  std::string errorText;

  // Formula primitives. Texts are views into storage the caller keeps
  // alive; in/out views are narrowed in place. Each returns false after
  // setting the error state, except where noted.
  void TrimBlanks(Text& text) const;
  bool MatchParenthesis(Text& text, long& open, long& close);
  bool ExtractGroup(Text& source, Text& group);
  bool StripOuterParentheses(Text& text);
  // False without an error when there is no name followed by an operator.
  bool LeadingName(Text& text, long& position) const;
  bool SplitName(Text& source, Text& name) const;
  bool SplitCall(Text& source, std::string& call);
  // The rest of the expression is nextOperator (0 when nothing is left)
  // followed by `expression`: the operator that ends the operand, then the
  // text after it with leading blanks removed.
  bool SplitOperand(Text& expression, std::string& operand, Text splitSet, Text passSet, char& nextOperator,
                    bool stripOuter = true);
  bool SplitAdditive(Text& expression, std::string& operand, char& nextOperator);
  bool SplitMultiplicative(Text& expression, std::string& operand, char& nextOperator);
  bool SplitArgument(Text& list, Text& piece);
  bool CheckNumber(Text text);

  // Positions in the function table / among the variables, or -1.
  int FindFunction(Text name) const;
  int FindVariable(Text name) const;

  static const CRuntimeClass& RuntimeClass();
  const CRuntimeClass* GetRuntimeClass() const override { return &RuntimeClass(); }

 private:
  enum class Precedence { additive, multiplicative };

  bool Fail(uint16_t code, Text context);
  bool CheckNestingDepth(Text formula);
  bool Evaluate(Text text, double& result);
  bool EvaluateOperand(Text operand, double& result);
  bool EvaluateChain(const std::string& first, char op, Text rest, Precedence precedence, double& result);
  bool NextOperand(char& op, Text& rest, std::string& operand, char& appliedOperator, Precedence precedence);
  bool ApplyOperator(double& accumulator, double operand, char op);
  bool CheckOverflow(double& value);
  bool CheckUnderflow(double& value);
  bool CallFunction(Text call, double& result);
  bool ParseCall(Text text, Text& arguments, Text& name);
  bool EvaluateArguments(Text arguments, Text name, std::vector<double>& values);
  void ArgumentCountError(int position);
  bool CallUserFunction(Text name, const std::vector<double>& values, double& result);
  const CFunctionDefine* FunctionAt(int position) const;

  FunctionTablePtr table_;  // the table this calculator evaluates with
};

}  // namespace tevo
