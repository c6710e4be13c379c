/*
 * Drives one scripted capture. Start defers its work until the event loop runs, then either
 * searches or shows the converter. A one-shot timer later saves the picture and closes the frame.
 * converterShown_ decides which picture OnTimer takes, and the timer is the only way back after
 * Start.
 */
#include "app/screenshot_hook.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "app/dc_form.h"
#include "app/main_frame.h"
#include "app/metro_convert_dlg.h"
#include "app/template_control.h"
#include "app/tevo_app.h"
#include "resources/resource_ids.h"

namespace tevo {

namespace {
// Enough for the search batch and the 500 ms completion tick.
constexpr int kSettleMilliseconds = 2000;
}  // namespace

bool SaveWindowPicture(wxWindow& window, const std::string& path) {
  window.Raise();
  window.Update();
  wxRect area = window.GetScreenRect();
  wxBitmap picture(area.width, area.height);
  {
    wxScreenDC screen;
    wxMemoryDC memory(picture);
    // Copies whatever the screen shows in the window's rectangle, so Raise and Update come first
    // to bring the window to the front and paint it. The block ends the memory DC, so the bitmap
    // is no longer selected into it when SaveFile reads it.
    memory.Blit(0, 0, area.width, area.height, &screen, area.x, area.y);
  }
  // The PNG handler is registered on the first call; later calls find it already there.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  return picture.SaveFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_PNG);
}

ScreenshotHook::ScreenshotHook(CMainFrame& frame, std::string queryUtf8, std::string path,
                               std::string converterPath)
    : frame_(frame),
      queryUtf8_(std::move(queryUtf8)),
      path_(std::move(path)),
      converterPath_(std::move(converterPath)) {
  timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimer(); });
}

void ScreenshotHook::Start() {
  frame_.CallAfter([this] {
    // With no converter path, the run takes the main window's picture after a search.
    if (converterPath_.empty()) {
      Search();
      return;
    }
    TevoApp().Converter().Toggle();
    // Set before the timer starts, so that OnTimer saves the converter instead of the main window.
    converterShown_ = true;
    timer_.StartOnce(kSettleMilliseconds);
  });
}

void ScreenshotHook::OnTimer() {
  if (!converterShown_) {
    CaptureMainWindow();
    return;
  }
  if (CMetroConvertDlg* converter = TevoApp().Converter().Window()) SaveWindowPicture(*converter, converterPath_);
  frame_.Close();
}

void ScreenshotHook::Search() {
  auto* query = TemplateControl<wxComboBox>(frame_.Form(), res::kQueryBox);
  query->SetFocus();
  // The query arrives as UTF-8 and is converted here. The timer then leaves time for the results
  // to appear before the capture.
  query->SetValue(wxString::FromUTF8(queryUtf8_.c_str()));
  frame_.Form()->OnFind();
  timer_.StartOnce(kSettleMilliseconds);
}

void ScreenshotHook::CaptureMainWindow() {
  SaveWindowPicture(frame_, path_);
  frame_.Close();
}

}  // namespace tevo
