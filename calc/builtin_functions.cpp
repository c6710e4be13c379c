/*
 * Finds built-in functions by name and computes them from argument values the caller has already
 * evaluated and counted. FindBuiltin is a linear exact-match search over kBuiltins, and
 * ComputeBuiltin dispatches on the same position through BuiltinIndex.
 */
#include "calc/builtin_functions.h"

#include <cmath>

#include "calc/calc_messages.h"
#include "calc/numeric_guards.h"
#include "calc/random_generator.h"
#include "platform/message_host.h"

namespace tevo {
namespace {

const BuiltinFunction kBuiltins[kBuiltinCount] = {
    {"log", 1}, {"log10", 1}, {"exp", 1},  {"pow", 2},  {"sin", 1},  {"cos", 1},
    {"tan", 1}, {"asin", 1},  {"acos", 1}, {"atan", 1}, {"rand", 1}, {"fabs", 1},
};

// Must list the rows of kBuiltins in the same order; reordering only one of them would compute the
// wrong function for a name.
enum BuiltinIndex { kLog, kLog10, kExp, kPow, kSin, kCos, kTan, kAsin, kAcos, kAtan, kRand, kFabs };

// Underflow guard first, then a negative argument shows its message and
// gives 0 without failing.
double GuardedLogarithm(double value, bool common, const char* negativeMessage) {
  GuardUnderflow(value);
  if (value < 0) {
    ShowMessage(negativeMessage);
    return 0.0;
  }
  return common ? std::log10(value) : std::log(value);
}

}  // namespace

const BuiltinFunction& GetBuiltin(int index) { return kBuiltins[index]; }

int FindBuiltin(std::string_view name) {
  for (int i = 0; i < kBuiltinCount; ++i) {
    if (name == kBuiltins[i].name) return i;
  }
  return -1;
}

double ComputeBuiltin(int index, const std::vector<double>& values) {
  // An empty list reads as argument 0, and pow without a second value uses exponent 0, so pow(2)
  // would give 1.
  const double a = values.empty() ? 0.0 : values[0];
  switch (index) {
    case kLog: return GuardedLogarithm(a, false, kNegativeLogMessage);
    case kLog10: return GuardedLogarithm(a, true, kNegativeLog10Message);
    case kExp: return std::exp(a);
    case kPow: return std::pow(a, values.size() > 1 ? values[1] : 0.0);
    case kSin: return std::sin(a);
    case kCos: return std::cos(a);
    case kTan: return std::tan(a);
    case kAsin: return std::asin(a);
    case kAcos: return std::acos(a);
    case kAtan: return std::atan(a);
    // Ignores its argument and draws from the generator that each calculator's constructor
    // reseeds.
    case kRand: return NextRandom();
    case kFabs: return std::fabs(a);
    // Any index outside 0..11 gives 0.
    default: return 0.0;
  }
}

}  // namespace tevo
