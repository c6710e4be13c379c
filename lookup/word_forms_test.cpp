/*
 * Tests the English word-form rules with no dictionary. Each test checks membership through Holds,
 * so the order of candidates and any extra ones are left free, except where a test pins an order
 * explicitly.
 */
#include "lookup/word_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tevo {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

TEST(WordFormsTest, RegularEndingsGiveTheBaseForm) {
  const struct {
    const char* word;
    const char* base;
  } cases[] = {
      {"fertilizers", "fertilizer"},
      {"boxes", "box"},
      {"berries", "berry"},
      {"knives", "knife"},
      {"leaves", "leaf"},
      {"irrigated", "irrigate"},
      {"plowed", "plow"},
      {"planned", "plan"},
      {"dried", "dry"},
      {"harvesting", "harvest"},
      {"grazing", "graze"},
      {"cropping", "crop"},
      {"dying", "die"},
      {"bigger", "big"},
      {"happiest", "happy"},
      {"travelled", "travel"},
  };
  // A case passes when its base appears anywhere in the list, not only first.
  for (const auto& c : cases) EXPECT_TRUE(Holds(RegularBaseForms(c.word), c.base)) << c.word;
}

TEST(WordFormsTest, WordsWithoutAnEndingHaveNoBaseForm) {
  // "s" and "" exercise the strict EndsWith; "is" would give "i", which AddOnce drops because it
  // is shorter than two characters.
  for (const char* word : {"grass", "virus", "soil", "is", "s", ""})
    EXPECT_TRUE(RegularBaseForms(word).empty()) << word;
}

TEST(WordFormsTest, SpellingsGoBothWays) {
  const struct {
    const char* british;
    const char* american;
  } pairs[] = {
      {"fertiliser", "fertilizer"},
      {"organisation", "organization"},
      {"colour", "color"},
      {"centre", "center"},
      {"plough", "plow"},
      {"ploughing", "plowing"},
      {"analyse", "analyze"},
      {"travelled", "traveled"},
      {"defence", "defense"},
      {"sulphur", "sulfur"},
      {"mould", "mold"},
  };
  // Every pair is checked in both directions, since SpellingVariants applies each table entry both
  // ways.
  for (const auto& p : pairs) {
    EXPECT_TRUE(Holds(SpellingVariants(p.british), p.american)) << p.british;
    EXPECT_TRUE(Holds(SpellingVariants(p.american), p.british)) << p.american;
  }
}

TEST(WordFormsTest, CandidatesCombineBasesAndSpellings) {
  // An unloaded CWordLists holds empty text, so its Find misses at once and IrregularBases
  // contributes nothing.
  CWordLists none;  // no irregular forms: regular endings and spellings only
  const std::vector<std::string> candidates = WordFormCandidates("ploughs", none);
  EXPECT_TRUE(Holds(candidates, "plough"));
  EXPECT_TRUE(Holds(candidates, "plow"));
  EXPECT_FALSE(Holds(candidates, "ploughs"));
  // "plough" is a regular base and "plow" only a respelling of that base, so the bases-first order
  // puts "plough" ahead.
  EXPECT_LT(std::find(candidates.begin(), candidates.end(), "plough"),
            std::find(candidates.begin(), candidates.end(), "plow"));
}

}  // namespace
}  // namespace tevo
