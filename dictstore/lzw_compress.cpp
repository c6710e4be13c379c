// CLzwCodec::Compress: the packer. Codes go into a bit buffer and whole
// bytes from it into the output window, which is handed over when full.
#include "dictstore/lzw_codec.h"

namespace tevo {

using namespace zpk;

// The packer keeps no history: a full window is handed over and refilled
// from its start.
inline bool CLzwCodec::StageByte(unsigned byte) {
  if (windowFill_ == kWindowSize) {
    if (!DeliverOutput()) return false;
    windowFill_ = windowDelivered_ = 0;
  }
  window_[windowFill_++] = static_cast<unsigned char>(byte);
  return true;
}

// Adds the code's bits below those held, most significant first, and
// stages every complete byte. At most 7 bits are held between codes, so
// the buffer never holds more than 22: one or two complete bytes, both
// stored at once while the window has room (a byte stored beyond the
// complete ones is rewritten by the next code).
inline bool CLzwCodec::WriteCode(int32_t code) {
  bitBuffer_ = (bitBuffer_ << width_) | static_cast<unsigned>(code);
  bitsHeld_ += width_;
  if (windowFill_ + 2 <= kWindowSize) {
    const unsigned aligned = bitBuffer_ << (32 - bitsHeld_);
    window_[windowFill_] = static_cast<unsigned char>(aligned >> 24);
    window_[windowFill_ + 1] = static_cast<unsigned char>(aligned >> 16);
    windowFill_ += static_cast<size_t>(bitsHeld_ >> 3);
    bitsHeld_ &= 7;
    return true;
  }
  while (bitsHeld_ >= 8) {
    bitsHeld_ -= 8;
    if (!StageByte(bitBuffer_ >> bitsHeld_)) return false;
  }
  return true;
}

// Stages the last bits, padded with zero bits, and hands everything over.
bool CLzwCodec::FlushBits() {
  if (bitsHeld_ > 0) {
    if (!StageByte(bitBuffer_ << (8 - bitsHeld_))) return false;
    bitsHeld_ = 0;
  }
  return DeliverOutput();
}

// A pair not in the dictionary ends a phrase: the pair gets the next free
// code and the phrase's code is written, followed by a reset when the
// codes are used up or a widen when they outgrow the width.
inline bool CLzwCodec::EndPhrase(int32_t prefix) {
  pairs_->InsertAtMiss(nextCode_++);
  if (!WriteCode(prefix)) return false;
  if (nextCode_ > kMaxCode) {
    if (!WriteCode(kReset)) return false;
    StartDictionary();
    pairs_->Clear();
  } else if (nextCode_ > largestCode_) {
    if (!WriteCode(kWiden)) return false;
    ++width_;
    largestCode_ = largestCode_ * 2 + 1;
  }
  return true;
}

int64_t CLzwCodec::Compress() {
  StartOutput();
  bitBuffer_ = 0;
  bitsHeld_ = 0;
  StartDictionary();
  if (pairs_) {
    pairs_->Clear();
  } else {
    pairs_.reset(new CLzwPairTable);
  }
  const int first = NextInputByte();
  int32_t prefix = first < 0 ? kEndOfStream : first;
  for (int byte; first >= 0 && (byte = NextInputByte()) >= 0;) {
    // That byte, then the rest of the input window in a tight loop; the
    // abort flag is looked at for each window (the subclass's refill
    // looks at it too).
    const unsigned char* next = inputNext_;
    for (;;) {
      const int32_t known = pairs_->Find(prefix, byte);
      if (known >= 0) {
        prefix = known;
      } else {
        if (!EndPhrase(prefix)) return -1;
        prefix = byte;
      }
      if (next == inputEnd_) break;
      byte = *next++;
    }
    inputNext_ = next;
  }
  // An aborted input is cut short: report it rather than a valid package.
  if (IsAborted()) {
    DeliverOutput();
    return -1;
  }
  if (!WriteCode(prefix) || !WriteCode(kEndOfStream) || !FlushBits()) return -1;
  return bytesProduced_;
}

}  // namespace tevo
