// Moving an object archive's bytes between a file and memory. Archives are
// small (the measures file, a function table), so a file is read whole;
// files larger than maxBytes are refused rather than read into memory.
#pragma once

#include <cstddef>
#include <string>

#include "platform/file_status.h"

namespace tevo {

// The measures file and a function table take a few kilobytes.
constexpr size_t kMaxArchiveFileBytes = 4u << 20;

// The cause when the file cannot be opened or read, or is larger than
// maxBytes (EFBIG).
FileStatus ReadArchiveFile(const std::string& path, std::string& bytes, size_t maxBytes = kMaxArchiveFileBytes);
// Creates (or replaces, see output_target.h) the file with exactly these
// bytes; the cause when it cannot.
FileStatus WriteArchiveFile(const std::string& path, const std::string& bytes);

}  // namespace tevo
