// Test support for dictionaries: a dictionary of given entries in a fresh
// temporary directory, opened for lookup as the lookup form opens it.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dictstore/dict_db.h"
#include "dictstore/dictionary_table.h"
#include "dictstore/lzw_file_codec.h"
#include "platform/test_dir.h"

namespace tevo {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Creates dictionary `number` in dir with the entries, without indexes.
inline bool MakeDictionary(const TestDir& dir, const Entries& entries, int number = kUserDictionary) {
  CDictDB db;
  db.SetDirectory(dir.path());
  db.SetScrambleMode(Dictionary(number).scrambleMode);
  if (!db.CreateTable(Dictionary(number).baseName)) return false;
  for (const auto& entry : entries)
    if (!db.AppendEntry(entry.first, entry.second)) return false;
  db.Close();
  return true;
}

// Packs a dictionary source text as the delivered package of dictionary
// `number` in dir.
inline bool MakePackage(const TestDir& dir, int number, const std::string& sourceText) {
  std::string sourcePath = dir.Path("package-source.txt");
  CLzwFileCodec codec;
  bool made = WriteFileBytes(sourcePath, sourceText) &&
              codec.CompressFiles(sourcePath, dir.Path(std::string(Dictionary(number).baseName) + ".zpk")) >= 0;
  std::remove(sourcePath.c_str());
  return made;
}

// A dictionary of the entries, open for lookup with folded case (indexes
// built on opening).
struct DictFixture {
  explicit DictFixture(const Entries& entries, int number = kUserDictionary) {
    made = MakeDictionary(dir, entries, number);
    db.SetDirectory(dir.path());
    opened = made && db.OpenDictionary(number);
  }
  TestDir dir;
  CDictDB db;
  CDBF::ScopedReadOptions folded{db, kLookupReadOptions};
  bool made = false;
  bool opened = false;
};

}  // namespace tevo
