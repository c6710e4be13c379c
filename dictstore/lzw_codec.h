// CLzwCodec: LZW compression and expansion with variable code width (9 to
// 15 bits), the code stream of the dictionary packages.
//
// Subclasses supply the bytes: GetByte returns the next input byte or -1 at
// the end, PutByte takes one output byte (PutBytes a run of them). Compress
// and Expand run on the calling thread until the input ends, the end code
// is read, output is refused or the abort flag is set (the subclass's
// GetByte ends the input then). The abort flag is the one value another
// thread may touch.
//
// Speed: the codec stages its output in a window of its own and hands it
// over in large runs through PutBytes (at the end of an operation, and when
// it fails, whatever is staged is handed over first). A subclass that holds
// its input in a buffer may also lend the codec a window of that buffer
// (RefillInput), so that most bytes are taken without a virtual call. With
// a lent window the expander still looks at the abort flag at every input
// byte; the packer looks at it once per window.
//
// The dictionary lives in 137 separately allocated blocks of 256 entries,
// owned by the codec for its lifetime; the expander indexes them by code.
// Beside it the expander keeps the length of each code's string and where
// the string last appeared in the output, so that a string still in the
// output window is copied rather than rebuilt from its parent links. The
// compressor finds its pairs in a private table (CLzwPairTable). Expansion
// treats its input as hostile: every malformed code stream ends with
// failure, never with an access outside the dictionary or the window.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "dictstore/lzw_pair_table.h"
#include "dictstore/zpk_format.h"

namespace tevo {

// The expander copies short strings in blocks of this size, which may run
// past the end of its output window: the window has that much room beyond.
constexpr uint32_t kLzwCopyBlock = 16;

class CLzwCodec {
 public:
  CLzwCodec();
  virtual ~CLzwCodec();
  CLzwCodec(const CLzwCodec&) = delete;
  CLzwCodec& operator=(const CLzwCodec&) = delete;

  // The next input byte (0..255), or -1 at the end of the input.
  virtual int GetByte() = 0;
  // Delivers one output byte; false when it could not be delivered, which
  // ends the running operation with failure.
  virtual bool PutByte(int byte) = 0;
  // Delivers a run of output bytes, as PutByte for each would; codecs that
  // buffer their output take the run at once.
  virtual bool PutBytes(const unsigned char* bytes, size_t count);

  // Compresses all input into a code stream ending with the end code.
  // Returns the number of bytes written, or -1 when output failed or the
  // operation was aborted.
  virtual int64_t Compress();
  // Expands a code stream. Returns the number of bytes produced when the end
  // code is read, or -1 when the input ends first, the stream is malformed,
  // output failed or the operation was aborted.
  virtual int64_t Expand();

  void SetAbort() { abort_.store(true, std::memory_order_release); }
  bool IsAborted() const { return abort_.load(std::memory_order_acquire); }

  // Bytes delivered by the running (or last) operation.
  int64_t BytesProduced() const { return bytesProduced_; }

 protected:
  void ClearAbort() { abort_.store(false, std::memory_order_release); }

  // Called when the input window is used up (or the abort flag is set):
  // returns the next input byte or -1, like GetByte (which is what the
  // default does). An override may lend the codec the bytes that follow
  // through SetInputWindow; they must stay valid and unchanged until the
  // next RefillInput or ClearInputWindow.
  virtual int RefillInput();
  void SetInputWindow(const unsigned char* begin, const unsigned char* end) {
    inputNext_ = begin;
    inputEnd_ = end;
  }
  void ClearInputWindow() { inputNext_ = inputEnd_ = nullptr; }

 private:
  struct Entry {
    int32_t code;    // zpk::kFreeMarker when free
    int32_t parent;  // the prefix code
    uint8_t byte;    // the last byte of the string
  };
  // Where a decoded string lies in the output: start counted from the
  // first byte the operation produced.
  struct Run {
    int64_t start;
    uint32_t length;
    unsigned char first;  // its first byte
  };

  Entry& At(int32_t index) { return blocks_[index / zpk::kBlockSize][index % zpk::kBlockSize]; }
  void StartDictionary();

  int NextInputByte() {
    if (inputNext_ != inputEnd_ && !IsAborted()) return *inputNext_++;
    return RefillInput();
  }

  // Output window (lzw_codec.cpp).
  void StartOutput();
  bool DeliverOutput();
  unsigned char* ReserveOutput(uint32_t length) {
    if (windowFill_ + length <= kWindowSize) return window_.get() + windowFill_;
    return SlideWindow(length);
  }
  unsigned char* SlideWindow(uint32_t length);

  // Compression (lzw_compress.cpp).
  bool StageByte(unsigned byte);
  bool EndPhrase(int32_t prefix);
  bool WriteCode(int32_t code);
  bool FlushBits();

  // Expansion (lzw_expand.cpp).
  int32_t ReadCode(unsigned& bits, int& held, int width);
  // Expansion of everything after the first code of a dictionary;
  // returns 1 at the end code, 0 at a reset code, -1 on failure.
  int ExpandCodes(Run previous);
  // Writes the string of code (or, for the next free code, the previous
  // string followed by its own first byte) to the output window and
  // describes it in *written; false on failure.
  bool OutputString(int32_t code, int32_t nextCode, const Run& previous, Run* written);
  bool RebuildString(int32_t code, unsigned char* destination, uint32_t length);

  // The window holds the staged output and, while expanding, the most
  // recent output as history; sliding keeps the last kHistoryKept bytes,
  // more than the longest string, so the previous string is always there.
  static constexpr size_t kWindowSize = size_t{1} << 19;
  static constexpr size_t kHistoryKept = size_t{1} << 18;
  static_assert(kHistoryKept > zpk::kMaxCode && kWindowSize - kHistoryKept > zpk::kMaxCode,
                "the previous string stays in the window and a new one fits beside it");

  unsigned bitBuffer_ = 0;  // bits written but not yet staged, or read but not yet used
  int bitsHeld_ = 0;        // how many of bitBuffer_'s low bits those are
  int64_t bytesProduced_ = 0;
  std::atomic<bool> abort_{false};

  int width_ = zpk::kMinWidth;
  int32_t largestCode_ = zpk::kLargestCodeOfMinWidth;
  int32_t nextCode_ = zpk::kFirstFreeCode;
  int32_t entriesUsed_ = 0;  // entries at or above this index are free
  std::unique_ptr<Entry[]> blocks_[zpk::kBlockCount];

  // Made by the first operation that needs them.
  std::unique_ptr<int64_t[]> stringStarts_;    // by code
  std::unique_ptr<uint16_t[]> stringLengths_;  // by code
  std::unique_ptr<CLzwPairTable> pairs_;

  const unsigned char* inputNext_ = nullptr;
  const unsigned char* inputEnd_ = nullptr;

  std::unique_ptr<unsigned char[]> window_;
  size_t windowFill_ = 0;       // bytes in the window
  size_t windowDelivered_ = 0;  // of those, handed over through PutBytes
  int64_t windowStart_ = 0;     // output position of window_[0]
  bool outputRefused_ = false;
};

}  // namespace tevo
