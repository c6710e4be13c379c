/*
 * Tests CStdioFile on real files in a fresh TestDir: text-mode CR LF translation and line
 * splitting, advisory share locks, seeking, injected write failures with the cause they leave in
 * Status, and opening a device. A last test checks the little-endian fixed-width codecs. Each test
 * makes its own files, but the write-failure injection is process-wide, so the test that sets it
 * switches it off again before it ends.
 */
#include "std_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "charset_check.h"
#include "le_codec.h"
#include "test_dir.h"

namespace tevo {
namespace {

TEST(StdFile, TextModeWritesCrLfAndReadsLinesBack) {
  TestDir dir;
  std::string path = dir.Path("t.txt");
  CStdioFile out;
  ASSERT_TRUE(out.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeText));
  ASSERT_TRUE(out.WriteString("soil;土壤\nwater;水\n"));
  out.Close();
  // Each "\n" written became CR LF on disk; ReadString below turns them back into "\n".
  EXPECT_EQ(ReadFileBytes(path), "soil;土壤\r\nwater;水\r\n");

  CStdioFile in;
  ASSERT_TRUE(in.Open(path, CStdioFile::modeRead | CStdioFile::typeText));
  std::string line;
  ASSERT_TRUE(in.ReadString(line, 254));
  EXPECT_EQ(line, "soil;土壤\n");
  ASSERT_TRUE(in.ReadString(line, 254));
  EXPECT_EQ(line, "water;水\n");
  // Nothing is left, so the third read reports the end of the file.
  EXPECT_FALSE(in.ReadString(line, 254));
}

TEST(StdFile, LineReadingSplitsLongLinesAndKeepsLoneCr) {
  TestDir dir;
  std::string path = dir.Path("long.txt");
  {
    CStdioFile out;
    ASSERT_TRUE(out.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite));
    // The file holds 18 bytes: ten 'a', a lone CR, 'b', CR LF, then "last" with no line end.
    std::string bytes = std::string(10, 'a') + "\rb\r\nlast";
    out.Write(bytes.data(), bytes.size());
  }
  CStdioFile in;
  ASSERT_TRUE(in.Open(path, CStdioFile::modeRead));
  std::string line;
  // A limit of 4 cuts the run of ten 'a': "aaaa", then "aaaa" again, leaving "aa" for the next
  // read.
  ASSERT_TRUE(in.ReadString(line, 4));
  EXPECT_EQ(line, "aaaa");
  ASSERT_TRUE(in.ReadString(line, 4));
  ASSERT_TRUE(in.ReadString(line, 100));
  // Only a CR LF pair becomes LF; the lone CR stays in the line.
  EXPECT_EQ(line, "aa\rb\n");
  ASSERT_TRUE(in.ReadString(line, 100));
  // A last line without a line end is still returned, without a "\n".
  EXPECT_EQ(line, "last");
  EXPECT_FALSE(in.ReadString(line, 100));
}

TEST(StdFile, ExclusiveOpenRefusesOthersAndDoesNotTruncateTheirFile) {
  TestDir dir;
  std::string path = dir.Path("x.bin");
  CStdioFile holder;
  ASSERT_TRUE(holder.Open(path, CStdioFile::modeCreate | CStdioFile::modeReadWrite | CStdioFile::shareExclusive));
  holder.Write("data", 4);

  CStdioFile other;
  EXPECT_FALSE(other.Open(path, CStdioFile::modeRead));
  // Even modeCreate is refused while another opener holds the file exclusively, and it must not
  // truncate it: the holder still sees 4 bytes.
  EXPECT_FALSE(other.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite));
  EXPECT_EQ(holder.GetLength(), 4);
  holder.Close();

  CStdioFile shared1, shared2;
  ASSERT_TRUE(shared1.Open(path, CStdioFile::modeRead));
  // Two deny-none openers coexist, one of them a writer, and either of them blocks an exclusive
  // opener.
  ASSERT_TRUE(shared2.Open(path, CStdioFile::modeReadWrite));
  CStdioFile exclusive;
  EXPECT_FALSE(exclusive.Open(path, CStdioFile::modeReadWrite | CStdioFile::shareExclusive));
}

