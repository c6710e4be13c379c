// libFuzzer target: any bytes as a formula. The calculator must end with a
// result or an error code, never crash, overrun or recurse without bound.
#include <cstddef>
#include <cstdint>
#include <string>

#include "calc/calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tevo::CCalculator calc;
  calc.showErrors = false;
  calc.SetVariable("x", 2.5);
  const std::string formula(reinterpret_cast<const char*>(data), size);
  double result = 0;
  calc.Calculate(formula, result);
  int digits = 0;
  calc.GetPrecision(formula, digits);
  return 0;
}
