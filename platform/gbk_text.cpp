/*
 * Converts text between GBK and UTF-8 with iconv and checks UTF-8 well-formedness. Pure-ASCII
 * input is returned as is, since its bytes are identical in both encodings. Other input goes
 * through RunConverter, which is shared by two callers. The replacing free functions open one
 * converter per call. CStrictUtf8ToGbk keeps one converter for its lifetime and fails on the first
 * bad sequence.
 */
#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>

namespace tevo {
namespace {

// Runs `input` through the open converter `cd`, appending to `out`. An
// invalid or incomplete sequence is replaced by '?' (its first byte
// skipped) when `replaceInvalid`; otherwise it ends the run with false.
bool RunConverter(iconv_t cd, const std::string& input, std::string& out, bool replaceInvalid) {
  // Resets the converter's shift state, so a converter reused across calls starts each input
  // clean.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char buffer[1024];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t rc = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    // A full output buffer (E2BIG) is not an error: the converted part has already been appended,
    // so the loop runs again with an empty buffer.
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    if (!replaceInvalid) return false;
    out.push_back('?');
    ++in;
    --inLeft;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return true;
}

std::string Convert(const char* to, const char* from, const std::string& input) {
  iconv_t cd = iconv_open(to, from);
  // When iconv cannot open this conversion, the input is returned unconverted.
  if (cd == reinterpret_cast<iconv_t>(-1)) return input;
  std::string out;
  out.reserve(input.size() * 2);
  RunConverter(cd, input, out, true);
  iconv_close(cd);
  return out;
}

bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string GbkToUtf8(const std::string& gbk) { return IsAscii(gbk) ? gbk : Convert("UTF-8", "GBK", gbk); }

std::string Utf8ToGbk(const std::string& utf8) { return IsAscii(utf8) ? utf8 : Convert("GBK", "UTF-8", utf8); }

bool IsValidUtf8(const std::string& bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  size_t n = bytes.size();
  for (size_t i = 0; i < n;) {
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    // The lead byte decides the length: 0xC2..0xDF gives two bytes, 0xE0..0xEF three and
    // 0xF0..0xF4 four. 0xC0, 0xC1 and 0xF5 and above are never valid leads.
    size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (length == 0 || i + length > n) return false;
    for (size_t k = 1; k < length; ++k)
      if ((p[i + k] & 0xC0) != 0x80) return false;
    // The second byte's range rules out overlong forms, surrogates and
    // code points past U+10FFFF.
    unsigned char second = p[i + 1];
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90) ||
        (c == 0xF4 && second > 0x8F))
      return false;
    i += length;
  }
  return true;
}

CStrictUtf8ToGbk::CStrictUtf8ToGbk() : handle_(iconv_open("GBK", "UTF-8")) {}

CStrictUtf8ToGbk::~CStrictUtf8ToGbk() {
  if (handle_ != reinterpret_cast<void*>(-1)) iconv_close(static_cast<iconv_t>(handle_));
}

bool CStrictUtf8ToGbk::Convert(const std::string& utf8, std::string& gbk) {
  gbk.clear();
  if (IsAscii(utf8)) {
    gbk = utf8;
    return true;
  }
  if (handle_ == reinterpret_cast<void*>(-1)) return false;
  return RunConverter(static_cast<iconv_t>(handle_), utf8, gbk, false);
}

}  // namespace tevo
