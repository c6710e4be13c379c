// The user dictionary's maintenance, without a window: opening it for
// editing (created empty on first use), adding one entry, importing a text
// file (appending or replacing) and exporting it. Messages go through the
// message host, so the editor dialog and tevo-cli only present this.
//
// The functions work on a CDictDB that the caller owns; the dictionary is
// held exclusively while it is edited and its indexes are rebuilt by
// FinishEditing when anything changed.
#pragma once

#include <string>

#include "dictstore/dict_db.h"

namespace tevo {

// Both sides of a user dictionary entry are at most this many bytes.
constexpr int kUserFieldWidth = 100;

// What opening does with a user dictionary that exists but cannot be read
// (a damaged header, or fields other than two of 100 bytes): refuse, naming
// the file and the repair command, or ask whether to repair it first.
enum class OnDamage { kRefuse, kOfferRepair };

// Opens "diuse" in db's directory exclusively for editing, creating it
// empty only when no such file exists. False, after showing why, when it
// cannot be created or opened, or cannot be read and is not repaired: such
// a file is never written, replaced or created anew.
bool OpenUserDictionaryForEditing(CDictDB& db, OnDamage onDamage = OnDamage::kRefuse);
// True when an open table has the two 100-byte fields the editor needs.
bool UserDictionaryLayoutUsable(const CDictDB& db);
// Shares the dictionary again and, when `changed`, rebuilds its indexes.
bool FinishEditing(CDictDB& db, bool changed);

enum class AddResult { kAdded, kEmpty, kTooLong, kDuplicate, kWriteFailed };
// The editor's add button. A side longer than kUserFieldWidth bytes is
// refused (the field would cut it), naming the limit. Sets `changed` on
// everything but an empty or too long side.
AddResult AddUserEntry(CDictDB& db, const std::string& english, const std::string& chinese, bool& changed);

// Tells the user that a typed text holds characters without a GBK form
// and was not added (the front ends find them while converting).
void ShowNotGbkMessage();

enum class ImportMode { kAppend, kReplace };
// Validates the whole file, then imports it, showing the editor's messages
// for every refusal. With askBeforeReplacing, replacing a dictionary that
// holds entries asks first (after the checks) and does nothing on No. True
// when the entries were imported: `changed` is set and `summary` holds the
// counts message for the caller to show.
bool ImportUserEntries(CDictDB& db, const std::string& path, ImportMode mode, bool& changed, std::string& summary,
                       bool askBeforeReplacing = false);

// Writes every entry, in physical order, as "english;chinese" CR LF lines.
// False when the file cannot be created or a write failed.
bool ExportUserEntries(CDictDB& db, const std::string& path);

}  // namespace tevo
