// Suggestions for a prefix search that found nothing: what the user most
// likely meant, as whole headwords of the dictionary.
//
// English: the word's base forms and other spellings first (fertilizers,
// irrigated, fertiliser, ploughs, mice); when one of them is a headword,
// those are the answer. Otherwise the headwords within a small edit
// distance (1 for words of up to 4 letters, 2 for longer), nearest first,
// then the commonest; headwords with another first letter only when no
// headword with the word's own first letter is near enough.
//
// Chinese: the headwords that begin with the longest part of the key, from
// its start and of at least two characters, that begins any headword
// (水稻田地 -> 水稻田...), then the headwords that end with the key.
//
// Every step searches the dictionary's sorted indexes, so a suggestion
// costs a few hundred key reads whatever the dictionary's size; nothing is
// kept between calls, so it can never disagree with the indexes. Runs on
// the thread that owns `db` (the search worker); leaves db at the end of
// its key index, so that a FindNext after it finds nothing.
#pragma once

#include <string>
#include <vector>

#include "dictstore/dict_db.h"
#include "lookup/word_lists.h"

namespace tevo {

constexpr size_t kMaxSuggestions = 10;

// The headwords, as stored, worth offering for `query`; empty when nothing
// is near enough or the dictionary's indexes cannot be read.
std::vector<std::string> Suggest(CDictDB& db, const std::string& query, const CWordLists& lists);

}  // namespace tevo
