// FileStatus: why a file operation failed, carried up from the file layer
// to where the user is told. Either a system error (an errno value, such as
// EACCES, ENOSPC, ENOENT, or EWOULDBLOCK for a file locked by another
// running copy) or damage found in the file's bytes, with the file's path.
// A default FileStatus is success.
#pragma once

#include <string>

namespace tevo {

struct FileStatus {
  int error = 0;         // errno of the failed call; 0 when none
  bool damaged = false;  // the bytes are not what the file claims to be
  std::string path;

  bool ok() const { return error == 0 && !damaged; }
  explicit operator bool() const { return ok(); }
  static FileStatus Ok() { return {}; }
  static FileStatus Failed(const std::string& path, int error);
  static FileStatus Damaged(const std::string& path);

  // The cause in a few words of GBK text for messages (such as "磁盘已满"),
  // empty for success.
  std::string Cause() const;
  // The same in English for tevo-cli's own lines ("disk full").
  std::string CauseInEnglish() const;
  // "PATH: cause" in English, as tevo-cli prints it after its own text.
  std::string Describe() const { return path + ": " + (ok() ? "failed" : CauseInEnglish()); }
};

}  // namespace tevo
