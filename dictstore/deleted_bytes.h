// The bytes that dictionary normalisation deletes: brackets and hyphens.
// One list for the byte map and the 16-byte tests that must agree with it.
#pragma once

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tevo {

constexpr unsigned char kDeletedBytes[] = {'(', ')', '-', '[', ']'};

#ifdef __SSE2__
// 0xFF in each lane of v that holds a deleted byte, 0 elsewhere.
inline __m128i DeletedBytesIn(__m128i v) {
  const __m128i brackets =
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('(')), _mm_cmpeq_epi8(v, _mm_set1_epi8(')')));
  const __m128i squares =
      _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('[')), _mm_cmpeq_epi8(v, _mm_set1_epi8(']')));
  return _mm_or_si128(_mm_or_si128(brackets, squares), _mm_cmpeq_epi8(v, _mm_set1_epi8('-')));
}
#endif

}  // namespace tevo
