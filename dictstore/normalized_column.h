// NormalizedColumn: the normalised values of one field of every record,
// with the logical order (index order, or physical order without an index)
// in which to visit them. Filled by CDBF::ReadNormalizedColumn in one pass
// over the files, so that a full scan reads no file per record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tevo {

struct NormalizedColumn {
  int field = -1;
  int32_t count = 0;
  std::string keys;               // every key, zero-terminated, one after another
  std::vector<uint32_t> offsets;  // where each physical record's key starts
  std::vector<int32_t> order;     // physical record at each logical position

  // The key at logical position p (0 <= p < count), zero-terminated.
  const char* KeyAt(int32_t position) const { return keys.data() + offsets[order[position]]; }
  size_t KeyLength(int32_t position) const {
    int32_t record = order[position];
    size_t end = static_cast<size_t>(record) + 1 < offsets.size() ? offsets[record + 1] : keys.size();
    return end - offsets[record] - 1;
  }
  void Clear() { *this = NormalizedColumn(); }
};

}  // namespace tevo
