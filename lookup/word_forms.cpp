/*
 * Derives, by string rules alone, the words a missed English lookup may stand for: base forms made
 * by taking off regular endings, and British or American respellings from a table of starts and
 * endings. AddOnce is the single gate every candidate passes, which keeps each list free of
 * repeats and of one-letter words. WordFormCandidates combines the two: the irregular bases from
 * the word lists, then the regular bases, then the respellings of the word and of each base.
 */
#include "lookup/word_forms.h"

#include <algorithm>
#include <utility>

namespace tevo {
namespace {

bool EndsWith(const std::string& word, const std::string& ending) {
  // The word must be strictly longer than the ending, so "s" does not end with "s" and a word is
  // never stripped to nothing.
  return word.size() > ending.size() && word.compare(word.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

void AddOnce(std::vector<std::string>& list, const std::string& word) {
  // Candidates under two characters are dropped: "is" minus its "s" leaves "i", which is never
  // added.
  if (word.size() >= 2 && std::find(list.begin(), list.end(), word) == list.end()) list.push_back(word);
}

// "stem" of an -ed/-ing/-er/-est form: as it is, with an "e" back on, and
// without a doubled final consonant ("plann" -> "plan").
void AddStems(std::vector<std::string>& bases, const std::string& stem) {
  if (stem.size() < 2) return;
  const char last = stem.back();
  // l, s and z are left out because British doubling of l has its own rule below, and ss or zz
  // belong to the stem itself ("buzzing" keeps "buzz").
  const bool doubled = stem.size() >= 3 && last == stem[stem.size() - 2] && !IsVowel(last) && last != 'l' &&
                       last != 's' && last != 'z';
  // A doubled stem offers the shortened form first: "planned" gives "plan", then "plann" and
  // "planne".
  if (doubled) AddOnce(bases, stem.substr(0, stem.size() - 1));
  AddOnce(bases, stem);
  AddOnce(bases, stem + "e");
  // For a stem ending in "ll", the single-l form comes after the stem: "travelled" gives
  // "travell", "travelle", "travel". For a doubled stem this second add is a no-op, since AddOnce
  // already holds it.
  if (doubled || (last == 'l' && stem.size() >= 3 && stem[stem.size() - 2] == 'l'))
    AddOnce(bases, stem.substr(0, stem.size() - 1));
  if (last == 'i') AddOnce(bases, stem.substr(0, stem.size() - 1) + "y");
  // "dying" leaves the two-letter stem "dy", which gives "dy", "dye" and then "die".
  if (last == 'y') AddOnce(bases, stem.substr(0, stem.size() - 1) + "ie");  // dying -> die
}

// Callers check EndsWith first, so `count` never exceeds the word's length.
std::string Without(const std::string& word, size_t count) { return word.substr(0, word.size() - count); }

// Pairs of endings or parts that British and American spelling write
// differently, British first. Whole-word pairs are marked by a leading '^'.
const std::pair<const char*, const char*> kSpellingPairs[] = {
    {"isation", "ization"},
    {"ise", "ize"},
    {"ised", "ized"},
    {"ising", "izing"},
    {"iser", "izer"},
    {"isers", "izers"},
    {"ises", "izes"},
    {"yse", "yze"},
    {"ysed", "yzed"},
    {"our", "or"},
    {"ours", "ors"},
    {"tre", "ter"},
    {"tres", "ters"},
    {"ogue", "og"},
    {"ence", "ense"},
    {"^plough", "^plow"},
    {"^mould", "^mold"},
    {"^moult", "^molt"},
    {"^grey", "^gray"},
    {"^sulph", "^sulf"},
    {"^ae", "^e"},
    {"^oe", "^e"},
    {"^manoeuvre", "^maneuver"},
    {"^tyre", "^tire"},
};

// Replaces `from` by `to` at the word's start (whole-word pairs) or end.
void AddReplaced(std::vector<std::string>& out, const std::string& word, const char* from, const char* to) {
  // A '^' pair replaces the start of a longer word ("ploughing" -> "plowing") or the whole word
  // when the two are equal ("plough" -> "plow").
  if (*from == '^') {
    const std::string start = from + 1;
    if (word.size() > start.size() && word.compare(0, start.size(), start) == 0)
      AddOnce(out, std::string(to + 1) + word.substr(start.size()));
    else if (word == start)
      AddOnce(out, to + 1);
    return;
  }
  // An ending pair swaps the last characters only: "colour" -> "col" + "or". Because EndsWith is
  // strict, a word that is nothing but the ending is left alone.
  if (EndsWith(word, from)) AddOnce(out, Without(word, std::string(from).size()) + to);
}

// Travelled <-> traveled: British doubles a final l before an ending.
void AddDoubledL(std::vector<std::string>& out, const std::string& word) {
  // "travelled" with "ed" leaves stem "travell", whose second-to-last letter is l, so "traveled"
  // is added. "traveled" leaves "travel", whose second-to-last letter is a vowel, so "travelled"
  // is added.
  for (const char* ending : {"ed", "ing", "er", "ers"}) {
    if (!EndsWith(word, ending)) continue;
    const std::string stem = Without(word, std::string(ending).size());
    if (stem.size() < 3 || stem.back() != 'l') continue;
    if (stem[stem.size() - 2] == 'l') {
      AddOnce(out, Without(stem, 1) + ending);
    } else if (IsVowel(stem[stem.size() - 2])) {
      AddOnce(out, stem + "l" + ending);
    }
  }
}

}  // namespace

std::vector<std::string> RegularBaseForms(const std::string& w) {
  std::vector<std::string> bases;
  // The checks overlap: "berries" gives "berry", then "berri" from "es", then "berrie" from "s".
  if (EndsWith(w, "ies")) AddOnce(bases, Without(w, 3) + "y");
  if (EndsWith(w, "ves")) {
    AddOnce(bases, Without(w, 3) + "f");
    AddOnce(bases, Without(w, 3) + "fe");
  }
  if (EndsWith(w, "es")) AddOnce(bases, Without(w, 2));
  // Excluding "ss" and "us" keeps "grass" and "virus" from giving "gras" and "viru".
  if (EndsWith(w, "s") && !EndsWith(w, "ss") && !EndsWith(w, "us")) AddOnce(bases, Without(w, 1));
  if (EndsWith(w, "'s")) AddOnce(bases, Without(w, 2));
  if (EndsWith(w, "ied")) AddOnce(bases, Without(w, 3) + "y");
  if (EndsWith(w, "ed")) AddStems(bases, Without(w, 2));
  if (EndsWith(w, "ing")) AddStems(bases, Without(w, 3));
  if (EndsWith(w, "ier")) AddOnce(bases, Without(w, 3) + "y");
  if (EndsWith(w, "iest")) AddOnce(bases, Without(w, 4) + "y");
  if (EndsWith(w, "est")) AddStems(bases, Without(w, 3));
  if (EndsWith(w, "er")) AddStems(bases, Without(w, 2));
  bases.erase(std::remove(bases.begin(), bases.end(), w), bases.end());
  return bases;
}

// Each pair is tried in both directions, so one table serves British to American and back.
std::vector<std::string> SpellingVariants(const std::string& word) {
  std::vector<std::string> variants;
  for (const auto& [british, american] : kSpellingPairs) {
    AddReplaced(variants, word, british, american);
    AddReplaced(variants, word, american, british);
  }
  AddDoubledL(variants, word);
  variants.erase(std::remove(variants.begin(), variants.end(), word), variants.end());
  return variants;
}

// "ploughs" with no irregular forms: the bases are ["plough"], the word's respelling adds "plows",
// and the base's respelling adds "plow".
std::vector<std::string> WordFormCandidates(const std::string& word, const CWordLists& lists) {
  std::vector<std::string> bases;
  for (const std::string& base : lists.IrregularBases(word)) AddOnce(bases, base);
  for (const std::string& base : RegularBaseForms(word)) AddOnce(bases, base);
  std::vector<std::string> candidates = bases;
  for (const std::string& variant : SpellingVariants(word)) AddOnce(candidates, variant);
  for (const std::string& base : bases)
    for (const std::string& variant : SpellingVariants(base)) AddOnce(candidates, variant);
  candidates.erase(std::remove(candidates.begin(), candidates.end(), word), candidates.end());
  return candidates;
}

}  // namespace tevo
