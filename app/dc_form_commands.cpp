// The lookup form's menu commands and the menu states it supplies.
#include <wx/clipbrd.h>
#include <wx/colordlg.h>
#include <wx/combobox.h>
#include <wx/fontdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/colour_value.h"
#include "app/dc_form.h"
#include "app/gbk_wx.h"
#include "app/query_paste.h"
#include "app/tevo_app.h"
#include "app/user_dictionary_dialog.h"
#include "dictstore/dictionary_table.h"
#include "resources/resource_ids.h"
#include "resources/string_table.h"
#include "userdict/user_dictionary.h"

namespace tevo {

namespace {

int DictionaryOfCommand(int id) {
  switch (id) {
    case res::kCmdGeneralDictionary: return 0;
    case res::kCmdCommonDictionary: return 1;
    case res::kCmdUserDictionary: return 2;
    default: return -1;
  }
}

}  // namespace

bool CDCForm::OnCommand(int id) {
  int dictionary = DictionaryOfCommand(id);
  if (dictionary >= 0) {
    // A dictionary command that comes while a scan runs is still reported as handled, but it
    // leaves the current dictionary as it is; the menu update below also disables these items
    // during a scan.
    if (searchDb_.IsScanRunning()) return true;
    app_.currentDictionary = dictionary;
    SwitchDictionary();
    return true;
  }
  switch (id) {
    case res::kCmdMaintainUserDictionary:
      if (!searchDb_.IsScanRunning()) {
        MaintainUserDictionary();
      }
      return true;
    case res::kCmdOutputFont: ChooseOutputFont(); return true;
    case res::kCmdBackgroundColor: ChooseBackgroundColor(); return true;
    case res::kCmdClearHistory: ClearHistory(); return true;
    case res::kCmdCopy: CopySelection(); return true;
    case res::kCmdPaste: PasteIntoQuery(); return true;
    default: return false;
  }
}

// The menu states follow the handlers. Dictionary items are disabled while a scan runs and checked
// for the current dictionary. Copy is enabled only for focus areas 1 and 3, and paste only for
// area 1. These are the same focus areas that CopySelection and PasteIntoQuery check for
// themselves.
bool CDCForm::OnUpdateCommand(int id, wxUpdateUIEvent& event) {
  bool scanning = searchDb_.IsScanRunning();
  int dictionary = DictionaryOfCommand(id);
  if (dictionary >= 0) {
    event.Enable(!scanning);
    event.Check(app_.currentDictionary == dictionary);
    return true;
  }
  switch (id) {
    case res::kCmdMaintainUserDictionary: event.Enable(!scanning); return true;
    case res::kCmdClearHistory: event.Enable(!history_.Empty()); return true;
    case res::kCmdCopy: event.Enable(focusArea == kFocusQuery || focusArea == kFocusResult); return true;
    case res::kCmdPaste: event.Enable(focusArea == kFocusQuery); return true;
    default: return false;
  }
}

// The order matters. The worker comes off the search object first, and the display object is
// closed, because the editor holds the user dictionary on the search object alone. Whether the
// open fails or the editing ends, SwitchDictionary reopens both objects.
void CDCForm::MaintainUserDictionary() {
  StopWorker();
  displayDb_.Close();
  if (!OpenUserDictionaryForEditing(searchDb_, OnDamage::kOfferRepair)) {
    SwitchDictionary();
    return;
  }
  bool changed = false;
  // A test can set runUserEditor to stand in for the modal dialog. Its return value serves as the
  // changed flag.
  if (runUserEditor) {
    changed = runUserEditor(searchDb_);
  } else {
    CUserDictDialog editor(this, searchDb_);
    editor.ShowModal();
    changed = editor.Changed();
  }
  FinishEditing(searchDb_, changed);
  // The form then shows the user dictionary, whichever dictionary was current before.
  app_.currentDictionary = kUserDictionary;
  SwitchDictionary();
}

void CDCForm::ChooseOutputFont() {
  wxFontData data;
  data.EnableEffects(true);
  wxFontDialog dialog(this, data);
  // When the dialog is cancelled, the font and the result pane stay as they were.
  if (dialog.ShowModal() != wxID_OK) return;
  // The chosen colour is not applied: the pane keeps the form's text colour.
  outputFont_ = dialog.GetFontData().GetChosenFont();
  resultPane_->SetFont(outputFont_);
  resultPane_->Refresh();
}

void CDCForm::ChooseBackgroundColor() {
  wxColourData data;
  data.SetColour(ColourFromValue(app_.backgroundColor));
  wxColourDialog dialog(this, &data);
  if (dialog.ShowModal() == wxID_OK) app_.backgroundColor = ValueFromColour(dialog.GetColourData().GetColour());
  // This runs even when the dialog is cancelled; the form is then repainted with the colour it
  // already had.
  ApplyColours();
}

void CDCForm::ClearHistory() {
  history_.Clear();
  // The raised flag makes the text events from Clear and ChangeValue skip OnQueryEdited. That call
  // is made once, afterwards, and with the query now empty it disables the Find button.
  exchanging_ = true;
  queryBox_->Clear();
  queryBox_->ChangeValue(wxString());
  exchanging_ = false;
  OnQueryEdited();
}

void CDCForm::CopySelection() {
  if (focusArea == kFocusQuery) queryBox_->Copy();
  if (focusArea == kFocusResult) resultPane_->Copy();
}

void CDCForm::PasteIntoQuery() {
  if (focusArea != kFocusQuery) return;
  wxString text;
  // If the clipboard cannot be opened or holds no Unicode text, the text stays empty.
  // PasteQueryText then leaves the query box unchanged.
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) && wxTheClipboard->GetData(data)) text = data.GetText();
    wxTheClipboard->Close();
  }
  PasteQueryText(text);
}

// The pasted text as one query line, in place of the selection; text that
// GBK cannot hold would turn into "?", so it is refused with a note.
void CDCForm::PasteQueryText(const wxString& pasted) {
  wxString line = QueryLineOfPaste(pasted);
  if (line.empty()) return;
  if (!FitsGbk(line)) {
    statusLine_->SetLabel(ToWx(res::kPasteNotGbk));
    return;
  }
  // WriteText puts the line at the insertion point, replacing any selection.
  queryBox_->WriteText(line);
}

}  // namespace tevo
