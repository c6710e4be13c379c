#include "lookup/dictionary_messages.h"

#include <cstdio>

#include "dictstore/dictionary_table.h"

namespace tevo {

namespace {
const char kUserDictionaryFailed[] = "《自定义》词库初始化错误, 您可以通过“工具”菜单来定制自已的词库。";
const char kDeliveredDictionaryFailed[] =
    "《%s》 词库初始化失败, 可能是文件被损坏, 您可以重新启动一次机器, 如果还出现此错误, "
    "请重新安装本软件。";
}  // namespace

std::string OpenFailureMessage(int dictionaryNumber) {
  if (dictionaryNumber == kUserDictionary) return kUserDictionaryFailed;
  char text[512];
  std::snprintf(text, sizeof text, kDeliveredDictionaryFailed, Dictionary(dictionaryNumber).displayName);
  return text;
}

}  // namespace tevo
