/*
 * Reads an import file whole, decides once whether it is UTF-8, and cuts the bytes into lines on
 * demand. ForEachLine checks each line's raw bytes for length, NUL and stray CR before any
 * conversion. Only the clean lines of a UTF-8 file go through the strict UTF-8 to GBK converter.
 */
#include "dictstore/import_text.h"

#include <cstring>
#include <utility>

#include "platform/gbk_text.h"

namespace tevo {
namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";

const char kNulByte[] = "含有空字符(NUL)";
const char kBareCr[] = "含有不成对的回车符(CR)";
const char kNotGbk[] = "含有GBK不能表示的字符";
const char kNotUtf8[] = "含有不是UTF-8的字节";
const char kTooLong[] = "行太长";

bool HasHighByte(const std::string& bytes) {
  for (unsigned char c : bytes)
    if (c >= 0x80) return true;
  return false;
}

// The problem of one line's raw bytes (CR LF already taken off), if any.
const char* RawProblem(const char* begin, size_t length) {
  // Length is checked first, so an overlong line reports only that, even if it also holds a NUL or
  // a CR.
  if (length > CImportText::kMaxLineBytes) return kTooLong;
  if (std::memchr(begin, '\0', length)) return kNulByte;
  if (std::memchr(begin, '\r', length)) return kBareCr;
  return nullptr;
}

}  // namespace

bool CImportText::Load(CStdioFile& file) {
  std::string bytes;
  char buffer[65536];
  size_t n;
  while ((n = file.Read(buffer, sizeof buffer)) > 0) {
    // The limit is checked before appending, so the string never grows past kMaxBytes, and an
    // oversize file leaves the object unchanged.
    if (bytes.size() + n > kMaxBytes) return false;
    bytes.append(buffer, n);
  }
  Assign(std::move(bytes));
  return true;
}

void CImportText::Assign(std::string bytes) {
  bytes_ = std::move(bytes);
  DetectEncoding();
}

void CImportText::DetectEncoding() {
  // A text shorter than 3 bytes compares unequal to the mark, so it has none.
  start_ = bytes_.compare(0, 3, kUtf8Mark) == 0 ? 3 : 0;
  // Pure ASCII counts as GBK, since both encodings read it alike.
  utf8_ = start_ == 3 || (HasHighByte(bytes_) && IsValidUtf8(bytes_));
}

void CImportText::ForEachLine(const std::function<bool(const Line&)>& take) const {
  CStrictUtf8ToGbk converter;
  Line line;
  size_t at = start_;
  while (at < bytes_.size()) {
    size_t end = bytes_.find('\n', at);
    size_t next = end == std::string::npos ? bytes_.size() : end + 1;
    if (end == std::string::npos) end = bytes_.size();
    size_t length = end - at;
    // A CR is taken off only before an LF; the end < size test keeps a CR that is the file's last
    // byte, so it reports as a bare CR.
    if (length > 0 && bytes_[end - 1] == '\r' && end < bytes_.size()) --length;
    ++line.number;
    line.problem = RawProblem(bytes_.data() + at, length);
    // An overlong line, which already carries its problem, is cut to kMaxLineBytes.
    line.text.assign(bytes_, at, std::min(length, kMaxLineBytes));
    if (!line.problem && utf8_) {
      std::string raw = std::move(line.text);
      // On a failed conversion, checking the raw bytes again tells which of the two reasons
      // applies.
      if (!converter.Convert(raw, line.text)) line.problem = IsValidUtf8(raw) ? kNotGbk : kNotUtf8;
    }
    if (!take(line)) return;
    // A final LF leaves at equal to the size, so no empty last line follows.
    at = next;
  }
}

}  // namespace tevo
