// Evaluations a second of the converter's formulas, each with a fresh
// calculator as a conversion makes one: «(x-32)*5/9» and «x*1.8+32».
//
// Usage: bench_calc [seconds]   (default 2)

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "calc/calculator.h"

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 2.0;
  const char* formulas[] = {"(x-32)*5/9", "x*1.8+32"};
  long evaluations = 0;
  double sum = 0;
  auto start = std::chrono::steady_clock::now();
  auto end = start + std::chrono::duration<double>(seconds > 0 ? seconds : 2.0);
  while (std::chrono::steady_clock::now() < end) {
    for (int i = 0; i < 1000; ++i) {
      tevo::CCalculator calculator;
      calculator.SetVariable("x", 212.0 + i);
      double result = 0;
      if (!calculator.Calculate(formulas[i % 2], result)) {
        std::fprintf(stderr, "evaluation failed\n");
        return 1;
      }
      sum += result;
      ++evaluations;
    }
  }
  double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("fresh calculator per evaluation: %.0f evaluations a second (%ld in %.2f s; checksum %.6g)\n",
              evaluations / elapsed, evaluations, elapsed, sum);
  return 0;
}
