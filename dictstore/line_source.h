// ILineSource: a producer of text lines for a consumer thread, such as the
// dictionary import reading a package as it is being expanded (CZpkPipe).
#pragma once

#include <cstddef>
#include <string>

namespace tevo {

class ILineSource {
 public:
  virtual ~ILineSource() = default;

  // Reads the next line, without its line end, into line. bufferSize is the
  // size of the caller's line buffer including its terminating zero, so at
  // most bufferSize - 1 bytes are returned (the callers pass 255). Returns
  // false at the end of the data when no byte of a line was read. May block
  // until the producer delivers.
  virtual bool ReadLine(std::string& line, size_t bufferSize) = 0;
};

}  // namespace tevo
