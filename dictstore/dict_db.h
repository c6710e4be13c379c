// CDictDB: one dictionary. A record file with two text fields (field 0 the
// English side, field 1 the Chinese side of an entry) and four index files
// that sort the entries by each side, forward and byte-reversed ("eo",
// "er", "co", "cr"). It adds what the lookup needs to search (query
// language, normalisation that ignores brackets and hyphens, prefix, suffix
// and fuzzy matching) and what the first-run expansion and the user
// dictionary editor need to fill a dictionary (the entry-line parser,
// appending, duplicate finding, bulk import, rebuilding the indexes).
//
// A search is started by FindFirst with its match mode and continued by
// FindNext: the mode, the side searched, the normalised key and the
// options it needs (reversed keys for suffixes, match-all for "*") are the
// search's own state until the next FindFirst; callers read them through
// the getters. Case folding is a read option that callers set for a scope
// (CDBF::ScopedReadOptions): the lookup searches with it on.
//
// Threads: the search worker runs FindFirst/FindNext; the interface thread
// may call IsScanRunning, GetScanPercent and CancelScan meanwhile. During
// a package import the import thread alone writes the table; the owner
// reads only ImportedCount() and IsImportDone() until it has joined the
// thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dictstore/import_text.h"
#include "dictstore/line_source.h"
#include "dictstore/record_file.h"

namespace tevo {

// Where a query must stand in a headword: at its beginning, at its end
// (through the byte-reversed indexes) or anywhere (a full scan).
enum class MatchMode { kPrefix, kSuffix, kFuzzy };

// The read options of the lookup: ASCII case folded, as the indexes are
// sorted.
inline constexpr ReadOptions kLookupReadOptions = ReadOptions().WithFoldCase(true);

class CDictDB : public CDBF {
 public:
  static constexpr int kEnglish = 2;
  static constexpr int kChinese = 1;

  CDictDB();
  ~CDictDB() override;

  // 1 (Chinese) when any byte is above 150, otherwise 2 (English).
  static int QueryLanguage(const std::string& text);

  // Opens dictionary `number` (scrambling mode from the dictionary table)
  // for lookup. When its data file opens but an index file is missing or
  // does not belong to the table as it is (an interrupted first run, a
  // table grown since), the four indexes are rebuilt first; false (the
  // cause in Failure()) when they cannot be.
  bool OpenDictionary(int number);
  // Rebuilds "eo", "er", "co" and "cr" of the open table, in this order,
  // with keys folded to lower case as every lookup searches them.
  bool BuildIndexes();
  // True when all four index files belong to the open table.
  bool IndexesCurrent();
  // Opens the index `suffix` ("eo", "er", "co" or "cr") of the open table
  // for a lookup. An index that does not open although the table is open
  // (gone, cut short, written for another record count) cannot be
  // searched: that is reported as IndexFoundDamaged, so that a lookup says
  // it could not search instead of finding nothing.
  bool OpenLookupIndex(const std::string& suffix);

  // Appends one entry as given (no normalisation, no duplicate check).
  // False only when the table is not open or a write failed.
  bool AppendEntry(const std::string& english, const std::string& chinese);
  // True when an entry with exactly these two texts exists (trailing spaces
  // aside; case matters).
  bool FindEntry(const std::string& english, const std::string& chinese);

  // Splits "english;chinese" (spaces around each side ignored, a trailing
  // LF dropped, further ';' belong to the Chinese side). False for a line
  // that is not an entry.
  static bool ParseEntryLine(const std::string& line, std::string& english, std::string& chinese);
  // Checks a whole import text (see import_text.h; from the file's current
  // position). Leaves the longest English and Chinese lengths in the field
  // widths and returns the numbers of their lines; builds
  // ValidationMessage() listing each bad line with the reason (blank lines
  // at the end are not bad).
  bool ValidateImport(const CImportText& text, long& longestEnglishLine, long& longestChineseLine);
  bool ValidateImport(CStdioFile& file, long& longestEnglishLine, long& longestChineseLine);
  // Appends every entry line of the text (of the file from its start), up
  // to the first line that is not an entry. False when a write failed.
  bool ImportFromText(const CImportText& text);
  bool ImportFromFile(CStdioFile& file);
  const std::string& ValidationMessage() const { return validationMessage_; }

