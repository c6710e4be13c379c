/*
 * Loads two whole text files of lines sorted by their first word and answers lookups by binary
 * search over byte offsets. The word-forms list maps a word to its irregular bases, and the
 * frequency list maps a word to a numeric rank. Load clears the text before reading, so a list
 * that failed to load, or was never loaded, makes every lookup miss.
 */
#include "lookup/word_lists.h"

#include <charconv>

#include "platform/std_file.h"

namespace tevo {
namespace {

constexpr int64_t kLargestList = int64_t{16} << 20;

std::string_view FirstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

}  // namespace

bool CSortedLines::Load(const std::string& path) {
  text_.clear();
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead | CStdioFile::typeBinary | CStdioFile::shareDenyNone)) return false;
  const int64_t length = file.GetLength();
  // Empty files and files over 16 MiB are refused.
  if (length <= 0 || length > kLargestList) return false;
  std::string text(static_cast<size_t>(length), '\0');
  if (file.Read(text.data(), text.size()) != text.size()) return false;
  text_ = std::move(text);
  return true;
}

// The whole line that holds `offset`, without its line end.
std::string_view CSortedLines::LineAt(size_t offset) const {
  // An offset that falls on a '\n' belongs to the line that ends there.
  const size_t start = offset == 0 ? 0 : text_.rfind('\n', offset - 1) + 1;  // npos + 1 is 0
  size_t end = text_.find('\n', start);
  if (end == std::string::npos) end = text_.size();
  return std::string_view(text_).substr(start, end - start);
}

// Binary search over byte offsets: each probe reads the line it falls in.
bool CSortedLines::Find(std::string_view word, std::string_view& rest) const {
  // The lines must be sorted in byte order of their first words, because the comparisons use
  // std::string_view ordering. Each step discards whole lines: lo moves past the probed line's
  // newline, and hi moves to its start.
  if (word.empty()) return false;
  size_t lo = 0;
  size_t hi = text_.size();
  while (lo < hi) {
    const size_t middle = lo + (hi - lo) / 2;
    const std::string_view line = LineAt(middle);
    const size_t lineStart = static_cast<size_t>(line.data() - text_.data());
    const std::string_view first = FirstWord(line);
    if (first == word) {
      // The rest is whatever follows the first space; a line with no space gives an empty rest.
      rest = line.substr(std::min(line.size(), first.size() + 1));
      return true;
    }
    if (first < word) {
      lo = lineStart + line.size() + 1;
    } else {
      hi = lineStart;
    }
  }
  return false;
}

bool CWordLists::Load(const std::string& directory) {
  // Both files are always read, because neither load is skipped when the other fails, but the
  // result is true only if both succeeded.
  const bool forms = forms_.Load(directory + kWordFormsFileName);
  const bool frequency = frequency_.Load(directory + kWordFrequencyFileName);
  return forms && frequency;
}

std::vector<std::string> CWordLists::IrregularBases(std::string_view word) const {
  std::vector<std::string> bases;
  std::string_view rest;
  if (!forms_.Find(word, rest)) return bases;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    std::string_view base = rest.substr(0, space);
    // A trailing '\r' is stripped so that files with CRLF line ends give clean bases.
    if (!base.empty() && base.back() == '\r') base.remove_suffix(1);
    if (!base.empty()) bases.emplace_back(base);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
  }
  return bases;
}

int CWordLists::Rank(std::string_view word) const {
  std::string_view rest;
  int rank = 0;
  if (!frequency_.Find(word, rest)) return kUnranked;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), rank);
  // from_chars stops at the first non-digit, so "42\r" gives 42. A missing word, an unparsable
  // rank or a rank of zero or below all give kUnranked.
  return error == std::errc() && rank > 0 ? rank : kUnranked;
}

}  // namespace tevo
