#include "platform/object_archive_file.h"

#include "platform/std_file.h"

namespace tevo {

bool ReadArchiveFile(const std::string& path, std::string& bytes, size_t maxBytes) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead | CStdioFile::shareDenyNone | CStdioFile::typeBinary)) {
    return false;
  }
  const int64_t length = file.GetLength();
  if (length < 0 || static_cast<uint64_t>(length) > maxBytes) return false;
  std::string read(static_cast<size_t>(length), '\0');
  if (file.Read(&read[0], read.size()) != read.size()) return false;
  bytes.swap(read);
  return true;
}

bool WriteArchiveFile(const std::string& path, const std::string& bytes) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite |
                           CStdioFile::shareExclusive | CStdioFile::typeBinary)) {
    return false;
  }
  const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
  file.Close();
  return written;
}

}  // namespace tevo
