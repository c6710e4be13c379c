// CFileView: a read-only view of a whole open file in memory, for passes
// that read every byte of a large file: the bytes are read in place from
// the system's file cache instead of being copied out of it.
//
// The view owns its mapping and releases it when destroyed or remapped; it
// stays valid after the file is closed. A file that another process cuts
// short while it is viewed faults when the lost part is read, so views are
// only taken of files this program holds open, for the length of one pass.
#pragma once

#include <cstddef>

namespace tevo {

class CFileView {
 public:
  CFileView() = default;
  ~CFileView() { Unmap(); }
  CFileView(const CFileView&) = delete;
  CFileView& operator=(const CFileView&) = delete;

  // How the view will be read: every page in one pass (the pages are
  // mapped in at once), or a few scattered probes (each page is mapped in
  // when first read).
  enum Access { kWholePass, kProbes };

  // Views the first `length` bytes of the open file `descriptor`. False
  // (and an empty view) when it cannot be mapped or length is 0.
  bool Map(int descriptor, size_t length, Access access = kWholePass);
  void Unmap();

  // Test hook: while set, Map fails, so that callers take their other way
  // of reading. Process-wide.
  static void DisableMappingForTests(bool disabled);

  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace tevo
