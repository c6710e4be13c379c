#include "platform/test_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace tevo {
namespace {

// Runs `body` with TMPDIR set to `value`, restoring the old value after.
template <typename Body>
void WithTmpDir(const char* value, Body body) {
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old ? old : "";
  setenv("TMPDIR", value, 1);
  body();
  if (old)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
}

// A helper that cannot make its directory must stop the test, and must
// never fall back to (and later empty) the working directory.
TEST(TestDirHelper, FailsInsteadOfUsingTheWorkingDirectory) {
  TestDir outer;
  const std::string precious = outer.Path("precious.txt");
  ASSERT_TRUE(WriteFileBytes(precious, "keep"));
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(outer.path());
  for (const char* tmp : {"/proc", "/nonexistent-tevo-dir", "/dev/null"}) {
    WithTmpDir(tmp, [&] { EXPECT_THROW(TestDir(), std::runtime_error) << "TMPDIR=" << tmp; });
  }
  std::filesystem::current_path(before);
  EXPECT_EQ(ReadFileBytes(precious), "keep");
}

TEST(TestDirHelper, MakesAndRemovesAFreshDirectory) {
  std::string made;
  {
    TestDir dir;
    made = dir.path();
    ASSERT_TRUE(WriteFileBytes(dir.Path("a"), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(made));
  }
  EXPECT_FALSE(std::filesystem::exists(made));
}

}  // namespace
}  // namespace tevo
