// The core never talks to a screen: messages the user must see and yes/no
// questions go through the process-wide message host, which the GUI
// implements with message boxes, the CLI with standard error and tests with
// a recorder. Texts are GBK.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/mutex.h"

namespace tevo {

class IMessageHost {
 public:
  virtual ~IMessageHost() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
};

// The installed host; a host that swallows every message (and answers No)
// when none is installed. The caller keeps ownership of what it installs.
IMessageHost& MessageHost();
// Installs a host and returns the previous one (nullptr for the default).
IMessageHost* SetMessageHost(IMessageHost* host);

void ShowMessage(const std::string& text);
bool AskYesNo(const std::string& text);

// Records every message and question; answers questions from a queue, then
// with defaultAnswer. Installs itself for its lifetime. Safe to call from
// worker threads.
class RecordingMessageHost : public IMessageHost {
 public:
  RecordingMessageHost();
  ~RecordingMessageHost() override;

  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;

  void QueueAnswer(bool answer);
  void SetDefaultAnswer(bool answer);
  std::vector<std::string> Messages() const;
  std::vector<std::string> Questions() const;
  void Clear();

 private:
  mutable Mutex mutex_;
  std::vector<std::string> messages_ GUARDED_BY(mutex_);
  std::vector<std::string> questions_ GUARDED_BY(mutex_);
  std::deque<bool> answers_ GUARDED_BY(mutex_);
  bool default_answer_ GUARDED_BY(mutex_) = false;
  IMessageHost* previous_;
};

}  // namespace tevo
