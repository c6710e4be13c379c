// Where the system's files live, decided in one place for the windowed
// program and tevo-cli.
//
// Read-only delivered files (the dictionary packages, the default measures
// file, the help page) are looked up beside the executable first, then in
// the installed data folder <prefix>/share/tevo (the executable being in
// <prefix>/bin). Files the program writes (the expanded dictionaries and
// their indexes, the user dictionary, tevo.met) go beside the executable
// when that folder is writable and is a portable copy (it already holds
// written files or packages, as the build folder does), otherwise into the
// user's data folder $XDG_DATA_HOME/tevo (~/.local/share/tevo), which the
// first start creates and fills with the default measures file.
// `tevo-cli --dir DIR` puts everything in DIR.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tevo {

// The measures file's name, in the data folder and among the delivered files.
constexpr char kMeasuresFileName[] = "tevo.met";

struct FileLocations {
  // Where written files go; ends with "/".
  std::string dataDirectory;
  // Where delivered files are looked up, in order; each ends with "/".
  std::vector<std::string> deliveredDirectories;
  // True when dataDirectory is the user's data folder (not a portable copy
  // or a directory given by the user): the first start prepares it.
  bool inUserDataFolder = false;

  // The first existing delivered file of that name; when none exists, the
  // path it would have in the first delivered directory (for messages).
  std::string DeliveredFile(const std::string& name) const;
  // The first delivered directory that holds a dictionary package (*.zpk),
  // else the first one.
  std::string PackageDirectory() const;
};

// What the rule looks at, so that tests can state it.
struct LocationInputs {
  std::string programDirectory;  // of the executable
  std::string xdgDataHome;       // $XDG_DATA_HOME, empty when unset
  std::string home;              // $HOME, empty when unset
  // Whether the process may create files in a directory.
  std::function<bool(const std::string&)> isWritable;
};

// Applies the rule to `inputs`.
FileLocations ResolveFileLocations(const LocationInputs& inputs);

// The rule for this process: its executable, its environment, access(2).
FileLocations LocateFiles();

// Everything in `directory` (tevo-cli --dir, tests).
FileLocations FilesIn(const std::string& directory);

// On a start in the user's data folder: creates it (0700) and copies the
// default measures file there when none is there yet. Does nothing for
// other locations. False only when the folder cannot be created.
bool PrepareDataDirectory(const FileLocations& locations);

}  // namespace tevo
