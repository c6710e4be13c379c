/*
 * Looks up an English or Chinese headword in the index that matches its language ("eo" or "co")
 * and collects the other side of each matching entry, tests whether a headword exists exactly, and
 * joins translations into display text. Both lookups set forward-key read options, open the index,
 * then seek on the key side: 0 for English, 1 for Chinese.
 */
#include "lookup/translation.h"

namespace tevo {

std::vector<std::string> Translations(CDictDB& db, const std::string& headword, int language) {
  std::vector<std::string> found;
  bool chinese = language == CDictDB::kChinese;
  int keySide = chinese ? 1 : 0;
  int otherSide = 1 - keySide;
  CDBF::ScopedReadOptions forward(db, db.GetReadOptions().ForForwardKey());
  if (!db.OpenLookupIndex(chinese ? "co" : "eo")) return found;
  // A failed seek returns the empty list; otherwise the do-while reads the entry the seek landed
  // on, and NextEqual then steps through the rest. An entry whose other side cannot be read is
  // skipped rather than ending the loop.
  if (!db.SeekPrefix(headword, keySide)) return found;
  std::string translation;
  do {
    if (db.GetCurrentField(otherSide, translation)) found.push_back(translation);
  } while (db.NextEqual());
  return found;
}

bool IsHeadword(CDictDB& db, const std::string& headword, int language) {
  const bool chinese = language == CDictDB::kChinese;
  const int keySide = chinese ? 1 : 0;
  std::string first;
  CDBF::ScopedReadOptions forward(db, db.GetReadOptions().ForForwardKey());
  if (!db.OpenLookupIndex(chinese ? "co" : "eo")) return false;
  // The first entry found is read back on the key side and normalised, so a longer headword that
  // only begins with `headword` does not count.
  return db.SeekPrefix(headword, keySide) && db.GetCurrentField(keySide, first) &&
         db.NormalizeKey(first) == db.GetSearchKey();
}

std::string TranslationText(const std::vector<std::string>& translations) {
  std::string text;
  for (const std::string& translation : translations) text += translation + ";\r\n";
  return text;
}

}  // namespace tevo
