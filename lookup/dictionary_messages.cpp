/*
 * Chooses and formats the text for a dictionary that failed to open, filling in the dictionary's
 * display name and, for other errors, the cause and the path.
 */
#include "lookup/dictionary_messages.h"

#include <cerrno>
#include <cstdio>

#include "dictstore/dictionary_table.h"

namespace tevo {

namespace {
const char kUserDictionaryFailed[] = "《自定义》词库初始化错误, 您可以通过“工具”菜单来定制自已的词库。";
const char kDeliveredDictionaryFailed[] =
    "《%s》 词库初始化失败, 可能是文件被损坏, 您可以重新启动一次机器, 如果还出现此错误, "
    "请重新安装本软件。";
// A cause that restarting or reinstalling would not mend.
const char kCannotOpen[] = "《%s》 词库不能打开: %s (%s)";
}  // namespace

std::string OpenFailureMessage(int dictionaryNumber, const FileStatus& cause) {
  // Damage and ENOENT both fall through to the reinstall advice; only other failures name their
  // cause.
  if (!cause.ok() && !cause.damaged && cause.error != ENOENT) {
    char text[1024];
    std::snprintf(text, sizeof text, kCannotOpen, Dictionary(dictionaryNumber).displayName, cause.Cause().c_str(),
                  cause.path.c_str());
    return text;
  }
  // The user-dictionary text has no placeholder, so it is returned unformatted.
  if (dictionaryNumber == kUserDictionary) return kUserDictionaryFailed;
  char text[512];
  std::snprintf(text, sizeof text, kDeliveredDictionaryFailed, Dictionary(dictionaryNumber).displayName);
  return text;
}

}  // namespace tevo
