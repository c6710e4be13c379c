/*
 * Tests CEncrypticFile by writing and reading files through it in each scramble mode, and checks
 * the stored bytes through a plain CStdioFile in DiskBytes. Pattern and RandomPieces give seeded,
 * repeatable data and transfer sizes, so a failure reproduces exactly. The tests cover round trips
 * in pieces of varying size, the 65536-byte period of mode 2's key stream, reads that run past the
 * end, and a write that fails part-way. Each CEncrypticFile is seeked before its first transfer,
 * as the class requires.
 */
#include "dictstore/encryptic_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/test_dir.h"

namespace tevo {
namespace {

// Returns the bytes as stored, with no unscrambling, or an empty vector when the file cannot be
// opened.
std::vector<unsigned char> DiskBytes(const std::string& path) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead)) return {};
  std::vector<unsigned char> bytes(static_cast<size_t>(file.GetLength()));
  // Keeps only what Read delivered, so a short read shows as a shorter vector.
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes;
}

std::vector<unsigned char> Pattern(size_t size, unsigned seed) {
  // Seeded mt19937 output cut to its low byte, so the same size and seed always give the same
  // bytes.
  std::mt19937 random(seed);
  std::vector<unsigned char> bytes(size);
  for (auto& byte : bytes) byte = static_cast<unsigned char>(random());
  return bytes;
}

// Piece sizes that add up to total, cut at pseudo-random points.
std::vector<size_t> RandomPieces(size_t total, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<size_t> pieces;
  while (total > 0) {
    // Each piece is 1 to 5000 bytes and the last is cut to what remains, so the pieces sum to
    // exactly total; a total of 0 gives no pieces.
    size_t piece = std::min<size_t>(total, 1 + random() % 5000);
    pieces.push_back(piece);
    total -= piece;
  }
  return pieces;
}

TEST(EncrypticFile, ReadsBackWhatWasWrittenInEveryModeAcrossSplitTransfers) {
  // More than 65536 bytes so that mode 2's key stream wraps around.
  const std::vector<unsigned char> plain = Pattern(70001, 1);
  for (int32_t mode : {kScramblePlain, kScrambleKeyByte, kScramblePositionTable}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    TestDir dir;
    std::string path = dir.Path("data.bin");
    {
      CEncrypticFile out;
      out.SetScrambleMode(mode);
      ASSERT_TRUE(out.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite));
      // The seek comes first because the class keeps its own position counter, and every user sets
      // it before the first transfer.
      out.Seek(0, CStdioFile::begin);
      size_t at = 0;
      for (size_t piece : RandomPieces(plain.size(), 2)) {
        ASSERT_EQ(out.Write(&plain[at], piece), piece);
        at += piece;
        // The counter advances by exactly the bytes written, so after each piece it equals the
        // running sum.
        ASSERT_EQ(out.GetPositionCounter(), at);
      }
    }
    std::vector<unsigned char> disk = DiskBytes(path);
    // Mode 0 must store the bytes as given; the two scrambling modes must not.
    if (mode == kScramblePlain)
      EXPECT_EQ(disk, plain);
    else
      EXPECT_NE(disk, plain);

    CEncrypticFile in;
    in.SetScrambleMode(mode);
    ASSERT_TRUE(in.Open(path, CStdioFile::modeRead));
    in.Seek(0, CStdioFile::begin);
    std::vector<unsigned char> back(plain.size());
    size_t at = 0;
    // A different seed cuts the reads at other points than the writes, so read pieces straddle
    // write boundaries.
    for (size_t piece : RandomPieces(plain.size(), 3)) {
      ASSERT_EQ(in.Read(&back[at], piece), piece);
      at += piece;
    }
    EXPECT_EQ(back, plain);

    // Reading from the middle needs only the offset, not what came before.
    const uint32_t middle = 65530;
    // 65530 plus 20 bytes runs to 65550, past offset 65536 where mode 2's keys start over, so this
    // read crosses the wrap.
    ASSERT_EQ(in.Seek(middle, CStdioFile::begin), middle);
    EXPECT_EQ(in.GetPositionCounter(), middle);
    unsigned char some[20];
    ASSERT_EQ(in.Read(some, sizeof some), sizeof some);
    EXPECT_TRUE(std::equal(some, some + sizeof some, &plain[middle]));
  }
}

