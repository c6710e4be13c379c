#include "app/help_viewer.h"

#include <wx/filename.h>
#include <wx/html/htmlwin.h>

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
  auto* html = new wxHtmlWindow(this);
  html->LoadFile(wxFileName(wxString::FromUTF8(pagePath.c_str())));
}

std::string HelpPagePath() {
  std::string delivered = LocateFiles().DeliveredFile(kHelpPageName);
  std::error_code ignored;
  if (std::filesystem::exists(delivered, ignored)) return delivered;
  return TEVO_SOURCE_HELP_PAGE;
}

}  // namespace tevo
