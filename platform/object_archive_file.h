// Moving an object archive's bytes between a file and memory. Archives are
// small (the measures file, a function table), so a file is read whole;
// files larger than maxBytes are refused rather than read into memory.
#pragma once

#include <cstddef>
#include <string>

namespace tevo {

// The measures file and a function table take a few kilobytes.
constexpr size_t kMaxArchiveFileBytes = 4u << 20;

// False when the file cannot be opened or read, or is larger than maxBytes.
bool ReadArchiveFile(const std::string& path, std::string& bytes,
                     size_t maxBytes = kMaxArchiveFileBytes);
// Creates (or replaces) the file with exactly these bytes; false on failure.
bool WriteArchiveFile(const std::string& path, const std::string& bytes);

}  // namespace tevo
