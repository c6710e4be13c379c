// CCalculator's life cycle, variables, error state and Calculate.
#include "calc/calculator.h"

#include <ctime>

#include "calc/evaluation_limits.h"
#include "calc/random_generator.h"
#include "platform/ascii_case.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

const CRuntimeClass kCalculatorClass = {"CCalculator", 100, nullptr, &CObject::RuntimeClass()};

}  // namespace

const CRuntimeClass& CCalculator::RuntimeClass() { return kCalculatorClass; }

CCalculator::CCalculator() {
  // Every calculator seeds rand() again with the current second, nested
  // ones that run user functions too, so that within one second each
  // conversion and each user-function call draws the same sequence. That
  // is what formulas using rand() have always given; a generator seeded
  // once per run would make the same formulas give other values.
  SeedRandom(static_cast<uint32_t>(std::time(nullptr)));
  varNames.Add("p");
  varValues.Add(kP);
  table_ = AttachCalculator();
}

CCalculator::~CCalculator() {
  table_.reset();
  DetachCalculator();
}

void CCalculator::SetVariable(const std::string& name, double value) {
  const int position = FindVariable(name);
  if (position >= 0) {
    varValues.SetAt(position, value);
  } else {
    varNames.Add(name);
    varValues.Add(value);
  }
}

bool CCalculator::Calculate(const char* formula, double& result) {
  return Calculate(std::string(formula ? formula : ""), result);
}

bool CCalculator::Calculate(const std::string& formula, double& result) {
  if (FunctionTablePtr current = CurrentFunctionTable()) table_ = std::move(current);
  const std::string text = FoldAsciiCaseGbk(formula);
  CalculationScope scope;
  if (CheckNestingDepth(text) && Evaluate(text, result)) return true;
  result = 0.0;
  if (errorCode == kNoError) return false;  // a message has been shown already
  std::string message = CalcErrorMessage(errorCode);
  if (!errorText.empty()) message += " : " + errorText;
  if (showErrors) {
    ShowMessage(message);
    ResetError();
  } else {
    errorText = message;
  }
  return false;
}

void CCalculator::ResetError() {
  errorText.clear();
  errorCode = kNoError;
}

bool CCalculator::Fail(uint16_t code, Text context) {
  errorCode = code;
  errorText.assign(context);
  return false;
}

int CCalculator::FindVariable(Text name) const {
  for (int i = 0; i < varNames.GetSize(); ++i) {
    if (varNames.GetAt(i) == name) return i;
  }
  return -1;
}

int CCalculator::FindFunction(Text name) const {
  if (!table_) return -1;
  for (int i = 0; i < table_->GetSize(); ++i) {
    const CFunctionDefine* entry = table_->GetDefinition(i);
    if (entry != nullptr && entry->name() == name) return i;
  }
  return -1;
}

const CFunctionDefine* CCalculator::FunctionAt(int position) const {
  return table_ ? table_->GetDefinition(position) : nullptr;
}

bool CCalculator::GetPrecision(Text number, int& digits) {
  if (!CheckNumber(number)) return false;
  Text s = number;
  const size_t first = s.find_first_of(".123456789");
  if (first != Text::npos && first > 0) s.remove_prefix(first);
  long p = 1;
  if (s.find('.') == Text::npos) {
    const std::string reversed(s.rbegin(), s.rend());
    const size_t found = reversed.find_first_of(".123456789");
    p = found == std::string::npos ? -1 : static_cast<long>(found);
  }
  const long count = static_cast<long>(s.size()) - p;
  digits = count <= 0 ? 1 : static_cast<int>(count);
  return true;
}

}  // namespace tevo
