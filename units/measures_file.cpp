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

std::unique_ptr<CMetroArrayEnhance> ReadMeasures(const std::string& bytes) {
  CArchive archive(bytes);
  std::unique_ptr<CMetroArrayEnhance> list;
  if (archive.ReadObjectAs(list) && list) return list;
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

bool SaveMeasuresFile(CMetroArrayEnhance& list, const std::string& path) {
  const std::string freshPath = path + ".new";
  bool saved = WriteArchiveFile(freshPath, MeasuresBytes(list)) &&
               std::rename(freshPath.c_str(), path.c_str()) == 0;
  if (!saved) {
    std::remove(freshPath.c_str());
    list.SetStructureModified();  // the changes are still unsaved
  }
  return saved;
}

}  // namespace tevo
