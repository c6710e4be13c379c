// Fuzz target for the package reader: arbitrary bytes as the code stream of
// a package, expanded both by the codec directly and through the pipe with
// a consumer reading lines. Any crash, out-of-bounds access, hang or
// sanitizer report is a finding; failure results are expected. The codec's
// result and bytes must equal those of the plain reference coder, and the
// same bytes, taken as text, must pack exactly as the reference packs them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "dictstore/lzw_codec.h"
#include "dictstore/lzw_reference.h"
#include "dictstore/zpk_format.h"
#include "dictstore/zpk_pipe.h"

namespace {

// Reads from memory, byte by byte or (lendWindow) from lent windows, and
// collects what it is given.
class MemoryCodec : public tevo::CLzwCodec {
 public:
  MemoryCodec(const uint8_t* data, size_t size, bool lendWindow)
      : data_(data), size_(size), lendWindow_(lendWindow) {}
  int GetByte() override { return position_ < size_ ? data_[position_++] : -1; }
  int RefillInput() override {
    const int byte = GetByte();
    if (byte >= 0 && lendWindow_) {
      const size_t end = position_ + 700 < size_ ? position_ + 700 : size_;
      SetInputWindow(data_ + position_, data_ + end);
      position_ = end;
    }
    return byte;
  }
  bool PutByte(int byte) override {
    if (byte < 0 || byte > 255) __builtin_trap();
    output_.push_back(static_cast<char>(byte));
    return true;
  }
  const std::string& output() const { return output_; }

 private:
  const uint8_t* data_;
  size_t size_;
  bool lendWindow_;
  size_t position_ = 0;
  std::string output_;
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
  bool written =
      fwrite(header, 1, sizeof header, file) == sizeof header && (size == 0 || fwrite(data, 1, size, file) == size);
  return fclose(file) == 0 && written;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool lendWindow = size % 2 == 1;
  MemoryCodec expander(data, size, lendWindow);
  const int64_t direct = expander.Expand();
  const tevo::lzw_reference::Expansion expected =
      tevo::lzw_reference::Expand(std::string(reinterpret_cast<const char*>(data), size));
  if (direct != expected.result || expander.output() != expected.bytes) __builtin_trap();

  MemoryCodec packer(data, size, lendWindow);
  const int64_t packed = packer.Compress();
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (packed != static_cast<int64_t>(packer.output().size()) ||
      packer.output() != tevo::lzw_reference::Compress(text))
    __builtin_trap();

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
