#include "file_locations.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "program_directory.h"

namespace tevo {
namespace {

namespace fs = std::filesystem;

const char kPackageExtension[] = ".zpk";
const char kDataFileExtension[] = ".dct";

// Empty stays empty: the current directory, as JoinPath takes it.
std::string WithSlash(std::string directory) {
  if (!directory.empty() && directory.back() != '/') directory.push_back('/');
  return directory;
}

bool IsFile(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// <prefix>/share/tevo/ for an executable in <prefix>/bin/.
std::string InstalledDataFolder(const std::string& programDirectory) {
  std::string withoutSlash = programDirectory;
  while (withoutSlash.size() > 1 && withoutSlash.back() == '/') withoutSlash.pop_back();
  fs::path prefix = fs::path(withoutSlash).parent_path();
  return WithSlash((prefix / "share" / "tevo").string());
}

bool HoldsFileWithExtension(const std::string& directory, const char* extension) {
  std::error_code error;
  for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error))
    if (it->path().extension() == extension) return true;
  return false;
}

// A folder that already holds what the program writes or the packages it
// expands is a portable copy of the program (the build folder is one).
bool IsPortableCopy(const std::string& directory) {
  return IsFile(directory + kMeasuresFileName) || HoldsFileWithExtension(directory, kPackageExtension) ||
         HoldsFileWithExtension(directory, kDataFileExtension);
}

// $XDG_DATA_HOME/tevo/; a relative $XDG_DATA_HOME is invalid and ignored,
// as the base-directory rules say. Empty when there is no home either.
std::string UserDataFolder(const LocationInputs& inputs) {
  if (!inputs.xdgDataHome.empty() && inputs.xdgDataHome.front() == '/')
    return WithSlash(inputs.xdgDataHome) + "tevo/";
  if (inputs.home.empty()) return "";
  return WithSlash(inputs.home) + ".local/share/tevo/";
}

// mkdir -p, each new folder private to the user.
bool CreateFolders(const std::string& directory) {
  std::string path;
  for (size_t start = 0; start < directory.size();) {
    size_t slash = directory.find('/', start);
    size_t end = slash == std::string::npos ? directory.size() : slash;
    path = directory.substr(0, end);
    start = end + 1;
    if (path.empty()) continue;
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code ignored;
  return fs::is_directory(directory, ignored);
}

// Copies through a temporary name, so that an interrupted copy never
// leaves a truncated measures file that a later start would take as the
// user's.
bool CopyNewFile(const std::string& source, const std::string& destination) {
  std::string temporary = destination + ".new";
  std::error_code error;
  fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(temporary, destination, error);
  if (!error) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace

std::string FileLocations::DeliveredFile(const std::string& name) const {
  for (const std::string& directory : deliveredDirectories)
    if (IsFile(directory + name)) return directory + name;
  return deliveredDirectories.empty() ? name : deliveredDirectories.front() + name;
}

std::string FileLocations::PackageDirectory() const {
  for (const std::string& directory : deliveredDirectories)
    if (HoldsFileWithExtension(directory, kPackageExtension)) return directory;
  return deliveredDirectories.empty() ? dataDirectory : deliveredDirectories.front();
}

FileLocations ResolveFileLocations(const LocationInputs& inputs) {
  FileLocations locations;
  const std::string program = WithSlash(inputs.programDirectory);
  locations.deliveredDirectories.push_back(program);
  const std::string installed = InstalledDataFolder(program);
  if (installed != program) locations.deliveredDirectories.push_back(installed);

  const std::string userFolder = UserDataFolder(inputs);
  bool portable = inputs.isWritable(program) && IsPortableCopy(program);
  if (portable || userFolder.empty()) {
    locations.dataDirectory = program;
  } else {
    locations.dataDirectory = userFolder;
    locations.inUserDataFolder = true;
  }
  return locations;
}

FileLocations LocateFiles() {
  // The password entry is not consulted for a missing $HOME: tevo-cli is a
  // static executable, which cannot load the name services reliably.
  const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  LocationInputs inputs{ProgramDirectory(), xdgDataHome ? xdgDataHome : "", home ? home : "",
                        [](const std::string& directory) { return access(directory.c_str(), W_OK) == 0; }};
  return ResolveFileLocations(inputs);
}

FileLocations FilesIn(const std::string& directory) {
  FileLocations locations;
  locations.dataDirectory = WithSlash(directory);
  locations.deliveredDirectories.push_back(locations.dataDirectory);
  return locations;
}

bool PrepareDataDirectory(const FileLocations& locations) {
  if (!locations.inUserDataFolder) return true;
  if (!CreateFolders(locations.dataDirectory)) return false;
  const std::string measures = locations.dataDirectory + kMeasuresFileName;
  if (IsFile(measures)) return true;
  // A failed copy is not fatal: the converter falls back on its built-in
  // list, and the next start copies again.
  const std::string delivered = locations.DeliveredFile(kMeasuresFileName);
  if (IsFile(delivered)) CopyNewFile(delivered, measures);
  return true;
}

}  // namespace tevo
