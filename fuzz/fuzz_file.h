// Fuzz targets hand their input to the readers as a file: one scratch file
// per process, rewritten for every input.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace tevo::fuzz {

inline std::string ScratchDirectory() {
  static const std::string directory = [] {
    char pattern[] = "/tmp/tevo-fuzz-XXXXXX";
    const char* made = mkdtemp(pattern);
    return std::string(made ? made : "/tmp");
  }();
  return directory;
}

inline bool WriteScratch(const std::string& name, const uint8_t* data, size_t size) {
  FILE* file = fopen((ScratchDirectory() + "/" + name).c_str(), "wb");
  if (!file) return false;
  bool written = size == 0 || fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && written;
}

}  // namespace tevo::fuzz
