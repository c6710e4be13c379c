/*
 * Exercises WriteWholeFile and OutputTarget on real files in a scratch folder. It checks that a
 * file is replaced with its permissions kept, and that injected write failures or an uncommitted
 * target leave the old file and no temporary file. It also covers writing through symbolic links,
 * writing devices and pipes in place, and refusing protected, locked and folder targets.
 */
#include "platform/output_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <thread>

#include "platform/std_file.h"
#include "platform/test_dir.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

// The names in a folder, to see that nothing was left behind.
std::vector<std::string> Names(const TestDir& dir) {
  std::vector<std::string> names;
  // Temporary files are made beside the target as dot-names, so listing the folder reveals any
  // left behind.
  for (const auto& entry : fs::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

mode_t ModeOf(const std::string& path) {
  struct stat info;
  // Zero stands for a file that cannot be stat'ed; only the permission bits are compared.
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(OutputTarget, ReplacesARegularFileKeepingItsPermissions) {
  TestDir dir;
  const std::string path = dir.Path("out.txt");
  ASSERT_TRUE(WriteFileBytes(path, "old"));
  // Keeping 0640 after the write shows the temporary file took the old file's mode rather than the
  // umask default.
  chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteWholeFile(path, "new bytes").ok());
  EXPECT_EQ(ReadFileBytes(path), "new bytes");
  EXPECT_EQ(ModeOf(path), 0640u);
  EXPECT_EQ(Names(dir), std::vector<std::string>{"out.txt"});
  // A name that does not exist yet is created.
  ASSERT_TRUE(WriteWholeFile(dir.Path("fresh.txt"), "x").ok());
  EXPECT_EQ(ReadFileBytes(dir.Path("fresh.txt")), "x");
}

TEST(OutputTarget, AFailedWriteLeavesTheOldFileWholeAndNoLeftovers) {
  TestDir dir;
  const std::string path = dir.Path("keep.txt");
  ASSERT_TRUE(WriteFileBytes(path, "important"));
  // Budget 0 fails the first write; budget 3 lets three bytes through before the injected full
  // disk, so a partly written temporary file must still be removed.
  for (int64_t budget : {0, 3}) {
    CStdioFile::InjectWriteFailureAfter(budget);
    const FileStatus status = WriteWholeFile(path, "a longer replacement");
    // The budget is process-wide, so it is turned off at once or the later writes in the test
    // would fail too.
    CStdioFile::InjectWriteFailureAfter(-1);
    EXPECT_EQ(status.error, ENOSPC) << budget;
    // The error names the caller's path, not the temporary file's.
    EXPECT_EQ(status.path, path) << budget;
    EXPECT_EQ(ReadFileBytes(path), "important") << budget;
    EXPECT_EQ(Names(dir), std::vector<std::string>{"keep.txt"}) << budget;
  }
  // Prepared but never committed: the temporary file goes too.
  {
    OutputTarget target;
    ASSERT_TRUE(target.Prepare(path).ok());
    ASSERT_TRUE(WriteFileBytes(target.WritePath(), "half"));
  }
  EXPECT_EQ(ReadFileBytes(path), "important");
  EXPECT_EQ(Names(dir), std::vector<std::string>{"keep.txt"});
}

TEST(OutputTarget, WritesThroughSymbolicLinksKeepingTheLink) {
  TestDir dir;
  ASSERT_TRUE(WriteFileBytes(dir.Path("real.txt"), "old"));
  fs::create_directory(dir.Path("sub"));
  // realpath resolves the relative link to real.txt, and the rename replaces that file while the
  // link stays a link.
  fs::create_symlink("../real.txt", dir.Path("sub/link.txt"));
  ASSERT_TRUE(WriteWholeFile(dir.Path("sub/link.txt"), "through").ok());
  EXPECT_TRUE(fs::is_symlink(dir.Path("sub/link.txt")));
  EXPECT_EQ(ReadFileBytes(dir.Path("real.txt")), "through");
  // A link to a name that does not exist yet creates that name.
  fs::create_symlink("made.txt", dir.Path("dangling"));
  ASSERT_TRUE(WriteWholeFile(dir.Path("dangling"), "made").ok());
  EXPECT_TRUE(fs::is_symlink(dir.Path("dangling")));
  EXPECT_EQ(ReadFileBytes(dir.Path("made.txt")), "made");
}

TEST(OutputTarget, WritesDevicesAndPipesDirectly) {
  TestDir dir;
  EXPECT_TRUE(WriteWholeFile("/dev/null", "gone").ok());
  // /dev/stdout is a link to the process's descriptor: written, never
  // replaced by a file (as root a rename could replace it).
  EXPECT_TRUE(WriteWholeFile("/dev/stdout", "").ok());
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));

  const std::string fifo = dir.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  // Opening a FIFO for writing waits until a reader opens it, so the reader runs on its own
  // thread.
  std::thread reader([&] { received = ReadFileBytes(fifo); });
  EXPECT_TRUE(WriteWholeFile(fifo, "piped").ok());
  reader.join();
  EXPECT_EQ(received, "piped");
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
}

TEST(OutputTarget, RefusesWriteProtectedLockedAndFolderTargets) {
  TestDir dir;
  const std::string path = dir.Path("protected.txt");
  ASSERT_TRUE(WriteFileBytes(path, "read only"));
  // With no write bits set, the target is refused with EACCES before any temporary file is made.
  chmod(path.c_str(), 0444);
  EXPECT_EQ(WriteWholeFile(path, "x").error, EACCES);
  EXPECT_EQ(ReadFileBytes(path), "read only");
  EXPECT_EQ(ModeOf(path), 0444u);

  const std::string held = dir.Path("held.txt");
  ASSERT_TRUE(WriteFileBytes(held, "mine"));
  CStdioFile holder;
  // shareExclusive takes an exclusive flock, so the non-blocking lock taken for the target fails
  // with EWOULDBLOCK.
  ASSERT_TRUE(holder.Open(held, CStdioFile::modeReadWrite | CStdioFile::shareExclusive));
  const FileStatus locked = WriteWholeFile(held, "x");
  EXPECT_EQ(locked.error, EWOULDBLOCK);
  EXPECT_EQ(locked.CauseInEnglish(), "locked by another running copy");
  EXPECT_EQ(ReadFileBytes(held), "mine");

  EXPECT_EQ(WriteWholeFile(dir.path(), "x").error, EISDIR);
  // stat fails with ENOENT, no link is found, and creating the temporary file in the missing
  // folder fails with ENOENT.
  EXPECT_EQ(WriteWholeFile(dir.Path("no/such/folder/f"), "x").error, ENOENT);
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"held.txt", "protected.txt"}));
}

}  // namespace
}  // namespace tevo
