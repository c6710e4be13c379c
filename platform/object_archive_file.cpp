/*
 * Reads an archive file whole into memory, refusing one longer than maxBytes. Writes one through
 * WriteWholeFile, which puts the new bytes in the file's place only after they are written and
 * forced to the disk.
 */
#include "platform/object_archive_file.h"

#include <cerrno>

#include "platform/output_target.h"
#include "platform/std_file.h"

namespace tevo {

FileStatus ReadArchiveFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead | CStdioFile::shareDenyNone | CStdioFile::typeBinary)) {
    return file.Status();
  }
  const int64_t length = file.GetLength();
  if (length < 0 || static_cast<uint64_t>(length) > maxBytes) return FileStatus::Failed(path, EFBIG);
  std::string read(static_cast<size_t>(length), '\0');
  if (file.Read(&read[0], read.size()) != read.size()) return FileStatus::Failed(path, EIO);
  // The caller's string changes only after a full read, so any failure leaves it as it was.
  bytes.swap(read);
  return FileStatus::Ok();
}

FileStatus WriteArchiveFile(const std::string& path, const std::string& bytes) {
  return WriteWholeFile(path, bytes);
}

}  // namespace tevo
