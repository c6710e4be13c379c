// libFuzzer target: any bytes as the settings file. Reading must give a
// profile whose values can be read and changed, and writing it back and
// reading it again must give the same values.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/settings_file.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!tevo::fuzz::WriteScratch("tevo.INI", data, size)) return 0;
  const std::string path = tevo::fuzz::ScratchDirectory() + "/tevo.INI";
  tevo::IniFile profile;
  profile.Load(path);
  const char* keys[] = {"Dictionary", "Converter", "Window", ""};
  for (const char* key : keys) {
    profile.GetString("Options", key, "x");
    profile.GetInt("Options", key, 7);
  }
  profile.SetString("Options", "Dictionary", "1");
  if (profile.GetInt("Options", "Dictionary", -1) != 1) std::abort();
  if (!profile.Save(path)) return 0;
  tevo::IniFile again;
  again.Load(path);
  if (again.GetString("Options", "Dictionary", "") != "1") std::abort();
  return 0;
}
