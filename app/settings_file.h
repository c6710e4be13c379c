// The program's options in an INI-form settings file: sections in square
// brackets, "key=value" lines. Reading keeps every line, so that writing a
// key changes only that key and leaves the rest of the file as it was.
// No window toolkit here: the logic is tested without a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tevo {

class IniFile {
 public:
  // Reads the file; a missing or unreadable file is an empty profile.
  bool Load(const std::string& path);
  // Writes every line back with CR LF; false when the file cannot be written.
  bool Save(const std::string& path) const;

  // The value of section/key (names compared ignoring ASCII case), or
  // `fallback` when it is absent.
  std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) const;
  // The leading decimal number of the value (spaces, sign, digits); 0 when
  // the value has no digits; `fallback` when the key is absent.
  long GetInt(const std::string& section, const std::string& key, long fallback) const;
  void SetString(const std::string& section, const std::string& key, const std::string& value);

 private:
  int FindSection(const std::string& section) const;
  int FindKey(int sectionLine, const std::string& key) const;
  std::vector<std::string> lines_;
};

// The three options of the program and their defaults.
struct ProgramOptions {
  int32_t backgroundColor = 0x00E8E4CC;
  int32_t currentDictionary = 0;
  int32_t autoShowResult = 1;
};

// "$XDG_CONFIG_HOME/<program>/<program>.INI", or "~/.config/<program>/..."
// when XDG_CONFIG_HOME is unset or empty.
std::string SettingsFilePath(const std::string& programName);

// Reads "OPTION"/"COLOR", "FILE"/"DICT" and "OPTION"/"AUTOSHOWRESULT" into
// `options`, keeping the value in hand where a key is absent.
void ReadOptions(const std::string& path, ProgramOptions& options);
// Writes the three keys ("COLOR" as "%ld" text), creating the directory.
bool WriteOptions(const std::string& path, const ProgramOptions& options);

// The leading decimal number of a text as the C library reads it (0 when
// there is none); values beyond 32 bits keep their low 32 bits.
int32_t DecimalValue(const std::string& text);

}  // namespace tevo
