#include "platform/file_view.h"

#include <sys/mman.h>

#include <atomic>

namespace tevo {
namespace {

std::atomic<bool> mappingDisabled{false};

}  // namespace

void CFileView::DisableMappingForTests(bool disabled) { mappingDisabled.store(disabled); }

// The pages are mapped in at once: one pass reads them all, and mapping
// them one fault at a time costs more.
bool CFileView::Map(int descriptor, size_t length) {
  Unmap();
  if (descriptor < 0 || length == 0 || mappingDisabled.load()) return false;
  void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, descriptor, 0);
  if (mapped == MAP_FAILED) return false;
  data_ = static_cast<const unsigned char*>(mapped);
  size_ = length;
  return true;
}

void CFileView::Unmap() {
  if (data_ != nullptr) munmap(const_cast<unsigned char*>(data_), size_);
  data_ = nullptr;
  size_ = 0;
}

}  // namespace tevo
