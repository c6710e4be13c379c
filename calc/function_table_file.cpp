/*
 * Loading reads the whole file into an archive and has Serialize read the table from it. Saving
 * has Serialize fill an empty archive, then writes its bytes; a failed Serialize is reported as
 * EINVAL for the path.
 */
#include "calc/function_table_file.h"

#include <cerrno>

#include "platform/object_archive.h"
#include "platform/object_archive_file.h"

namespace tevo {

bool LoadFunctionTableFile(CCalculator& calculator, const std::string& path) {
  std::string bytes;
  if (!ReadArchiveFile(path, bytes)) return false;
  CArchive archive(std::move(bytes));
  return calculator.Serialize(archive);
}

FileStatus SaveFunctionTableFile(CCalculator& calculator, const std::string& path) {
  CArchive archive;
  if (!calculator.Serialize(archive)) return FileStatus::Failed(path, EINVAL);
  return WriteArchiveFile(path, archive.bytes());
}

}  // namespace tevo
