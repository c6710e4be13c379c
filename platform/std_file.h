// CStdioFile: the file class the whole system builds on, with the open
// flags, share modes and text-mode behaviour of the desktop framework it
// stands in for.
//
// Binary transfers (Read/Write) go straight to the descriptor, unbuffered.
// Text-mode line reading turns CR LF into LF; text-mode writing turns "\n"
// into CR LF. Share modes are advisory locks: an exclusive opener is refused
// while anyone else holds the file, and nobody can open a file held
// exclusively. Failures are reported by results, never by exceptions.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/file_status.h"
#include "platform/file_view.h"

namespace tevo {

class CStdioFile {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareExclusive = 0x0010,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CStdioFile() = default;
  virtual ~CStdioFile();
  CStdioFile(const CStdioFile&) = delete;
  CStdioFile& operator=(const CStdioFile&) = delete;

  // Opens (or with modeCreate creates, truncating unless modeNoTruncate) the
  // file. Without shareExclusive the file is shared (deny-none).
  bool Open(const std::string& path, unsigned flags);
  virtual void Close();
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& GetFilePath() const { return path_; }

  // Returns the new absolute offset, or -1 on failure.
  virtual int64_t Seek(int64_t offset, SeekPosition from);
  int64_t SeekToBegin() { return Seek(0, begin); }
  int64_t GetPosition();
  int64_t GetLength();

  // Return the number of bytes transferred; fewer than asked means the end
  // of the file (Read) or a failed write (Write).
  virtual size_t Read(void* buffer, size_t count);
  virtual size_t Write(const void* buffer, size_t count);

  // Reads at most maxBytes bytes of text, stopping after a line end, which
  // is kept as one "\n" (CR LF becomes LF). False at the end of the file
  // when nothing was read.
  bool ReadString(std::string& line, size_t maxBytes);
  // Writes text with every "\n" written as CR LF. False if a write failed.
  bool WriteString(const std::string& text);

  // Flushes buffered text, then forces the file's bytes to the disk (a
  // device or pipe, which has nothing to force, only flushes).
  bool Flush();

  // Why the last failed Open, Write or Flush failed (the errno it met, with
  // the path): EWOULDBLOCK when the share lock is held elsewhere, ENOSPC
  // for an injected write failure. Success until something failed.
  FileStatus Status() const { return FileStatus{lastError_, false, path_}; }

  static bool Exists(const std::string& path);

  // Views the whole file as it is now (see file_view.h); false when it
  // cannot be viewed.
  bool MapView(CFileView& view, CFileView::Access access = CFileView::kWholePass);

  // Test hook: after this many more bytes every write fails (as on a full
  // disk); a negative value switches the injection off. Process-wide.
  static void InjectWriteFailureAfter(int64_t bytes);

 protected:
  int descriptor() const { return fd_; }
  // Writes bytes to the descriptor, honouring injected failures.
  size_t RawWrite(const void* buffer, size_t count);

 private:
  void DropReadAhead();
  bool FlushWriteBuffer();

  int fd_ = -1;
  std::string path_;
  // Text-mode read-ahead: bytes read from the descriptor but not yet
  // returned. Any other operation gives them back first.
  std::string read_ahead_;
  size_t read_pos_ = 0;
  // Text-mode write buffer, flushed before any other operation.
  std::string write_buffer_;
  bool write_failed_ = false;
  int lastError_ = 0;

  static std::atomic<int64_t> write_budget_;
};

}  // namespace tevo
