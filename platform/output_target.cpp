#include "platform/output_target.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>

#include "platform/std_file.h"

namespace tevo {

namespace {

constexpr int kMaxLinkHops = 40;

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows a chain of symbolic links that ends at a name that does not
// exist yet (a dangling link), so that the file is created where the last
// link points. `path` itself is returned when it is not a link.
bool ResolveDanglingLinks(std::string& path, int& error) {
  for (int hop = 0; hop < kMaxLinkHops; ++hop) {
    struct stat info;
    if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
    if (length <= 0) {
      error = errno;
      return false;
    }
    const std::string next(target, static_cast<size_t>(length));
    path = next[0] == '/' ? next : DirectoryOf(path) + "/" + next;
  }
  error = ELOOP;
  return false;
}

// Creates a new, empty file beside `target` with a name nobody uses; its
// permissions follow the umask like any new file's.
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  std::random_device seed;
  std::minstd_rand pick(seed());
  const std::string stem = DirectoryOf(target) + "/." + BaseNameOf(target) + ".tevo-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + std::to_string(pick() % 1000000);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

bool WriteProtected(const std::string& path, const struct stat& info) {
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(path.c_str(), W_OK) != 0;
}

}  // namespace

OutputTarget::~OutputTarget() { Release(); }

void OutputTarget::Release() {
  if (pending_) unlink(writePath_.c_str());
  pending_ = false;
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
}

FileStatus OutputTarget::Prepare(const std::string& path) {
  Release();
  direct_ = false;
  target_ = path;
  writePath_.clear();
  struct stat info;
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return FileStatus::Failed(path, EISDIR);
    if (!S_ISREG(info.st_mode)) {
      // A device or pipe: written as it is, never replaced.
      direct_ = true;
      writePath_ = path;
      return FileStatus::Ok();
    }
    char resolved[PATH_MAX];
    if (!realpath(path.c_str(), resolved)) return FileStatus::Failed(path, errno);
    return PrepareRegular(resolved, &info);
  }
  if (errno != ENOENT) return FileStatus::Failed(path, errno);
  std::string target = path;
  int error = 0;
  if (!ResolveDanglingLinks(target, error)) return FileStatus::Failed(path, error);
  return PrepareRegular(target, nullptr);
}

FileStatus OutputTarget::PrepareRegular(const std::string& target, const struct ::stat* existing) {
  target_ = target;
  if (existing) {
    if (WriteProtected(target, *existing)) return FileStatus::Failed(target, EACCES);
    lockFd_ = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (lockFd_ < 0) return FileStatus::Failed(target, errno);
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) return FileStatus::Failed(target, errno);
  }
  const int fd = CreateTemporaryBeside(target, writePath_);
  if (fd < 0) return FileStatus::Failed(target, errno);
  pending_ = true;
  if (existing) {
    // The new file takes the old one's place with the old one's owner and
    // permissions; an owner that cannot be given is left as it is.
    const bool ownerKept = fchown(fd, existing->st_uid, existing->st_gid) == 0;
    (void)ownerKept;
    fchmod(fd, existing->st_mode & 07777);
  }
  ::close(fd);
  return FileStatus::Ok();
}

FileStatus OutputTarget::Commit() {
  if (direct_) return FileStatus::Ok();
  if (!pending_) return FileStatus::Failed(target_, EINVAL);
  const int fd = ::open(writePath_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0) {
    FileStatus failed = FileStatus::Failed(target_, errno);
    if (fd >= 0) ::close(fd);
    Release();
    return failed;
  }
  ::close(fd);
  if (rename(writePath_.c_str(), target_.c_str()) != 0) {
    FileStatus failed = FileStatus::Failed(target_, errno);
    Release();
    return failed;
  }
  pending_ = false;
  // The rename itself is made lasting with the folder's entry.
  const int folder = ::open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    ::close(folder);
  }
  Release();
  return FileStatus::Ok();
}

FileStatus WriteWholeFile(const std::string& path, const std::string& bytes) {
  OutputTarget target;
  FileStatus status = target.Prepare(path);
  if (!status.ok()) return status;
  CStdioFile file;
  const bool written =
      file.Open(target.WritePath(), CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeBinary) &&
      file.Write(bytes.data(), bytes.size()) == bytes.size();
  if (!written) return FileStatus::Failed(path, file.Status().error);
  file.Close();
  return target.Commit();
}

}  // namespace tevo
