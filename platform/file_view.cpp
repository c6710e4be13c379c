#include "platform/file_view.h"

#include <sys/mman.h>

#include <atomic>

namespace tevo {
namespace {

std::atomic<bool> mappingDisabled{false};

}  // namespace

void CFileView::DisableMappingForTests(bool disabled) { mappingDisabled.store(disabled); }

// For a whole pass the pages are mapped in at once: the pass reads them
// all, and mapping them one fault at a time costs more. Probes touch few
// pages of a large file, and mapping in the rest would cost more.
bool CFileView::Map(int descriptor, size_t length, Access access) {
  Unmap();
  if (descriptor < 0 || length == 0 || mappingDisabled.load()) return false;
  const int populate = access == kWholePass ? MAP_POPULATE : 0;
  void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED | populate, descriptor, 0);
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
