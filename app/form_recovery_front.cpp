#include "app/form_recovery_front.h"

#include <cstdio>

#include "app/dict_init_dialog.h"
#include "dictstore/dictionary_table.h"
#include "platform/message_host.h"

namespace tevo {

namespace {

const char kDataFileDamaged[] = "《%s》词库的数据文件已损坏，现在从压缩词库重新解压缩。\r\n损坏的文件保留为 %s。";
const char kIndexesRebuiltNote[] = "索引已重建。";
const char kIndexesNotRebuilt[] = "《%s》词库的索引文件已损坏，又不能重建: %s (%s)。\r\n现在不能在此词库中查找。";

}  // namespace

void FormRecoveryFront::DataFileDamaged(int number, const std::string& keptPath) {
  char text[1024];
  std::snprintf(text, sizeof text, kDataFileDamaged, Dictionary(number).displayName, keptPath.c_str());
  ShowMessage(text);
}

// The same dialog as at the first start, which closes by itself when done.
void FormRecoveryFront::ExpandDictionaries(const std::string& directory, const std::string& packageDirectory) {
  CDictInitDialog expansion(nullptr, directory, packageDirectory);
  expansion.ShowModal();
}

// Rebuilding takes a moment and the search is made again at once: a note
// in the status line says why, without a box to close.
void FormRecoveryFront::IndexesDamaged(int) { statusNote_ = kIndexesRebuiltNote; }

void FormRecoveryFront::IndexesNotRebuilt(int number, const FileStatus& cause) {
  statusNote_.clear();
  const std::string why = cause.ok() ? FileStatus::Failed(cause.path, 0).Cause() : cause.Cause();
  char text[1024];
  std::snprintf(text, sizeof text, kIndexesNotRebuilt, Dictionary(number).displayName, why.c_str(),
                cause.path.c_str());
  ShowMessage(text);
}

std::string FormRecoveryFront::TakeStatusNote() {
  std::string note;
  note.swap(statusNote_);
  return note;
}

}  // namespace tevo
