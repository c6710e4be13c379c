// The help window: the program's how-to-use page (tevo_help.html beside
// the executable) shown in an HTML view inside the program, with no
// network access. One window; showing it again raises it. Its close
// button and Escape close it.
#pragma once

#include <wx/frame.h>

#include <string>

namespace tevo {

class HelpViewer : public wxFrame {
 public:
  HelpViewer(wxWindow* parent, const std::string& pagePath);
};

// The help page's path: beside the executable, else in the installed data
// folder, else in the source tree.
std::string HelpPagePath();

}  // namespace tevo
