#include "app/screenshot_hook.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "app/dc_form.h"
#include "app/main_frame.h"
#include "resources/resource_ids.h"

namespace tevo {

namespace {
// Enough for the search batch and the 500 ms completion tick.
constexpr int kSettleMilliseconds = 2000;
}

ScreenshotHook::ScreenshotHook(CMainFrame& frame, std::string queryUtf8, std::string path)
    : frame_(frame), queryUtf8_(std::move(queryUtf8)), path_(std::move(path)) {
  timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Capture(); });
}

void ScreenshotHook::Start() {
  frame_.CallAfter([this] {
    auto* query = static_cast<wxComboBox*>(frame_.Form()->FindWindow(res::kQueryBox));
    query->SetFocus();
    query->SetValue(wxString::FromUTF8(queryUtf8_.c_str()));
    frame_.Form()->OnFind();
    timer_.StartOnce(kSettleMilliseconds);
  });
}

void ScreenshotHook::Capture() {
  frame_.Raise();
  frame_.Update();
  wxRect area = frame_.GetScreenRect();
  wxBitmap picture(area.width, area.height);
  {
    wxScreenDC screen;
    wxMemoryDC memory(picture);
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
  }
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  picture.SaveFile(wxString::FromUTF8(path_.c_str()), wxBITMAP_TYPE_PNG);
  frame_.Close();
}

}  // namespace tevo
