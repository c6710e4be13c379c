#include "gbk_text.h"

#include <iconv.h>

#include <cerrno>

namespace tevo {
namespace {

std::string Convert(const char* to, const char* from, const std::string& input) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return input;
  std::string out;
  out.reserve(input.size() * 2);
  char* in_ptr = const_cast<char*>(input.data());
  size_t in_left = input.size();
  char buffer[1024];
  while (in_left > 0) {
    char* out_ptr = buffer;
    size_t out_left = sizeof buffer;
    size_t rc = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    out.append(buffer, out_ptr - buffer);
    if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
      // An invalid or incomplete sequence: replace one byte and go on.
      out.push_back('?');
      ++in_ptr;
      --in_left;
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
  }
  iconv_close(cd);
  return out;
}

bool IsAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::string GbkToUtf8(const std::string& gbk) {
  return IsAscii(gbk) ? gbk : Convert("UTF-8", "GBK", gbk);
}

std::string Utf8ToGbk(const std::string& utf8) {
  return IsAscii(utf8) ? utf8 : Convert("GBK", "UTF-8", utf8);
}

}  // namespace tevo
