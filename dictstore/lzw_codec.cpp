#include "dictstore/lzw_codec.h"

#include <algorithm>
#include <cstring>

namespace tevo {

using namespace zpk;

CLzwCodec::CLzwCodec() {
  for (auto& block : blocks_) {
    block.reset(new Entry[kBlockSize]);
    std::fill(block.get(), block.get() + kBlockSize, Entry{kFreeMarker, kFreeMarker, 0});
  }
  StartDictionary();
}

CLzwCodec::~CLzwCodec() = default;

// Empties the dictionary and returns to the narrowest code width. Only the
// entries defined since the last emptying need freeing, and a free marker
// in the code is what makes an entry free. The bit buffer is left alone: a
// reset in mid-stream continues at the same bit.
void CLzwCodec::StartDictionary() {
  for (int32_t index = kFirstFreeCode; index < entriesUsed_; ++index) At(index).code = kFreeMarker;
  entriesUsed_ = kFirstFreeCode;
  nextCode_ = kFirstFreeCode;
  width_ = kMinWidth;
  largestCode_ = kLargestCodeOfMinWidth;
}

bool CLzwCodec::PutBytes(const unsigned char* bytes, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!PutByte(bytes[i])) return false;
  return true;
}

int CLzwCodec::RefillInput() { return GetByte(); }

void CLzwCodec::StartOutput() {
  if (!window_) window_.reset(new unsigned char[kWindowSize + kLzwCopyBlock]());
  bytesProduced_ = 0;
  windowFill_ = 0;
  windowDelivered_ = 0;
  windowStart_ = 0;
  outputRefused_ = false;
}

// Hands the staged bytes over. Once a run is refused nothing more is
// handed over in the same operation, as with a refused single byte.
bool CLzwCodec::DeliverOutput() {
  if (outputRefused_) return false;
  const size_t count = windowFill_ - windowDelivered_;
  if (count == 0) return true;
  if (!PutBytes(window_.get() + windowDelivered_, count)) {
    outputRefused_ = true;
    return false;
  }
  bytesProduced_ += static_cast<int64_t>(count);
  windowDelivered_ = windowFill_;
  return true;
}

// The window is full: hand everything over and keep only the most recent
// bytes, moved to its front. Returns where `length` more bytes go, or
// nullptr when the output was refused.
unsigned char* CLzwCodec::SlideWindow(uint32_t length) {
  if (!DeliverOutput()) return nullptr;
  const size_t kept = std::min(windowFill_, kHistoryKept);
  std::memmove(window_.get(), window_.get() + windowFill_ - kept, kept);
  windowStart_ += static_cast<int64_t>(windowFill_ - kept);
  windowFill_ = windowDelivered_ = kept;
  if (windowFill_ + length > kWindowSize) return nullptr;  // longer than any string
  return window_.get() + windowFill_;
}

}  // namespace tevo
