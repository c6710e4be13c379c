#include "userdict/user_dictionary.h"

#include <algorithm>
#include <cstdio>

#include "dictstore/dictionary_table.h"
#include "platform/message_host.h"
#include "platform/output_target.h"
#include "userdict/user_dictionary_repair.h"

namespace tevo {
namespace {

const char kCannotCreate[] = "不能打开要创建的数据文件!";
// After that message, the cause of a failed creation; a dictionary that is
// there but cannot be opened (locked by another running copy, not
// permitted) is named with its cause instead.
const char kCannotCreateBecause[] = "\r\n%s (%s)";
const char kCannotOpenExisting[] = "自定义词典文件 %s 不能打开: %s";
const char kBadUserData[] = "自定义词典数据错误，不能操作！";
// The user dictionary exists but its header describes no table: writing
// it (or creating it anew) would lose the entries that a repair can save.
const char kDamaged[] = "自定义词典文件 %s 已损坏，不能读取；为保护其中的词条，没有写入任何内容。";
const char kRepairHint[] = "\r\n请运行“tevo-cli repair”修复：能读出的词条将复制到新的词典中，损坏的文件改名保留。";
const char kRepairQuestion[] = "\r\n现在修复吗？能读出的词条将复制到新的词典中，损坏的文件改名保留。";
const char kEmptySide[] = "中文或英文词条不能为空！";
const char kEnglishTooLong[] = "英文词意超过了100个字节（100个字母或50个汉字），没有加入。";
const char kChineseTooLong[] = "中文词意超过了100个字节（100个字母或50个汉字），没有加入。";
const char kNotGbk[] = "词条中有GBK编码不能表示的字符，没有加入。";
const char kDuplicate[] = "要添加的词条已经存在!";
const char kCannotOpenFile[] = "指定的文件不能打开";
const char kCannotReadFile[] = "指定的文件不能读取，或超过256MB。";
const char kTooLong[] =
    "词条长超过了100个字母（50个汉字），\r最长英文词在%ld行，最长中文词在%ld行，\r请修改使之短于100个字母!";
const char kReplaceQuestion[] =
    "自定义词典中现有%ld个词条，替换后它们将全部被所引入的词条取代。\r\n你确实要替换吗?";
const char kAppended[] = "追加了%ld个词条，现有词条%ld";
const char kReplaced[] = "写入了%ld个词条，现有词条%ld";
// Shown when the disk refused the imported entries; the entries stored
// before the import are kept.
const char kImportWriteFailed[] = "写入词条失败，磁盘可能已满，词库保持引入前的内容。";

std::string Format(const char* pattern, long first, long second) {
  char text[512];
  std::snprintf(text, sizeof text, pattern, first, second);
  return text;
}

const char* UserBaseName() { return Dictionary(kUserDictionary).baseName; }

std::string FormatPath(const char* pattern, const std::string& path) {
  std::string text(path.size() + 512, '\0');
  int length = std::snprintf(text.data(), text.size(), pattern, path.c_str());
  text.resize(length > 0 ? std::min(static_cast<size_t>(length), text.size() - 1) : 0);
  return text;
}

// Replacing imports into a new table beside the dictionary and puts it in
// the dictionary's place only when every entry was written, so that a full
// disk never costs the entries stored before. db stays open (exclusively)
// on whichever table is in place afterwards.
bool ReplaceEntries(CDictDB& db, const CImportText& text) {
  const std::string name = std::string(UserBaseName()) + "-new";
  CDictDB fresh;
  fresh.SetDirectory(db.GetDirectory());
  fresh.SetScrambleMode(db.GetScrambleMode());
  fresh.SetShareExclusive(true);
  fresh.SetFieldWidths(kUserFieldWidth, kUserFieldWidth);
  bool ok = fresh.CreateTable(name) && fresh.ImportFromText(text) && fresh.FlushHeader() && fresh.Flush();
  fresh.Close();
  const std::string freshPath = fresh.DataFilePath(name);
  const std::string path = db.DataFilePath(UserBaseName());
  if (ok) {
    db.Close();
    ok = std::rename(freshPath.c_str(), path.c_str()) == 0;
    db.OpenTable(UserBaseName());
  }
  std::remove(freshPath.c_str());
  return ok;
}

std::string CannotOpenMessage(const std::string& path, const FileStatus& cause) {
  if (cause.ok()) return kCannotCreate;
  char text[1024];
  std::snprintf(text, sizeof text, kCannotOpenExisting, path.c_str(), cause.Cause().c_str());
  return text;
}

std::string CannotCreateMessage(const FileStatus& cause) {
  if (cause.ok()) return kCannotCreate;
  char text[1024];
  std::snprintf(text, sizeof text, kCannotCreateBecause, cause.Cause().c_str(), cause.path.c_str());
  return kCannotCreate + std::string(text);
}

// Opens the dictionary, or creates it when there is no file of its name.
// `unreadable` tells a file that is there but holds no usable table.
bool OpenOrCreate(CDictDB& db, bool& unreadable) {
  unreadable = false;
  if (db.OpenTable(UserBaseName())) {
    unreadable = !UserDictionaryLayoutUsable(db);
    if (unreadable) db.Close();
    return !unreadable;
  }
  if (db.IsDamaged()) {
    unreadable = true;
    return false;
  }
  const std::string path = db.DataFilePath(UserBaseName());
  if (CStdioFile::Exists(path)) {
    ShowMessage(CannotOpenMessage(path, db.Failure()));
    return false;
  }
  db.SetFieldWidths(kUserFieldWidth, kUserFieldWidth);
  if (!db.CreateTable(UserBaseName())) {
    ShowMessage(CannotCreateMessage(db.Failure()));
    return false;
  }
  return true;
}

// Refuses an unreadable dictionary or, when offered and accepted, repairs
// it; true when it has been repaired.
bool HandleUnreadable(const CDictDB& db, bool damaged, OnDamage onDamage) {
  std::string text = damaged ? FormatPath(kDamaged, db.DataFilePath(UserBaseName())) : std::string(kBadUserData);
  if (onDamage == OnDamage::kRefuse) {
    ShowMessage(text + kRepairHint);
    return false;
  }
  if (!AskYesNo(text + kRepairQuestion)) return false;
  RepairReport report;
  if (RepairUserDictionary(db.GetDirectory(), report) != RepairResult::kRepaired) return false;
  ShowMessage(RepairSummary(report));
  return true;
}

}  // namespace

bool UserDictionaryLayoutUsable(const CDictDB& db) {
  return db.GetFieldCount() == 2 && db.GetFieldWidth(0) == kUserFieldWidth &&
         db.GetFieldWidth(1) == kUserFieldWidth;
}

bool OpenUserDictionaryForEditing(CDictDB& db, OnDamage onDamage) {
  db.Close();
  db.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
  db.SetShareExclusive(true);
  bool unreadable = false;
  bool opened = OpenOrCreate(db, unreadable);
  if (!opened && unreadable) {
    bool damaged = db.IsDamaged();
    db.Close();
    db.SetShareExclusive(false);
    if (!HandleUnreadable(db, damaged, onDamage)) return false;
    db.SetShareExclusive(true);
    opened = OpenOrCreate(db, unreadable);
  }
  if (!opened) db.SetShareExclusive(false);
  return opened;
}

bool FinishEditing(CDictDB& db, bool changed) {
  db.Close();
  db.SetShareExclusive(false);
  db.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
  if (!db.OpenTable(UserBaseName())) return false;
  return !changed || db.BuildIndexes();
}

AddResult AddUserEntry(CDictDB& db, const std::string& english, const std::string& chinese, bool& changed) {
  if (chinese.empty() || english.empty()) {
    ShowMessage(kEmptySide);
    return AddResult::kEmpty;
  }
  if (english.size() > kUserFieldWidth || chinese.size() > kUserFieldWidth) {
    ShowMessage(english.size() > kUserFieldWidth ? kEnglishTooLong : kChineseTooLong);
    return AddResult::kTooLong;
  }
  AddResult result = AddResult::kAdded;
  if (db.FindEntry(english, chinese)) {
    ShowMessage(kDuplicate);
    result = AddResult::kDuplicate;
  } else if (!db.AppendEntry(english, chinese)) {
    result = AddResult::kWriteFailed;
  }
  changed = true;
  return result;
}

void ShowNotGbkMessage() { ShowMessage(kNotGbk); }

bool ImportUserEntries(CDictDB& db, const std::string& path, ImportMode mode, bool& changed, std::string& summary,
                       bool askBeforeReplacing) {
  CStdioFile file;
  if (!file.Open(path, CStdioFile::modeRead | CStdioFile::typeBinary)) {
    ShowMessage(kCannotOpenFile);
    return false;
  }
  // Read once for both passes, so that a pipe is imported as a file is.
  CImportText text;
  if (!text.Load(file)) {
    ShowMessage(kCannotReadFile);
    return false;
  }
  long longestEnglishLine = 0, longestChineseLine = 0;
  if (!db.ValidateImport(text, longestEnglishLine, longestChineseLine)) {
    ShowMessage(db.ValidationMessage());
    return false;
  }
  if (db.GetEnglishWidth() > kUserFieldWidth || db.GetChineseWidth() > kUserFieldWidth) {
    ShowMessage(Format(kTooLong, longestEnglishLine, longestChineseLine));
    return false;
  }
  int32_t countBefore = db.GetRecordCount();
  if (mode == ImportMode::kReplace && askBeforeReplacing && countBefore > 0 &&
      !AskYesNo(Format(kReplaceQuestion, countBefore, 0)))
    return false;
  bool written = mode == ImportMode::kReplace ? ReplaceEntries(db, text) : db.ImportFromText(text);
  changed = true;
  if (!written) {
    // Records appended past the old count are dropped again.
    db.SetRecordCount(countBefore);
    db.FlushHeader();
    ShowMessage(kImportWriteFailed);
    return false;
  }
  long now = db.GetRecordCount();
  if (mode == ImportMode::kReplace)
    summary = Format(kReplaced, now, now);
  else
    summary = Format(kAppended, now - countBefore, now);
  return true;
}

// The export goes through an OutputTarget: a failure half-way leaves the
// file that was there whole, and /dev/stdout or a pipe is written directly.
bool ExportUserEntries(CDictDB& db, const std::string& path) {
  OutputTarget target;
  if (!target.Prepare(path).ok()) return false;
  CStdioFile file;
  if (!file.Open(target.WritePath(), CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeText))
    return false;
  std::string english, chinese;
  bool ok = true;
  for (int32_t record = 0; ok && record < db.GetRecordCount(); ++record) {
    ok = db.GetField(record, 0, english) && db.GetField(record, 1, chinese) &&
         file.WriteString(english + ";" + chinese + "\n");
  }
  ok = file.Flush() && ok;
  file.Close();
  return ok && target.Commit().ok();
}

}  // namespace tevo
