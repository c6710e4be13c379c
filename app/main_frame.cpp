/*
 * Builds the unresizable main window: a menu bar and an accelerator table from the resource
 * tables, the lookup form as its client, and the document. Menu and update-UI events with ids from
 * 0 to 0x7FFF are turned back into command ids. Each one is offered in turn to the form, the
 * document and the application, and the first target that reports handling it ends the chain.
 */
#include "app/main_frame.h"

#include <wx/menu.h>

#include <vector>

#include "app/accelerator_keys.h"
#include "app/dc_form.h"
#include "app/gbk_wx.h"
#include "app/tevo_app.h"
#include "app/tevo_doc.h"
#include "resources/menu_table.h"
#include "resources/string_table.h"

namespace tevo {

namespace {

// WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX: no sizing border, no maximise box.
constexpr long kFrameStyle = wxCAPTION | wxSYSTEM_MENU | wxMINIMIZE_BOX | wxCLOSE_BOX;

}  // namespace

CMainFrame::CMainFrame(CTevoApp& app)
    : wxFrame(nullptr, res::kMainResource, ToWx(res::kMainCaption), wxDefaultPosition, wxDefaultSize, kFrameStyle),
      app_(app) {
  BuildMenuBar();
  BuildAccelerators();
  form_ = new CDCForm(this, app_);
  // The document receives the form pointer, so the form has to be created first.
  doc_ = std::make_unique<CTevoDoc>(this, form_);
  Bind(wxEVT_MENU, &CMainFrame::OnMenu, this);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateMenu, this);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::BuildMenuBar() {
  auto* bar = new wxMenuBar;
  for (const res::MenuTemplate& menu : res::kMainMenu) {
    auto* items = new wxMenu;
    for (size_t i = 0; i < menu.count; ++i) {
      const res::MenuItemTemplate& item = menu.items[i];
      if (item.id == 0) {
        items->AppendSeparator();
      } else {
        // The accelerator table carries the keys; the "\t" part is only shown.
        wxString caption = ToWx(item.caption);
        items->Append(MenuIdOfCommand(item.id), caption, wxString(), item.checkable ? wxITEM_CHECK : wxITEM_NORMAL);
      }
    }
    bar->Append(items, ToWx(menu.title));
  }
  SetMenuBar(bar);
}

void CMainFrame::BuildAccelerators() {
  std::vector<wxAcceleratorEntry> entries = AcceleratorEntries();
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void CMainFrame::RouteCommand(int id) {
  // This order decides which target wins when more than one answers the same command; null targets
  // are skipped.
  ICommandTarget* targets[] = {form_, doc_.get(), &app_};
  for (ICommandTarget* target : targets) {
    if (target && target->OnCommand(id)) return;
  }
}

void CMainFrame::OnMenu(wxCommandEvent& event) {
  if (event.GetId() >= 0 && event.GetId() < 0x8000) {
    RouteCommand(CommandOfMenuId(event.GetId()));
  } else {
    event.Skip();
  }
}

void CMainFrame::OnUpdateMenu(wxUpdateUIEvent& event) {
  if (event.GetId() >= 0 && event.GetId() < 0x8000) {
    int command = CommandOfMenuId(event.GetId());
    ICommandTarget* targets[] = {form_, doc_.get(), &app_};
    for (ICommandTarget* target : targets) {
      if (target && target->OnUpdateCommand(command, event)) return;
    }
  }
  // This is reached when the id is out of range or no target answered, so wx carries on with its
  // default handling.
  event.Skip();
}

void CMainFrame::LockClientSize(const wxSize& size) {
  SetClientSize(size);
  form_->SetSize(size);
  // The outer size includes the caption and menu bar, so setting it as both minimum and maximum
  // keeps the frame at exactly this size.
  wxSize outer = GetSize();
  SetMinSize(outer);
  SetMaxSize(outer);
}

}  // namespace tevo
