// The check by which the unit dialog accepts the two formulas of a
// non-linear unit: the from-main formula applied to the to-main formula's
// result at x = 1 must give back 1 within 0.00001.
#pragma once

#include <string>

namespace tevo {

// True when the pair is accepted. Otherwise the reason has been shown
// through the message host: kFormulaErrorPrefix with the calculator's
// message for a formula that fails, kFormulasNotInverseMessage for a pair
// that is not inverse (or gives no number at all).
bool CheckFormulaPair(const std::string& toMain, const std::string& fromMain);

}  // namespace tevo
