/*
 * Tests of CLzwFileCodec: round trips over many sizes, the exact bytes of an empty package,
 * refusal of missing paths and of an output over its own input, failure on damaged packages and on
 * injected write failures, and how often the dispatch hook runs. Each test works inside its own
 * TestDir. The fixture's Pack writes the text to "source", packs it into "package" and checks that
 * the returned size equals the package file's size. TearDown turns write-failure injection off
 * again.
 */
#include "dictstore/lzw_file_codec.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/test_dir.h"

namespace tevo {
namespace {

// The fixed seed 11 makes the text the same on every run, and the word list mixes multibyte UTF-8
// with CRLF. The result can be longer than size by up to one word, so callers cut it with substr.
std::string SampleText(size_t size) {
  static const char* const words[] = {"fertilizer ", "wheat ", "rice ", "稻谷", "小麦", ";", "\r\n", "harvest "};
  std::mt19937 random(11);
  std::string text;
  while (text.size() < size) text += words[random() % 8];
  return text;
}

class LzwFileCodecTest : public ::testing::Test {
 protected:
  // -1 is the setting each test restores after injecting. Doing it here as well covers a test that
  // stops early.
  void TearDown() override { CStdioFile::InjectWriteFailureAfter(-1); }

  // Packs source and returns the package's path.
  std::string Pack(const std::string& source) {
    WriteFileBytes(dir_.Path("source"), source);
    CLzwFileCodec codec;
    int64_t written = codec.CompressFiles(dir_.Path("source"), dir_.Path("package"));
    // CompressFiles counts the 36-byte header plus the code bytes, so a mismatch means something
    // unreported was written or lost.
    EXPECT_EQ(written, static_cast<int64_t>(ReadFileBytes(dir_.Path("package")).size()));
    return dir_.Path("package");
  }