  // Starts the import thread that appends the entry lines of `source` as
  // they arrive. The caller keeps the source alive until IsImportDone().
  // When no thread can be started the import runs before this returns.
  void StartImportThread(ILineSource* source);
  int32_t ImportedCount() const { return importedCount_.load(); }
  bool IsImportDone() const { return importDone_.load(); }
  // True when an append of the import thread failed (a full disk).
  bool ImportFailed() const { return importFailed_.load(); }
  // The first line of the source that was no sound entry (not an entry, a
  // side wider than its field, a control byte), numbered as the source's
  // lines are (its four header lines first); 0 when there was none. Such
  // a line means a damaged package: nothing after it is appended. Read
  // after JoinImportThread; BadLineReason() says why (GBK).
  long FirstBadLine() const { return firstBadLine_; }
  const char* BadLineReason() const { return badLineReason_; }
  // Waits for the import thread to end (it ends when its source does).
  void JoinImportThread();

  // Query matching in prefix, suffix or fuzzy mode (see dict_search.cpp).
  bool FindFirst(const std::string& query, MatchMode mode, std::string& headword);
  bool FindNext(std::string& headword);
  // The fuzzy forms of the two, which they call in fuzzy mode.
  bool ScanFirst(std::string& headword);
  bool ScanNext(std::string& headword);
  void CancelScan() { scanCancel_.store(true); }
  // The state of the search that the last FindFirst started.
  MatchMode GetMatchMode() const { return matchMode_; }
  int GetKeySide() const { return keySide_; }
  // A fuzzy scan's progress, for another thread to show.
  bool IsScanRunning() const { return scanRunning_.load(); }
  int GetScanPercent() const { return scanPercent_.load(); }
  bool IsScanCancelled() const { return scanCancel_.load(); }
  // Test hook: when set, called on the scanning thread after each block of
  // a fuzzy scan's pass over the table, before the cancel flag is read.
  void SetScanBlockHook(std::function<void()> hook) { scanBlockHook_ = std::move(hook); }

  // Normalisation: trim, fold case, reverse (as the record file does), then
  // delete every '(', ')', '-', '[' and ']' byte.
  void NormalizeText(char* text) override;
  // The same for `length` bytes of text that need no terminator (a stored
  // field cut at its first zero byte); writes the result, unterminated, to
  // out (at least length bytes; it may be text) and returns its length.
  size_t NormalizeBytes(const char* text, size_t length, char* out) const;
  size_t NormalizeSlot(const char* slot, size_t width, char* out) override;

  // Widths used by DefineFields when a data file is created; ValidateImport
  // leaves the longest lengths of its text in them.
  void SetFieldWidths(int english, int chinese) {
    englishWidth_ = static_cast<int16_t>(english);
    chineseWidth_ = static_cast<int16_t>(chinese);
  }
  int16_t GetEnglishWidth() const { return englishWidth_; }
  int16_t GetChineseWidth() const { return chineseWidth_; }

 protected:
  void DefineFields() override;

 private:
  void RunImport(ILineSource* source);
  const char* PackageLineProblem(const std::string& line, const std::string& english, const std::string& chinese,
                                 bool parsed) const;
  bool FindScanMatches();
  bool ScanFrom(int32_t position, std::string& headword);
  bool ScanMatchesCurrent() const;

  std::thread importThread_;
  std::atomic<int32_t> importedCount_{0};
  std::atomic<bool> importDone_{false};
  std::atomic<bool> importFailed_{false};
  long firstBadLine_ = 0;
  const char* badLineReason_ = "";
  std::string validationMessage_;
  int16_t englishWidth_ = 100;
  int16_t chineseWidth_ = 100;
  // The search in hand.
  MatchMode matchMode_ = MatchMode::kPrefix;
  int keySide_ = 0;
  std::atomic<bool> scanCancel_{false};
  std::atomic<bool> scanRunning_{false};
  std::atomic<int> scanPercent_{0};
  std::function<void()> scanBlockHook_;
  // The logical positions of every match, found by ScanFirst in one pass
  // over the table, for the side, table size and key they were found for.
  std::vector<int32_t> scanMatches_;
  int scanSide_ = -1;
  int32_t scanCount_ = -1;
  std::string scanKey_;
};

}  // namespace tevo
