/*
 * Per-thread linear congruential state starting at 1; the unsigned product wraps modulo 2^32. From
 * seed 1 the draws are 41 (state 2745024), then 18467.
 */
#include "calc/random_generator.h"

namespace tevo {
namespace {

thread_local uint32_t random_state = 1;

}  // namespace

void SeedRandom(uint32_t seed) { random_state = seed; }

int NextRandom() {
  random_state = random_state * 214013u + 2531011u;
  return static_cast<int>((random_state >> 16) & 0x7FFF);
}

}  // namespace tevo
