// CAboutBox: the about box (template 104) with the product's text and two
// pictures of its own. Opened from the help menu it stays until OK or Esc;
// in start-up mode it closes by itself on the fourteenth tick of its 200 ms
// timer (about 2.8 s). However it closes, it converts `rect` from its own
// dialog units to pixels for the caller.
#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

namespace tevo {

class CAboutBox : public wxDialog {
 public:
  explicit CAboutBox(wxWindow* parent);

  int DoModal();
  // Stops the timer and converts `rect` to pixels (also done on closing).
  void ConvertRect();

  bool startupMode = false;
  wxRect rect{0, 0, 1, 1};

 private:
  void OnTick();
  void Finish();

  wxTimer timer_;
  int ticks_ = 0;
  bool converted_ = false;
};

// The pictures of the about box, drawn by the program: a field under the
// sun (picture 120) and a seedling (picture 131).
wxBitmap AboutPicture(int id, const wxSize& requested);

}  // namespace tevo
