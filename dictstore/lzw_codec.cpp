#include "dictstore/lzw_codec.h"

#include <algorithm>

namespace tevo {

using namespace zpk;

CLzwCodec::CLzwCodec() : decodeStack_(new unsigned char[kDecodeStackSize]) {
  for (auto& block : blocks_) block.reset(new Entry[kBlockSize]);
  StartDictionary();
}

CLzwCodec::~CLzwCodec() = default;

// Empties the dictionary and returns to the narrowest code width. The bit
// buffer is left alone: a reset in mid-stream continues at the same bit.
void CLzwCodec::StartDictionary() {
  for (auto& block : blocks_) {
    for (int i = 0; i < kBlockSize; ++i) block[i] = Entry{kFreeMarker, kFreeMarker, 0};
  }
  nextCode_ = kFirstFreeCode;
  width_ = kMinWidth;
  largestCode_ = kLargestCodeOfMinWidth;
}

// Double hashing in a prime-sized table: the probe sequence visits every
// slot, and the table never holds more than kMaxCode - 258 pairs, so a free
// slot is always found.
int32_t CLzwCodec::FindSlot(int32_t prefix, int byte) {
  int32_t slot = prefix ^ (byte << (kMaxWidth - 8));
  const int32_t step = slot == 0 ? 1 : kHashSlots - slot;
  for (;;) {
    const Entry& entry = At(slot);
    if (entry.code == kFreeMarker) return slot;
    if (entry.parent == prefix && entry.byte == byte) return slot;
    slot -= step;
    if (slot < 0) slot += kHashSlots;
  }
}

bool CLzwCodec::PutBytes(const unsigned char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!PutByte(bytes[i])) return false;
  return true;
}

bool CLzwCodec::Emit(int byte) {
  if (!PutByte(byte & 0xFF)) return false;
  ++bytesProduced_;
  return true;
}

bool CLzwCodec::WriteCode(int32_t code) {
  for (int bit = width_ - 1; bit >= 0; --bit) {
    if ((code >> bit) & 1) bitBuffer_ |= bitMask_;
    bitMask_ >>= 1;
    if (bitMask_ == 0) {
      if (!Emit(static_cast<int>(bitBuffer_))) return false;
      bitBuffer_ = 0;
      bitMask_ = 0x80;
    }
  }
  return true;
}

bool CLzwCodec::FlushBits() {
  if (bitMask_ == 0x80) return true;
  bool written = Emit(static_cast<int>(bitBuffer_));
  bitBuffer_ = 0;
  bitMask_ = 0x80;
  return written;
}

// Returns the next code of the current width, or -1 when the input ends
// inside it.
// Takes the code's bits most significant first. While expanding, the bit
// buffer holds the bits fetched but not yet used (bitsHeld_ of them, at its
// low end); a byte is fetched only when the code needs more bits.
int32_t CLzwCodec::ReadCode() {
  while (bitsHeld_ < width_) {
    int byte = GetByte();
    if (byte < 0) return -1;
    bitBuffer_ = (bitBuffer_ << 8) | (static_cast<unsigned>(byte) & 0xFF);
    bitsHeld_ += 8;
  }
  bitsHeld_ -= width_;
  return static_cast<int32_t>((bitBuffer_ >> bitsHeld_) & ((1u << width_) - 1));
}

int64_t CLzwCodec::Compress() {
  bytesProduced_ = 0;
  bitBuffer_ = 0;
  bitMask_ = 0x80;
  StartDictionary();
  const int first = GetByte();
  int32_t prefix = first < 0 ? kEndOfStream : first;
  for (int byte; first >= 0 && (byte = GetByte()) >= 0;) {
    Entry& entry = At(FindSlot(prefix, byte));
    if (entry.code != kFreeMarker) {
      prefix = entry.code;
      continue;
    }
    entry = Entry{nextCode_++, prefix, static_cast<uint8_t>(byte)};
    if (!WriteCode(prefix)) return -1;
    if (nextCode_ > kMaxCode) {
      if (!WriteCode(kReset)) return -1;
      StartDictionary();
    } else if (nextCode_ > largestCode_) {
      if (!WriteCode(kWiden)) return -1;
      ++width_;
      largestCode_ = largestCode_ * 2 + 1;
    }
    prefix = byte;
  }
  // An aborted input is cut short: report it rather than a valid package.
  if (IsAborted()) return -1;
  if (!WriteCode(prefix) || !WriteCode(kEndOfStream) || !FlushBits()) return -1;
  return bytesProduced_;
}

int64_t CLzwCodec::Expand() {
  bytesProduced_ = 0;
  bitBuffer_ = 0;
  bitsHeld_ = 0;
  for (;;) {
    StartDictionary();
    const int32_t first = ReadCode();
    if (first == kEndOfStream) return bytesProduced_;
    // A dictionary always starts with a literal; anything else is damage.
    if (first < 0 || first > 255 || !Emit(first)) return -1;
    const int outcome = ExpandCodes(first);
    if (outcome > 0) return bytesProduced_;
    if (outcome < 0) return -1;
  }
}

int CLzwCodec::ExpandCodes(int32_t oldCode) {
  int leadByte = oldCode;
  for (;;) {
    const int32_t code = ReadCode();
    if (code < 0) return -1;
    if (code == kEndOfStream) return 1;
    if (code == kReset) return 0;
    if (code == kWiden) {
      if (width_ >= kMaxWidth) return -1;
      ++width_;
      continue;
    }
    // Only known codes and the one about to be defined can be decoded, and
    // no entry may be defined beyond the largest code.
    if (code > nextCode_ || nextCode_ > kMaxCode) return -1;
    leadByte = OutputString(code, oldCode, leadByte);
    if (leadByte < 0) return -1;
    At(nextCode_) = Entry{nextCode_, oldCode, static_cast<uint8_t>(leadByte)};
    ++nextCode_;
    oldCode = code;
  }
}

int CLzwCodec::OutputString(int32_t code, int32_t oldCode, int leadByte) {
  size_t depth = 0;
  if (code == nextCode_) {
    // The string being defined: the previous string and its own first byte.
    decodeStack_[depth++] = static_cast<unsigned char>(leadByte);
    code = oldCode;
  }
  while (code > 255) {
    const Entry& entry = At(code);
    if (entry.code != code || depth >= kDecodeStackSize) return -1;
    decodeStack_[depth++] = entry.byte;
    code = entry.parent;
  }
  if (code < 0 || depth >= kDecodeStackSize) return -1;
  decodeStack_[depth++] = static_cast<unsigned char>(code);
  const int first = code;
  // The stack holds the string backwards: turn it round and deliver it whole.
  std::reverse(decodeStack_.get(), decodeStack_.get() + depth);
  if (!PutBytes(decodeStack_.get(), depth)) return -1;
  bytesProduced_ += static_cast<int64_t>(depth);
  return first;
}

}  // namespace tevo
