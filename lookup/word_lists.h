// CWordLists: the two delivered English word lists that suggestions use,
// each a text file of lines sorted by their first word:
//
//   word-forms.txt      "inflected base [base ...]": irregular inflections
//   word-frequency.txt  "word rank": the most common words, 1 the commonest
//
// A word is found by binary search in the file's text as loaded, with no
// table built. A list that is missing or damaged simply finds nothing
// (unsorted lines are missed, never read out of bounds); suggestions then
// go without irregular forms or without ranking by commonness.
//
// Loaded once, then only read: one object may serve several threads.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace tevo {

inline constexpr char kWordFormsFileName[] = "word-forms.txt";
inline constexpr char kWordFrequencyFileName[] = "word-frequency.txt";

// The lines of one sorted text file.
class CSortedLines {
 public:
  // False (and an empty list) when the file cannot be read or is larger
  // than any list the program ships (16 MiB).
  bool Load(const std::string& path);
  // The rest of the line whose first word is `word` (after its space), or
  // false when no line begins with that word.
  bool Find(std::string_view word, std::string_view& rest) const;
  bool Empty() const { return text_.empty(); }

 private:
  std::string_view LineAt(size_t offset) const;
  std::string text_;
};

class CWordLists {
 public:
  static constexpr int kUnranked = INT_MAX;

  // Loads both lists from `directory` (ending with "/" or empty); true
  // when both were read.
  bool Load(const std::string& directory);

  // The base forms of an irregular inflection ("mice" -> "mouse"), if any.
  std::vector<std::string> IrregularBases(std::string_view word) const;
  // The commonness rank of a word, kUnranked when it is not in the list.
  int Rank(std::string_view word) const;

 private:
  CSortedLines forms_;
  CSortedLines frequency_;
};

}  // namespace tevo
