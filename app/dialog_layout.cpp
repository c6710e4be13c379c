/*
 * Turns a dialog template's control records into wxWidgets child windows. CreateTemplateControl
 * converts a record's rectangle from dialog units to pixels, lets MakeControl pick the widget
 * class and style for its kind, and then lets KeepDrawable correct the height. The only state
 * involved is the parent window, whose font sets the unit conversion and which owns every control
 * made.
 */
#include "app/dialog_layout.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/gbk_wx.h"

namespace tevo {
namespace {

using res::ControlKind;

// A negative template number becomes wxID_ANY. A kind without a case yields nullptr, which the
// caller checks for.
wxWindow* MakeControl(wxWindow* parent, const res::ControlTemplate& control, const wxPoint& at,
                      const wxSize& size) {
  wxString caption = ToWx(control.caption);
  int id = control.id;
  if (id < 0) id = wxID_ANY;
  switch (control.kind) {
    case ControlKind::kPushButton: return new wxButton(parent, id, caption, at, size);
    case ControlKind::kDefaultPushButton: {
      auto* button = new wxButton(parent, id, caption, at, size);
      button->SetDefault();
      return button;
    }
    case ControlKind::kAutoCheckBox: return new wxCheckBox(parent, id, caption, at, size);
    // wxST_NO_AUTORESIZE keeps the template width when the caption later changes.
    case ControlKind::kStaticText: return new wxStaticText(parent, id, caption, at, size, wxST_NO_AUTORESIZE);
    case ControlKind::kReadOnlyEdit:
      return new wxTextCtrl(parent, id, caption, at, size, wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    case ControlKind::kReadOnlyEditNoBorder:
      return new wxTextCtrl(parent, id, caption, at, size,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL | wxBORDER_NONE);
    case ControlKind::kComboDropDown:
      // A height of -1 lets the toolkit choose the combo's height; only the template width is
      // kept.
      return new wxComboBox(parent, id, caption, at, wxSize(size.x, -1), 0, nullptr,
                            wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    // A wxChoice takes no caption, so its entries are filled in later.
    case ControlKind::kComboDropList: return new wxChoice(parent, id, at, wxSize(size.x, -1));
    case ControlKind::kListBox:
      // Long entries scroll sideways.
      return new wxListBox(parent, id, at, size, 0, nullptr, wxLB_SINGLE | wxLB_ALWAYS_SB | wxLB_HSCROLL);
    // The range of 100 matches the 0–100 clamp callers apply to progress values.
    case ControlKind::kProgressBar: return new wxGauge(parent, id, 100, at, size);
    case ControlKind::kPicture: return new wxStaticBitmap(parent, id, wxNullBitmap, at, size);
    case ControlKind::kGroupBox: return new wxStaticBox(parent, id, caption, at, size);
    case ControlKind::kEdit: return new wxTextCtrl(parent, id, caption, at, size);
  }
  return nullptr;
}

// Grows a control that GTK cannot draw in its template height, keeping the
// vertical centre of the template rectangle.
void KeepDrawable(wxWindow* window, const wxRect& rect, ControlKind kind) {
  // These kinds scroll, draw a border or frame, or show a picture, so they keep the template
  // height exactly.
  if (kind == ControlKind::kListBox || kind == ControlKind::kReadOnlyEdit || kind == ControlKind::kPicture ||
      kind == ControlKind::kReadOnlyEditNoBorder || kind == ControlKind::kGroupBox) {
    return;
  }
  int needed = window->GetBestSize().y;
  bool ownHeight = kind == ControlKind::kComboDropDown || kind == ControlKind::kComboDropList;
  // For example, with a template height of 10 and a best height of 16, the control gets 16 pixels.
  int height = ownHeight ? needed : std::max(rect.height, needed);
  int top = rect.y;
  // Continuing that example with rect.y = 40, top is 40 + (10 - 16) / 2 = 37. With rect.y = 2 the
  // result would be -1, which is clamped to 0.
  if (!ownHeight) top = std::max(0, rect.y + (rect.height - height) / 2);
  window->SetSize(rect.x, top, rect.width, height);
}

}  // namespace

// Both corners are converted, rather than the origin and size separately. Two controls whose edges
// meet in dialog units then also meet in pixels after rounding.
wxRect DialogUnitsToPixels(wxWindow* window, int x, int y, int cx, int cy) {
  wxPoint origin = window->ConvertDialogToPixels(wxPoint(x, y));
  wxPoint corner = window->ConvertDialogToPixels(wxPoint(x + cx, y + cy));
  return wxRect(origin, wxSize(corner.x - origin.x, corner.y - origin.y));
}

wxWindow* CreateTemplateControl(wxWindow* parent, const res::ControlTemplate& control) {
  wxRect rect = DialogUnitsToPixels(parent, control.x, control.y, control.cx, control.cy);
  wxWindow* window = MakeControl(parent, control, rect.GetPosition(), rect.GetSize());
  if (window) KeepDrawable(window, rect, control.kind);
  return window;
}

void CreateTemplateControls(wxWindow* parent, const res::DialogTemplate& dialog) {
  // Controls are created in template order, which is the order wxWidgets uses for tabbing.
  for (size_t i = 0; i < dialog.count; ++i) CreateTemplateControl(parent, dialog.controls[i]);
}

wxSize TemplateClientSize(wxWindow* window, const res::DialogTemplate& dialog) {
  return DialogUnitsToPixels(window, 0, 0, dialog.cx, dialog.cy).GetSize();
}

}  // namespace tevo
