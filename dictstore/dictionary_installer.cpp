#include "dictstore/dictionary_installer.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "dictstore/dictionary_table.h"
#include "platform/message_host.h"
#include "platform/program_directory.h"

namespace tevo {
namespace {

const char kSourceMarker[] = "Pelo-Agr-Dict-Sour";
const char kPackageExtension[] = ".zpk";
constexpr size_t kLineBuffer = 255;

const char kPackageMissing[] = "找不到压缩词库：%s";
const char kPackageDamaged[] = "压缩词库有错误: %s";
// The cause, on a line of its own after that message.
const char kStreamBroken[] = "压缩数据不完整";
const char kBadLine[] = "第%ld行%s";
const char kCountDisagrees[] = "第4行说有%ld个词条，实有%ld个";
const char kCannotCreate[] = "不能打开要创建的数据文件, 可能是此文件正在使用， 请切换当前词典后再试一次";
const char kCannotCreateBecause[] = "不能创建数据文件 %s: %s";
const char kExpanding[] =
    "正在解压缩《%s》词库，请稍候。\r\n如果此时程序异常退出, 请在下次启动前删除本目录中的 %s.dct "
    "文件, 系统将自动重建词库。";
const char kAbortQuestion[] = "你确实要中断此操作吗?";
// Shown when the disk refused the expanded entries: the partial data file
// is removed so that the next start expands the dictionary again.
const char kWriteFailed[] = "《%s》词库写入失败，磁盘可能已满。请腾出磁盘空间后重新启动，系统将自动重建词库。";

// Shown when an abort stopped an expansion: the entries expanded so far
// stay a dictionary of their own.
const char kStopped[] =
    "《%s》词库的解压缩已中断，保留了已解出的%ld个词条。\r\n如需完整的词库，请删除本目录中的 %s.dct "
    "文件后重新启动，系统将重建词库。";

std::string Format(const char* pattern, const std::string& first, const std::string& second = "") {
  char text[1024];
  std::snprintf(text, sizeof text, pattern, first.c_str(), second.c_str());
  return text;
}

// Decimal as the source header writes it: leading spaces, an optional
// sign, digits up to the first other character.
long ParseDecimal(const std::string& line) { return std::strtol(line.c_str(), nullptr, 10); }

}  // namespace

CDictionaryInstaller::CDictionaryInstaller(std::string directory, std::string packageDirectory)
    : directory_(std::move(directory)), packageDirectory_(std::move(packageDirectory)) {
  if (packageDirectory_.empty()) packageDirectory_ = directory_;
}

CDictionaryInstaller::~CDictionaryInstaller() {
  if (pipe_) pipe_->SetAbort();
  Discard();
}

std::string CDictionaryInstaller::PartialName(int number) {
  return std::string(Dictionary(number).baseName) + "-partial";
}

std::string CDictionaryInstaller::DataFilePath(int number) const {
  return JoinPath(directory_, std::string(Dictionary(number).baseName) + ".dct");
}

bool CDictionaryInstaller::AnyDeliveredDictionaryMissing(const std::string& programDirectory) {
  CDictionaryInstaller probe(programDirectory);
  for (int number = 0; number < kDeliveredDictionaryCount; ++number)
    if (!CStdioFile::Exists(probe.DataFilePath(number))) return true;
  return false;
}

void CDictionaryInstaller::Tick() {
  if (done_) return;
  if (running_) {
    long perCent = total_ / 100;
    long imported = dictionary_->ImportedCount();
    progress_ = perCent > 0 ? static_cast<int>(std::min(100L, imported / perCent)) : 0;
    if (dictionary_->IsImportDone()) FinishExpansion();
    return;
  }
  while (nextToExamine_ < kDeliveredDictionaryCount && CStdioFile::Exists(DataFilePath(nextToExamine_)))
    ++nextToExamine_;
  if (nextToExamine_ >= kDeliveredDictionaryCount) {
    done_ = true;
    return;
  }
  pipe_ = std::make_unique<CZpkPipe>();
  dictionary_ = std::make_unique<CDictDB>();
  dictionary_->SetDirectory(directory_);
  if (!Expand(nextToExamine_)) {
    Discard();
    ++nextToExamine_;
  }
}

bool CDictionaryInstaller::Expand(int number) {
  const DictionaryInfo& info = Dictionary(number);
  running_ = true;
  progress_ = 0;
  packagePath_ = JoinPath(packageDirectory_, std::string(info.baseName) + kPackageExtension);
  const std::string& packagePath = packagePath_;
  pipe_->Reset();
  if (!pipe_->OpenPackage(packagePath)) {
    ShowMessage(Format(kPackageMissing, packagePath));
    running_ = false;
    return false;
  }
  messageText_ = Format(kExpanding, info.displayName, info.baseName);
  if (!pipe_->StartWorker() || !ReadSourceHeader(packagePath)) {
    pipe_->Stop();
    running_ = false;
    return false;
  }
  dictionary_->SetScrambleMode(info.scrambleMode);
  if (!dictionary_->CreateTable(PartialName(number))) {
    pipe_->SetAbort();
    const FileStatus& cause = dictionary_->Failure();
    // The table's own message names a file in use; any other cause is named.
    ShowMessage(cause.error == EWOULDBLOCK || cause.ok() ? std::string(kCannotCreate)
                                                         : Format(kCannotCreateBecause, cause.path, cause.Cause()));
    running_ = false;
    return false;
  }
  dictionary_->StartImportThread(pipe_.get());
  return true;
}

// Reads the marker and the three numbers that open a dictionary source.
// Field widths the record file cannot hold mean a damaged package too.
bool CDictionaryInstaller::ReadSourceHeader(const std::string& packagePath) {
  std::string marker, english, chinese, total;
  bool read = pipe_->ReadLine(marker, kLineBuffer) && marker == kSourceMarker &&
              pipe_->ReadLine(english, kLineBuffer) && pipe_->ReadLine(chinese, kLineBuffer) &&
              pipe_->ReadLine(total, kLineBuffer);
  long englishWidth = read ? ParseDecimal(english) : 0;
  long chineseWidth = read ? ParseDecimal(chinese) : 0;
  if (!read || englishWidth < 1 || englishWidth > 255 || chineseWidth < 1 || chineseWidth > 255) {
    ShowMessage(Format(kPackageDamaged, packagePath));
    return false;
  }
  dictionary_->SetFieldWidths(static_cast<int>(englishWidth), static_cast<int>(chineseWidth));
  total_ = ParseDecimal(total);
  return true;
}

// The table is filled under a partial name and takes the dictionary's name
// only when its whole package was imported or the user stopped the
// expansion (which keeps the entries expanded so far, and says so): a run
// killed in the middle, a damaged package or a full disk leave no data
// file behind that a later start would take for a complete dictionary; the
// next start expands it again.
void CDictionaryInstaller::FinishExpansion() {
  dictionary_->JoinImportThread();
  int number = nextToExamine_;
  const std::string partialPath = dictionary_->DataFilePath(PartialName(number));
  const bool aborted = pipe_->IsAborted();
  bool written = !dictionary_->ImportFailed() && dictionary_->FlushHeader();
  const std::string damage = aborted ? std::string() : SourceDamage(written);
  const bool damaged = !damage.empty();
  const long kept = dictionary_->GetRecordCount();
  dictionary_->Close();
  bool ok = !damaged && written && std::rename(partialPath.c_str(), DataFilePath(number).c_str()) == 0;
  if (ok && aborted) ShowMessage(StoppedMessage(number, kept));
  if (!ok) {
    std::remove(partialPath.c_str());
    if (damaged)
      ShowMessage(Format(kPackageDamaged, packagePath_) + "\r\n" + damage);
    else if (!aborted)
      ShowMessage(Format(kWriteFailed, Dictionary(number).displayName));
    ++nextToExamine_;
  } else if (dictionary_->OpenTable(Dictionary(number).baseName)) {
    dictionary_->BuildIndexes();
    if (!aborted) progress_ = 100;
  }
  Discard();
}

// A package holds exactly the entries its fourth line counts, each a sound
// entry line, in a code stream that ends with its end code: anything else
// means it was cut short or changed on the way. The cause, or empty.
std::string CDictionaryInstaller::SourceDamage(bool written) const {
  char text[256];
  if (pipe_->ExpandResult() < 0) return kStreamBroken;
  if (dictionary_->FirstBadLine() > 0) {
    std::snprintf(text, sizeof text, kBadLine, dictionary_->FirstBadLine(), dictionary_->BadLineReason());
    return text;
  }
  if (written && dictionary_->GetRecordCount() != total_) {
    std::snprintf(text, sizeof text, kCountDisagrees, total_, static_cast<long>(dictionary_->GetRecordCount()));
    return text;
  }
  return "";
}

std::string CDictionaryInstaller::StoppedMessage(int number, long kept) {
  const DictionaryInfo& info = Dictionary(number);
  char text[1024];
  std::snprintf(text, sizeof text, kStopped, info.displayName, kept, info.baseName);
  return text;
}

void CDictionaryInstaller::Discard() {
  if (pipe_) pipe_->Stop();
  if (dictionary_) {
    dictionary_->JoinImportThread();
    dictionary_->Close();
  }
  dictionary_.reset();
  pipe_.reset();
  running_ = false;
}

bool CDictionaryInstaller::OnAbort() {
  if (!AskYesNo(kAbortQuestion)) return done_;
  if (pipe_) pipe_->SetAbort();
  if (!running_) done_ = true;
  return done_;
}

}  // namespace tevo
