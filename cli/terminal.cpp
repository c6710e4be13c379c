/*
 * Turns core output into terminal text: messages are flattened to one line, converted from GBK to
 * UTF-8 and written to standard error, and results go to standard output. The message host answers
 * every question No. ProgressBar redraws one line in place and stays silent when standard error is
 * not a terminal.
 */
#include "cli/terminal.h"

#include <unistd.h>

#include <cstdio>

#include "platform/gbk_text.h"

namespace tevo::cli {

// A CR or LF becomes a space only when the line so far is non-empty and does not already end in
// one, and trailing spaces are trimmed, so "a\r\nb\n" gives "a b".
std::string OneLine(const std::string& text) {
  std::string line;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      if (!line.empty() && line.back() != ' ') line.push_back(' ');
    } else {
      line.push_back(c);
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void TerminalMessageHost::ShowMessage(const std::string& text) {
  std::fprintf(stderr, "%s\n", GbkToUtf8(OneLine(text)).c_str());
}

bool TerminalMessageHost::AskYesNo(const std::string& text) {
  std::fprintf(stderr, "%s (no)\n", GbkToUtf8(OneLine(text)).c_str());
  return false;
}

void PrintLine(const std::string& gbk) {
  std::string utf8 = GbkToUtf8(gbk);
  utf8.push_back('\n');
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

// Whether to draw is decided once, here, so redirecting standard error later does not change it.
ProgressBar::ProgressBar(std::string label) : label_(std::move(label)), active_(isatty(STDERR_FILENO) != 0) {}

ProgressBar::~ProgressBar() { Finish(); }

void ProgressBar::Update(int percent) {
  if (!active_) return;
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  // Only a changed percentage redraws; shown_ also records that a line is open for Finish.
  if (percent == shown_) return;
  shown_ = percent;
  constexpr int kWidth = 40;
  // Forty cells in all, so 55% fills 55*40/100 = 22 of them; the leading "\r" makes each draw
  // overwrite the last.
  int filled = percent * kWidth / 100;
  std::fprintf(stderr, "\r%s [%s%s] %3d%%", label_.c_str(), std::string(filled, '#').c_str(),
               std::string(kWidth - filled, ' ').c_str(), percent);
  std::fflush(stderr);
}

void ProgressBar::Finish() {
  // shown_ back at -1 means no bar line is open, so the destructor's call after an explicit Finish
  // prints no second line end.
  if (!active_ || shown_ < 0) return;
  std::fprintf(stderr, "\n");
  shown_ = -1;
}

}  // namespace tevo::cli
