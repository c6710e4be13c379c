/*
 * Checks the file-location rule through ResolveFileLocations. Each case hands it LocationInputs of
 * its own, so the environment and write access come from the case rather than from the process. A
 * scratch Layout stands in for an installation. A table of cases states which files sit where,
 * which folders are writable and which variables are set, and where written files and packages are
 * expected. Further tests cover the order of delivered directories, FilesIn, and the first-start
 * creation of the private data folder.
 */
#include "file_locations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "test_dir.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

// A prefix with bin/ and share/tevo/, a home and an XDG data folder, all in
// one scratch directory. Which folders count as writable is stated per
// case: the tests may run as root, for whom every folder is writable.
class Layout {
 public:
  // Makes bin/, share/tevo/ and home/ only; the XDG folder is left to PrepareDataDirectory to
  // create.
  Layout() {
    for (const std::string& folder : {Bin(), Share(), Home()}) fs::create_directories(folder);
  }
  std::string Bin() const { return dir_.Path("prefix/bin/"); }
  std::string Share() const { return dir_.Path("prefix/share/tevo/"); }
  std::string Home() const { return dir_.Path("home/"); }
  // No trailing slash; UserDataFolder adds one before "tevo/".
  std::string Xdg() const { return dir_.Path("xdg"); }
  void Put(const std::string& folder, const std::vector<std::string>& names) const {
    // Each file holds "content of NAME", so a copied file can be recognised by its bytes.
    for (const std::string& name : names) WriteFileBytes(folder + name, "content of " + name);
  }

 private:
  TestDir dir_;
};

struct Case {
  const char* name;
  std::vector<std::string> besideProgram;  // files in bin/
  std::vector<std::string> inShare;        // files in share/tevo/
  bool binWritable;
  bool xdgSet;
  bool xdgRelative;
  bool homeSet;
  // Expected: "bin", "xdg", "home"
  std::string dataIn;
  std::string packagesIn;  // "bin" or "share"
};

std::string Folder(const Layout& layout, const std::string& which) {
  if (which == "bin") return layout.Bin();
  if (which == "share") return layout.Share();
  if (which == "xdg") return layout.Xdg() + "/tevo/";
  // Any other name, "home" in the table, is the fallback under the home folder.
  return layout.Home() + ".local/share/tevo/";
}

