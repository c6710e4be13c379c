// CDBF: a table of fixed-width records in one data file (a dBase III style
// layout, see record_format.h), with separate index files that hold the
// record numbers sorted by one field. The object IS the data file: it
// derives from CEncrypticFile, so the data file may be stored scrambled
// (set the mode before opening or creating); index files go through a
// second CEncrypticFile that always stores plain bytes. The derivation is
// protected: callers reach the file only through the table's operations,
// since a raw write or seek would leave the header count and the record
// buffer out of step with the bytes.
//
// How texts are normalised and matched (ReadOptions) is the table's own
// state, read by NormalizeText, SeekPrefix, NextEqual and BuildIndex.
// Callers change it only for a scope, through ScopedReadOptions, which
// puts the previous options back when it ends.
//
// Record and field numbers are 0-based; operations return true for success
// and false for failure, never throw. Derived tables (the dictionary
// database) override DefineFields, NormalizeText and the file extensions.
//
// Outside bytes are treated as hostile: a damaged data file (a header that
// does not describe a table, fewer records than its count) is refused on
// open, and an index entry that names a record outside the table makes
// the index stale (it is closed and that positioning fails). One object is
// used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dictstore/encryptic_file.h"
#include "dictstore/fixed_slot_store.h"
#include "dictstore/vector_reach.h"

namespace tevo {

// The options of normalisation and prefix matching.
struct ReadOptions {
  // Fold the ASCII capitals A-Z to lower case.
  bool foldCase = false;
  // Reverse the bytes (last step): the keys of the byte-reversed indexes.
  bool reverseText = false;
  // Every record matches: SeekPrefix moves to the first record and
  // NextEqual accepts every next one.
  bool listAll = false;

  // A copy with one option changed.
  constexpr ReadOptions WithFoldCase(bool on) const { return With(&ReadOptions::foldCase, on); }
  constexpr ReadOptions WithReverseText(bool on) const { return With(&ReadOptions::reverseText, on); }
  constexpr ReadOptions WithListAll(bool on) const { return With(&ReadOptions::listAll, on); }
  // These options for a search of one key in a forward index, whatever a
  // suffix search or "*" left set: keys not reversed, not every record
  // matching; case folding as it is.
  constexpr ReadOptions ForForwardKey() const { return WithReverseText(false).WithListAll(false); }

 private:
  constexpr ReadOptions With(bool ReadOptions::*option, bool on) const {
    ReadOptions copy = *this;
    copy.*option = on;
    return copy;
  }
};

class CDBF : protected CEncrypticFile {
 public:
  CDBF();
  ~CDBF() override;

  // Sets a table's read options for as long as it lives, then puts back
  // those the table had before. Scopes nest; each must end before the one
  // it was opened inside (and before the table is destroyed).
  class ScopedReadOptions {
   public:
    ScopedReadOptions(CDBF& table, const ReadOptions& options) : table_(table), saved_(table.options_) {
      table.options_ = options;
    }
    ~ScopedReadOptions() { table_.options_ = saved_; }
    ScopedReadOptions(const ScopedReadOptions&) = delete;
    ScopedReadOptions& operator=(const ScopedReadOptions&) = delete;

   private:
    CDBF& table_;
    ReadOptions saved_;
  };
  const ReadOptions& GetReadOptions() const { return options_; }

  // The data file's own operations that callers may use.
  using CEncrypticFile::Flush;
  using CEncrypticFile::GetScrambleMode;
  using CEncrypticFile::IsOpen;
  using CEncrypticFile::KeyRun;
  using CEncrypticFile::MapView;
  using CEncrypticFile::SetScrambleMode;

  // Directory of the data and index files; empty means the current one.
  void SetDirectory(const std::string& directory) { directory_ = directory; }
  const std::string& GetDirectory() const { return directory_; }
  // Extensions added to names without a '.' (defaults "dbf" and "inx").
  void SetExtensions(const std::string& dataExtension, const std::string& indexExtension);
  // Opens the data file exclusively (true) or shared, deny-none (false, the
  // default); applies to the next OpenTable/CreateTable.
  void SetShareExclusive(bool exclusive) { shareExclusive_ = exclusive; }
  bool IsShareExclusive() const { return shareExclusive_; }
  void SetSkipDeleted(bool skip) { skipDeleted_ = skip; }

  // directory + "/" (when non-empty and not ending with one) + name, then "." + extension when the
  // name holds no '.'.
  std::string DataFilePath(const std::string& name) const;
  std::string IndexFilePath(const std::string& name) const;

