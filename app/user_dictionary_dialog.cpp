/*
 * Edits a user dictionary held by the caller. The English and Chinese fields are kept within the
 * dictionary field width, counted in GBK bytes. OK adds the pair, and the import and export
 * buttons pick a text file and pass it to the user dictionary functions. changed_ is passed by
 * reference to the adding and importing calls, so Changed() reports whatever they set; export does
 * not touch it. Cancel and Escape end the dialog with wxID_CANCEL.
 */
#include "app/user_dictionary_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>

#include "app/dialog_layout.h"
#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "platform/message_host.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "userdict/user_dictionary.h"

namespace tevo {

namespace {

// fn_str gives the path in the file-name encoding expected by the narrow-string file functions it
// is passed to.
std::string NativePath(const wxString& path) { return std::string(path.fn_str()); }

}  // namespace

CUserDictDialog::CUserDictDialog(wxWindow* parent, CDictDB& db)
    : wxDialog(parent, res::kUserDictionaryDialog, ToWx(res::kUserDictionaryTemplate.caption)), db_(db) {
  SetClientSize(TemplateClientSize(this, res::kUserDictionaryTemplate));
  CreateTemplateControls(this, res::kUserDictionaryTemplate);
  english_ = TemplateControl<wxTextCtrl>(this, res::kEnglishEdit);
  chinese_ = TemplateControl<wxTextCtrl>(this, res::kChineseEdit);
  // SetMaxLength counts characters, while the field width is in bytes; KeepWithinField enforces
  // the byte limit on every change.
  english_->SetMaxLength(kUserFieldWidth);
  chinese_->SetMaxLength(kUserFieldWidth);
  english_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { KeepWithinField(english_, acceptedEnglish_); });
  chinese_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { KeepWithinField(chinese_, acceptedChinese_); });
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, res::kOkButton);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(false); }, res::kImportAppend);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(true); }, res::kImportReplace);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); }, res::kExport);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, res::kCancelButton);
  SetEscapeId(res::kCancelButton);
  CentreOnParent();
}

// A character's length counts in the bytes of its GBK form (one without
// any counts as one byte, the '?' it would become).
void CUserDictDialog::KeepWithinField(wxTextCtrl* edit, wxString& accepted) {
  wxString text = edit->GetValue();
  if (FromWx(text).size() <= static_cast<size_t>(kUserFieldWidth)) {
    accepted = text;
    return;
  }
  // Moves the caret back to where it was before the refused edit. For example, typing 2 characters
  // at position 10 leaves the caret at 12, and 12 − 2 gives 10. The result is clamped because the
  // restored text may be shorter.
  long at = edit->GetInsertionPoint() - static_cast<long>(text.length() - accepted.length());
  // ChangeValue, unlike SetValue, sends no text event, so restoring the text does not run this
  // handler again.
  edit->ChangeValue(accepted);
  edit->SetInsertionPoint(std::max(0L, std::min(at, edit->GetLastPosition())));
  wxBell();
}

void CUserDictDialog::OnAdd() {
  std::string english, chinese;
  // A character with no GBK form makes FromWxExactly fail and nothing is added, even though the
  // length check counted it as one byte.
  if (!FromWxExactly(english_->GetValue(), english) || !FromWxExactly(chinese_->GetValue(), chinese)) {
    ShowNotGbkMessage();
    return;
  }
  AddResult result = AddUserEntry(db_, english, chinese, changed_);
  // An empty or too-long entry leaves both fields as typed; any other result goes on to clear the
  // Chinese field.
  if (result == AddResult::kEmpty || result == AddResult::kTooLong) return;
  // The caption confirms what was stored without a box to close each time.
  if (result == AddResult::kAdded)
    SetTitle(
        ToWx(std::string(res::kUserDictionaryTemplate.caption) + res::kEntryAddedNote + english + ";" + chinese));
  // The English text stays for the next meaning of the same word.
  chinese_->ChangeValue(wxString());
  // acceptedChinese_ is reset by hand because ChangeValue sends no event that would update it.
  acceptedChinese_.clear();
  chinese_->SetFocus();
}

void CUserDictDialog::Import(const std::string& path, bool replace) {
  wxBusyCursor wait;
  std::string summary;
  // With askBeforeReplacing, a replacing import asks first. A false return shows no summary.
  if (ImportUserEntries(db_, path, replace ? ImportMode::kReplace : ImportMode::kAppend, changed_, summary,
                        /*askBeforeReplacing=*/true)) {
    ShowMessage(summary);
  }
}

void CUserDictDialog::Export(const std::string& path) {
  // The busy cursor is scoped so that it is gone before any message box appears.
  bool exported;
  {
    wxBusyCursor wait;
    exported = ExportUserEntries(db_, path);
  }
  if (!exported) {
    ShowMessage(res::kExportFailedPrefix + path);
    return;
  }
  char done[64];
  // The count shown is the dictionary's record count, cast to int to match the %d in the format.
  std::snprintf(done, sizeof done, res::kExportDoneFormat, static_cast<int>(db_.GetRecordCount()));
  ShowMessage(done);
}

void CUserDictDialog::OnImport(bool replace) {
  // The default name "*.txt" and the filters offer text files first, then all files.
  wxFileDialog dialog(this, ToWx(res::kImportEntriesTitle), wxString(), "*.txt", "*.txt|*.txt|*.*|*", wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) return;
  Import(NativePath(dialog.GetPath()), replace);
}

void CUserDictDialog::OnExport() {
  wxFileDialog dialog(this, ToWx(res::kExportEntriesTitle), wxString(), "DiUseOut.txt", "*.txt|*.txt|*.*|*",
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  Export(NativePath(dialog.GetPath()));
}

}  // namespace tevo
