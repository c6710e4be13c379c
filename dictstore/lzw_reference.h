// A plain LZW coder of the package code stream, written for clarity rather
// than speed, for tests and fuzzing: CLzwCodec must produce exactly its
// bytes and results. Strings are rebuilt from parent links every time, the
// pairs are found in a std::unordered_map, codes are packed bit by bit.
// Header-only; not used by the program itself.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tevo {
namespace lzw_reference {

// Packs codes most significant bit first: the width starts at 9, grows
// after each 257 and returns to 9 after each 258.
inline std::string PackCodes(const std::vector<int>& codes) {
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

inline std::vector<int> CompressToCodes(const std::string& input) {
  std::vector<int> codes;
  std::unordered_map<uint32_t, int> pairs;
  int next = 259;
  int largest = 511;
  int prefix = input.empty() ? 256 : static_cast<unsigned char>(input[0]);
  for (size_t i = 1; i < input.size(); ++i) {
    const int byte = static_cast<unsigned char>(input[i]);
    const uint32_t key = (static_cast<uint32_t>(prefix) << 8) | static_cast<uint32_t>(byte);
    auto found = pairs.find(key);
    if (found != pairs.end()) {
      prefix = found->second;
      continue;
    }
    pairs[key] = next++;
    codes.push_back(prefix);
    if (next > 32767) {
      codes.push_back(258);
      pairs.clear();
      next = 259;
      largest = 511;
    } else if (next > largest) {
      codes.push_back(257);
      largest = largest * 2 + 1;
    }
    prefix = byte;
  }
  codes.push_back(prefix);
  codes.push_back(256);
  return codes;
}

inline std::string Compress(const std::string& input) { return PackCodes(CompressToCodes(input)); }

struct Expansion {
  int64_t result;     // bytes produced, or -1
  std::string bytes;  // what was produced, also before a failure
  bool operator==(const Expansion& other) const { return result == other.result && bytes == other.bytes; }
};

inline Expansion Expand(const std::string& stream) {
  Expansion out{-1, ""};
  size_t bitPosition = 0;
  int width = 9;
  auto readCode = [&]() -> int {
    if (bitPosition + static_cast<size_t>(width) > stream.size() * 8) return -1;
    int code = 0;
    for (int i = 0; i < width; ++i, ++bitPosition) {
      const int byte = static_cast<unsigned char>(stream[bitPosition / 8]);
      code = (code << 1) | ((byte >> (7 - bitPosition % 8)) & 1);
    }
    return code;
  };
  std::vector<int> parents(32768);
  std::vector<unsigned char> lastBytes(32768);
  auto stringOf = [&](int code) {
    std::string reversed;
    for (; code > 255; code = parents[code]) reversed.push_back(static_cast<char>(lastBytes[code]));
    reversed.push_back(static_cast<char>(code));
    return std::string(reversed.rbegin(), reversed.rend());
  };
  for (;;) {
    width = 9;
    int next = 259;
    const int first = readCode();
    if (first == 256) break;
    if (first < 0 || first > 255) return out;
    out.bytes.push_back(static_cast<char>(first));
    int old = first;
    for (;;) {
      const int code = readCode();
      if (code < 0) return out;
      if (code == 256) {
        out.result = static_cast<int64_t>(out.bytes.size());
        return out;
      }
      if (code == 258) break;
      if (code == 257) {
        if (width >= 15) return out;
        ++width;
        continue;
      }
      if (code > next || next > 32767) return out;
      const std::string text = code == next ? stringOf(old) + stringOf(old)[0] : stringOf(code);
      out.bytes += text;
      parents[next] = old;
      lastBytes[next] = static_cast<unsigned char>(text[0]);
      ++next;
      old = code;
    }
  }
  out.result = static_cast<int64_t>(out.bytes.size());
  return out;
}

}  // namespace lzw_reference
}  // namespace tevo
