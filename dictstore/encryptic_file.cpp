#include "encryptic_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace tevo {
namespace {

// The system's key material. Every stored dictionary depends on these
// values: they were chosen once and must never change.
constexpr unsigned char kKeyByte = 0x5C;

constexpr unsigned char kPositionTable[256] = {
    0x8A, 0x9B, 0x91, 0x32, 0x50, 0xF9, 0x06, 0x2A, 0x42, 0xBB, 0xED, 0x76, 0xFC, 0xC0, 0x96, 0x32, 0xDD, 0xFB,
    0xDD, 0x88, 0xAA, 0x9F, 0x30, 0x2E, 0x5B, 0x21, 0xAF, 0xC0, 0x41, 0x49, 0x7A, 0x03, 0x34, 0x06, 0x34, 0x85,
    0x3B, 0x52, 0xD0, 0xD8, 0x85, 0x13, 0xB2, 0x45, 0xB4, 0x7F, 0x89, 0xD7, 0xCE, 0xE4, 0x65, 0x6B, 0xB4, 0x29,
    0x2B, 0xB9, 0x83, 0x8D, 0x8E, 0xF9, 0x88, 0xEA, 0xBD, 0x73, 0xE6, 0x5A, 0x42, 0xA2, 0x2D, 0xAC, 0x6A, 0xA4,
    0xF8, 0xA9, 0xC6, 0xC5, 0x7C, 0x18, 0x9F, 0x6C, 0x42, 0x79, 0x71, 0xFB, 0x8B, 0x7C, 0x88, 0x9B, 0xA1, 0x0E,
    0x92, 0xD4, 0xB7, 0x7D, 0xBC, 0xFF, 0x85, 0x01, 0x94, 0x7E, 0x7C, 0x13, 0x71, 0x5F, 0x0C, 0xBB, 0x9F, 0x6F,
    0xA6, 0x77, 0xDE, 0x2D, 0x87, 0xC6, 0xBA, 0x50, 0x6C, 0xA7, 0x81, 0x6F, 0x94, 0x6B, 0xF5, 0xCA, 0x67, 0xEC,
    0x90, 0xF7, 0xA4, 0xFC, 0xC1, 0x14, 0xDB, 0xEC, 0x4D, 0x58, 0x7D, 0xCE, 0x76, 0x3F, 0x2A, 0xDB, 0xA5, 0x34,
    0xAA, 0xBD, 0xEC, 0x55, 0x1C, 0xF5, 0x23, 0x32, 0xEF, 0x9D, 0xBC, 0x1E, 0x0A, 0x98, 0x11, 0xB1, 0x48, 0x0A,
    0x84, 0x8D, 0x7F, 0x9A, 0xFA, 0xDF, 0x73, 0x07, 0x80, 0x4E, 0x7F, 0x18, 0x0F, 0xC0, 0xB9, 0x1C, 0x88, 0x57,
    0x5D, 0xED, 0x8F, 0xC9, 0x9A, 0x79, 0x8E, 0x64, 0x03, 0x46, 0xEF, 0x3E, 0x1F, 0x4A, 0xA7, 0x60, 0x46, 0xCD,
    0x1C, 0xA6, 0x27, 0xCD, 0x80, 0x34, 0x08, 0xCC, 0x94, 0xF1, 0xEF, 0xC9, 0xA2, 0x25, 0xED, 0xC6, 0xAC, 0x5A,
    0x1D, 0xF2, 0x1B, 0xE5, 0x38, 0x29, 0xF7, 0xAA, 0x9D, 0xA6, 0x1D, 0xC2, 0x8A, 0xF9, 0x8A, 0xFF, 0x3D, 0x00,
    0x0C, 0x8E, 0x80, 0x8E, 0xF9, 0xE1, 0x62, 0xC8, 0x89, 0x02, 0x34, 0x73, 0xA0, 0x12, 0x73, 0x60, 0xE0, 0xD3,
    0x71, 0x0C, 0xC3, 0xE8,
};

// The whole mode-2 key stream: it depends only on an offset's low 16 bits,
// so one 65536-byte period serves every transfer and scrambling becomes a
// plain XOR of two byte runs. The period is followed by the start of the
// next, so that a key run of kKeyRunLength may begin anywhere in it.
const unsigned char* PositionKeyStream() {
  static const std::array<unsigned char, 65536 + CEncrypticFile::kKeyRunLength> stream = [] {
    std::array<unsigned char, 65536 + CEncrypticFile::kKeyRunLength> keys{};
    for (uint32_t p = 0; p < keys.size(); ++p) keys[p] = CEncrypticFile::PositionKey(p);
    return keys;
  }();
  return stream.data();
}

// Sixteen bytes at a time: whole tables are unscrambled on every full scan.
using Bytes16 = unsigned char __attribute__((vector_size(16)));

}  // namespace

