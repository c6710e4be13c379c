/*
 * Maps the --dict value, default "0", to the first dictionary whose number or base name equals it,
 * else -1.
 */
#include "cli/dictionary_choice.h"

#include "dictstore/dictionary_table.h"

namespace tevo::cli {

int ParseDictionaryOption(const Args& args) {
  std::string value = args.Value("dict", "0");
  for (int number = 0; number < kDictionaryCount; ++number) {
    if (value == std::to_string(number) || value == Dictionary(number).baseName) return number;
  }
  return -1;
}

}  // namespace tevo::cli
