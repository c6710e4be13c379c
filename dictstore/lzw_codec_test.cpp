#include "dictstore/lzw_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tevo {
namespace {

// Codec over strings; PutByte refuses bytes beyond outputLimit.
class MemoryCodec : public CLzwCodec {
 public:
  explicit MemoryCodec(std::string input, size_t outputLimit = std::string::npos)
      : input_(std::move(input)), outputLimit_(outputLimit) {}
  int GetByte() override {
    return position_ < input_.size() ? static_cast<unsigned char>(input_[position_++]) : -1;
  }
  bool PutByte(int byte) override {
    if (output_.size() >= outputLimit_) return false;
    output_.push_back(static_cast<char>(byte));
    return true;
  }
  const std::string& output() const { return output_; }

 private:
  std::string input_;
  size_t position_ = 0;
  size_t outputLimit_;
  std::string output_;
};

std::string Compressed(const std::string& input) {
  MemoryCodec codec(input);
  int64_t written = codec.Compress();
  EXPECT_EQ(written, static_cast<int64_t>(codec.output().size()));
  return codec.output();
}

struct Expansion {
  int64_t result;
  std::string bytes;
};

Expansion Expanded(const std::string& stream) {
  MemoryCodec codec(stream);
  int64_t result = codec.Expand();
  return {result, codec.output()};
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

// Packs codes most significant bit first: the width starts at 9, grows
// after each 257 and returns to 9 after each 258, as the reader expects.
std::string PackCodes(const std::vector<int>& codes) {
  std::string bytes;
  unsigned mask = 0x80, current = 0;
  int width = 9;
  for (int code : codes) {
    for (int bit = width - 1; bit >= 0; --bit) {
      if ((code >> bit) & 1) current |= mask;
      mask >>= 1;
      if (mask == 0) {
        bytes.push_back(static_cast<char>(current));
        current = 0;
        mask = 0x80;
      }
    }
    if (code == 257) ++width;
    if (code == 258) width = 9;
  }
  if (mask != 0x80) bytes.push_back(static_cast<char>(current));
  return bytes;
}

// Reads a stream back into its codes, independently of the codec.
std::vector<int> TraceCodes(const std::string& stream) {
  std::vector<int> codes;
  size_t bitPosition = 0;
  int width = 9;
  while (bitPosition + width <= stream.size() * 8) {
    int code = 0;
    for (int i = 0; i < width; ++i, ++bitPosition) {
      int byte = static_cast<unsigned char>(stream[bitPosition / 8]);
      code = (code << 1) | ((byte >> (7 - bitPosition % 8)) & 1);
    }
    codes.push_back(code);
    if (code == 256) break;
    if (code == 257) ++width;
    if (code == 258) width = 9;
  }
  return codes;
}

std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::string SampleText(size_t size) {
  static const char* const words[] = {"soil ", "water ", "crop ", "yield ", "土壤", "作物", ";\r\n", "irrigation "};
  std::mt19937 random(7);
  std::string text;
  while (text.size() < size) text += words[random() % 8];
  return text;
}

// Worked out by hand from the algorithm: these pin the format.
TEST(LzwCodecTest, CompressesTinyInputsToKnownBytes) {
  struct Case {
    const char* name;
    std::string input;
    std::string stream;
  } cases[] = {
      {"empty: codes 256 256", "", Bytes({0x80, 0x40, 0x00})},
      {"single byte: 65 256", "A", Bytes({0x20, 0xC0, 0x00})},
      {"run: 97 259 256", "aaa", Bytes({0x30, 0xC0, 0xE0, 0x00})},
      {"pair found: 97 98 259 256", "abab", Bytes({0x30, 0x98, 0xA0, 0x70, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Compressed(c.input), c.stream);
    Expansion back = Expanded(c.stream);
    EXPECT_EQ(back.result, static_cast<int64_t>(c.input.size()));
    EXPECT_EQ(back.bytes, c.input);
  }
}

TEST(LzwCodecTest, RoundTripsByteSequences) {
  struct Case {
    const char* name;
    std::string input;
    int widens;  // at least
    int resets;  // at least
  } cases[] = {
      {"single byte", "x", 0, 0},
      {"every byte value", RandomBytes(256, 1), 0, 0},
      {"long run", std::string(100000, 'z'), 0, 0},
      {"past code 511", RandomBytes(2000, 2), 1, 0},
      {"past code 32767", RandomBytes(120000, 3), 6, 1},
      {"text through several resets", SampleText(1500000), 6, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string stream = Compressed(c.input);
    std::vector<int> codes = TraceCodes(stream);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), 256);
    EXPECT_GE(std::count(codes.begin(), codes.end(), 257), c.widens);
    EXPECT_GE(std::count(codes.begin(), codes.end(), 258), c.resets);
    Expansion back = Expanded(stream);
    EXPECT_EQ(back.result, static_cast<int64_t>(c.input.size()));
    EXPECT_TRUE(back.bytes == c.input);
  }
}

TEST(LzwCodecTest, ExpandsCodeEqualToNextFreeCode) {
  // 259 = "aa" is used as it is defined, then 260 = "aaa" likewise.
  Expansion back = Expanded(PackCodes({97, 259, 260, 256}));
  EXPECT_EQ(back.result, 6);
  EXPECT_EQ(back.bytes, "aaaaaa");
}

TEST(LzwCodecTest, AcceptsWidthUpToFifteenBits) {
  Expansion back = Expanded(PackCodes({97, 257, 257, 257, 257, 257, 257, 98, 258, 99, 256}));
  EXPECT_EQ(back.result, 3);
  EXPECT_EQ(back.bytes, "abc");
}

// 97, widened to 15 bits, then `count` more codes 97, each defining an
// entry; the expander's next free code ends at 259 + count.
std::vector<int> FillDictionary(int count) {
  std::vector<int> codes = {97, 257, 257, 257, 257, 257, 257};
  codes.insert(codes.end(), count, 97);
  return codes;
}

TEST(LzwCodecTest, RejectsDamagedCodeStreams) {
  std::string text = Compressed("hello, hello, hello world");
  std::vector<int> fullDictionary = FillDictionary(32509);  // next free code 32768
  std::vector<int> pastLargestCode = fullDictionary;
  pastLargestCode.push_back(97);
  pastLargestCode.push_back(256);
  struct Case {
    const char* name;
    std::string stream;
  } cases[] = {
      {"no bytes", ""},
      {"cut before the end code", text.substr(0, text.size() - 1)},
      {"cut after the first code", text.substr(0, 2)},
      {"code above the next free code", PackCodes({97, 260, 256})},
      {"undefined code after a reset", PackCodes({97, 98, 258, 99, 260, 256})},
      {"widen past 15 bits", PackCodes({97, 257, 257, 257, 257, 257, 257, 257, 98, 256})},
      {"first code is a dictionary code", PackCodes({259, 256})},
      {"first code is widen", PackCodes({257, 97, 256})},
      {"first code after a reset is not a literal", PackCodes({97, 258, 258, 256})},
      {"entry beyond the largest code", PackCodes(pastLargestCode)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Expanded(c.stream).result, -1);
  }
  // The full dictionary itself is fine when it ends there.
  fullDictionary.push_back(256);
  EXPECT_EQ(Expanded(PackCodes(fullDictionary)).result, 32510);
}

TEST(LzwCodecTest, RefusedOutputEndsWithFailure) {
  std::string input = SampleText(10000);
  MemoryCodec compressor(input, 100);
  EXPECT_EQ(compressor.Compress(), -1);
  MemoryCodec expander(Compressed(input), 100);
  EXPECT_EQ(expander.Expand(), -1);
  EXPECT_EQ(expander.output(), input.substr(0, 100));
}

TEST(LzwCodecTest, AbortedCompressionIsNotReportedAsComplete) {
  MemoryCodec codec("some text");
  codec.SetAbort();
  EXPECT_EQ(codec.Compress(), -1);
}

}  // namespace
}  // namespace tevo
