// A fresh temporary directory for one test, removed with everything in it
// when the test ends, and whole-file reads and writes for checking bytes.
// Header-only so that every folder's tests can use it.
//
// When no directory can be made the constructor throws: the test fails
// there (GoogleTest reports the exception) instead of running, and later
// emptying, some other directory such as the working one.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace tevo {

class TestDir {
 public:
  TestDir() {
    std::error_code noTemp;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(noTemp);
    if (noTemp) throw std::runtime_error("TestDir: no temporary directory: " + noTemp.message());
    std::string pattern = (temp / "tevo-test-XXXXXX").string();
    if (!mkdtemp(&pattern[0]))
      throw std::runtime_error("TestDir: cannot create " + pattern + ": " + std::strerror(errno));
    path_ = pattern;
  }
  ~TestDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  const std::string& path() const { return path_; }
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The whole content of a file ("<unopenable>" when it cannot be read).
inline std::string ReadFileBytes(const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "<unopenable>";
  std::string bytes;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
  std::fclose(file);
  return bytes;
}

// Creates (or truncates) a file holding exactly `bytes`.
inline bool WriteFileBytes(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace tevo
