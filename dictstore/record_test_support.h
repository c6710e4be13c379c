// Test support for the record file: a table of text fields with chosen
// widths, and raw access to the bytes of the files it writes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dictstore/record_file.h"
#include "platform/test_dir.h"

namespace tevo {

class TextTable : public CDBF {
 public:
  explicit TextTable(std::vector<std::pair<std::string, int>> fields = {{"ENGLISH", 100}, {"CHINESE", 100}})
      : fields_(std::move(fields)) {}

 protected:
  void DefineFields() override {
    for (const auto& field : fields_) AddField(field.first, 'C', field.second, 0);
  }

 private:
  std::vector<std::pair<std::string, int>> fields_;
};

// Appends rows of text values, one per field.
inline bool FillTable(CDBF& table, const std::vector<std::vector<std::string>>& rows) {
  for (const auto& row : rows) {
    int32_t record = table.GetRecordCount();
    for (size_t field = 0; field < row.size(); ++field)
      if (!table.PutField(record, static_cast<int>(field), row[field])) return false;
  }
  return true;
}

// The texts of one field in logical order (index order when one is open).
inline std::vector<std::string> FieldInOrder(CDBF& table, int field) {
  std::vector<std::string> texts;
  for (bool more = table.First(); more; more = table.Next()) {
    std::string text;
    table.GetCurrentField(field, text);
    texts.push_back(text);
  }
  return texts;
}

}  // namespace tevo
