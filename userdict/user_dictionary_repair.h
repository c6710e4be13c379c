// Salvaging a user dictionary that cannot be read: the entries that can
// still be read are copied into a fresh dictionary, which takes the old
// file's place, and the damaged file is kept aside under a new name that
// never replaces an earlier kept copy. The indexes are built again.
//
// A header that no longer describes a table is read as the layout the
// editor always writes (two fields of kUserFieldWidth bytes), with the
// record count from the header when it is plausible and otherwise every
// whole record the file holds; a record counts as readable when its live
// flag is intact and both sides are non-empty text without control bytes.
// A sound table with other field widths is copied entry by entry.
#pragma once

#include <string>

namespace tevo {

struct RepairReport {
  long salvaged = 0;     // entries copied into the fresh dictionary
  long unreadable = 0;   // records left behind
  std::string keptPath;  // where the damaged file now lies
};

enum class RepairResult { kRepaired, kNothingToRepair, kFailed };

// Repairs "diuse" in `directory`. kNothingToRepair (with a message) when
// it is missing or sound; kFailed (with a message naming the cause) when
// the file is held by another running copy, cannot be read, or the fresh
// dictionary cannot be written; the damaged file is then left as it was.
RepairResult RepairUserDictionary(const std::string& directory, RepairReport& report);

// The message that tells the user what a repair did.
std::string RepairSummary(const RepairReport& report);

}  // namespace tevo
