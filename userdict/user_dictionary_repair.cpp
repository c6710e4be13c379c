#include "userdict/user_dictionary_repair.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include "dictstore/dict_db.h"
#include "dictstore/dictionary_table.h"
#include "dictstore/record_format.h"
#include "platform/le_codec.h"
#include "platform/message_host.h"
#include "userdict/user_dictionary.h"

namespace tevo {
namespace {

using Entry = std::pair<std::string, std::string>;

const char kMissing[] = "自定义词典不存在，无需修复。";
const char kSound[] = "自定义词典完好，无需修复。";
const char kCannotOpen[] =
    "不能打开自定义词典文件 %s，可能正被另一个运行中的程序使用，或没有读写权限；文件未改动。";
const char kCannotWrite[] = "修复失败：不能写入新的自定义词典（磁盘可能已满或没有写入权限），原文件未改动。";
const char kCannotKeep[] = "修复失败：不能把损坏的文件改名保存，原文件未改动。";
const char kSummary[] = "自定义词典已修复：救回 %ld 个词条，%ld 个记录无法读出。\r\n损坏的文件保存为 %s";

std::string FormatPath(const char* pattern, const std::string& path) {
  std::vector<char> text(path.size() + 512);
  std::snprintf(text.data(), text.size(), pattern, path.c_str());
  return text.data();
}

const char* UserBaseName() { return Dictionary(kUserDictionary).baseName; }

// The text of a slot up to its first zero byte, trailing spaces removed;
// false when it is empty or holds a control byte (noise, not an entry).
bool SlotText(const unsigned char* slot, int width, std::string& text) {
  text.clear();
  for (int i = 0; i < width && slot[i] != 0; ++i) {
    if (slot[i] < 0x20 || slot[i] == 0x7F) return false;
    text.push_back(static_cast<char>(slot[i]));
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return !text.empty();
}

// Reads records in the layout the editor writes from the plain bytes of a
// file whose header cannot be trusted.
void SalvageRawRecords(const std::string& bytes, std::vector<Entry>& entries, RepairReport& report) {
  const int header = dbf::HeaderLengthFor(2);
  const int record = 1 + 2 * kUserFieldWidth;
  int64_t present = bytes.size() > static_cast<size_t>(header) ? (bytes.size() - header) / record : 0;
  int64_t count = present;
  if (bytes.size() >= dbf::kCountOffset + 4) {
    int32_t stored = static_cast<int32_t>(
        DecodeFixed32(reinterpret_cast<const unsigned char*>(bytes.data()) + dbf::kCountOffset));
    if (stored >= 0 && stored <= present) count = stored;
  }
  std::string english, chinese;
  for (int64_t k = 0; k < count; ++k) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + header + k * record;
    if (at[0] == dbf::kLiveFlag && SlotText(at + 1, kUserFieldWidth, english) &&
        SlotText(at + 1 + kUserFieldWidth, kUserFieldWidth, chinese)) {
      entries.emplace_back(english, chinese);
    } else {
      ++report.unreadable;
    }
  }
}

// Copies the entries of a sound table whose fields the editor cannot use;
// values too long for the editor's fields stay behind.
void SalvageTable(CDictDB& table, std::vector<Entry>& entries, RepairReport& report) {
  std::string english, chinese;
  for (int32_t r = 0; r < table.GetRecordCount(); ++r) {
    bool readable = table.GetFieldCount() >= 2 && table.GetField(r, 0, english) && table.GetField(r, 1, chinese) &&
                    !english.empty() && !chinese.empty() && english.size() <= kUserFieldWidth &&
                    chinese.size() <= kUserFieldWidth;
    if (readable)
      entries.emplace_back(english, chinese);
    else
      ++report.unreadable;
  }
}

bool ReadWholeFile(CEncrypticFile& file, std::string& bytes) {
  int64_t length = file.GetLength();
  if (length < 0 || file.Seek(0, CStdioFile::begin) != 0) return false;
  bytes.assign(static_cast<size_t>(length), '\0');
  return file.Read(bytes.data(), bytes.size()) == bytes.size();
}

bool WriteFreshTable(const std::string& directory, const std::string& name, const std::vector<Entry>& entries) {
  CDictDB fresh;
  fresh.SetDirectory(directory);
  fresh.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
  fresh.SetShareExclusive(true);
  fresh.SetFieldWidths(kUserFieldWidth, kUserFieldWidth);
  bool ok = fresh.CreateTable(name);
  for (size_t i = 0; ok && i < entries.size(); ++i) ok = fresh.AppendEntry(entries[i].first, entries[i].second);
  ok = ok && fresh.FlushHeader() && fresh.Flush();
  fresh.Close();
  return ok;
}

// A second name for the damaged file, "<file>.damaged-YYYYMMDD-HHMMSS"
// with "-2", "-3" ... added when that name is taken: a hard link never
// replaces an existing file.
bool KeepAside(const std::string& path, std::string& keptPath) {
  char stamp[32];
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".damaged-" + stamp;
  for (int attempt = 1; attempt < 1000; ++attempt) {
    keptPath = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    if (::link(path.c_str(), keptPath.c_str()) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Puts the fresh table in the damaged file's place, keeping the damaged
// one under a new name; at every moment one of them holds the user's name.
bool ReplaceDamaged(const std::string& freshPath, const std::string& path, RepairReport& report) {
  if (!KeepAside(path, report.keptPath)) {
    ShowMessage(kCannotKeep);
    return false;
  }
  if (std::rename(freshPath.c_str(), path.c_str()) != 0) {
    ::unlink(report.keptPath.c_str());
    report.keptPath.clear();
    ShowMessage(kCannotWrite);
    return false;
  }
  return true;
}

}  // namespace

RepairResult RepairUserDictionary(const std::string& directory, RepairReport& report) {
  report = RepairReport();
  CDictDB table;
  table.SetDirectory(directory);
  table.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
  table.SetShareExclusive(true);
  const std::string path = table.DataFilePath(UserBaseName());
  if (!CStdioFile::Exists(path)) {
    ShowMessage(kMissing);
    return RepairResult::kNothingToRepair;
  }
  std::vector<Entry> entries;
  // The damaged file stays open, held exclusively, until it is replaced,
  // so that no other running copy writes it meanwhile.
  CEncrypticFile raw;
  if (table.OpenTable(UserBaseName())) {
    if (UserDictionaryLayoutUsable(table)) {
      ShowMessage(kSound);
      return RepairResult::kNothingToRepair;
    }
    SalvageTable(table, entries, report);
  } else {
    std::string bytes;
    raw.SetScrambleMode(Dictionary(kUserDictionary).scrambleMode);
    if (!table.IsDamaged() || !raw.Open(path, CStdioFile::modeRead | CStdioFile::shareExclusive) ||
        !ReadWholeFile(raw, bytes)) {
      ShowMessage(FormatPath(kCannotOpen, path));
      return RepairResult::kFailed;
    }
    SalvageRawRecords(bytes, entries, report);
  }
  const std::string freshName = std::string(UserBaseName()) + "-repaired";
  const std::string freshPath = table.DataFilePath(freshName);
  bool replaced = false;
  if (!WriteFreshTable(directory, freshName, entries))
    ShowMessage(kCannotWrite);
  else
    replaced = ReplaceDamaged(freshPath, path, report);
  std::remove(freshPath.c_str());
  raw.Close();
  table.Close();
  if (!replaced) return RepairResult::kFailed;
  report.salvaged = static_cast<long>(entries.size());
  table.SetShareExclusive(false);
  // The indexes of the damaged file describe other records; should this
  // fail, opening the dictionary for lookup builds them again.
  if (table.OpenTable(UserBaseName())) table.BuildIndexes();
  return RepairResult::kRepaired;
}

std::string RepairSummary(const RepairReport& report) {
  std::vector<char> text(report.keptPath.size() + 512);
  std::snprintf(text.data(), text.size(), kSummary, report.salvaged, report.unreadable, report.keptPath.c_str());
  return text.data();
}

}  // namespace tevo
