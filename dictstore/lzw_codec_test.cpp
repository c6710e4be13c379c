#include "dictstore/lzw_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "dictstore/lzw_reference.h"

namespace tevo {
namespace {

// Codec over strings; PutByte refuses bytes beyond outputLimit. With
// lendWindow it hands the codec its input in windows of windowSize bytes
// (the way file codecs do) instead of byte by byte.
class MemoryCodec : public CLzwCodec {
 public:
  explicit MemoryCodec(std::string input, size_t outputLimit = std::string::npos, bool lendWindow = false,
                       size_t windowSize = 5000)
      : input_(std::move(input)), outputLimit_(outputLimit), lendWindow_(lendWindow), windowSize_(windowSize) {}
  int GetByte() override {
    return position_ < input_.size() ? static_cast<unsigned char>(input_[position_++]) : -1;
  }
  int RefillInput() override {
    const int byte = GetByte();
    if (byte >= 0 && lendWindow_) {
      const size_t end = std::min(input_.size(), position_ + windowSize_);
      const auto* data = reinterpret_cast<const unsigned char*>(input_.data());
      SetInputWindow(data + position_, data + end);
      position_ = end;
    }
    return byte;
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
  bool lendWindow_;
  size_t windowSize_;
  std::string output_;
};

std::string Compressed(const std::string& input, bool lendWindow = false) {
  MemoryCodec codec(input, std::string::npos, lendWindow);
  int64_t written = codec.Compress();
  EXPECT_EQ(written, static_cast<int64_t>(codec.output().size()));
  return codec.output();
}

using Expansion = lzw_reference::Expansion;

Expansion Expanded(const std::string& stream, bool lendWindow = false) {
  MemoryCodec codec(stream, std::string::npos, lendWindow);
  int64_t result = codec.Expand();
  return {result, codec.output()};
}

std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes.push_back(static_cast<char>(value));
  return bytes;
}

using lzw_reference::PackCodes;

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

// Inputs that drive the expander's copies from its output window and the
// rebuilding of strings that have left it (the 'a' strings of the last
// part were last seen before megabytes of 'b'), long strings, resets.
std::vector<std::pair<const char*, std::string>> DemandingInputs() {
  std::string farBack = "ba" + std::string(40000, 'a') + std::string(1500000, 'b') + std::string(40000, 'a') + "ba";
  std::string mixed = RandomBytes(70000, 5) + std::string(600000, 'q') + RandomBytes(70000, 5) + SampleText(400000);
  std::string runs;
  for (int i = 0; i < 40; ++i)
    runs += std::string(9000 + i * 997, static_cast<char>('A' + i % 7)) + RandomBytes(3000, i);
  return {
      {"empty", ""},
      {"one byte", "\xff"},
      {"all one byte, strings far longer than 16 bytes", std::string(700000, '\0')},
      {"strings that have left the output window", farBack},
      {"random, runs and text through resets", mixed},
      {"runs between random stretches", runs},
      {"every byte pair",
       [] {
         std::string pairs;
         for (int a = 0; a < 256; ++a)
           for (int b = 0; b < 256; ++b) pairs += {static_cast<char>(a), static_cast<char>(b)};
         return pairs;
       }()},
  };
}

// The packer must write exactly what a plain LZW coder writes, whether it
// takes its input byte by byte or from a lent window.
TEST(LzwCodecTest, MatchesPlainCoderOnDemandingInputs) {
  for (const auto& [name, input] : DemandingInputs()) {
    SCOPED_TRACE(name);
    const std::string expected = lzw_reference::Compress(input);
    EXPECT_TRUE(Compressed(input) == expected);
    EXPECT_TRUE(Compressed(input, true) == expected);
    const Expansion back = Expanded(expected);
    EXPECT_EQ(back.result, static_cast<int64_t>(input.size()));
    EXPECT_TRUE(back.bytes == input);
    EXPECT_TRUE(Expanded(expected, true) == back);
  }
}

// Damaged streams, including ones whose strings reach far back, must fail
// or succeed exactly as the plain coder does, with the same bytes before.
TEST(LzwCodecTest, DamagedStreamsExpandLikePlainCoder) {
  std::mt19937 random(99);
  std::vector<std::string> streams;
  for (const auto& [name, input] : DemandingInputs()) {
    const std::string valid = lzw_reference::Compress(input);
    if (valid.size() < 8) continue;
    for (int i = 0; i < 6; ++i) {
      std::string damaged = valid;
      const size_t at = random() % damaged.size();
      damaged[at] = static_cast<char>(damaged[at] ^ (1 << (random() % 8)));
      streams.push_back(damaged);
      streams.push_back(valid.substr(0, random() % valid.size()));
    }
  }
  for (unsigned seed = 0; seed < 40; ++seed) streams.push_back(RandomBytes(20 + seed * 50, seed));
  // A long string used while it is being defined, over and over, then a
  // code just past the next free one.
  std::vector<int> growing = {97, 257, 257, 257, 257, 257, 257};
  for (int code = 259; code < 2300; ++code) growing.push_back(code);
  growing.push_back(2301);
  streams.push_back(PackCodes(growing));
  for (size_t i = 0; i < streams.size(); ++i) {
    SCOPED_TRACE(i);
    const Expansion expected = lzw_reference::Expand(streams[i]);
    EXPECT_TRUE(Expanded(streams[i]) == expected);
    EXPECT_TRUE(Expanded(streams[i], true) == expected);
  }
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
