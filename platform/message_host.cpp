/*
 * Keeps the process-wide message host in an atomic pointer and falls back to a silent host while
 * it is null. RecordingMessageHost installs itself on construction and puts back the previous host
 * on destruction, so recorders must be destroyed in the reverse order of their creation.
 */
#include "message_host.h"

#include <atomic>

namespace tevo {
namespace {

class SilentHost : public IMessageHost {
 public:
  void ShowMessage(const std::string&) override {}
  bool AskYesNo(const std::string&) override { return false; }
};

SilentHost silent_host;
std::atomic<IMessageHost*> installed_host{nullptr};

}  // namespace

IMessageHost& MessageHost() {
  IMessageHost* host = installed_host.load();
  return host ? *host : silent_host;
}

IMessageHost* SetMessageHost(IMessageHost* host) { return installed_host.exchange(host); }

void ShowMessage(const std::string& text) { MessageHost().ShowMessage(text); }
bool AskYesNo(const std::string& text) { return MessageHost().AskYesNo(text); }

RecordingMessageHost::RecordingMessageHost() : previous_(SetMessageHost(this)) {}
RecordingMessageHost::~RecordingMessageHost() { SetMessageHost(previous_); }

void RecordingMessageHost::ShowMessage(const std::string& text) {
  MutexLock lock(mutex_);
  messages_.push_back(text);
}

bool RecordingMessageHost::AskYesNo(const std::string& text) {
  MutexLock lock(mutex_);
  questions_.push_back(text);
  // Queued answers are used first, in order. Once the queue is empty, every question gets the
  // default answer, which starts as false.
  if (answers_.empty()) return default_answer_;
  bool answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void RecordingMessageHost::QueueAnswer(bool answer) {
  MutexLock lock(mutex_);
  answers_.push_back(answer);
}

void RecordingMessageHost::SetDefaultAnswer(bool answer) {
  MutexLock lock(mutex_);
  default_answer_ = answer;
}

std::vector<std::string> RecordingMessageHost::Messages() const {
  MutexLock lock(mutex_);
  return messages_;
}

std::vector<std::string> RecordingMessageHost::Questions() const {
  MutexLock lock(mutex_);
  return questions_;
}

// Only the records are emptied; queued answers and the default answer are kept.
void RecordingMessageHost::Clear() {
  MutexLock lock(mutex_);
  messages_.clear();
  questions_.clear();
}

}  // namespace tevo
