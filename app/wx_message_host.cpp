/*
 * Shows messages and yes/no questions in boxes captioned with the application title, always on the
 * interface thread. When called from another thread, a message is queued with CallAfter, while a
 * question blocks until its queued box is answered.
 */
#include "app/wx_message_host.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/thread.h>

#include <condition_variable>
#include <mutex>

#include "app/gbk_wx.h"
#include "resources/string_table.h"

namespace tevo {
namespace {

void ShowBox(const std::string& text) {
  wxMessageBox(ToWx(text), ToWx(res::kApplicationTitle), wxOK | wxICON_INFORMATION);
}

bool AskBox(const std::string& text) {
  return wxMessageBox(ToWx(text), ToWx(res::kApplicationTitle), wxYES_NO | wxICON_QUESTION) == wxYES;
}

}  // namespace

void WxMessageHost::ShowMessage(const std::string& text) {
  if (wxThread::IsMain() || !wxTheApp) {
    ShowBox(text);
    return;
  }
  wxTheApp->CallAfter([text] { ShowBox(text); });
}

bool WxMessageHost::AskYesNo(const std::string& text) {
  // With no application object there is nothing to run a queued call, so the box is shown
  // directly.
  if (wxThread::IsMain() || !wxTheApp) return AskBox(text);
  std::mutex mutex;
  std::condition_variable answered;
  // done guards against spurious wakeups and against a notify that arrives before the wait starts.
  bool done = false;
  bool answer = false;
  wxTheApp->CallAfter([&] {
    bool result = AskBox(text);
    std::lock_guard<std::mutex> lock(mutex);
    answer = result;
    done = true;
    answered.notify_one();
  });
  std::unique_lock<std::mutex> lock(mutex);
  answered.wait(lock, [&] { return done; });
  return answer;
}

}  // namespace tevo
