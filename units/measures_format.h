// The constants of the measures file that its reader and writer share.
#pragma once

#include <cstddef>

namespace tevo {

// The signature opens a 64-byte block; the bytes after it are zero. Only
// the text up to the block's first zero byte is compared when reading.
constexpr char kMeasuresSignature[] = "RoridUdodiZoru Beta 1.1 use for tevo only";
constexpr size_t kSignatureBlockBytes = 64;
static_assert(sizeof(kMeasuresSignature) <= kSignatureBlockBytes);

}  // namespace tevo