  TestDir dir_;
};

TEST_F(LzwFileCodecTest, PackageStartsWithIdentificationHeader) {
  std::string package = ReadFileBytes(Pack(""));
  std::string expected("zpk file 1.0", 12);
  // The 12 identification bytes plus 24 zeros make up the 36-byte header.
  expected.append(24, '\0');
  // Two 9-bit codes take 18 bits, padded to 3 bytes: 10000000 01000000 00000000.
  expected += std::string("\x80\x40\x00", 3);  // the codes 256 256
  EXPECT_EQ(package, expected);
}

TEST_F(LzwFileCodecTest, PackAndUnpackGiveBackTheFile) {
  // Sizes just under, at and just over 2048 and 65536, plus runs spanning many buffers. Size 0
  // checks an empty file too.
  for (size_t size : {size_t{0}, size_t{1}, size_t{2047}, size_t{2048}, size_t{65535}, size_t{65536}, size_t{65537},
                      size_t{300000}, size_t{1200000}}) {
    SCOPED_TRACE(size);
    std::string source = SampleText(size).substr(0, size);
    std::string package = Pack(source);
    CLzwFileCodec codec;
    EXPECT_EQ(codec.ExpandPathToFile(package, dir_.Path("out")), static_cast<int64_t>(size));
    EXPECT_TRUE(ReadFileBytes(dir_.Path("out")) == source);
  }
}

TEST_F(LzwFileCodecTest, ExpandFilesWritesOutputFromItsStart) {
  std::string package = Pack("short");
  WriteFileBytes(dir_.Path("out"), "xxxxxxxxxx");
  auto input = std::make_unique<CStdioFile>();
  auto output = std::make_unique<CStdioFile>();
  ASSERT_TRUE(input->Open(package, CStdioFile::modeRead));
  ASSERT_TRUE(output->Open(dir_.Path("out"), CStdioFile::modeReadWrite | CStdioFile::modeCreate));
  // Starting the output at its end shows that ExpandFiles rewinds it before writing.
  output->Seek(0, CStdioFile::end);
  CLzwFileCodec codec;
  // 5 is the length of "short", the bytes produced; the header is not counted.
  EXPECT_EQ(codec.ExpandFiles(std::move(input), std::move(output)), 5);
  EXPECT_EQ(ReadFileBytes(dir_.Path("out")), "short");
}

TEST_F(LzwFileCodecTest, MissingFilesFail) {
  CLzwFileCodec codec;
  EXPECT_EQ(codec.CompressFiles(dir_.Path("absent"), dir_.Path("package")), -1);
  WriteFileBytes(dir_.Path("source"), "text");
  EXPECT_EQ(codec.CompressFiles(dir_.Path("source"), dir_.Path("no/such/dir/package")), -1);
  EXPECT_EQ(codec.ExpandPathToFile(dir_.Path("absent"), dir_.Path("out")), -1);
  EXPECT_EQ(codec.ExpandPathToFile(Pack("text"), dir_.Path("no/such/dir/out")), -1);
}

TEST_F(LzwFileCodecTest, OutputOverItsOwnInputIsRefused) {
  std::string package = Pack("some text");
  std::string packageBytes = ReadFileBytes(package);
  CLzwFileCodec codec;
  // The input is opened first, so creating the same path with an exclusive share fails and the
  // package keeps its bytes.
  EXPECT_EQ(codec.ExpandPathToFile(package, package), -1);
  EXPECT_EQ(ReadFileBytes(package), packageBytes);
  // "source" still holds "some text", written by Pack above.
  EXPECT_EQ(codec.CompressFiles(dir_.Path("source"), dir_.Path("source")), -1);
  EXPECT_EQ(ReadFileBytes(dir_.Path("source")), "some text");
}

// Every cut of a package loses at least part of its end code.
TEST_F(LzwFileCodecTest, DamagedPackagesFail) {
  std::string package = ReadFileBytes(Pack(SampleText(50000)));
  std::string flipped = package;
  // Byte 36 is the first byte after the 36-byte header.
  flipped[36] = static_cast<char>(0xFF);  // first code 511: not a literal
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"header only", package.substr(0, 36)},
      {"one byte of codes", package.substr(0, 37)},
      {"cut in the middle", package.substr(0, package.size() / 2)},
      {"last byte missing", package.substr(0, package.size() - 1)},
      {"damaged first code", flipped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFileBytes(dir_.Path("damaged"), c.bytes);
    CLzwFileCodec codec;
    EXPECT_EQ(codec.ExpandPathToFile(dir_.Path("damaged"), dir_.Path("out")), -1);
  }
}

TEST_F(LzwFileCodecTest, WriteFailuresAreReported) {
  std::string source = SampleText(200000);
  std::string package = Pack(source);
  // Budgets from zero up to within the first buffers. Expansion and packing must both fail under
  // the same budget.
  for (int64_t budget : {0, 10, 2048, 20000}) {
    SCOPED_TRACE(budget);
    CLzwFileCodec codec;
    CStdioFile::InjectWriteFailureAfter(budget);
    EXPECT_EQ(codec.ExpandPathToFile(package, dir_.Path("out")), -1);
    CStdioFile::InjectWriteFailureAfter(budget);
    EXPECT_EQ(codec.CompressFiles(dir_.Path("source"), dir_.Path("package2")), -1);
    CStdioFile::InjectWriteFailureAfter(-1);
  }
  // A write that fails after whole buffers have been written.
  for (int64_t budget : {70000, 150000}) {
    SCOPED_TRACE(budget);
    CLzwFileCodec codec;
    CStdioFile::InjectWriteFailureAfter(budget);
    EXPECT_EQ(codec.ExpandPathToFile(package, dir_.Path("out")), -1);
    CStdioFile::InjectWriteFailureAfter(-1);
    // After the failure the output holds exactly the first budget bytes of the source.
    EXPECT_TRUE(ReadFileBytes(dir_.Path("out")) == source.substr(0, static_cast<size_t>(budget)));
  }
}

TEST_F(LzwFileCodecTest, DispatchHookRunsEveryHundredThousandBytes) {
  // 250000 bytes pass the multiples 0, 100000 and 200000 but never reach 300000.
  std::string package = Pack(SampleText(250000).substr(0, 250000));
  int dispatched = 0;
  CLzwFileCodec codec;
  codec.SetDispatchHook([&dispatched] { ++dispatched; });
  EXPECT_EQ(codec.ExpandPathToFile(package, dir_.Path("out")), 250000);
  EXPECT_EQ(dispatched, 3);  // at 0, 100000 and 200000 bytes
}

}  // namespace
}  // namespace tevo