  // Closes what is open, remembers the name and opens its data file. A null
  // name only closes (true). False when the file cannot be opened or is not
  // a sound table; the file is then closed.
  bool OpenTable(const char* name);
  // True when the last OpenTable opened the data file but found no sound
  // table in it (a damaged header); false when it could not open the file
  // at all (missing, locked, not permitted) or succeeded.
  bool IsDamaged() const { return failure_.damaged; }
  bool OpenTable(const std::string& name) { return OpenTable(name.c_str()); }
  // Closes what is open, calls DefineFields and creates an empty table.
  // False when the fields are unusable (no field, a width outside 1..255,
  // header or record too long) or the file cannot be created or written.
  bool CreateTable(const std::string& name);
  bool GetTableName(std::string& out) const;
  // Why the last OpenTable, CreateTable or BuildIndex failed: the data or
  // index file's error (EACCES, ENOSPC, EWOULDBLOCK...), or the data file
  // marked damaged when its bytes are not a sound table.
  const FileStatus& Failure() const { return failure_; }
  void AddField(const std::string& name, char type, int width, int decimals);

  // Writes a changed record count back, closes the index, then the data
  // file. FlushHeader only writes the count (true when nothing was due).
  void Close() override;
  bool FlushHeader();

  // Positioning in logical order (index order while an index is active).
  // False past the end, which sets the end-of-table flag.
  bool GoTo(int32_t position);
  bool First();
  bool Next();

  // Reads a field of a physical record from the file into buffer (at least
  // width + 1 bytes): the text up to its first zero byte, trailing spaces
  // removed unless keepTrailing is set.
  bool GetField(int32_t record, int field, char* buffer, bool keepTrailing = false);
  bool GetField(int32_t record, int field, std::string& out, bool keepTrailing = false);
  bool GetCurrentField(int field, char* buffer);
  bool GetCurrentField(int field, std::string& out);
  // Numeric fields ('N') only: decimal text read as an integer / a float.
  bool GetNumber(int32_t record, int field, int32_t& value);
  bool GetReal(int32_t record, int field, float& value);
  // Writes one field; record == count appends a record.
  bool PutField(int32_t record, int field, const std::string& value);
  bool SetRecordCount(int32_t count);

  // Writes the index file `name` sorted by `field`. Leaves no index open.
  bool BuildIndex(const std::string& name, int field);
  // Keeps the normalised keys of `field` in the sort cache until
  // FreeSortCache, so that several indexes over one field read the table
  // once. Field reads still go to the file; the sort reads the cache
  // through CachedKey.
  bool HoldSortCache(int field);
  // Reverses the bytes of every cached key: the keys of the byte-reversed
  // index, for a normalisation whose reversal is its last step.
  void ReverseSortCache();
  void FreeSortCache();
  // Opens an index; true only when it belongs to the table as it is now.
  // A null name only closes the open index (false).
  bool OpenIndex(const char* name);
  bool OpenIndex(const std::string& name) { return OpenIndex(name.c_str()); }
  void CloseIndex();
  // True once an open index was found naming a record outside the table
  // (it was closed as stale): whatever was searched through it may be
  // incomplete, and the indexes need rebuilding. Cleared when the table is
  // opened and when an index is built.
  bool IndexFoundDamaged() const { return indexDamaged_; }
  // Views the active index file as it is now (see file_view.h); false when
  // no index is active or it cannot be viewed.
  bool MapIndexView(CFileView& view, CFileView::Access access = CFileView::kWholePass);

  // Binary search in the active index for the first record whose
  // normalised field starts with the key, which is normalised and kept as
  // the search key; an empty key fails. With listAll set it moves to the
  // first record (false in an empty table).
  bool SeekPrefix(const std::string& key, int field);
  // Next record; true when its normalised search field equals the search
  // key (always, with listAll).
  bool NextEqual();
  // The normalised key of the last search.
  const std::string& GetSearchKey() const { return searchKey_; }
  // Sequential scan for a stored value equal byte for byte to text.
  bool FindEqual(const std::string& text, int field);
  bool FindNextEqual();

  // Hands every record, in physical order and in blocks, to `take` with
  // the number of the block's first record; `take` returns false to stop
  // the pass early. False when the table cannot be read.
  // The bytes are handed as stored, still scrambled (XOR the byte at file
  // offset p with KeyRun(p)[0] to read it), with the file offset of the
  // block; kRecordBlockSlack readable bytes follow each block, so that a
  // reader may load whole vectors reaching past a record.
  using StoredBlockTaker =
      std::function<bool(int32_t first, const unsigned char* records, size_t count, int64_t offset)>;
  static constexpr size_t kRecordBlockSlack = reach::kStoredBlockSlack;
  bool ForEachStoredBlock(const StoredBlockTaker& take);
  // The logical positions (index order while an index is active) of the
  // records marked in `chosen` (one flag per record), ascending. A stale
  // index is closed and physical order used. False when the table is not
  // open or `chosen` does not cover it.
  bool LogicalPositionsOf(const std::vector<uint8_t>& chosen, std::vector<int32_t>& positions);

