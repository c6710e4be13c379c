// The twelve built-in functions of the calculator, in their fixed table
// order: log, log10, exp, pow, sin, cos, tan, asin, acos, atan, rand, fabs.
// They are recognised by name, before any user-defined function.
#pragma once

#include <string_view>
#include <vector>

namespace tevo {

constexpr int kBuiltinCount = 12;

struct BuiltinFunction {
  const char* name;
  int paramCount;
};

const BuiltinFunction& GetBuiltin(int index);
// Position of the built-in of exactly this name, or -1.
int FindBuiltin(std::string_view name);
// Computes built-in `index` from values whose number has already been
// checked against its parameter count. The logarithms guard their argument
// (see numeric_guards.h) and show a message for a negative one, giving 0.
double ComputeBuiltin(int index, const std::vector<double>& values);

}  // namespace tevo