TEST(EncrypticFile, PositionKeyStreamRepeatsEvery65536BytesAndVariesBetweenNeighbours) {
  TestDir dir;
  std::string path = dir.Path("keys.bin");
  // Two full periods plus one byte, so each offset 0 .. 65536 has a partner 65536 further on and a
  // right-hand neighbour inside the file.
  const size_t size = 2 * 65536 + 1;
  {
    CEncrypticFile out;
    out.SetScrambleMode(kScramblePositionTable);
    ASSERT_TRUE(out.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite));
    out.Seek(0, CStdioFile::begin);
    std::vector<unsigned char> zeros(size, 0);
    ASSERT_EQ(out.Write(zeros.data(), size), size);
  }
  // Zero bytes scrambled are the key stream itself.
  std::vector<unsigned char> disk = DiskBytes(path);
  ASSERT_EQ(disk.size(), size);
  size_t neighboursDiffering = 0;
  for (uint32_t p = 0; p + 65536 < size; ++p) {
    ASSERT_EQ(disk[p], disk[p + 65536]) << "offset " << p;
    ASSERT_EQ(disk[p], CEncrypticFile::PositionKey(p)) << "offset " << p;
    if (disk[p] != disk[p + 1]) ++neighboursDiffering;
  }
  // The loop checks 65537 neighbour pairs and at least 58982 must differ, so a key stream that
  // repeats one byte or changes rarely fails.
  EXPECT_GT(neighboursDiffering, 65536u * 9 / 10);
}

TEST(EncrypticFile, ReadAcrossTheEndAdvancesOnlyByBytesRead) {
  TestDir dir;
  std::string path = dir.Path("short.bin");
  const std::vector<unsigned char> plain = Pattern(10, 4);
  for (int32_t mode : {kScramblePlain, kScrambleKeyByte, kScramblePositionTable}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    CEncrypticFile file;
    file.SetScrambleMode(mode);
    // One read-write handle both writes the ten bytes and reads them back; the file is recreated
    // for each mode.
    ASSERT_TRUE(file.Open(path, CStdioFile::modeCreate | CStdioFile::modeReadWrite));
    file.Seek(0, CStdioFile::begin);
    ASSERT_EQ(file.Write(plain.data(), plain.size()), plain.size());
    ASSERT_EQ(file.Seek(6, CStdioFile::begin), 6);
    unsigned char tail[10] = {};
    // From offset 6 only 4 of the 10 requested bytes exist, and the counter stops at 10, not 16.
    EXPECT_EQ(file.Read(tail, sizeof tail), 4u);
    EXPECT_EQ(file.GetPositionCounter(), 10u);
    EXPECT_TRUE(std::equal(tail, tail + 4, &plain[6]));
    // At the end a read delivers nothing and leaves the counter where it was.
    EXPECT_EQ(file.Read(tail, sizeof tail), 0u);
    EXPECT_EQ(file.GetPositionCounter(), 10u);
    // Seeking to the end returns the length, 10, and sets the counter to it.
    EXPECT_EQ(file.Seek(0, CStdioFile::end), 10);
    EXPECT_EQ(file.GetPositionCounter(), 10u);
  }
}

TEST(EncrypticFile, WriteLeavesTheCallersBufferPlainAndCountsOnlyWrittenBytes) {
  TestDir dir;
  const std::vector<unsigned char> plain = Pattern(300, 5);
  for (int32_t mode : {kScrambleKeyByte, kScramblePositionTable}) {
    SCOPED_TRACE("mode " + std::to_string(mode));
    CEncrypticFile file;
    file.SetScrambleMode(mode);
    ASSERT_TRUE(file.Open(dir.Path("w.bin"), CStdioFile::modeCreate | CStdioFile::modeWrite));
    file.Seek(0, CStdioFile::begin);
    std::vector<unsigned char> buffer = plain;
    ASSERT_EQ(file.Write(buffer.data(), buffer.size()), buffer.size());
    // Write takes a const buffer; its bytes must still be the plain ones after the write.
    EXPECT_EQ(buffer, plain);

    // A write that fails half-way (a full disk) advances the counter only
    // by what reached the file.
    CStdioFile::InjectWriteFailureAfter(100);
    // Of 300 bytes only 100 reach the file, so the counter goes from 300 to 400, not 600.
    EXPECT_EQ(file.Write(buffer.data(), buffer.size()), 100u);
    // Switched off at once so that it makes no other write fail.
    CStdioFile::InjectWriteFailureAfter(-1);
    EXPECT_EQ(file.GetPositionCounter(), 400u);
    EXPECT_EQ(buffer, plain);
  }
}

}  // namespace
}  // namespace tevo
