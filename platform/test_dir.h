// A fresh temporary directory for one test, removed with everything in it
// when the test ends. Header-only so that every folder's tests can use it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tevo {

class TestDir {
 public:
  TestDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tevo-test-XXXXXX").string();
    char* made = mkdtemp(&pattern[0]);
    path_ = made ? made : ".";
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

}  // namespace tevo
