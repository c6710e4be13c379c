/*
 * Each guard returns false before showing anything while the value is in range, so it can be
 * applied to every result. A fired guard rewrites the value in place: 2e25 becomes 1e25, and 0
 * becomes 1e-25.
 */
#include "calc/numeric_guards.h"

#include <cmath>

#include "calc/calc_messages.h"
#include "platform/message_host.h"

namespace tevo {

bool GuardOverflow(double& value) {
  if (!(std::fabs(value) > kOverflowLimit)) return false;
  ShowMessage(kOverflowMessage);
  value = value < 0 ? -kOverflowLimit : kOverflowLimit;
  return true;
}

bool GuardUnderflow(double& value) {
  if (std::fabs(value) >= kUnderflowLimit) return false;  // NaN falls through
  ShowMessage(kUnderflowMessage);
  value = (value < 0 || std::isnan(value)) ? -kUnderflowLimit : kUnderflowLimit;
  return true;
}

}  // namespace tevo
