// Reads the value field of the linear unit dialog: how many of a unit make
// one main unit.
#pragma once

#include <string>

namespace tevo {

// True, with the number in `value`, when `text` is optional blanks or tabs,
// a decimal number (sign, digits, decimal point, exponent), optional blanks
// or tabs and nothing else. A number that is zero counts only when it
// begins with the digit 0 ("0" and "0.0" do, "-0", "+0" and ".0" do not).
// Infinity, not-a-number, hexadecimal numbers and numbers too large for a
// double are refused. Independent of the process locale.
bool ParseUnitValue(const std::string& text, double& value);

}  // namespace tevo
