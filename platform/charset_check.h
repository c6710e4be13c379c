// Guards the build flag that every text of the system depends on: narrow
// literals must be compiled to GBK, where a Chinese character is two bytes.
#pragma once

// The analysis build (clang, never run) is the one exception.
#ifndef TEVO_ANALYSIS_BUILD
static_assert(sizeof("农业") == 5,
              "compile with -fexec-charset=GBK: a Chinese literal must be two bytes a character");
#endif
