// End-to-end checks of where tevo-cli keeps its files without --dir: a
// copy of the executable in <prefix>/bin with the packages in
// <prefix>/share/tevo writes into the user's data folder; a portable copy
// with the packages beside it writes beside itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli/cli_test_support.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

// A prefix holding a copy of tevo-cli, and a home for the user.
class InstalledCopy {
 public:
  explicit InstalledCopy(const std::string& packageFolder) {
    fs::create_directories(Bin());
    fs::create_directories(dir_.Path(packageFolder));
    fs::create_directories(Home());
    fs::copy_file(TEVO_CLI_PATH, Bin() + "tevo-cli");
    WriteFileBytes(dir_.Path("agr.txt"), "Pelo-Agr-Dict-Sour\r\n20\r\n10\r\n2\r\nsoil;土壤\r\nrice;水稻\r\n");
    WriteFileBytes(dir_.Path("gen.txt"), "Pelo-Agr-Dict-Sour\r\n20\r\n10\r\n1\r\nbook;书\r\n");
    Run("pack " + dir_.Path("agr.txt") + " " + dir_.Path(packageFolder + "/diagr.zpk"));
    Run("pack " + dir_.Path("gen.txt") + " " + dir_.Path(packageFolder + "/digen.zpk"));
  }

  std::string Bin() const { return dir_.Path("prefix/bin/"); }
  std::string Home() const { return dir_.Path("home/"); }
  std::string UserData() const { return Home() + ".local/share/tevo/"; }

  // Runs the copy with nothing of the test's environment but a home.
  CliResult Run(const std::string& args) const {
    std::string errPath = dir_.Path("stderr.txt");
    return RunShellCommand("cd '" + dir_.path() + "' && env -i HOME='" + Home() + "' '" + Bin() + "tevo-cli' " +
                               args + " 2>'" + errPath + "'",
                           errPath);
  }

 private:
  TestDir dir_;
};

TEST(CliInstalledLayout, PrefixCopyExpandsIntoTheUsersDataFolderOnFirstUse) {
  InstalledCopy copy("prefix/share/tevo");
  CliResult first = copy.Run("lookup ri");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "rice\n");
  EXPECT_EQ(copy.Run(std::string("add grain ") + u8"谷物").status, 0);
  EXPECT_EQ(copy.Run("lookup --dict diuse gr").out, "grain\n");
  EXPECT_EQ(copy.Run("lookup --dict digen b").out, "book\n");
  for (const char* written : {"diagr.dct", "digen.dct", "diuse.dct"}) {
    EXPECT_TRUE(fs::exists(copy.UserData() + written)) << written;
    EXPECT_FALSE(fs::exists(copy.Bin() + written)) << written;
  }
}

TEST(CliInstalledLayout, PortableCopyKeepsEverythingBesideItself) {
  InstalledCopy copy("prefix/bin");
  CliResult installed = copy.Run("install");
  EXPECT_EQ(installed.status, 0) << installed.err;
  EXPECT_EQ(copy.Run("lookup so").out, "soil\n");
  EXPECT_TRUE(fs::exists(copy.Bin() + "diagr.dct"));
  EXPECT_FALSE(fs::exists(copy.UserData()));
}

}  // namespace
}  // namespace tevo
