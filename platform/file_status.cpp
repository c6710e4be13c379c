/*
 * Turns a FileStatus into the words of a message. Damage is reported first, and success gives
 * empty text. Otherwise the errno is looked up in a small table of causes a user can act on, and
 * any other error falls back on the system's strerror text.
 */
#include "platform/file_status.h"

#include <cerrno>
#include <cstring>

namespace tevo {

namespace {

// One entry pairs an errno with its GBK and English wording; several errors may share a wording.
struct CauseText {
  int error;
  const char* gbk;
  const char* english;
};

// The causes a user can act on, in the words the messages use.
const CauseText kCauses[] = {
    {EACCES, "没有权限", "permission denied"},
    {EPERM, "没有权限", "permission denied"},
    {EROFS, "磁盘只读", "read-only file system"},
    {ENOSPC, "磁盘已满", "disk full"},
    {EDQUOT, "磁盘已满", "disk full"},
    {EWOULDBLOCK, "文件正被另一个运行中的本程序使用", "locked by another running copy"},
    {ENOENT, "文件不存在", "not found"},
    {EISDIR, "这是一个文件夹", "is a directory"},
};

// A linear search in table order; the first entry with that errno answers.
const CauseText* Known(int error) {
  for (const CauseText& cause : kCauses)
    if (cause.error == error) return &cause;
  return nullptr;
}

}  // namespace

FileStatus FileStatus::Failed(const std::string& path, int error) {
  FileStatus status;
  // An errno of 0 becomes EIO, so a Failed status never reads as success.
  status.error = error == 0 ? EIO : error;
  status.path = path;
  return status;
}

FileStatus FileStatus::Damaged(const std::string& path) {
  FileStatus status;
  status.damaged = true;
  status.path = path;
  return status;
}

std::string FileStatus::Cause() const {
  // Damage wins over any error that is also set.
  if (damaged) return "文件已损坏";
  if (error == 0) return "";
  const CauseText* known = Known(error);
  // An unlisted error gets a GBK label followed by the system's own text for it.
  return known ? known->gbk : std::string("系统错误: ") + std::strerror(error);
}

std::string FileStatus::CauseInEnglish() const {
  if (damaged) return "damaged";
  if (error == 0) return "";
  const CauseText* known = Known(error);
  return known ? known->english : std::strerror(error);
}

}  // namespace tevo
