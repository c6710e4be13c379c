// The compressed package format shared by its writer (CLzwFileCodec) and
// its readers (CLzwFileCodec, CZpkPipe): the 36-byte identification header
// and the code values and limits of the LZW code stream that follows it.
//
// A package is the header followed by codes of 9 to 15 bits, packed most
// significant bit first; the last byte is padded with zero bits.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tevo {
namespace zpk {

// The header: the identification text followed by zero bytes. Readers skip
// it unread; writers put the text there.
constexpr size_t kHeaderSize = 36;
constexpr char kIdentification[] = "zpk file 1.0";
static_assert(sizeof(kIdentification) <= kHeaderSize, "identification fits the header");

// Fills header[0..kHeaderSize) with the identification block.
inline void FillHeader(unsigned char* header) {
  for (size_t i = 0; i < kHeaderSize; ++i) header[i] = 0;
  for (size_t i = 0; kIdentification[i] != '\0'; ++i) header[i] = static_cast<unsigned char>(kIdentification[i]);
}

// Control codes; 0..255 stand for the byte itself.
constexpr int32_t kEndOfStream = 256;
constexpr int32_t kWiden = 257;
constexpr int32_t kReset = 258;
constexpr int32_t kFirstFreeCode = 259;

constexpr int32_t kFreeMarker = -1;
constexpr int kMinWidth = 9;
constexpr int kMaxWidth = 15;
constexpr int32_t kMaxCode = (1 << kMaxWidth) - 1;                // 32767
constexpr int32_t kLargestCodeOfMinWidth = (1 << kMinWidth) - 1;  // 511

// The dictionary: blocks of entries, indexed by code, enough for every
// code. The packer finds its pairs in a table of its own (the code stream
// does not depend on how pairs are found).
constexpr int kBlockCount = 137;
constexpr int kBlockSize = 256;
static_assert(kBlockCount * kBlockSize > kMaxCode, "every code has an entry");

// Buffer sizes of the file codec and of the pipe's hand-over. The file
// codec reads and writes 64 KiB at a time: with 2 KiB transfers the system
// calls alone cost as much time as expanding a package does.
constexpr size_t kIoBufferSize = 65536;
constexpr size_t kHandoverSize = 2048;

}  // namespace zpk
}  // namespace tevo
