/*
 * Keeps an INI file as its raw lines and edits them in place. Get and Set find a section by its
 * bracket line, and a key among the lines before the next section. Save writes every line back.
 * ReadOptions and WriteOptions map the three program options onto this, and DecimalValue converts
 * the text.
 */
#include "app/settings_file.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ascii_case.h"

namespace tevo {
namespace {

std::string Trim(const std::string& text) {
  size_t begin = text.find_first_not_of(" \t");
  if (begin == std::string::npos) return std::string();
  size_t end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

// Section and key names are compared ignoring ASCII case.
bool SameName(const std::string& a, const std::string& b) { return FoldAsciiCase(a) == FoldAsciiCase(b); }

bool IsSectionLine(const std::string& line, std::string* name) {
  std::string trimmed = Trim(line);
  // The line needs at least "[]". The inner text is trimmed, so "[ OPTION ]" names OPTION.
  if (trimmed.size() < 2 || trimmed.front() != '[' || trimmed.back() != ']') return false;
  if (name) *name = Trim(trimmed.substr(1, trimmed.size() - 2));
  return true;
}

bool SplitKeyLine(const std::string& line, std::string& key, std::string& value) {
  // Splits at the first '=', so a value may itself contain '='. A line without '=', such as a
  // comment, is not a key.
  size_t equals = line.find('=');
  if (equals == std::string::npos) return false;
  key = Trim(line.substr(0, equals));
  value = Trim(line.substr(equals + 1));
  return true;
}

}  // namespace

bool IniFile::Load(const std::string& path) {
  // Cleared first, so a failed open leaves an empty profile that SetString can build from scratch.
  lines_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // Binary reading keeps the CR of CR LF line ends; it is dropped so that names and values
    // compare without it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
  }
  return true;
}

bool IniFile::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const std::string& line : lines_) out << line << "\r\n";
  return static_cast<bool>(out.flush());
}

int IniFile::FindSection(const std::string& section) const {
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (IsSectionLine(lines_[i], &name) && SameName(name, section)) return static_cast<int>(i);
  }
  return -1;
}

int IniFile::FindKey(int sectionLine, const std::string& key) const {
  std::string name, value;
  // The scan stops at the next section line, so the same key in a later section is not found. The
  // first match wins.
  for (size_t i = sectionLine + 1; i < lines_.size() && !IsSectionLine(lines_[i], nullptr); ++i) {
    if (SplitKeyLine(lines_[i], name, value) && SameName(name, key)) return static_cast<int>(i);
  }
  return -1;
}

std::string IniFile::GetString(const std::string& section, const std::string& key,
                               const std::string& fallback) const {
  int sectionLine = FindSection(section);
  if (sectionLine < 0) return fallback;
  int keyLine = FindKey(sectionLine, key);
  if (keyLine < 0) return fallback;
  std::string name, value;
  SplitKeyLine(lines_[keyLine], name, value);
  return value;
}

long IniFile::GetInt(const std::string& section, const std::string& key, long fallback) const {
  // A sentinel fallback tells an absent key apart from a present value with no digits, which
  // DecimalValue turns into 0.
  const std::string absent = "\x01";
  std::string value = GetString(section, key, absent);
  if (value == absent) return fallback;
  return DecimalValue(value);
}

void IniFile::SetString(const std::string& section, const std::string& key, const std::string& value) {
  int sectionLine = FindSection(section);
  if (sectionLine < 0) {
    lines_.push_back("[" + section + "]");
    lines_.push_back(key + "=" + value);
    return;
  }
  int keyLine = FindKey(sectionLine, key);
  if (keyLine >= 0) {
    // The whole line is rewritten with the caller's spelling, so "Color = 5" becomes "COLOR="
    // followed by the new value.
    lines_[keyLine] = key + "=" + value;
    return;
  }
  // New key: after the section's last line that is not blank.
  size_t insertAt = sectionLine + 1;
  // Blank lines before the next section are passed over. In "[OPTION] COLOR=1 OTHER=x (blank)
  // [MORE]", a new key goes after OTHER=x, and the blank line stays as the separator.
  for (size_t i = insertAt; i < lines_.size() && !IsSectionLine(lines_[i], nullptr); ++i) {
    if (!Trim(lines_[i]).empty()) insertAt = i + 1;
  }
  lines_.insert(lines_.begin() + insertAt, key + "=" + value);
}

int32_t DecimalValue(const std::string& text) {
  // strtoll skips leading white space and reads an optional sign and digits,
  // giving 0 when there are none, as the profile's text conversion does.
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  // Keeps the low 32 bits: "4294967295" reads as 4294967295, becomes 0xFFFFFFFF as uint32_t, and
  // becomes -1 as int32_t.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<unsigned long long>(value)));
}

std::string SettingsFilePath(const std::string& programName) {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg && *xdg) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // Without HOME, the path is relative to the working directory.
    base = std::string(home ? home : ".") + "/.config";
  }
  return base + "/" + programName + "/" + programName + ".INI";
}

void ReadOptions(const std::string& path, ProgramOptions& options) {
  IniFile ini;
  ini.Load(path);
  char current[32];
  std::snprintf(current, sizeof current, "%ld", static_cast<long>(options.backgroundColor));
  // COLOR is read as text with the current value as fallback and then converted, so an absent key
  // gives back the current colour.
  options.backgroundColor = DecimalValue(ini.GetString("OPTION", "COLOR", current));
  options.currentDictionary = static_cast<int32_t>(ini.GetInt("FILE", "DICT", options.currentDictionary));
  options.autoShowResult = static_cast<int32_t>(ini.GetInt("OPTION", "AUTOSHOWRESULT", options.autoShowResult));
}

bool WriteOptions(const std::string& path, const ProgramOptions& options) {
  std::error_code ignored;
  // A failure here is ignored; Save then reports whether the file could be written.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  IniFile ini;
  ini.Load(path);
  char color[32];
  std::snprintf(color, sizeof color, "%ld", static_cast<long>(options.backgroundColor));
  // On a new file the order of these calls sets the layout. COLOR creates [OPTION], and DICT
  // appends [FILE]. AUTOSHOWRESULT is then inserted inside [OPTION], after COLOR.
  ini.SetString("OPTION", "COLOR", color);
  ini.SetString("FILE", "DICT", std::to_string(options.currentDictionary));
  ini.SetString("OPTION", "AUTOSHOWRESULT", std::to_string(options.autoShowResult));
  return ini.Save(path);
}

}  // namespace tevo
