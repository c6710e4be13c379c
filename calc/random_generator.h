// The calculator's pseudo-random generator (used by rand): a 32-bit state
// per thread, advanced as state * 214013 + 2531011; a draw returns bits 16
// to 30 of the new state, 0 to 32767.
#pragma once

#include <cstdint>

namespace tevo {

void SeedRandom(uint32_t seed);
int NextRandom();

}  // namespace tevo
