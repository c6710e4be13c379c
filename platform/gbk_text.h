// Conversion between the GBK (code page 936) bytes used inside the system and
// the UTF-8 of terminals and source files. Used only at the edges (CLI, GUI).
#pragma once

#include <string>

namespace tevo {

// Bytes that do not form a valid sequence become '?'; never fails.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

// True when the bytes are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF).
bool IsValidUtf8(const std::string& bytes);

// Converts UTF-8 to GBK without replacing anything, for checking many
// texts one after the other (one converter serves them all). Convert
// fails when a character has no GBK form or the input is not UTF-8.
class CStrictUtf8ToGbk {
 public:
  CStrictUtf8ToGbk();
  ~CStrictUtf8ToGbk();
  CStrictUtf8ToGbk(const CStrictUtf8ToGbk&) = delete;
  CStrictUtf8ToGbk& operator=(const CStrictUtf8ToGbk&) = delete;
  bool Convert(const std::string& utf8, std::string& gbk);

 private:
  void* handle_;
};

}  // namespace tevo
