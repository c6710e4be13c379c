// The forms a missed English word may stand for: its base forms (irregular
// inflections from the word lists, then regular endings taken off) and the
// other spelling, British or American, of the word and of each base form.
#pragma once

#include <string>
#include <vector>

#include "lookup/word_lists.h"

namespace tevo {

// The base forms of `word` (lower case) by regular English endings, most
// likely first: "fertilizers" -> "fertilizer"; "irrigated" -> "irrigate";
// "planned" -> "plan"; "berries" -> "berry"; "knives" -> "knife".
std::vector<std::string> RegularBaseForms(const std::string& word);

// The word spelt the other way, British <-> American: "fertiliser" ->
// "fertilizer", "colour" -> "color", "plough" -> "plow", "travelled" ->
// "traveled", and back.
std::vector<std::string> SpellingVariants(const std::string& word);

// Everything worth looking up for a missed word, in order, without the
// word itself and without repeats: irregular bases, regular bases, then
// the spelling variants of the word and of each base.
std::vector<std::string> WordFormCandidates(const std::string& word, const CWordLists& lists);

}  // namespace tevo
