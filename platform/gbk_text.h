// Conversion between the GBK (code page 936) bytes used inside the system and
// the UTF-8 of terminals and source files. Used only at the edges (CLI, GUI).
#pragma once

#include <string>

namespace tevo {

// Bytes that do not form a valid sequence become '?'; never fails.
std::string GbkToUtf8(const std::string& gbk);
std::string Utf8ToGbk(const std::string& utf8);

}  // namespace tevo
