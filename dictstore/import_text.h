// The text of an import file, read whole and cut into numbered lines for
// the two passes of an import (validation, then appending), so that a pipe
// or a terminal serves as well as a regular file.
//
// A file with a UTF-8 byte-order mark, or whose bytes are all well-formed
// UTF-8 and not all ASCII, is UTF-8 and converted to GBK line by line;
// anything else is taken as GBK. Lines end with LF or CR LF; a final line
// end starts no further line. Lines that cannot be taken as text carry the
// reason as their problem: a NUL byte, a CR that ends no line, a character
// that GBK cannot hold, bytes that are not UTF-8 in a UTF-8 file, or more
// than kMaxLineBytes bytes.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/std_file.h"

namespace tevo {

class CImportText {
 public:
  static constexpr size_t kMaxBytes = size_t{256} << 20;
  static constexpr size_t kMaxLineBytes = 4096;

  struct Line {
    long number = 0;      // counted from 1
    std::string text;     // GBK, without its line end
    const char* problem;  // nullptr, or why the line is no text (GBK)
  };

  // Reads the file from its position to its end. False when a read fails
  // or the text is longer than kMaxBytes.
  bool Load(CStdioFile& file);
  void Assign(std::string bytes);

  bool IsUtf8() const { return utf8_; }
  // Hands every line to `take` in order until it returns false.
  void ForEachLine(const std::function<bool(const Line&)>& take) const;

 private:
  void DetectEncoding();

  std::string bytes_;
  size_t start_ = 0;  // past a byte-order mark
  bool utf8_ = false;
};

}  // namespace tevo
