// Fuzz target for the word lists of the suggestions: the input is loaded
// as both lists, which are then searched for words that sort before,
// among and after any line. Nothing is found in a damaged list; a crash,
// an out-of-bounds access or a hang is a finding.
#include <cstdint>
#include <string>

#include "fuzz/fuzz_file.h"
#include "lookup/word_forms.h"
#include "lookup/word_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!tevo::fuzz::WriteScratch(tevo::kWordFormsFileName, data, size) ||
      !tevo::fuzz::WriteScratch(tevo::kWordFrequencyFileName, data, size))
    return 0;
  tevo::CWordLists lists;
  lists.Load(tevo::fuzz::ScratchDirectory() + "/");
  for (const char* word : {"a", "mice", "the", "zzzz", " ", "\n", "leaves"}) {
    lists.IrregularBases(word);
    lists.Rank(word);
    tevo::WordFormCandidates(word, lists);
  }
  return 0;
}