TEST(StdFile, SeekReadWriteAndExistence) {
  TestDir dir;
  std::string path = dir.Path("s.bin");
  EXPECT_FALSE(CStdioFile::Exists(path));
  CStdioFile file;
  EXPECT_FALSE(file.Open(path, CStdioFile::modeRead));
  ASSERT_TRUE(file.Open(path, CStdioFile::modeCreate | CStdioFile::modeReadWrite));
  EXPECT_TRUE(CStdioFile::Exists(path));
  // The directory itself, named with a trailing slash, does not count as an existing file.
  EXPECT_FALSE(CStdioFile::Exists(dir.Path("")));
  EXPECT_EQ(file.Write("0123456789", 10), 10u);
  EXPECT_EQ(file.Seek(3, CStdioFile::begin), 3);
  char buffer[16] = {};
  EXPECT_EQ(file.Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "3456");
  // Two bytes before the end of a 10-byte file is offset 8, so the 16-byte read returns only 2.
  EXPECT_EQ(file.Seek(-2, CStdioFile::end), 8);
  EXPECT_EQ(file.Read(buffer, 16), 2u);
}

TEST(StdFile, InjectedWriteFailureShortensWrites) {
  TestDir dir;
  CStdioFile file;
  ASSERT_TRUE(file.Open(dir.Path("f.bin"), CStdioFile::modeCreate | CStdioFile::modeWrite));
  // A budget of 6 bytes: the first write uses 4, the second gets only 2 of its 4.
  CStdioFile::InjectWriteFailureAfter(6);
  EXPECT_EQ(file.Write("abcd", 4), 4u);
  EXPECT_EQ(file.Write("efgh", 4), 2u);
  // Text may sit in the write buffer, so the failure can show in WriteString or in Flush; either
  // failing passes.
  EXPECT_FALSE(file.WriteString("more text\n") && file.Flush());
  // Switched off here because the budget is process-wide and would fail later tests' writes.
  CStdioFile::InjectWriteFailureAfter(-1);
  // 4 + 2 bytes reached the file.
  EXPECT_EQ(file.GetLength(), 6);
  EXPECT_EQ(file.Status().error, ENOSPC);
  EXPECT_EQ(file.Status().Cause(), "磁盘已满");
}

// Each failure keeps its cause, so the user reads why.
TEST(StdFile, FailedOpensKeepTheirCause) {
  TestDir dir;
  CStdioFile file;
  EXPECT_FALSE(file.Open(dir.Path("missing"), CStdioFile::modeRead));
  EXPECT_EQ(file.Status().error, ENOENT);
  EXPECT_EQ(file.Status().path, dir.Path("missing"));
  // Opening the directory itself fails with EISDIR.
  EXPECT_FALSE(file.Open(dir.path(), CStdioFile::modeRead));
  EXPECT_EQ(file.Status().error, EISDIR);
  ASSERT_TRUE(WriteFileBytes(dir.Path("held"), "x"));
  CStdioFile holder;
  ASSERT_TRUE(holder.Open(dir.Path("held"), CStdioFile::modeRead | CStdioFile::shareExclusive));
  EXPECT_FALSE(file.Open(dir.Path("held"), CStdioFile::modeRead));
  EXPECT_EQ(file.Status().CauseInEnglish(), "locked by another running copy");
  // Damaged builds a status that carries no errno from a failed call.
  EXPECT_EQ(FileStatus::Damaged("f").Cause(), "文件已损坏");
}

TEST(StdFile, CreatingOverADeviceOpensItAsItIs) {
  CStdioFile sink;
  // modeCreate on a device opens it as it is instead of replacing it.
  ASSERT_TRUE(sink.Open("/dev/null", CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary));
  EXPECT_EQ(sink.Write("abc", 3), 3u);
  // A device has nothing to force to a disk: flushing it succeeds.
  EXPECT_TRUE(sink.WriteString("text\n"));
  EXPECT_TRUE(sink.Flush());
}

TEST(LittleEndian, EncodesAndDecodesExactBytes) {
  unsigned char bytes[8];
  EncodeFixed32(bytes, 0x00FF00FFu);
  // Least significant byte first: 0x00FF00FF becomes FF 00 FF 00.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), std::string("\xFF\x00\xFF\x00", 4));
  EncodeFixed16(bytes, 0x1234);
  EXPECT_EQ(bytes[0], 0x34);
  EXPECT_EQ(bytes[1], 0x12);
  EXPECT_EQ(DecodeFixed16(bytes), 0x1234);
  EncodeFixed64(bytes, 0x0102030405060708ull);
  EXPECT_EQ(bytes[0], 0x08);
  EXPECT_EQ(DecodeFixed64(bytes), 0x0102030405060708ull);
  const unsigned char high[4] = {0xFE, 0xFF, 0xFF, 0xFF};
  // The codec returns the unsigned value; only the cast to int32_t makes it -2.
  EXPECT_EQ(static_cast<int32_t>(DecodeFixed32(high)), -2);
}

}  // namespace
}  // namespace tevo
