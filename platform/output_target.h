// OutputTarget: where a command that writes a whole file (an unpacked
// package, a new package, an export, a function table, a measures file)
// puts its bytes, so that a failure never costs the file it was to write.
//
//   OutputTarget target;
//   FileStatus status = target.Prepare(path);
//   ... create and write target.WritePath(), close it ...
//   if (status.ok() && written) status = target.Commit();
//
// A regular file (or a name that does not exist yet) is written to a fresh
// temporary file in the same folder, which Commit forces to the disk and
// renames over the target: until then the old file stays whole, and a
// target that is never committed leaves no temporary file behind. A
// symbolic link is followed and its target replaced, the link kept.
// Devices and pipes (/dev/stdout, /dev/null, a FIFO) are written directly.
// A write-protected file is refused (EACCES), never replaced by a writable
// one; a replaced file keeps its permissions. While prepared, the target is
// locked as an exclusive opener would lock it, so a file that another
// running copy holds is refused (EWOULDBLOCK).
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/file_status.h"

namespace tevo {

class OutputTarget {
 public:
  OutputTarget() = default;
  ~OutputTarget();
  OutputTarget(const OutputTarget&) = delete;
  OutputTarget& operator=(const OutputTarget&) = delete;

  FileStatus Prepare(const std::string& path);
  // The path to create and write: the temporary file, or the device itself.
  const std::string& WritePath() const { return writePath_; }
  // True when the target is written directly (a device or a pipe).
  bool IsDirect() const { return direct_; }
  // Puts the written bytes in the target's place (nothing to do for a
  // device). Call once, after the writer has closed the file.
  FileStatus Commit();

 private:
  FileStatus PrepareRegular(const std::string& target, const struct ::stat* existing);
  void Release();

  std::string target_;
  std::string writePath_;
  bool direct_ = false;
  bool pending_ = false;  // a temporary file exists and is not renamed yet
  int lockFd_ = -1;
};

// Writes `bytes` as the whole new content of `path` through an OutputTarget.
FileStatus WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace tevo
