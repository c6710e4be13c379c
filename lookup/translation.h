// The translation lookup: every entry whose headword equals the selected
// one (after normalisation), in index order, gives its other side. Runs on
// the display database object, so that a search worker's position in the
// search object is not disturbed.
#pragma once

#include <string>
#include <vector>

#include "dictstore/dict_db.h"

namespace tevo {

// language: 1 for a Chinese headword (searched on the Chinese side), 2 for
// an English one. Opens the matching index on db.
std::vector<std::string> Translations(CDictDB& db, const std::string& headword, int language);

// True when some entry's headword equals `headword` after normalisation
// (not merely begins with it), so that Translations gives its own entries.
bool IsHeadword(CDictDB& db, const std::string& headword, int language);

// The result pane's text: each translation followed by ";\r\n".
std::string TranslationText(const std::vector<std::string>& translations);

}  // namespace tevo
