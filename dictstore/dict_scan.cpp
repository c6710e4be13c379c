// The fuzzy scan: every entry whose normalised key holds the search key
// anywhere, in index order.
//
// ScanFirst finds all matches in one pass over the table in physical order
// (the stored bytes are read in place; a quick test on each stored key
// leaves few to be unscrambled, normalised and searched), then puts them in
// index order. ScanFirst and ScanNext then step through that list, keeping
// the scan's percentage and honouring a cancel exactly as an entry-by-entry
// scan in index order would.
#include <algorithm>
#include <cassert>
#include <string_view>

#include "dictstore/dict_db.h"
#include "dictstore/record_format.h"
#include "dictstore/slot_filter.h"
#include "dictstore/vector_reach.h"
#include "platform/gbk_walk.h"

namespace tevo {
namespace {

// Finds key in text stepping over whole double-byte characters, so that a
// match never begins on the second byte of a character. An empty key
// occurs in every non-empty text. Candidates are found with a fast search
// and then checked to begin on a character boundary.
bool ContainsWholeCharacters(std::string_view text, std::string_view key) {
  if (text.empty()) return false;
  size_t boundary = 0;  // a character boundary at or before the candidate
  for (size_t found = text.find(key); found != std::string_view::npos; found = text.find(key, found + 1)) {
    while (boundary < found) boundary += GbkCharWidth(text, boundary);
    if (boundary == found) return true;
  }
  return false;
}

}  // namespace

// The matches belong to the side, table and key they were found for.
bool CDictDB::ScanMatchesCurrent() const {
  return scanSide_ == keySide_ && scanCount_ == GetRecordCount() && scanKey_ == GetSearchKey();
}

// One pass over the table marks the records whose key matches; false when
// the table cannot be read or the scan was cancelled.
bool CDictDB::FindScanMatches() {
  scanMatches_.clear();
  scanSide_ = -1;
  scanCount_ = -1;
  if (keySide_ < 0 || keySide_ >= GetFieldCount()) return false;
  const int32_t count = GetRecordCount();
  const size_t width = static_cast<size_t>(GetFieldWidth(keySide_));
  const size_t recordBytes = static_cast<size_t>(GetRecordLength());
  const size_t offset = static_cast<size_t>(GetFieldOffset(keySide_));
  std::vector<uint8_t> matched(static_cast<size_t>(count));
  bool any = false;
  bool cancelled = false;
  const std::string& searchKey = GetSearchKey();
  const SlotFilter filter(searchKey, GetReadOptions().foldCase, GetReadOptions().reverseText);
  unsigned char plain[dbf::kMaxFieldWidth];
  char key[dbf::kMaxFieldWidth + reach::kNormalizeOutputRoom];
  bool read = ForEachStoredBlock([&](int32_t first, const unsigned char* records, size_t n, int64_t blockOffset) {
    for (size_t k = 0; k < n; ++k) {
      const size_t at = k * recordBytes + offset;
      // The filter may read past the slot as far as the block's slack.
      assert(at + width <= n * recordBytes);
      const unsigned char* slot = records + at;
      const unsigned char* keys = KeyRun(static_cast<uint32_t>(blockOffset + static_cast<int64_t>(at)));
      if (!filter.MayMatch(slot, width, keys)) continue;
      XorBytes(slot, keys, width, plain);
      const size_t length = NormalizeSlot(reinterpret_cast<const char*>(plain), width, key);
      if (ContainsWholeCharacters({key, length}, searchKey)) {
        matched[static_cast<size_t>(first) + k] = true;
        any = true;
      }
    }
    scanPercent_.store(static_cast<int>((int64_t{first} + static_cast<int64_t>(n) - 1) * 100 / count));
    if (scanBlockHook_) scanBlockHook_();
    cancelled = scanCancel_.load();
    return !cancelled;
  });
  if (!read || cancelled) return false;
  if (any && !LogicalPositionsOf(matched, scanMatches_)) return false;
  scanSide_ = keySide_;
  scanCount_ = count;
  scanKey_ = searchKey;
  return true;
}

// Goes on from logical position `position` to the next match, keeping the
// scan's percentage as a test of each entry would, until a match, the end,
// or a cancel seen at an entry that does not match.
bool CDictDB::ScanFrom(int32_t position, std::string& headword) {
  const int32_t count = scanCount_;
  auto next = std::lower_bound(scanMatches_.begin(), scanMatches_.end(), position);
  while (position < count) {
    if (next != scanMatches_.end() && *next == position) {
      if (GoTo(position) && GetCurrentField(keySide_, headword)) {
        scanRunning_.store(false);
        return true;
      }
      break;
    }
    if (scanCancel_.load()) {
      scanPercent_.store(static_cast<int>(int64_t{position} * 100 / count));
      break;
    }
    // Every entry before the next match (or the end) is a non-match.
    position = next != scanMatches_.end() ? *next : count;
    scanPercent_.store(static_cast<int>((int64_t{position} - 1) * 100 / count));
  }
  // Leave the position at the end, so that a later ScanNext ends at once.
  GoTo(count);
  scanRunning_.store(false);
  return false;
}

bool CDictDB::ScanFirst(std::string& headword) {
  scanCancel_.store(false);
  scanPercent_.store(0);
  scanRunning_.store(true);
  if (!FindScanMatches()) {
    scanRunning_.store(false);
    return false;
  }
  // An empty dictionary has nothing to scan (and no percentage to divide).
  return ScanFrom(0, headword);
}

bool CDictDB::ScanNext(std::string& headword) {
  scanRunning_.store(true);
  if (!ScanMatchesCurrent()) {
    scanRunning_.store(false);
    return false;
  }
  return ScanFrom(GetLogicalPosition() + 1, headword);
}

}  // namespace tevo
