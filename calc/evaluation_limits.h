// Per-thread limits of one evaluation, counted across the nested
// calculators that user-defined functions create on the same thread:
// the recursion depth (so that no formula exhausts the stack) and the
// number of user-defined calls (so that a stored table whose functions
// each call the next twice cannot keep the program busy for ages).
#pragma once

namespace tevo {

// Marks one Calculate in progress; the outermost one on a thread starts a
// fresh budget of user-defined calls.
class CalculationScope {
 public:
  CalculationScope();
  ~CalculationScope();
  CalculationScope(const CalculationScope&) = delete;
  CalculationScope& operator=(const CalculationScope&) = delete;
};

// One level of recursive evaluation.
class EvaluationLevel {
 public:
  EvaluationLevel();
  ~EvaluationLevel();
  EvaluationLevel(const EvaluationLevel&) = delete;
  EvaluationLevel& operator=(const EvaluationLevel&) = delete;
  bool TooDeep() const;
};

// Takes one user-defined call from the budget; false when it is spent.
bool TakeUserCall();

}  // namespace tevo