TEST(FileLocations, TheRuleOverATableOfInstallations) {
  const std::vector<std::string> packages = {"diagr.zpk", "digen.zpk"};
  // The second and third cases are portable through written files alone: tevo.met or a .dct beside
  // the program is enough, while packages come from share.
  const Case cases[] = {
      {"build folder: writable, holds the packages", packages, {}, true, true, false, true, "bin", "bin"},
      {"portable copy holding only written files",
       {"diagr.dct", "tevo.met"},
       packages,
       true,
       true,
       false,
       true,
       "bin",
       "share"},
      {"portable copy holding only the measures file",
       {"tevo.met"},
       packages,
       true,
       false,
       false,
       true,
       "bin",
       "share"},
      {"read-only folder holding the packages", packages, {}, false, true, false, true, "xdg", "bin"},
      {"read-only prefix, XDG_DATA_HOME unset", {}, packages, false, false, false, true, "home", "share"},
      {"writable bin/ of a user prefix, packages only in share/tevo",
       {},
       packages,
       true,
       true,
       false,
       true,
       "xdg",
       "share"},
      {"relative XDG_DATA_HOME is ignored", {}, packages, false, true, true, true, "home", "share"},
      {"no home and no XDG_DATA_HOME: beside the program",
       {},
       packages,
       false,
       false,
       false,
       false,
       "bin",
       "share"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout layout;
    layout.Put(layout.Bin(), c.besideProgram);
    layout.Put(layout.Share(), c.inShare);
    // Home and XDG are always writable; only bin/ varies, which shows that a writable bin/ alone
    // is not enough (sixth case).
    std::set<std::string> writable = {layout.Home(), layout.Xdg()};
    if (c.binWritable) writable.insert(layout.Bin());
    // xdgRelative gives a path without a leading "/", which UserDataFolder passes over for the
    // home fallback.
    LocationInputs inputs{layout.Bin(), c.xdgSet ? (c.xdgRelative ? "relative/xdg" : layout.Xdg()) : "",
                          c.homeSet ? layout.Home() : "",
                          [&](const std::string& directory) { return writable.count(directory) > 0; }};

    FileLocations locations = ResolveFileLocations(inputs);
    EXPECT_EQ(locations.dataDirectory, Folder(layout, c.dataIn));
    // inUserDataFolder is true exactly when written files do not go beside the program.
    EXPECT_EQ(locations.inUserDataFolder, c.dataIn != "bin");
    EXPECT_EQ(locations.PackageDirectory(), Folder(layout, c.packagesIn));
    // DeliveredFile must find a package in the folder PackageDirectory chose.
    EXPECT_EQ(locations.DeliveredFile("diagr.zpk"), Folder(layout, c.packagesIn) + "diagr.zpk");
  }
}

TEST(FileLocations, DeliveredFilesBesideTheProgramComeFirst) {
  Layout layout;
  layout.Put(layout.Bin(), {"tevo_help.html"});
  layout.Put(layout.Share(), {"tevo_help.html", "tevo.met"});
  // Nothing is writable and no XDG is set, so data goes under home. Delivered lookups still try
  // bin/ before share/.
  FileLocations locations =
      ResolveFileLocations({layout.Bin(), "", layout.Home(), [](const std::string&) { return false; }});
  EXPECT_EQ(locations.DeliveredFile("tevo_help.html"), layout.Bin() + "tevo_help.html");
  // tevo.met exists only in share/, so the second delivered directory answers.
  EXPECT_EQ(locations.DeliveredFile("tevo.met"), layout.Share() + "tevo.met");
  // Found nowhere: the path beside the program, for the message that names it.
  EXPECT_EQ(locations.DeliveredFile("missing.zpk"), layout.Bin() + "missing.zpk");
}

TEST(FileLocations, GivenDirectoryHoldsEverything) {
  // Given without a trailing slash; FilesIn adds it.
  FileLocations locations = FilesIn("/some/dir");
  EXPECT_EQ(locations.dataDirectory, "/some/dir/");
  EXPECT_EQ(locations.PackageDirectory(), "/some/dir/");
  EXPECT_EQ(locations.DeliveredFile("tevo.met"), "/some/dir/tevo.met");
  EXPECT_FALSE(locations.inUserDataFolder);
  // Not the user's data folder, so preparing does nothing and succeeds without touching /some/dir.
  EXPECT_TRUE(PrepareDataDirectory(locations));
}

TEST(FileLocations, FirstStartCreatesThePrivateDataFolderWithTheDefaultMeasures) {
  Layout layout;
  layout.Put(layout.Share(), {"tevo.met", "diagr.zpk"});
  FileLocations locations =
      ResolveFileLocations({layout.Bin(), layout.Xdg() + "/deep", "", [](const std::string&) { return false; }});
  ASSERT_TRUE(locations.inUserDataFolder);
  ASSERT_TRUE(PrepareDataDirectory(locations));
  EXPECT_EQ(ReadFileBytes(locations.dataDirectory + "tevo.met"), "content of tevo.met");
  // Folders are made with mode 0700, so only the owner bits may be set.
  EXPECT_EQ(fs::status(locations.dataDirectory).permissions() & fs::perms::all, fs::perms::owner_all);
  // The copy went through tevo.met.new, which the rename must have removed.
  EXPECT_FALSE(fs::exists(locations.dataDirectory + "tevo.met.new"));

  // A later start keeps the units the user saved.
  WriteFileBytes(locations.dataDirectory + "tevo.met", "the user's units");
  ASSERT_TRUE(PrepareDataDirectory(locations));
  // An existing measures file is never replaced by the delivered one.
  EXPECT_EQ(ReadFileBytes(locations.dataDirectory + "tevo.met"), "the user's units");
}

TEST(FileLocations, DataFolderThatCannotBeCreatedIsReported) {
  Layout layout;
  layout.Put(layout.Home(), {"file"});
  FileLocations locations = ResolveFileLocations(
      {layout.Bin(), layout.Home() + "file/below", "", [](const std::string&) { return false; }});
  EXPECT_FALSE(PrepareDataDirectory(locations));
}

}  // namespace
}  // namespace tevo
