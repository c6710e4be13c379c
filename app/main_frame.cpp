#include "app/main_frame.h"

#include <wx/accel.h>
#include <wx/menu.h>

#include <vector>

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

int KeyCode(res::AccelKey key) {
  switch (key) {
    case res::AccelKey::kLetterC: return 'C';
    case res::AccelKey::kLetterV: return 'V';
    case res::AccelKey::kLetterT: return 'T';
    case res::AccelKey::kLetterN: return 'N';
    case res::AccelKey::kLetterO: return 'O';
    case res::AccelKey::kLetterX: return 'X';
    case res::AccelKey::kLetterZ: return 'Z';
    case res::AccelKey::kInsert: return WXK_INSERT;
    case res::AccelKey::kDelete: return WXK_DELETE;
    case res::AccelKey::kBackspace: return WXK_BACK;
    case res::AccelKey::kF1: return WXK_F1;
    case res::AccelKey::kF6: return WXK_F6;
  }
  return 0;
}

int AccelFlags(int modifiers) {
  int flags = wxACCEL_NORMAL;
  if (modifiers & res::kCtrl) flags |= wxACCEL_CTRL;
  if (modifiers & res::kShift) flags |= wxACCEL_SHIFT;
  if (modifiers & res::kAlt) flags |= wxACCEL_ALT;
  return flags;
}

}  // namespace

CMainFrame::CMainFrame(CTevoApp& app)
    : wxFrame(nullptr, res::kMainResource, ToWx(res::kMainCaption), wxDefaultPosition, wxDefaultSize,
              kFrameStyle),
      app_(app) {
  BuildMenuBar();
  BuildAccelerators();
  form_ = new CDCForm(this, app_);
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
  std::vector<wxAcceleratorEntry> entries;
  for (const res::AcceleratorTemplate& accel : res::kAccelerators) {
    entries.emplace_back(AccelFlags(accel.modifiers), KeyCode(accel.key), MenuIdOfCommand(accel.command));
  }
  SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(entries.size()), entries.data()));
}

void CMainFrame::RouteCommand(int id) {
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
  event.Skip();
}

void CMainFrame::LockClientSize(const wxSize& size) {
  SetClientSize(size);
  form_->SetSize(size);
  wxSize outer = GetSize();
  SetMinSize(outer);
  SetMaxSize(outer);
}

}  // namespace tevo
