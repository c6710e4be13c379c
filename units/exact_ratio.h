// Exact unit sizes for the source table of the measures file: a product
// and quotient of decimal numbers («10000/15», «60*0.45359237/0.40468564224»)
// is evaluated as an exact fraction, so that the factor stored for a unit
// is the double nearest its true value rather than the result of several
// rounded steps.
#pragma once

#include <string>

namespace tevo {

// The exact value of `text`: decimal numbers (digits, optionally a point
// and more digits) joined by '*' and '/', blanks allowed between them.
// Its reciprocal is `reciprocal`, both rounded to the nearest double (ties
// to even). False, with the reason in `error`, for any other text, for a
// value of zero, and for numbers too long to keep exact.
struct ExactValue {
  double value = 0.0;
  double reciprocal = 0.0;
};
bool EvaluateExactRatio(const std::string& text, ExactValue& result, std::string& error);

}  // namespace tevo
