// The directory that holds the running executable, where the system finds
// its dictionaries, packages and measures file.
#pragma once

#include <string>

namespace tevo {

// The directory of /proc/self/exe, ending with "/"; "./" when it cannot be read.
std::string ProgramDirectory();

// Joins a directory and a file name with "/" (no separator for an empty directory).
std::string JoinPath(const std::string& directory, const std::string& name);

}  // namespace tevo
