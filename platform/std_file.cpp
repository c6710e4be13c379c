/*
 * Wraps a POSIX descriptor in CStdioFile, with share locks taken through flock, a read-ahead
 * buffer used only by ReadString and a write buffer filled only by WriteString. Read, Write and
 * Seek first flush the write buffer and give back unread read-ahead by seeking, so buffered and
 * direct calls can be mixed on one file. Every byte written passes through RawWrite, where a
 * process-wide budget can make writes fail as a full disk.
 */
#include "std_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tevo {

// -1 means no injected failure; zero or more is the number of bytes all files together may still
// write.
std::atomic<int64_t> CStdioFile::write_budget_{-1};

namespace {

constexpr size_t kReadAheadSize = 8192;
constexpr size_t kWriteBufferSize = 8192;

int OpenModeFlags(unsigned flags) {
  int mode = O_RDONLY;
  if (flags & CStdioFile::modeReadWrite)
    mode = O_RDWR;
  else if (flags & CStdioFile::modeWrite)
    mode = O_WRONLY;
  if (flags & CStdioFile::modeCreate) {
    mode |= O_CREAT;
    if (!(flags & CStdioFile::modeNoTruncate)) mode |= O_TRUNC;
  }
  return mode | O_CLOEXEC;
}

}  // namespace

CStdioFile::~CStdioFile() { CStdioFile::Close(); }

bool CStdioFile::Open(const std::string& path, unsigned flags) {
  Close();
  path_ = path;
  lastError_ = 0;
  // Truncation must wait until the share lock is ours, or an exclusive
  // holder's file would be emptied by a refused opener.
  int mode = OpenModeFlags(flags);
  bool truncate = (mode & O_TRUNC) != 0;
  // The mode 0644 applies only when the file is created, and the umask reduces it further.
  int fd = ::open(path.c_str(), mode & ~O_TRUNC, 0644);
  if (fd < 0) {
    lastError_ = errno;
    return false;
  }
  struct stat info;
  // A directory can be opened read-only, so it is caught here and reported as EISDIR.
  const int statError = fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  if (statError != 0) {
    lastError_ = statError;
    ::close(fd);
    return false;
  }
  // A plain open takes a shared lock, so readers coexist while an exclusive holder refuses both
  // kinds; LOCK_NB makes a held file fail at once with EWOULDBLOCK.
  int lock = (flags & shareExclusive) ? LOCK_EX : LOCK_SH;
  // Only a regular file has a length to cut: creating over a device such
  // as /dev/null, or a pipe, opens it as it is.
  if (flock(fd, lock | LOCK_NB) != 0 || (truncate && S_ISREG(info.st_mode) && ftruncate(fd, 0) != 0)) {
    lastError_ = errno;
    ::close(fd);
    return false;
  }
  fd_ = fd;
  read_ahead_.clear();
  read_pos_ = 0;
  write_buffer_.clear();
  write_failed_ = false;
  return true;
}

void CStdioFile::Close() {
  if (fd_ < 0) return;
  // Bytes buffered by WriteString reach the file before it closes; a failure there is not reported
  // by Close.
  FlushWriteBuffer();
  ::close(fd_);  // releases the share lock too
  fd_ = -1;
  read_ahead_.clear();
  read_pos_ = 0;
}

void CStdioFile::DropReadAhead() {
  // Unconsumed read-ahead bytes were taken from the file but not by the caller, so the offset
  // moves back by their count: 8192 read and 100 used seeks back 8092.
  if (read_pos_ < read_ahead_.size()) lseek(fd_, -static_cast<off_t>(read_ahead_.size() - read_pos_), SEEK_CUR);
  read_ahead_.clear();
  read_pos_ = 0;
}

int64_t CStdioFile::Seek(int64_t offset, SeekPosition from) {
  if (fd_ < 0) return -1;
  FlushWriteBuffer();
  DropReadAhead();
  int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
  return lseek(fd_, static_cast<off_t>(offset), whence);
}

int64_t CStdioFile::GetPosition() { return Seek(0, current); }

