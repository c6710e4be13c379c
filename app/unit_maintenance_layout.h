// Shared pieces of the unit converter window and its maintenance dialogs:
// building a dialog from its template (with the two control styles that
// the general layout has no kind for), reading and writing control texts
// as GBK, filling a list box, and the seam through which a dialog opens a
// child dialog modally.
#pragma once

#include <wx/dialog.h>
#include <wx/listbox.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/converter_templates.h"

namespace tevo {

// Runs a child dialog modally and returns its end code (res::kOkButton for
// OK). The program shows the dialog; tests drive it instead. A dialog hands
// its runner on to the dialogs it opens.
using ModalRunner = std::function<int(wxDialog&)>;
ModalRunner ShowModalRunner();

// Sizes `dialog` to the template and creates its controls at their
// positions; labels wrap at their template width. Right-aligned labels and
// the converter's result box are made as kConverterControlStyles says.
void BuildConverterDialog(wxDialog* dialog, const res::DialogTemplate& dialogTemplate);

// The text of an edit field or a label, GBK. "" when `id` is not a child.
std::string ControlText(wxWindow* parent, int id);
// Sets an edit field without raising its change event, or a label's text
// exactly as given (no mnemonics).
void SetControlText(wxWindow* parent, int id, const std::string& gbk);

// Name fields take at most 255 characters: names are stored in 256-byte
// fields (the model cuts a longer name at 255 bytes).
void LimitNameField(wxWindow* parent, int id);

// Replaces the entries and selects the first one (if any).
void FillListAndSelectFirst(wxListBox* list, const std::vector<std::string>& names);

// Binds OK (button 1: ends the dialog with res::kOkButton when `confirm`
// accepts the fields), cancel (button 2) and the Escape key (cancel).
void BindOkCancel(wxDialog* dialog, const std::function<bool()>& confirm);

// The buttons the two list dialogs (category and unit maintenance) share:
// OK and the Escape key end the dialog with res::kOkButton; Add, Delete and
// Maintain call their actions, and so does a double click on list `listId`
// (Maintain). The list has the focus when the dialog opens, so that Enter
// there means Maintain.
struct ListDialogActions {
  std::function<void()> add;
  std::function<void()> remove;
  std::function<void()> maintain;
};
void BindListDialogButtons(wxDialog* dialog, int listId, const ListDialogActions& actions);

// A modal dialog ends with `code`; a dialog driven without ShowModal (in
// tests) is only hidden.
void FinishDialog(wxDialog* dialog, int code);

}  // namespace tevo
