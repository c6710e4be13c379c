// Filling a dictionary from text: the entry-line parser, the validation and
// bulk import of a text file, and the import thread that appends the lines
// of a package while it is being expanded.
#include <cstdio>

#include "dictstore/dict_db.h"

namespace tevo {
namespace {

// Text files are read in pieces of at most 254 bytes; a longer line is read
// as several lines.
constexpr size_t kImportReadSize = 254;
// Lines from a package are read into a 256-byte buffer.
constexpr size_t kPackageLineBuffer = 255;
constexpr int kMaxListedBadLines = 51;

const char kValidationHeading[] = "源 文 件 下 列 行 中 数 据 有 错， 请 改 正 再 重 新 引 入:\r\n";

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

// A good import line: an entry whose English side is plain ASCII and whose
// Chinese side holds at least one double-byte character.
bool IsGoodImportLine(const std::string& line, std::string& english, std::string& chinese) {
  return CDictDB::ParseEntryLine(line, english, chinese) && !HasHighByte(english) && HasHighByte(chinese);
}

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
  englishWidth = 0;
  chineseWidth = 0;
  longestEnglishLine = 0;
  longestChineseLine = 0;
  validationMessage_ = kValidationHeading;
  int badLines = 0;
  long lineNumber = 0;
  std::string line, english, chinese;
  while (file.ReadString(line, kImportReadSize)) {
    ++lineNumber;
    if (IsGoodImportLine(line, english, chinese)) {
      if (static_cast<int>(chinese.size()) > chineseWidth) {
        chineseWidth = static_cast<int16_t>(chinese.size());
        longestChineseLine = lineNumber;
      }
      if (static_cast<int>(english.size()) > englishWidth) {
        englishWidth = static_cast<int16_t>(english.size());
        longestEnglishLine = lineNumber;
      }
      continue;
    }
    if (badLines == kMaxListedBadLines) {
      ++badLines;
      break;
    }
    ++badLines;
    char number[32];
    std::snprintf(number, sizeof number, "%ld, ", lineNumber);
    validationMessage_ += number;
  }
  return badLines == 0;
}

bool CDictDB::ImportFromFile(CStdioFile& file) {
  bool savedFoldCase = foldCase;
  foldCase = false;
  file.SeekToBegin();
  bool ok = true;
  std::string line, english, chinese;
  while (ok && file.ReadString(line, kImportReadSize) && ParseEntryLine(line, english, chinese))
    ok = AppendEntry(english, chinese);
  foldCase = savedFoldCase;
  return ok;
}

void CDictDB::StartImportThread(ILineSource* source) {
  JoinImportThread();
  importedCount_.store(0);
  importDone_.store(false);
  importFailed_.store(false);
  importThread_ = std::thread(&CDictDB::RunImport, this, source);
}

void CDictDB::RunImport(ILineSource* source) {
  foldCase = false;
  std::string line, english, chinese;
  while (source->ReadLine(line, kPackageLineBuffer)) {
    if (!ParseEntryLine(line, english, chinese) || importFailed_.load()) continue;
    // After a failed write (a full disk) the rest of the package is read
    // and dropped, so that the producer is never left waiting.
    if (AppendEntry(english, chinese))
      importedCount_.fetch_add(1);
    else
      importFailed_.store(true);
  }
  importDone_.store(true);
}

void CDictDB::JoinImportThread() {
  if (importThread_.joinable()) importThread_.join();
}

}  // namespace tevo
