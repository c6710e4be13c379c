// A test hook for scripts/screenshot only: after start-up it types a query,
// searches, waits for the result, saves a picture of the main window as PNG
// and closes the program; or, given a path for the converter's picture, it
// shows the unit converter, saves a picture of it and closes the program.
// One picture a run: under Xvfb nothing is repainted after a screen capture.
#pragma once

#include <wx/timer.h>

#include <string>

class wxWindow;

namespace tevo {

class CMainFrame;

// Saves what `window` shows on the screen as a PNG file.
bool SaveWindowPicture(wxWindow& window, const std::string& path);

class ScreenshotHook {
 public:
  ScreenshotHook(CMainFrame& frame, std::string queryUtf8, std::string path, std::string converterPath = "");
  void Start();

 private:
  void OnTimer();
  void Search();
  void CaptureMainWindow();

  CMainFrame& frame_;
  std::string queryUtf8_;
  std::string path_;
  std::string converterPath_;
  bool converterShown_ = false;
  wxTimer timer_;
};

}  // namespace tevo
