// Filling a dictionary from text: the entry-line parser, the validation and
// bulk import of an import text (import_text.h), and the import thread
// that appends the lines of a package while it is being expanded.
#include <cstdio>

#include "dictstore/dict_db.h"
#include "platform/thread_start.h"

namespace tevo {
namespace {

// Lines from a package are read into a 256-byte buffer; the import thread
// reads the lines after the four of the header.
constexpr size_t kPackageLineBuffer = 255;
constexpr long kPackageHeaderLines = 4;

// Why a line of a package is no sound entry.
const char kNotAnEntry[] = "不是词条";
const char kWiderThanField[] = "长于词库字段的宽度";
const char kControlByteInLine[] = "含有控制字符";
constexpr int kMaxListedBadLines = 51;

const char kValidationHeading[] = "源 文 件 下 列 行 中 数 据 有 错， 请 改 正 再 重 新 引 入:\r\n";
const char kUnreadable[] = "引入文件不能读取，或超过256MB。";

// Why a line of text is not a good import line.
const char kNoSemicolon[] = "没有分号";
const char kNoEnglish[] = "英文部分为空";
const char kNoChinese[] = "中文部分为空";
const char kHighByteInEnglish[] = "英文部分含有非英文字符";
const char kNoHighByteInChinese[] = "中文部分没有汉字";
const char kBlankLine[] = "空行";

std::string TrimSpaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

bool HasHighByte(const std::string& text) {
  for (unsigned char c : text)
    if (c >= 0x80) return true;
  return false;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Why a line is not a good import line (an entry whose English side is
// plain ASCII and whose Chinese side holds a double-byte character), or
// nullptr for a good one.
const char* ImportLineProblem(const std::string& line, std::string& english, std::string& chinese) {
  if (CDictDB::ParseEntryLine(line, english, chinese))
    return HasHighByte(english) ? kHighByteInEnglish : HasHighByte(chinese) ? nullptr : kNoHighByteInChinese;
  size_t semicolon = line.find(';');
  if (semicolon == std::string::npos) return kNoSemicolon;
  return IsBlank(line.substr(semicolon + 1)) ? kNoChinese : kNoEnglish;
}

// Lists bad lines, each with its reason, up to kMaxListedBadLines; the
// next one ends the pass.
class BadLineList {
 public:
  explicit BadLineList(std::string& message) : message_(message) {}
  bool Add(long number, const char* reason) {
    if (count_++ == kMaxListedBadLines) return false;
    char text[64];
    std::snprintf(text, sizeof text, "%ld（", number);
    message_ += text;
    message_ += reason;
    message_ += "）, ";
    return true;
  }
  bool Empty() const { return count_ == 0; }

 private:
  std::string& message_;
  int count_ = 0;
};

}  // namespace

bool CDictDB::ParseEntryLine(const std::string& line, std::string& english, std::string& chinese) {
  size_t semicolon = line.find(';');
  if (semicolon == std::string::npos) return false;
  std::string chinesePart = line.substr(semicolon + 1);
  if (!chinesePart.empty() && chinesePart.back() == '\n') chinesePart.pop_back();
  chinese = TrimSpaces(chinesePart);
  if (chinese.empty()) return false;
  english = TrimSpaces(line.substr(0, semicolon));
  return !english.empty();
}

bool CDictDB::ValidateImport(CStdioFile& file, long& longestEnglishLine, long& longestChineseLine) {
  CImportText text;
  if (!text.Load(file)) {
    englishWidth_ = chineseWidth_ = 0;
    longestEnglishLine = longestChineseLine = 0;
    validationMessage_ = kUnreadable;
    return false;
  }
  return ValidateImport(text, longestEnglishLine, longestChineseLine);
}

bool CDictDB::ValidateImport(const CImportText& text, long& longestEnglishLine, long& longestChineseLine) {
  englishWidth_ = 0;
  chineseWidth_ = 0;
  longestEnglishLine = 0;
  longestChineseLine = 0;
  validationMessage_ = kValidationHeading;
  BadLineList bad(validationMessage_);
  // Blank lines are bad only when an entry follows them.
  long firstBlank = 0, blanks = 0;
  std::string english, chinese;
  text.ForEachLine([&](const CImportText::Line& line) {
    if (!line.problem && IsBlank(line.text)) {
      if (blanks++ == 0) firstBlank = line.number;
      return true;
    }
    for (; blanks > 0; --blanks, ++firstBlank)
      if (!bad.Add(firstBlank, kBlankLine)) return false;
    const char* problem = line.problem ? line.problem : ImportLineProblem(line.text, english, chinese);
    if (problem) return bad.Add(line.number, problem);
    if (static_cast<int>(chinese.size()) > chineseWidth_) {
      chineseWidth_ = static_cast<int16_t>(chinese.size());
      longestChineseLine = line.number;
    }
    if (static_cast<int>(english.size()) > englishWidth_) {
      englishWidth_ = static_cast<int16_t>(english.size());
      longestEnglishLine = line.number;
    }
    return true;
  });
  return bad.Empty();
}

bool CDictDB::ImportFromFile(CStdioFile& file) {
  CImportText text;
  return file.SeekToBegin() == 0 && text.Load(file) && ImportFromText(text);
}

bool CDictDB::ImportFromText(const CImportText& text) {
  ScopedReadOptions exact(*this, GetReadOptions().WithFoldCase(false));
  bool ok = true;
  std::string english, chinese;
  text.ForEachLine([&](const CImportText::Line& line) {
    if (line.problem || !ParseEntryLine(line.text, english, chinese)) return false;
    ok = AppendEntry(english, chinese);
    return ok;
  });
  return ok;
}

void CDictDB::StartImportThread(ILineSource* source) {
  JoinImportThread();
  importedCount_.store(0);
  importDone_.store(false);
  importFailed_.store(false);
  firstBadLine_ = 0;
  badLineReason_ = "";
  // Without a thread the import runs here: the caller waits for it, and
  // the source is still read to its end.
  StartOrRunHere(importThread_, [this, source] { RunImport(source); });
}

// Why a line of a package is no sound entry, or nullptr. The program's
// packages hold entries alone, each fitting the field widths of the
// header; anything else was changed on the way, and storing it would cut
// or drop text without a word.
const char* CDictDB::PackageLineProblem(const std::string& line, const std::string& english,
                                        const std::string& chinese, bool parsed) const {
  for (unsigned char c : line)
    if (c < 0x20 && c != '\t') return kControlByteInLine;
  if (!parsed) return kNotAnEntry;
  if (english.size() > static_cast<size_t>(englishWidth_) || chinese.size() > static_cast<size_t>(chineseWidth_))
    return kWiderThanField;
  return nullptr;
}

void CDictDB::RunImport(ILineSource* source) {
  {
    // The options are put back before the import is marked done: from then
    // on the owner may use the table.
    ScopedReadOptions exact(*this, GetReadOptions().WithFoldCase(false));
    std::string line, english, chinese;
    long number = kPackageHeaderLines;
    while (source->ReadLine(line, kPackageLineBuffer)) {
      ++number;
      // After a failed write (a full disk) or a damaged line the rest of
      // the package is read and dropped, so that the producer is never
      // left waiting.
      if (importFailed_.load() || firstBadLine_ > 0) continue;
      const bool parsed = ParseEntryLine(line, english, chinese);
      if (const char* problem = PackageLineProblem(line, english, chinese, parsed)) {
        firstBadLine_ = number;
        badLineReason_ = problem;
        continue;
      }
      if (AppendEntry(english, chinese))
        importedCount_.fetch_add(1);
      else
        importFailed_.store(true);
    }
  }
  importDone_.store(true);
}

void CDictDB::JoinImportThread() {
  if (importThread_.joinable()) importThread_.join();
}

}  // namespace tevo
