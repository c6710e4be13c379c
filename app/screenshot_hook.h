// A test hook for scripts/screenshot only: after start-up it types a query,
// searches, waits for the result, saves a picture of the main window as PNG
// and closes the program.
#pragma once

#include <wx/timer.h>

#include <string>

namespace tevo {

class CMainFrame;

class ScreenshotHook {
 public:
  ScreenshotHook(CMainFrame& frame, std::string queryUtf8, std::string path);
  void Start();

 private:
  void Capture();

  CMainFrame& frame_;
  std::string queryUtf8_;
  std::string path_;
  wxTimer timer_;
};

}  // namespace tevo
