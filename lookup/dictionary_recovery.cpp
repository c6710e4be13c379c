#include "lookup/dictionary_recovery.h"

#include <cstdio>

#include "dictstore/dictionary_table.h"
#include "platform/program_directory.h"
#include "platform/std_file.h"

namespace tevo {

namespace {

// Only a delivered dictionary has a package to be expanded from, and only
// damage to its data file (not a missing, locked or unreadable one) is
// mended by expanding it again.
bool DataFileFoundDamaged(const CDictDB& db, int number) {
  return number != kUserDictionary && db.Failure().damaged &&
         db.Failure().path == db.DataFilePath(Dictionary(number).baseName);
}

}  // namespace

std::string KeptDamagedPath(const std::string& dataPath) { return dataPath + ".damaged"; }

bool OpenMendingDamage(CDictDB& db, int number, const std::string& packageDirectory, IRecoveryFront& front) {
  if (db.OpenDictionary(number)) return true;
  if (!DataFileFoundDamaged(db, number)) return false;
  const std::string base = Dictionary(number).baseName;
  if (!CStdioFile::Exists(JoinPath(packageDirectory, base + ".zpk"))) return false;
  const std::string dataPath = db.DataFilePath(base);
  const std::string keptPath = KeptDamagedPath(dataPath);
  front.DataFileDamaged(number, keptPath);
  if (std::rename(dataPath.c_str(), keptPath.c_str()) != 0) return false;
  front.ExpandDictionaries(db.GetDirectory(), packageDirectory);
  return db.OpenDictionary(number);
}

IndexRepair RebuildIndexesFoundDamaged(CDictDB& db, int number, IRecoveryFront& front) {
  if (!db.IndexFoundDamaged()) return IndexRepair::kSound;
  front.IndexesDamaged(number);
  if (db.BuildIndexes()) return IndexRepair::kRebuilt;
  front.IndexesNotRebuilt(number, db.Failure());
  return IndexRepair::kNotRebuilt;
}

}  // namespace tevo
