// The message host of the windowed program: message boxes captioned with
// the application title. Called from a worker thread, a message is handed
// to the interface thread and shown there without the worker waiting (so a
// worker never blocks on the interface thread, which may be joining it);
// a question has to wait for its answer and is carried out synchronously.
#pragma once

#include "platform/message_host.h"

namespace tevo {

class WxMessageHost : public IMessageHost {
 public:
  void ShowMessage(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
};

}  // namespace tevo
