// CCalculator's function calls: reading a call, evaluating its arguments,
// and running a built-in or a user-defined function.
#include <algorithm>
#include <memory>
#include <new>
#include <string>

#include "calc/builtin_functions.h"
#include "calc/calculator.h"
#include "calc/evaluation_limits.h"

namespace tevo {
namespace {

constexpr size_t kMaxArgumentValues = 50;  // one more is still evaluated
constexpr size_t kMaxArgumentErrorText = 126;

}  // namespace

bool CCalculator::CallFunction(Text call, double& result) {
  Text arguments;
  Text name;
  if (!ParseCall(call, arguments, name)) return false;
  std::vector<double> values;
  if (!EvaluateArguments(arguments, name, values)) return false;
  const int builtin = FindBuiltin(name);
  if (builtin >= 0) {
    result = ComputeBuiltin(builtin, values);
    return true;
  }
  return CallUserFunction(name, values, result);
}

bool CCalculator::ParseCall(Text text, Text& arguments, Text& name) {
  Text rest = text;
  if (!SplitName(rest, name)) return Fail(kErrorUnexplained, Text());
  const int position = FindFunction(name);
  if (position < 0) return Fail(kErrorFunctionName, std::string(name) + std::string(rest));
  if (!ExtractGroup(rest, arguments)) return false;
  if (arguments.empty()) {
    ArgumentCountError(position);
    return false;
  }
  return true;
}

bool CCalculator::EvaluateArguments(Text arguments, Text name, std::vector<double>& values) {
  while (!arguments.empty()) {
    Text piece;
    if (!SplitArgument(arguments, piece)) return false;
    double value = 0.0;
    if (!Evaluate(piece, value)) return false;
    values.push_back(value);
    if (values.size() > kMaxArgumentValues) break;
  }
  const int position = FindFunction(name);
  if (position < 0) return Fail(kErrorFunctionName, name);
  if (values.size() != FunctionAt(position)->paramCount()) {
    ArgumentCountError(position);
    return false;
  }
  return true;
}

// The count is appended as text, never used as a format: a function name
// read from an archive may hold '%'.
void CCalculator::ArgumentCountError(int position) {
  errorCode = kErrorArguments;
  const CFunctionDefine* entry = position >= 0 ? FunctionAt(position) : nullptr;
  if (entry == nullptr) {
    errorText.clear();
    return;
  }
  std::string text = "函数'" + entry->name() + "'须带 " + std::to_string(entry->paramCount()) + " 个参数!";
  if (text.size() > kMaxArgumentErrorText) text.resize(kMaxArgumentErrorText);
  errorText = text;
}

// Evaluates the body in a nested calculator whose variables are "p" and the
// parameters. The nested calculator shows its own failure; this one then
// fails silently.
bool CCalculator::CallUserFunction(Text name, const std::vector<double>& values, double& result) {
  const int position = FindFunction(name);
  if (position < 0) return Fail(kErrorFunctionName, name);
  if (LiveCalculators() > kMaxUserCallNesting || !TakeUserCall()) {
    return Fail(kErrorEndlessNesting, name);
  }
  std::unique_ptr<CCalculator> nested(new (std::nothrow) CCalculator);
  if (!nested) return Fail(kErrorOutOfMemory, name);
  const CFunctionDefine* entry = FunctionAt(position);
  const CStringArray* params = entry->params();
  // Parameters beyond the values passed stay unbound (a stored table may
  // carry more names than its parameter count).
  const int bound = params ? std::min<int>(params->GetSize(), static_cast<int>(values.size())) : 0;
  for (int i = 0; i < bound; ++i) {
    nested->varNames.Add(params->GetAt(i));
    nested->varValues.Add(values[i]);
  }
  const bool done = nested->Calculate(entry->body(), result);
  nested.reset();
  if (!done) {
    errorCode = kNoError;
    return false;
  }
  return true;
}

}  // namespace tevo
