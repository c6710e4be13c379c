/*
 * Three thread_local counters drive the scope objects declared with these classes. A
 * CalculationScope counts nested Calculate calls and refills the user-call budget only when the
 * count goes from 0 to 1. An EvaluationLevel raises the depth for its own lifetime. Being per
 * thread, the counters are never shared with calculators on other threads.
 */
#include "calc/evaluation_limits.h"

#include "calc/calculator.h"

namespace tevo {
namespace {

thread_local int active_calculations = 0;
thread_local int evaluation_depth = 0;
thread_local long user_calls_left = 0;

}  // namespace

CalculationScope::CalculationScope() {
  if (active_calculations++ == 0) user_calls_left = CCalculator::kMaxUserCalls;
}

CalculationScope::~CalculationScope() { --active_calculations; }

EvaluationLevel::EvaluationLevel() { ++evaluation_depth; }
EvaluationLevel::~EvaluationLevel() { --evaluation_depth; }
// Depth equal to kMaxEvaluationDepth still passes; only one level more is too deep.
bool EvaluationLevel::TooDeep() const { return evaluation_depth > CCalculator::kMaxEvaluationDepth; }

// Once the budget reaches 0, every further call is refused until the outermost scope on the thread
// ends and a new one refills it.
bool TakeUserCall() {
  if (user_calls_left <= 0) return false;
  --user_calls_left;
  return true;
}

}  // namespace tevo
