// Mending damage found while a dictionary is opened or searched, one piece
// of logic for every front end:
// - a delivered dictionary whose data file is damaged is expanded again
//   from its package; the damaged file is kept aside, never deleted;
// - index files found damaged by a search are rebuilt, so that the caller
//   can search again instead of showing what a damaged index let through.
// The front end tells the user in its own words and runs the first-run
// expansion its own way (a terminal loop, a dialog with progress).
//
// Everything here runs on the caller's thread, with no search running on
// the database object (rebuilding rewrites the index files in place).
#pragma once

#include <string>

#include "dictstore/dict_db.h"
#include "platform/file_status.h"

namespace tevo {

class IRecoveryFront {
 public:
  virtual ~IRecoveryFront() = default;
  // The data file of delivered dictionary `number` is damaged; it was kept
  // as `keptPath` and the dictionary is about to be expanded again.
  virtual void DataFileDamaged(int number, const std::string& keptPath) = 0;
  // Expands every delivered dictionary whose data file is missing, from
  // the packages in packageDirectory into directory; returns when done.
  virtual void ExpandDictionaries(const std::string& directory, const std::string& packageDirectory) = 0;
  // A search found the index files of `number` damaged; they are about to
  // be rebuilt.
  virtual void IndexesDamaged(int number) = 0;
  // They could not be rebuilt, for `cause`: the dictionary cannot be searched.
  virtual void IndexesNotRebuilt(int number, const FileStatus& cause) = 0;
};

// The name a damaged data file is kept under.
std::string KeptDamagedPath(const std::string& dataPath);

// Opens dictionary `number` on db for lookup (CDictDB::OpenDictionary). A
// delivered dictionary whose data file is damaged is mended when its
// package lies in packageDirectory: the file is renamed to
// KeptDamagedPath, the package expanded again and the dictionary opened
// anew. False, with the cause in db.Failure(), when it cannot be opened.
bool OpenMendingDamage(CDictDB& db, int number, const std::string& packageDirectory, IRecoveryFront& front);

enum class IndexRepair {
  kSound,       // the search found no damage: its result stands
  kRebuilt,     // damage was found and the indexes rebuilt: search again
  kNotRebuilt,  // damage was found and could not be mended: nothing was searched
};

// After a search on db (dictionary `number`): rebuilds the indexes when the
// search found one damaged (CDictDB::IndexFoundDamaged).
IndexRepair RebuildIndexesFoundDamaged(CDictDB& db, int number, IRecoveryFront& front);

}  // namespace tevo