unsigned char CEncrypticFile::KeyByte() { return kKeyByte; }

void CEncrypticFile::XorBytes(const unsigned char* bytes, const unsigned char* keys, size_t count,
                              unsigned char* out) {
  size_t i = 0;
  for (; i + 16 <= count; i += 16) {
    Bytes16 word, key;
    std::memcpy(&word, bytes + i, 16);
    std::memcpy(&key, keys + i, 16);
    word ^= key;
    std::memcpy(out + i, &word, 16);
  }
  for (; i < count; ++i) out[i] = bytes[i] ^ keys[i];
}

unsigned char CEncrypticFile::PositionKey(uint32_t position) {
  unsigned high = kPositionTable[(position >> 8) & 0xFF];
  return kPositionTable[(high + (position & 0xFF)) & 0xFF];
}

void CEncrypticFile::SetScrambleMode(int32_t mode) {
  static const std::array<unsigned char, kKeyRunLength> kNoKeys{};
  static const std::array<unsigned char, kKeyRunLength> kKeyBytes = [] {
    std::array<unsigned char, kKeyRunLength> keys{};
    keys.fill(kKeyByte);
    return keys;
  }();
  scrambleMode_ = mode;
  keyRunMask_ = mode == kScramblePositionTable ? 0xFFFF : 0;
  keyRuns_ = mode == kScrambleKeyByte         ? kKeyBytes.data()
             : mode == kScramblePositionTable ? PositionKeyStream()
                                              : kNoKeys.data();
}

void CEncrypticFile::Scramble(unsigned char* bytes, size_t count, uint32_t position) const {
  if (scrambleMode_ == kScrambleKeyByte) {
    // Sixteen key bytes at a time, then the bytes left over.
    Bytes16 key;
    for (auto i = 0; i < 16; ++i) key[i] = keyByte_;
    size_t i = 0;
    for (; i + 16 <= count; i += 16) {
      Bytes16 word;
      std::memcpy(&word, bytes + i, 16);
      word ^= key;
      std::memcpy(bytes + i, &word, 16);
    }
    for (; i < count; ++i) bytes[i] ^= keyByte_;
  } else if (scrambleMode_ == kScramblePositionTable) {
    const unsigned char* keys = PositionKeyStream();
    size_t done = 0;
    while (done < count) {
      uint32_t offset = (position + static_cast<uint32_t>(done)) & 0xFFFF;
      size_t run = std::min<size_t>(count - done, 65536 - offset);
      XorBytes(bytes + done, keys + offset, run, bytes + done);
      done += run;
    }
  }
}

int64_t CEncrypticFile::Seek(int64_t offset, SeekPosition from) {
  int64_t result = CStdioFile::Seek(offset, from);
  if (result >= 0) positionCounter_ = static_cast<uint32_t>(result);
  return result;
}

size_t CEncrypticFile::Read(void* buffer, size_t count) {
  size_t done = CStdioFile::Read(buffer, count);
  Scramble(static_cast<unsigned char*>(buffer), done, positionCounter_);
  positionCounter_ += static_cast<uint32_t>(done);
  return done;
}

size_t CEncrypticFile::Write(const void* buffer, size_t count) {
  size_t done;
  if (scrambleMode_ == kScramblePlain) {
    done = CStdioFile::Write(buffer, count);
  } else {
    // Scramble a copy: the caller's bytes stay plain.
    const unsigned char* plain = static_cast<const unsigned char*>(buffer);
    std::vector<unsigned char> copy(plain, plain + count);
    Scramble(copy.data(), count, positionCounter_);
    done = CStdioFile::Write(copy.data(), count);
  }
  // Advance by what reached the file, so that the counter stays the file
  // offset even after a short write.
  positionCounter_ += static_cast<uint32_t>(done);
  return done;
}

}  // namespace tevo
