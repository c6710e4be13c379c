// CLzwCodec::Expand: the unpacker. Each code's string is written straight
// into the output window: copied from where it last appeared when that is
// still in the window, otherwise rebuilt from its parent links.
#include <cstring>

#include "dictstore/lzw_codec.h"

namespace tevo {

using namespace zpk;

namespace {

// Copies a string from earlier output to the end of the output and
// returns its first byte. Short strings, the usual ones, move as one
// 16-byte block: it is read whole before it is written, and the window has
// room for the bytes beyond.
inline unsigned char CopyString(unsigned char* destination, const unsigned char* source, uint32_t length) {
  if (length <= kLzwCopyBlock) {
    unsigned char block[kLzwCopyBlock];
    std::memcpy(block, source, kLzwCopyBlock);
    std::memcpy(destination, block, kLzwCopyBlock);
    return block[0];
  }
  std::memcpy(destination, source, length);
  return source[0];
}

}  // namespace

// Returns the next code of the given width, or -1 when the input ends
// inside it. The bit buffer holds the bits fetched but not yet used
// (`held` of them, at its low end); a byte is fetched only when the code
// needs more bits. The expansion loop keeps buffer and count in locals.
inline int32_t CLzwCodec::ReadCode(unsigned& bits, int& held, int width) {
  while (held < width) {
    const int byte = NextInputByte();
    if (byte < 0) return -1;
    bits = (bits << 8) | (static_cast<unsigned>(byte) & 0xFF);
    held += 8;
  }
  held -= width;
  return static_cast<int32_t>((bits >> held) & ((1u << width) - 1));
}

inline bool CLzwCodec::OutputString(int32_t code, int32_t nextCode, const Run& previous, Run* written) {
  const uint32_t length = code < 256 ? 1 : code == nextCode ? previous.length + 1 : stringLengths_[code];
  unsigned char* destination = ReserveOutput(length);
  if (destination == nullptr) return false;
  // Sliding the window keeps the previous string, so it is read after.
  const int64_t start = windowStart_ + static_cast<int64_t>(windowFill_);
  unsigned char first;
  if (code < 256) {
    first = static_cast<unsigned char>(code);
    destination[0] = first;
  } else if (code == nextCode) {
    // The string being defined: the previous string and its own first byte.
    first = previous.first;
    CopyString(destination, window_.get() + (previous.start - windowStart_), previous.length);
    destination[previous.length] = first;
  } else if (stringStarts_[code] >= windowStart_) {
    first = CopyString(destination, window_.get() + (stringStarts_[code] - windowStart_), length);
  } else if (RebuildString(code, destination, length)) {
    first = destination[0];
  } else {
    return false;
  }
  windowFill_ += length;
  *written = Run{start, length, first};
  return true;
}

int64_t CLzwCodec::Expand() {
  if (!stringStarts_) {
    stringStarts_.reset(new int64_t[kMaxCode + 1]);
    stringLengths_.reset(new uint16_t[kMaxCode + 1]);
  }
  StartOutput();
  bitBuffer_ = 0;
  bitsHeld_ = 0;
  int outcome;
  do {
    StartDictionary();
    const int32_t first = ReadCode(bitBuffer_, bitsHeld_, width_);
    if (first == kEndOfStream) {
      outcome = 1;
      break;
    }
    // A dictionary always starts with a literal; anything else is damage.
    Run literal{};
    if (first < 0 || first > 255 || !OutputString(first, nextCode_, literal, &literal)) {
      outcome = -1;
      break;
    }
    outcome = ExpandCodes(literal);
  } while (outcome == 0);
  // What was decoded before a failure is still delivered.
  if (!DeliverOutput()) return -1;
  return outcome > 0 ? bytesProduced_ : -1;
}

// The hot loop: the bit buffer, the width and the next free code live in
// locals and go back to the members when it returns.
int CLzwCodec::ExpandCodes(Run previous) {
  int32_t oldCode = previous.first;
  unsigned bits = bitBuffer_;
  int held = bitsHeld_;
  int width = width_;
  int32_t next = nextCode_;
  int outcome = -1;
  for (;;) {
    const int32_t code = ReadCode(bits, held, width);
    if (code < 0) break;
    if (code == kEndOfStream || code == kReset) {
      outcome = code == kEndOfStream ? 1 : 0;
      break;
    }
    if (code == kWiden) {
      if (width >= kMaxWidth) break;
      ++width;
      continue;
    }
    // Only known codes and the one about to be defined can be decoded, and
    // no entry may be defined beyond the largest code.
    if (code > next || next > kMaxCode) break;
    Run current;
    if (!OutputString(code, next, previous, &current)) break;
    // The new entry is the previous string and this one's first byte, so
    // it lies where the previous string was output.
    At(next) = Entry{next, oldCode, current.first};
    stringStarts_[next] = previous.start;
    stringLengths_[next] = static_cast<uint16_t>(previous.length + 1);
    ++next;
    oldCode = code;
    previous = current;
  }
  bitBuffer_ = bits;
  bitsHeld_ = held;
  width_ = width;
  nextCode_ = entriesUsed_ = next;
  return outcome;
}

// Follows the parent links from the last byte back to the first, writing
// each byte at its place; a link that leaves the dictionary or a chain
// longer than the string's length is damage.
bool CLzwCodec::RebuildString(int32_t code, unsigned char* destination, uint32_t length) {
  unsigned char* place = destination + length;
  while (code > 255) {
    const Entry& entry = At(code);
    if (entry.code != code || place == destination + 1) return false;
    *--place = entry.byte;
    code = entry.parent;
  }
  if (code < 0 || place != destination + 1) return false;
  *--place = static_cast<unsigned char>(code);
  return true;
}

}  // namespace tevo
