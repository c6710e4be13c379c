/*
 * Shows an HTML help page in a frame whose panel holds the HTML view above a close button. It also
 * picks which page file to show: the delivered copy when it exists, otherwise the path fixed at
 * build time. The constructor is given a path such as the result of HelpPagePath.
 */
#include "app/help_viewer.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <filesystem>

#include "app/gbk_wx.h"
#include "platform/file_locations.h"

#ifndef TEVO_SOURCE_HELP_PAGE
#define TEVO_SOURCE_HELP_PAGE ""
#endif

namespace tevo {

namespace {
constexpr char kHelpPageName[] = "tevo_help.html";
}

HelpViewer::HelpViewer(wxWindow* parent, const std::string& pagePath)
    : wxFrame(parent, wxID_ANY, ToWx("Mirusa 使用方法"), wxDefaultPosition, wxSize(560, 480)) {
  auto* panel = new wxPanel(this);
  auto* html = new wxHtmlWindow(panel);
  html->LoadFile(wxFileName(wxString::FromUTF8(pagePath.c_str())));
  // A way to close it without a window manager: the button, or Escape.
  auto* close = new wxButton(panel, wxID_CLOSE, ToWx("关闭"));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(html, 1, wxEXPAND);
  sizer->Add(close, 0, wxALIGN_RIGHT | wxALL, panel->FromDIP(6));
  panel->SetSizer(sizer);
  close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE) {
      Close();
    } else {
      // Other keys go on to the HTML view.
      event.Skip();
    }
  });
}

std::string HelpPagePath() {
  std::string delivered = LocateFiles().DeliveredFile(kHelpPageName);
  // The error_code overload does not throw, and any error counts as the file being absent.
  std::error_code ignored;
  if (std::filesystem::exists(delivered, ignored)) return delivered;
  return TEVO_SOURCE_HELP_PAGE;
}

}  // namespace tevo
