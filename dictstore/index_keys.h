// CIndexKeys: the normalised key of any logical position of a table's
// active index, for searches that probe the sorted keys many times (the
// suggestions of a missed lookup walk them as a tree of shared prefixes).
//
// The data file and the index file are read in place through views, so a
// probe costs no system call; when a file cannot be viewed, each probe
// positions the table and reads the record instead. The table must stay
// open with the same index, unchanged, while the object lives; the object
// does not move the table's position while it reads through views.
//
// Outside bytes are hostile: an index entry naming a record outside the
// table, or a file shorter than its header says, reads as no key (Valid()
// is then false from that probe on, and every later key is empty).
#pragma once

#include <cstdint>
#include <string_view>

#include "dictstore/record_file.h"
#include "dictstore/record_format.h"
#include "dictstore/vector_reach.h"
#include "platform/file_view.h"

namespace tevo {

class CIndexKeys {
 public:
  explicit CIndexKeys(CDBF& table);
  CIndexKeys(const CIndexKeys&) = delete;
  CIndexKeys& operator=(const CIndexKeys&) = delete;

  int32_t Count() const { return count_; }
  // The normalised key at `position` (0 <= position < Count()), valid until
  // the next call; empty when it cannot be read.
  std::string_view KeyAt(int32_t position);
  // False once a probe met a damaged entry.
  bool Valid() const { return valid_; }

  // The first position in [lo, hi) whose key is not below `key` (byte
  // order), and the first whose key does not begin with `prefix`.
  int32_t LowerBound(int32_t lo, int32_t hi, std::string_view key);
  int32_t PrefixEnd(int32_t lo, int32_t hi, std::string_view prefix);

 private:
  std::string_view ViewedKeyAt(int32_t position);
  std::string_view ReadKeyAt(int32_t position);

  CDBF& table_;
  int32_t count_ = 0;
  int field_ = -1;
  bool viewed_ = false;
  bool valid_ = true;
  CFileView data_;
  CFileView index_;
  unsigned char plain_[dbf::kMaxFieldWidth];
  char key_[dbf::kMaxFieldWidth + reach::kNormalizeOutputRoom + 1];
};

}  // namespace tevo
