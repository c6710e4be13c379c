// CLzwCodec: LZW compression and expansion with variable code width (9 to
// 15 bits), the code stream of the dictionary packages.
//
// Subclasses supply the bytes: GetByte returns the next input byte or -1 at
// the end, PutByte takes one output byte. Compress and Expand run on the
// calling thread until the input ends, the end code is read, PutByte
// refuses a byte or the abort flag is set (the subclass's GetByte ends the
// input then). The abort flag is the one value another thread may touch.
//
// The dictionary lives in 137 separately allocated blocks of 256 entries,
// owned by the codec for its lifetime. The compressor uses its first 35023
// entries as an open-addressing hash table; the expander indexes entries by
// code. Expansion treats its input as hostile: every malformed code stream
// ends with failure, never with an access outside the dictionary or the
// decode stack.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "dictstore/zpk_format.h"

namespace tevo {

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

 private:
  struct Entry {
    int32_t code;    // zpk::kFreeMarker when free
    int32_t parent;  // the prefix code
    uint8_t byte;    // the last byte of the string
  };

  Entry& At(int32_t index) { return blocks_[index / zpk::kBlockSize][index % zpk::kBlockSize]; }
  void StartDictionary();
  int32_t FindSlot(int32_t prefix, int byte);

  bool Emit(int byte);
  bool WriteCode(int32_t code);
  bool FlushBits();
  int32_t ReadCode();

  // Expansion of everything after the first code of a dictionary;
  // returns 1 at the end code, 0 at a reset code, -1 on failure.
  int ExpandCodes(int32_t oldCode);
  // Writes the string of code (or, for the next free code, of oldCode
  // followed by leadByte) in forward order; returns its first byte, or -1.
  int OutputString(int32_t code, int32_t oldCode, int leadByte);

  unsigned bitMask_ = 0x80;
  unsigned bitBuffer_ = 0;
  int bitsHeld_ = 0;  // expansion: bits of bitBuffer_ not yet read
  int64_t bytesProduced_ = 0;
  std::atomic<bool> abort_{false};

  int width_ = zpk::kMinWidth;
  int32_t largestCode_ = zpk::kLargestCodeOfMinWidth;
  int32_t nextCode_ = zpk::kFirstFreeCode;
  std::unique_ptr<unsigned char[]> decodeStack_;
  std::unique_ptr<Entry[]> blocks_[zpk::kBlockCount];
};

}  // namespace tevo
