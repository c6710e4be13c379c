#include "dictstore/slot_filter.h"

#include <cassert>

#include "dictstore/deleted_bytes.h"
#include "dictstore/vector_reach.h"

namespace tevo {
namespace {

bool IsLowerCaseLetter(unsigned char c) { return c >= 'a' && c <= 'z'; }

#ifdef __SSE2__
static_assert(sizeof(__m128i) == reach::kVectorBytes, "the filter's reach is counted in these vectors");

__m128i Load(const unsigned char* bytes) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)); }
#endif

}  // namespace

// A folded needle byte that is a lower-case letter also stands for its
// capital: comparing with the case bit set in both finds either.
SlotFilter::SlotFilter(std::string_view needle, bool foldCase, bool reversed) {
#ifdef __SSE2__
  usable_ = !needle.empty() && !reversed;
#endif
  if (!usable_) return;
  length_ = needle.size();
  first_ = static_cast<unsigned char>(needle.front());
  last_ = static_cast<unsigned char>(needle.back());
  firstCaseBit_ = foldCase && IsLowerCaseLetter(first_) ? 0x20 : 0;
  lastCaseBit_ = foldCase && IsLowerCaseLetter(last_) ? 0x20 : 0;
}

bool SlotFilter::MayMatch(const unsigned char* slot, size_t width, const unsigned char* keys) const {
#ifdef __SSE2__
  if (!usable_) return true;
  if (length_ > width) return false;
  assert(width <= reach::kMaxSlotWidth);
  const __m128i first = _mm_set1_epi8(static_cast<char>(first_));
  const __m128i last = _mm_set1_epi8(static_cast<char>(last_));
  const __m128i firstCaseBit = _mm_set1_epi8(static_cast<char>(firstCaseBit_));
  const __m128i lastCaseBit = _mm_set1_epi8(static_cast<char>(lastCaseBit_));
  // Only starts that leave room for the whole needle inside the slot count.
  const size_t starts = width - length_ + 1;
  for (size_t p = 0; p < width; p += 16) {
    assert(p + length_ - 1 + reach::kVectorBytes <= reach::kSlotFilterReach);
    const __m128i v = _mm_xor_si128(Load(slot + p), Load(keys + p));
    const __m128i w = _mm_xor_si128(Load(slot + p + length_ - 1), Load(keys + p + length_ - 1));
    const __m128i deleted = DeletedBytesIn(v);
    const __m128i pair = _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(v, firstCaseBit), first),
                                       _mm_cmpeq_epi8(_mm_or_si128(w, lastCaseBit), last));
    const size_t inSlot = width - p, inStarts = starts > p ? starts - p : 0;
    const unsigned slotMask = inSlot >= 16 ? 0xFFFFu : (1u << inSlot) - 1;
    const unsigned startMask = inStarts >= 16 ? 0xFFFFu : (1u << inStarts) - 1;
    if ((static_cast<unsigned>(_mm_movemask_epi8(deleted)) & slotMask) != 0 ||
        (static_cast<unsigned>(_mm_movemask_epi8(pair)) & startMask) != 0)
      return true;
    // The text ends at a zero byte: what follows it is not significant.
    if ((static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))) & slotMask) != 0)
      return false;
  }
  return false;
#else
  (void)slot;
  (void)width;
  (void)keys;
  return true;
#endif
}

}  // namespace tevo
