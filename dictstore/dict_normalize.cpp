// CDictDB's normalisation: trim spaces, fold ASCII capitals to lower case,
// delete '(', ')', '-', '[' and ']', and reverse when the read options say so.
//
// One pass does what the record file's normalisation and the deletion do
// one after the other: trimming, case folding and deletion are byte maps,
// so they commute with the final reversal. A map gives each byte its folded
// value, or 0 for a byte that is deleted. Full scans normalise every stored
// key, so NormalizeSlot also has a path that takes 16 bytes at a time.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>

#include "dictstore/deleted_bytes.h"
#include "dictstore/dict_db.h"
#include "dictstore/vector_reach.h"
#include "platform/ascii_case.h"

namespace tevo {
namespace {

using ByteMap = std::array<unsigned char, 256>;

ByteMap MakeMap(bool fold) {
  ByteMap map{};
  for (int c = 0; c < 256; ++c) map[c] = static_cast<unsigned char>(fold ? FoldAsciiCase(static_cast<char>(c)) : c);
  for (unsigned char c : kDeletedBytes) map[c] = 0;
  return map;
}

const ByteMap& MapFor(bool foldCase) {
  static const ByteMap kFolding = MakeMap(true);
  static const ByteMap kKeeping = MakeMap(false);
  return foldCase ? kFolding : kKeeping;
}

// Every byte is stored and the count advances past the kept ones only: out
// never overtakes the byte being read, so out may be text.
size_t MapBytes(const ByteMap& map, const char* text, size_t count, char* out) {
  size_t written = 0;
  for (size_t i = 0; i < count; ++i) {
    unsigned char mapped = map[static_cast<unsigned char>(text[i])];
    out[written] = static_cast<char>(mapped);
    written += mapped != 0;
  }
  return written;
}

// The end of text[0..length) without its trailing spaces. Stored fields are
// padded with spaces, so they are dropped a word at a time first.
size_t TrimmedEnd(const char* text, size_t start, size_t length) {
  static const uint64_t kEightSpaces = 0x2020202020202020ull;
  size_t end = length;
  for (uint64_t word; end >= start + 8; end -= 8) {
    std::memcpy(&word, text + end - 8, 8);
    if (word != kEightSpaces) break;
  }
  while (end > start && text[end - 1] == ' ') --end;
  return end;
}

#ifdef __SSE2__
static_assert(sizeof(__m128i) <= reach::kNormalizeOutputRoom, "MapChunks stores whole vectors past its text");

// The length of the text in a slot: the bytes before its first zero byte.
size_t SlotTextLength(const char* slot, size_t width) {
  const __m128i zero = _mm_setzero_si128();
  size_t p = 0;
  for (; p + 16 <= width; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(slot + p));
    const unsigned zeros = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero)));
    if (zeros != 0) return p + static_cast<size_t>(__builtin_ctz(zeros));
  }
  while (p < width && slot[p] != '\0') ++p;
  return p;
}

// Maps text[start..end) as MapBytes does, 16 bytes at a time where that
// reads no byte past limit (>= end); a chunk holding a byte to delete goes
// through the map. Returns the count written; out needs
// reach::kNormalizeOutputRoom bytes of room past it.
size_t MapChunks(const ByteMap& map, bool foldCase, const char* text, size_t start, size_t end, size_t limit,
                 char* out) {
  const __m128i belowA = _mm_set1_epi8('A' - 1), aboveZ = _mm_set1_epi8('Z' + 1);
  const __m128i caseBit = _mm_set1_epi8(foldCase ? 0x20 : 0);
  size_t written = 0;
  size_t p = start;
  for (; p < end && p + 16 <= limit; p += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + p));
    const size_t valid = std::min<size_t>(16, end - p);
    const unsigned validMask = valid == 16 ? 0xFFFFu : (1u << valid) - 1;
    const __m128i deleted = DeletedBytesIn(v);
    if (static_cast<unsigned>(_mm_movemask_epi8(deleted)) & validMask) {
      written += MapBytes(map, text + p, valid, out + written);
      continue;
    }
    // Signed compares: bytes from 0x80 up are negative and never capitals.
    const __m128i capital = _mm_and_si128(_mm_cmpgt_epi8(v, belowA), _mm_cmplt_epi8(v, aboveZ));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + written), _mm_or_si128(v, _mm_and_si128(capital, caseBit)));
    written += valid;
  }
  if (p < end) written += MapBytes(map, text + p, end - p, out + written);
  return written;
}
#endif

}  // namespace

size_t CDictDB::NormalizeBytes(const char* text, size_t length, char* out) const {
  size_t start = 0;
  while (start < length && text[start] == ' ') ++start;
  const size_t end = TrimmedEnd(text, start, length);
  const ReadOptions& options = GetReadOptions();
  const size_t written = MapBytes(MapFor(options.foldCase), text + start, end - start, out);
  if (options.reverseText) std::reverse(out, out + written);
  return written;
}

void CDictDB::NormalizeText(char* text) { text[NormalizeBytes(text, std::strlen(text), text)] = '\0'; }

size_t CDictDB::NormalizeSlot(const char* slot, size_t width, char* out) {
  assert(width <= reach::kMaxSlotWidth);
#ifdef __SSE2__
  const size_t length = SlotTextLength(slot, width);
  size_t start = 0;
  while (start < length && slot[start] == ' ') ++start;
  const size_t end = TrimmedEnd(slot, start, length);
  const ReadOptions& options = GetReadOptions();
  const size_t written = MapChunks(MapFor(options.foldCase), options.foldCase, slot, start, end, width, out);
  if (options.reverseText) std::reverse(out, out + written);
  return written;
#else
  const void* zero = std::memchr(slot, 0, width);
  return NormalizeBytes(slot, zero ? static_cast<size_t>(static_cast<const char*>(zero) - slot) : width, out);
#endif
}

}  // namespace tevo
