/*
 * Builds a category list from the editable unit table described in unit_table.h. ReadUnitTable
 * walks the text line by line; ParseLine trims and splits each line, and AddLine finds the
 * category through a name-to-index map, appending it on its first line, then adds the unit as
 * linear or non-linear. The first fault stops the walk with its line number, and the caller's list
 * is replaced only when the whole table was read.
 */
#include "units/unit_table.h"

#include <map>
#include <vector>

#include "units/exact_ratio.h"
#include "units/formula_pair_check.h"

namespace tevo {
namespace {

struct TableLine {
  std::string category;
  std::string unit;
  std::string definition;
};

// Strips blanks, tabs and '\r', so CRLF lines parse like LF ones; a text of only those yields an
// empty string.
std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Splits at runs of tabs. A tab is never the second byte of a GBK
// character, so the split cannot cut one.
std::vector<std::string> SplitColumns(const std::string& line) {
  std::vector<std::string> columns;
  size_t start = 0;
  while (start < line.size()) {
    size_t end = line.find('\t', start);
    if (end == std::string::npos) end = line.size();
    if (end > start) columns.push_back(Trim(line.substr(start, end - start)));
    // Jumps past the whole run of tabs: "土地\t\t平方米" gives two columns, not an empty middle one.
    start = line.find_first_not_of('\t', end);
    if (start == std::string::npos) break;
  }
  return columns;
}

// Names are shown in lists and stored in a zero-ended field: control
// bytes (a zero byte would cut the stored name) have no place in them.
bool HasControlByte(const std::string& name) {
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

// One table line into its three columns; false for a comment, a blank
// line, or (with `error` set) a line with too few columns.
bool ParseLine(const std::string& raw, TableLine& line, std::string& error) {
  const std::string text = Trim(raw);
  // Trimming first means an indented '#' is a comment too, and a line of blanks and tabs is
  // skipped.
  if (text.empty() || text[0] == '#') return false;
  const std::vector<std::string> columns = SplitColumns(text);
  if (columns.size() < 3 || columns[0].empty() || columns[1].empty() || columns[2].empty()) {
    error = "expected CATEGORY, UNIT and DEFINITION separated by tabs";
    return false;
  }
  if (HasControlByte(columns[0]) || HasControlByte(columns[1])) {
    error = "a name holds a control character";
    return false;
  }
  line = {columns[0], columns[1], columns[2]};
  return true;
}

// Splits at the first ';' only; anything after it, further ';' included, becomes the from-main
// formula.
bool SplitFormulas(const std::string& definition, std::string& toMain, std::string& fromMain) {
  const size_t separator = definition.find(';');
  if (separator == std::string::npos) return false;
  toMain = Trim(definition.substr(0, separator));
  fromMain = Trim(definition.substr(separator + 1));
  return true;
}

bool AddLinear(CMetroClassEnhance& category, const TableLine& line, std::string& error) {
  if (line.definition.find(';') != std::string::npos) {
    error = "formulas in a linear category: its main unit has a size";
    return false;
  }
  ExactValue size;
  if (!EvaluateExactRatio(line.definition, size, error)) return false;
  // The first unit of a category is its main unit, so its size must be exactly 1.0.
  if (category.GetUnitCount() == 0 && size.value != 1.0) {
    error = "the main unit's size must be 1";
    return false;
  }
  // The factor counts units per main unit: the reciprocal of the size.
  if (!category.AddLinearUnit(line.unit, size.reciprocal)) error = "too many units";
  return error.empty();
}

bool AddNonLinear(CMetroClassEnhance& category, const TableLine& line, std::string& error) {
  std::string toMain, fromMain;
  if (!SplitFormulas(line.definition, toMain, fromMain) || toMain.empty() || fromMain.empty()) {
    error = "expected TO-MAIN ; FROM-MAIN formulas in a non-linear category";
    return false;
  }
  // Compared after trimming, so " x ; x " passes while "x*2 ; x/2" is refused even though the two
  // are inverse.
  if (category.GetUnitCount() == 0 && (toMain != "x" || fromMain != "x")) {
    error = "the main unit's formulas must be x ; x";
    return false;
  }
  if (!CheckFormulaPair(toMain, fromMain)) {
    error = "the formulas are refused by the formula check";
    return false;
  }
  if (!category.AddNonLinearUnit(line.unit, toMain, fromMain)) error = "too many units";
  return error.empty();
}

// Exact byte comparison within one category; the same unit name in another category is allowed.
bool HasUnit(const CMetroClassEnhance& category, const std::string& name) {
  for (int i = 0; i < category.GetUnitCount(); ++i)
    if (category.GetUnitName(i) == name) return true;
  return false;
}

// The category that `line` belongs to, appended on its first line.
CMetroClassEnhance* FindOrAppend(CMetroArrayEnhance& list, std::map<std::string, int>& indexes,
                                 const TableLine& line, std::string& error) {
  auto found = indexes.find(line.category);
  if (found != indexes.end()) return list.GetAt(found->second);
  // Checked only when the category is first met; its later lines find it in the map first.
  if (line.category.size() > CMetroClassEnhance::kMaxNameBytes) {
    error = "the category name is longer than 255 bytes";
    return nullptr;
  }
  // The first line alone decides the kind; a later line of the other kind is refused by AddLinear
  // or AddNonLinear.
  const bool nonLinear = line.definition.find(';') != std::string::npos;
  const int index = list.AppendCategory(std::make_unique<CMetroClassEnhance>(line.category, nonLinear));
  if (index < 0) {
    error = "too many categories";
    return nullptr;
  }
  indexes[line.category] = index;
  return list.GetAt(index);
}

bool AddLine(CMetroArrayEnhance& list, std::map<std::string, int>& indexes, const TableLine& line,
             std::string& error) {
  CMetroClassEnhance* category = FindOrAppend(list, indexes, line, error);
  if (category == nullptr) return false;
  if (HasUnit(*category, line.unit)) {
    error = "the category already has this unit";
    return false;
  }
  return category->IsNonLinear() ? AddNonLinear(*category, line, error) : AddLinear(*category, line, error);
}

}  // namespace

bool ReadUnitTable(const std::string& text, std::unique_ptr<CMetroArrayEnhance>& list, std::string& error) {
  auto read = std::make_unique<CMetroArrayEnhance>();
  // A new CMetroArrayEnhance holds the built-in categories, as the conversion test's `defaults`
  // shows, so they are removed first.
  read->RemoveAllCategories();
  std::map<std::string, int> indexes;
  size_t start = 0;
  // `number` counts every line, blanks and comments too, so the error names the line as an editor
  // shows it.
  for (int number = 1; start < text.size(); ++number) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    TableLine line;
    std::string fault;
    // A skipped line leaves `fault` empty; a parse or add failure fills it, and both are handled
    // by the one check below.
    if (ParseLine(text.substr(start, end - start), line, fault)) AddLine(*read, indexes, line, fault);
    if (!fault.empty()) {
      error = "line " + std::to_string(number) + ": " + fault;
      return false;
    }
    start = end + 1;
  }
  if (read->GetCategoryCount() == 0) {
    error = "the table holds no unit";
    return false;
  }
  // Only a fully read table replaces `list`; every failure above leaves it untouched.
  list = std::move(read);
  return true;
}

}  // namespace tevo
