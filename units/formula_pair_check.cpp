#include "units/formula_pair_check.h"

#include <cmath>

#include "calc/calculator.h"
#include "platform/message_host.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

constexpr double kInverseTolerance = 0.00001;

// Evaluates the formula at x; on failure shows the formula error with the
// calculator's message.
bool EvaluateAt(CCalculator& calculator, const std::string& formula, double x, double& result) {
  calculator.SetVariable("x", x);
  if (calculator.Calculate(formula, result)) return true;
  ShowMessage(kFormulaErrorPrefix + calculator.errorText);
  calculator.ResetError();
  return false;
}

}  // namespace

bool CheckFormulaPair(const std::string& toMain, const std::string& fromMain) {
  CCalculator calculator;
  calculator.showErrors = false;
  double main = 0.0;
  double back = 0.0;
  if (!EvaluateAt(calculator, toMain, 1.0, main) || !EvaluateAt(calculator, fromMain, main, back)) {
    return false;
  }
  // Written so that a result that is not a number is refused too.
  if (!(std::fabs(back - 1.0) <= kInverseTolerance)) {
    ShowMessage(kFormulasNotInverseMessage);
    return false;
  }
  return true;
}

}  // namespace tevo
