// Fuzz target for the import text reader: arbitrary bytes validated as a
// user dictionary import file, and imported when they pass.
#include <cstdint>
#include <string>

#include "dictstore/dict_db.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!tevo::fuzz::WriteScratch("import.txt", data, size)) return 0;
  tevo::CStdioFile file;
  if (!file.Open(tevo::fuzz::ScratchDirectory() + "/import.txt",
                 tevo::CStdioFile::modeRead | tevo::CStdioFile::typeText))
    return 0;
  tevo::CDictDB db;
  db.SetDirectory(tevo::fuzz::ScratchDirectory());
  db.SetScrambleMode(1);
  long english = 0, chinese = 0;
  if (!db.ValidateImport(file, english, chinese)) return 0;
  if (db.GetEnglishWidth() > 100 || db.GetChineseWidth() > 100) return 0;
  db.SetFieldWidths(100, 100);
  if (db.CreateTable("imp")) db.ImportFromFile(file);
  return 0;
}
