// The terminal face of the core: messages of the message host go to
// standard error as UTF-8 lines, results to standard output, and long work
// shows a progress bar on standard error when it is a terminal.
#pragma once

#include <string>

#include "platform/message_host.h"

namespace tevo::cli {

// Shows each message as one line on standard error; questions are answered
// No (nobody is there to answer them), after printing them.
class TerminalMessageHost : public IMessageHost {
 public:
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
};

// Prints GBK text as UTF-8 followed by a line end on standard output.
void PrintLine(const std::string& gbk);
// The message text as one line: CR and LF inside it become spaces.
std::string OneLine(const std::string& text);

// A progress bar on standard error, drawn only when it is a terminal.
class ProgressBar {
 public:
  explicit ProgressBar(std::string label);
  ~ProgressBar();
  ProgressBar& operator=(ProgressBar&& other) noexcept = default;
  void Update(int percent);
  void Finish();

 private:
  std::string label_;
  int shown_ = -1;
  bool active_;
};

}  // namespace tevo::cli
