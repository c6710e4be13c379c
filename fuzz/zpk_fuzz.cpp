// Fuzz target for the package reader: arbitrary bytes as the code stream of
// a package, expanded both by the codec directly and through the pipe with
// a consumer reading lines. Any crash, out-of-bounds access, hang or
// sanitizer report is a finding; failure results are expected.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "dictstore/lzw_codec.h"
#include "dictstore/zpk_format.h"
#include "dictstore/zpk_pipe.h"

namespace {

class MemoryExpander : public tevo::CLzwCodec {
 public:
  MemoryExpander(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  int GetByte() override { return position_ < size_ ? data_[position_++] : -1; }
  bool PutByte(int byte) override {
    if (byte < 0 || byte > 255) __builtin_trap();
    return true;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t position_ = 0;
};

const std::string& PackagePath() {
  static const std::string path = "/tmp/zpk_fuzz_" + std::to_string(getpid()) + ".zpk";
  return path;
}

bool WritePackage(const uint8_t* data, size_t size) {
  FILE* file = fopen(PackagePath().c_str(), "wb");
  if (!file) return false;
  unsigned char header[tevo::zpk::kHeaderSize];
  tevo::zpk::FillHeader(header);
  bool written = fwrite(header, 1, sizeof header, file) == sizeof header &&
                 (size == 0 || fwrite(data, 1, size, file) == size);
  return fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MemoryExpander expander(data, size);
  const int64_t direct = expander.Expand();

  if (!WritePackage(data, size)) return 0;
  tevo::CZpkPipe pipe;
  pipe.Reset();
  if (!pipe.OpenPackage(PackagePath()) || !pipe.StartWorker()) return 0;
  std::string line;
  size_t lineBytes = 0;
  while (pipe.ReadLine(line, 255)) {
    if (line.empty() || line.size() > 254) __builtin_trap();
    lineBytes += line.size();
  }
  pipe.Stop();
  // The pipe expands the same stream: the same outcome, and never more
  // text than the codec produced.
  if (pipe.ExpandResult() != direct) __builtin_trap();
  if (direct >= 0 && lineBytes > static_cast<size_t>(direct)) __builtin_trap();
  return 0;
}
