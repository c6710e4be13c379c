/*
 * Finds the folder of the running executable by reading the /proc/self/exe link and keeping it up
 * to the last slash, and joins folder and file names with a single slash.
 */
#include "program_directory.h"

#include <unistd.h>

#include <climits>

namespace tevo {

std::string ProgramDirectory() {
  char path[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return "./";
  std::string exe(path, static_cast<size_t>(length));
  size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (directory.empty()) return name;
  if (directory.back() == '/') return directory + name;
  return directory + "/" + name;
}

}  // namespace tevo
