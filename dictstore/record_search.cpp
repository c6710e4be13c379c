// CDBF: text normalisation and the searches built on it.
#include <algorithm>
#include <cstring>

#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/record_text.h"
#include "platform/ascii_case.h"

namespace tevo {

void CDBF::NormalizeText(char* text) {
  size_t start = 0;
  while (text[start] == ' ') ++start;
  size_t length = std::strlen(text + start);
  std::memmove(text, text + start, length + 1);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
  if (length == 0) return;
  if (options_.foldCase) {
    for (size_t i = 0; i < length; ++i) text[i] = FoldAsciiCase(text[i]);
  }
  // Byte by byte: a double-byte character's bytes change places too, the
  // same way in keys and stored values, which is all suffix search needs.
  if (options_.reverseText) std::reverse(text, text + length);
}

size_t CDBF::NormalizeSlot(const char* slot, size_t width, char* out) {
  const void* zero = std::memchr(slot, 0, width);
  const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - slot) : width;
  std::memcpy(out, slot, length);
  out[length] = '\0';
  NormalizeText(out);
  return std::strlen(out);
}

std::string CDBF::NormalizeKey(const std::string& value) {
  char work[kKeyBufferSize];
  size_t length = std::min(value.size(), kKeyBufferSize - 1);
  std::memcpy(work, value.data(), length);
  work[length] = '\0';
  NormalizeText(work);
  return work;
}

// Sign of the comparison of the normalised field at a logical position,
// cut to the search key's length, with the search key; 2 when the record
// cannot be read.
int CDBF::CompareProbe(int32_t position, int field) {
  std::string value;
  if (!GoTo(position) || !GetCurrentField(field, value)) return 2;
  value = NormalizeKey(value);
  if (value.size() > searchKey_.size()) value.resize(searchKey_.size());
  return CompareTexts(value.c_str(), searchKey_.c_str());
}

bool CDBF::SeekPrefix(const std::string& key, int field) {
  searchField_ = field;
  // The key is a text: it ends at its first zero byte.
  if (key.empty() || key[0] == '\0') return false;
  searchKey_ = NormalizeKey(key);
  return SeekSearchKey(field);
}

bool CDBF::SeekSearchKey(int field) {
  searchField_ = field;
  // Match-all: the first record, when there is one.
  if (options_.listAll) return GoTo(0);
  if (searchKey_.empty() || !ValidField(field)) return false;

  // The probes keep one fixed order (count / 2 first, halfway back towards
  // lo after a key not below, on to hi after a key below), not that of a
  // textbook lower bound. On a well sorted index every correct search
  // lands on the same record, but an index file is accepted on its header
  // and size, so one written by an earlier version with other
  // normalisation options may not be sorted as this one compares. On such files the probe order
  // decides which entry is found and which index entries are read (and so
  // whether a damaged one is met): another order would show other
  // headwords than the program always has for the same stored files.
  int32_t lo = 0;
  int32_t hi = recordCount_;
  int32_t probe = recordCount_ / 2;
  int32_t found = -1;
  for (;;) {
    int d = CompareProbe(probe, field);
    if (d == 2) return false;  // empty table, or a damaged index
    if (d > 0) {
      if (hi == probe) break;
    } else if (d < 0) {
      if (probe == lo) break;
      lo = probe;
      probe = hi;
    } else {
      found = probe;
      if (hi == probe) break;
    }
    hi = probe;
    probe = lo + (probe - lo) / 2;
  }
  return found >= 0 && GoTo(found);
}

bool CDBF::NextEqual() {
  if (!Next()) return false;
  if (options_.listAll) return true;
  std::string value;
  return GetCurrentField(searchField_, value) && NormalizeKey(value) == searchKey_;
}

bool CDBF::CurrentFieldEquals(int field, const std::string& text) {
  std::string value;
  return GetCurrentField(field, value) && value == text;
}

bool CDBF::FindEqual(const std::string& text, int field) {
  equalText_ = text;
  equalField_ = field;
  if (!ValidField(field) || !First()) return false;
  while (!CurrentFieldEquals(equalField_, equalText_))
    if (!Next()) return false;
  return true;
}

bool CDBF::FindNextEqual() {
  if (!ValidField(equalField_) || !Next()) return false;
  while (!CurrentFieldEquals(equalField_, equalText_))
    if (!Next()) return false;
  return true;
}

}  // namespace tevo
