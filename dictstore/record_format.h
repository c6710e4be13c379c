// On-disk layout of the record file (a dBase III style table) and of its
// index files: the constants that the reader and the writer share, so that
// both always agree on every offset.
//
// Data file: a header of H = 32 n + 33 bytes (n fields), then the records of
// R = 1 + sum of widths bytes each. Index file: 12 header bytes, then one
// 32-bit physical record number per logical position. All integers are
// little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tevo {
namespace dbf {

constexpr unsigned char kVersion = 0x03;          // written by CreateTable
constexpr unsigned char kVersionWithMemo = 0x83;  // accepted on open as well

constexpr int kCountOffset = 4;          // signed 32-bit record count
constexpr int kHeaderLengthOffset = 8;   // signed 16-bit H
constexpr int kRecordLengthOffset = 10;  // signed 16-bit R
constexpr int kPrefixSize = 32;          // fixed header part before the descriptors

constexpr int kDescriptorSize = 32;
constexpr int kDescriptorNameSize = 10;
constexpr int kDescriptorTypeOffset = 11;
constexpr int kDescriptorWidthOffset = 16;
constexpr int kDescriptorDecimalsOffset = 17;

// H = 32 n + 33: prefix, descriptors and the one terminator byte.
constexpr int kHeaderOverhead = kPrefixSize + 1;
// Creation writes filler from offset 1 up to and including offset H + 1, so
// a new table's file is H + 2 bytes long.
constexpr int kFillerPastHeader = 2;

constexpr int kMaxFieldWidth = 255;              // the descriptor keeps one byte of it
constexpr int kMaxHeaderOrRecordLength = 32767;  // both stored as signed 16-bit
constexpr int kMaxFields = (kMaxHeaderOrRecordLength - kHeaderOverhead) / kDescriptorSize;

constexpr char kLiveFlag = ' ';
constexpr char kDeletedFlag = '*';

constexpr int HeaderLengthFor(int fieldCount) { return kDescriptorSize * fieldCount + kHeaderOverhead; }

}  // namespace dbf

namespace inx {

constexpr uint32_t kMagic = 0x00FF00FF;
constexpr int kCountOffset = 4;     // table's record count when the index was built
constexpr int kKeyFieldOffset = 8;  // number of the key field
constexpr int kHeaderSize = 12;
constexpr int kEntrySize = 4;

}  // namespace inx

// Normalisation works on texts of at most 255 bytes in a 256-byte buffer.
constexpr size_t kKeyBufferSize = 256;
// Chunk size of the sort cache of BuildIndex.
constexpr int32_t kSortCacheChunkSize = 100000;

}  // namespace tevo