  // Normalisation for comparisons (trim, fold case, reverse). NormalizeText
  // edits a zero-terminated text in place and never lengthens it;
  // NormalizeKey works through a 256-byte buffer, so a longer value is cut
  // to 255 bytes first.
  virtual void NormalizeText(char* text);
  // The normalised text of a field slot's plain bytes (width bytes, the
  // text ending at its first zero byte, if any), written unterminated to
  // out, which needs width + reach::kNormalizeOutputRoom bytes of room
  // (vector_reach.h); returns its length. The
  // same as NormalizeText on the slot's text.
  virtual size_t NormalizeSlot(const char* slot, size_t width, char* out);
  virtual std::string NormalizeKey(const std::string& value);

  int32_t GetRecordCount() const { return recordCount_; }
  int GetFieldCount() const { return fieldCount_; }
  int GetFieldWidth(int field) const;
  char GetFieldType(int field) const;
  std::string GetFieldName(int field) const;
  int GetFieldOffset(int field) const;
  int GetHeaderLength() const { return headerLength_; }
  int GetRecordLength() const { return recordLength_; }
  int32_t GetCurrentRecord() const { return currentRecord_; }
  int32_t GetLogicalPosition() const { return logicalPosition_; }
  bool IsEndOfTable() const { return endOfTable_; }
  bool IsIndexActive() const { return indexActive_; }
  int GetIndexKeyField() const { return indexKeyField_; }

 protected:
  // Sets the options for the table's own operations that define them
  // (a search that keeps its options until the next one starts).
  void SetReadOptions(const ReadOptions& options) { options_ = options; }
  // The search over the stored key set by SetSearchKey (already
  // normalised): SeekPrefix without normalising the key again.
  bool SeekSearchKey(int field);
  void SetSearchKey(const std::string& normalised) { searchKey_ = normalised; }
  // Fills the field definitions of a table being created; the base table
  // has one numeric field "INT" of width 10.
  virtual void DefineFields();
  // Called with the record buffer after every positioning.
  virtual void OnRecordRead(const unsigned char* record);
  // Closes the table and records it as damaged, for a derived table that
  // finds the file is not one of its kind.
  void CloseAsDamaged();
  // Records that an index of the open table could not be used (see
  // IndexFoundDamaged), for a derived table that finds it so.
  void MarkIndexDamaged() { indexDamaged_ = true; }

 private:
  std::string MakePath(const std::string& name, const std::string& extension) const;
  unsigned OpenFlags() const;
  void ClearFieldDefinitions();
  void ComputeSlotOffsets();
  bool FieldDefinitionsUsable() const;
  bool WriteNewHeader();
  bool ReadHeader();
  bool ReadDescriptors(const std::vector<unsigned char>& descriptors);
  void ResetPosition();
  bool ValidField(int field) const { return field >= 0 && field < fieldCount_; }
  int64_t RecordOffset(int32_t record) const;
  bool ReadIndexEntry(int32_t position, int32_t& record);
  bool SkipDeleted();
  bool CurrentFieldEquals(int field, const std::string& text);
  bool FillSortCache(int field);
  // Reads the table in blocks and hands every record's normalised value of
  // `field` to `take`, in physical order. False when a read fails.
  bool ForEachNormalizedKey(int field, const std::function<void(int32_t, const char*)>& take);
  bool SortAndWriteIndex(int field);
  int CompareProbe(int32_t position, int field);
  // The normalised key of a record held in the sort cache.
  const char* CachedKey(int32_t record) const;
  bool WriteIndexFile(int field, const std::function<int32_t(int32_t)>& recordAt);

  FileStatus failure_;

  // Table layout.
  int32_t recordCount_ = 0;
  int headerLength_ = 0;
  int recordLength_ = 0;
  int fieldCount_ = 0;
  bool headerDirty_ = false;
  int lastField_ = 0;
  int32_t currentRecord_ = 0;
  std::vector<std::string> fieldNames_;
  std::string fieldTypes_;
  std::vector<int> fieldWidths_;
  std::vector<int> fieldDecimals_;
  std::vector<int> slotOffsets_;

  // Files.
  std::string directory_;
  std::string tableName_;
  bool shareExclusive_ = false;
  std::string dataExtension_ = "dbf";
  std::string indexExtension_ = "inx";
  CEncrypticFile indexFile_;
  int indexKeyField_ = -1;
  bool indexDamaged_ = false;

  // Position.
  std::vector<unsigned char> recordBuffer_;
  int32_t logicalPosition_ = 0;
  bool indexActive_ = false;
  bool endOfTable_ = true;
  bool skipDeleted_ = false;
  bool currentDeleted_ = false;

  // Searches.
  ReadOptions options_;
  std::string searchKey_;  // normalised
  int searchField_ = -1;
  std::string equalText_;
  int equalField_ = -1;

  // Sort cache of BuildIndex: normalised keys of one field.
  bool cacheActive_ = false;
  int cachedField_ = -1;
  int32_t cachedCount_ = 0;
  CFixedSlotStore cache_;
};

}  // namespace tevo