int64_t CStdioFile::GetLength() {
  if (fd_ < 0) return -1;
  FlushWriteBuffer();
  struct stat info;
  return fstat(fd_, &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

bool CStdioFile::MapView(CFileView& view, CFileView::Access access) {
  const int64_t length = GetLength();
  // An empty or unmeasurable file returns false without mapping anything.
  return length > 0 && view.Map(fd_, static_cast<size_t>(length), access);
}

size_t CStdioFile::Read(void* buffer, size_t count) {
  if (fd_ < 0) return 0;
  FlushWriteBuffer();
  DropReadAhead();
  size_t done = 0;
  char* out = static_cast<char*>(buffer);
  // read may return fewer bytes than asked, so it loops; EINTR retries, while end of file or an
  // error stops with the count so far for the caller to compare.
  while (done < count) {
    ssize_t n = ::read(fd_, out + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

size_t CStdioFile::RawWrite(const void* buffer, size_t count) {
  size_t allowed = count;
  int64_t budget = write_budget_.load();
  // Takes up to the remaining budget by compare-and-swap, so concurrent writers never spend the
  // same bytes: a budget of 3 and a count of 20 allows 3 and leaves 0.
  while (budget >= 0) {
    allowed = static_cast<size_t>(budget) < count ? static_cast<size_t>(budget) : count;
    if (write_budget_.compare_exchange_weak(budget, budget - static_cast<int64_t>(allowed))) break;
  }
  size_t done = 0;
  const char* in = static_cast<const char*>(buffer);
  while (done < allowed) {
    ssize_t n = ::write(fd_, in + done, allowed - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write returning 0 sets no errno, so it is reported as a full disk.
      lastError_ = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (done < count && lastError_ == 0) lastError_ = ENOSPC;  // an injected failure acts as a full disk
  return done;
}

size_t CStdioFile::Write(const void* buffer, size_t count) {
  if (fd_ < 0) return 0;
  // Bytes buffered by WriteString go first to keep the file's order; if they failed, nothing more
  // is written.
  if (!FlushWriteBuffer()) return 0;
  DropReadAhead();
  return RawWrite(buffer, count);
}

bool CStdioFile::ReadString(std::string& line, size_t maxBytes) {
  line.clear();
  if (fd_ < 0 || maxBytes == 0) return false;
  FlushWriteBuffer();
  bool any = false;
  // Stops after maxBytes bytes even with no line end, so a longer line comes back in pieces.
  while (line.size() < maxBytes) {
    if (read_pos_ >= read_ahead_.size()) {
      read_ahead_.resize(kReadAheadSize);
      ssize_t n;
      do n = ::read(fd_, &read_ahead_[0], kReadAheadSize);
      while (n < 0 && errno == EINTR);
      // An error or end of file leaves the buffer empty and ends the line; any stays false only
      // when no byte was taken.
      read_ahead_.resize(n > 0 ? static_cast<size_t>(n) : 0);
      read_pos_ = 0;
      if (n <= 0) break;
    }
    char c = read_ahead_[read_pos_++];
    any = true;
    if (c == '\r') {
      // CR LF is one line end; a CR on its own is an ordinary byte.
      if (read_pos_ >= read_ahead_.size()) {
        // When the CR is the last buffered byte, one more byte is read to look for an LF; it
        // becomes the new read-ahead so it is not lost.
        char next;
        ssize_t n = ::read(fd_, &next, 1);
        if (n == 1) {
          read_ahead_.assign(1, next);
          read_pos_ = 0;
        }
      }
      if (read_pos_ < read_ahead_.size() && read_ahead_[read_pos_] == '\n') {
        ++read_pos_;
        c = '\n';
      }
    }
    line.push_back(c);
    if (c == '\n') break;
  }
  return any;
}

bool CStdioFile::FlushWriteBuffer() {
  if (write_buffer_.empty()) return !write_failed_;
  size_t size = write_buffer_.size();
  // A short write marks the file failed until it is reopened, so later flushes and WriteString
  // calls keep reporting failure.
  if (RawWrite(write_buffer_.data(), size) != size) write_failed_ = true;
  write_buffer_.clear();
  return !write_failed_;
}

bool CStdioFile::WriteString(const std::string& text) {
  if (fd_ < 0) return false;
  DropReadAhead();
  for (char c : text) {
    // Each '\n' is written as CR LF, the counterpart of ReadString turning CR LF back into '\n'.
    if (c == '\n') write_buffer_.push_back('\r');
    write_buffer_.push_back(c);
    // Flushing whenever the buffer reaches 8192 bytes keeps memory bounded for long texts.
    if (write_buffer_.size() >= kWriteBufferSize && !FlushWriteBuffer()) return false;
  }
  return !write_failed_;
}

bool CStdioFile::Flush() {
  if (fd_ < 0) return false;
  bool ok = FlushWriteBuffer();
  // EINVAL: a device or pipe, whose bytes are already delivered.
  if (fsync(fd_) != 0 && errno != EINVAL) {
    lastError_ = errno;
    return false;
  }
  return ok;
}

bool CStdioFile::Exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void CStdioFile::InjectWriteFailureAfter(int64_t bytes) { write_budget_.store(bytes < 0 ? -1 : bytes); }

}  // namespace tevo
