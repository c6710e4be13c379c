#include "units/measures_file.h"

#include <cstdio>

#include "platform/message_host.h"
#include "platform/object_archive.h"
#include "platform/object_archive_file.h"
#include "units/unit_messages.h"

namespace tevo {

std::string MeasuresBytes(CMetroArrayEnhance& list) {
  CArchive archive;
  archive.WriteObject(&list);
  return archive.bytes();
}

namespace {

// The list the bytes hold, or null when they do not hold a whole one.
std::unique_ptr<CMetroArrayEnhance> ParseMeasures(const std::string& bytes) {
  CArchive archive(bytes);
  std::unique_ptr<CMetroArrayEnhance> list;
  if (archive.ReadObjectAs(list) && list) return list;
  return nullptr;
}

}  // namespace

FileStatus ReadMeasuresFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list) {
  std::string bytes;
  FileStatus read = ReadArchiveFile(path, bytes);
  if (!read.ok()) return read;
  std::unique_ptr<CMetroArrayEnhance> parsed = ParseMeasures(bytes);
  if (!parsed) return FileStatus::Damaged(path);
  list = std::move(parsed);
  return FileStatus::Ok();
}

std::unique_ptr<CMetroArrayEnhance> ReadMeasures(const std::string& bytes) {
  if (std::unique_ptr<CMetroArrayEnhance> list = ParseMeasures(bytes)) return list;
  // Damaged before, in or after the signature: treated like a wrong
  // signature, with the same message and the built-in categories.
  ShowMessage(kMeasuresReadErrorMessage);
  return std::make_unique<CMetroArrayEnhance>();
}

bool LoadMeasuresFile(const std::string& path, std::unique_ptr<CMetroArrayEnhance>& list) {
  std::string bytes;
  if (!ReadArchiveFile(path, bytes)) {
    list = std::make_unique<CMetroArrayEnhance>();
    return false;
  }
  list = ReadMeasures(bytes);
  return true;
}

FileStatus SaveMeasuresFile(CMetroArrayEnhance& list, const std::string& path) {
  FileStatus saved = WriteArchiveFile(path, MeasuresBytes(list));
  if (!saved.ok()) list.SetStructureModified();  // the changes are still unsaved
  return saved;
}

}  // namespace tevo
