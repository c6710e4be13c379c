// What the benchmarks share: dictionary-like pseudo-random phrases (fixed
// seeds, so every run measures the same data), medians of timed runs, and
// writing text lines for the peer tools.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tevo::bench {

// A phrase of one to four pseudo-words, some capitalised, at most maxBytes.
inline std::string EnglishPhrase(std::mt19937& random, size_t maxBytes = 60) {
  std::string phrase;
  for (int words = 1 + random() % 4; words > 0; --words) {
    std::string word;
    for (int letters = 2 + random() % 9; letters > 0; --letters) word += static_cast<char>('a' + random() % 26);
    if (random() % 5 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    if (!phrase.empty()) phrase += ' ';
    phrase += word;
  }
  return phrase.substr(0, maxBytes);
}

// One to twenty double-byte GBK characters, at most 40 bytes.
inline std::string ChinesePhrase(std::mt19937& random) {
  std::string phrase;
  for (int characters = 1 + random() % 20; characters > 0; --characters) {
    phrase += static_cast<char>(0xB0 + random() % 40);
    phrase += static_cast<char>(0xA1 + random() % 94);
  }
  return phrase;
}

// The median of `runs` timed calls of run(), in milliseconds; exits when a
// run fails.
inline double MedianMilliseconds(const std::function<bool()>& run, int runs) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    auto start = std::chrono::steady_clock::now();
    if (!run()) {
      std::fprintf(stderr, "run failed\n");
      std::exit(1);
    }
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

inline bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  for (const std::string& line : lines) std::fprintf(file, "%s\n", line.c_str());
  return std::fclose(file) == 0;
}

}  // namespace tevo::bench
