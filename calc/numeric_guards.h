// The calculator's guards against very large and very small numbers. Both
// show their message at once, whatever the calculator's showErrors says, and
// replace the value so that the evaluation can go on (or, for an overflow in
// a chain, stop quietly).
#pragma once

namespace tevo {

constexpr double kOverflowLimit = 1e25;
constexpr double kUnderflowLimit = 1e-25;

// Magnitude above 1e25: shows the large-number message, clamps to +-1e25 and
// returns true. Not-a-number never fires.
bool GuardOverflow(double& value);
// Magnitude below 1e-25 (zero included) or not-a-number: shows the
// small-number message, replaces the value by -1e-25 (negative or NaN) or
// +1e-25, and returns true.
bool GuardUnderflow(double& value);

}  // namespace tevo
