#include "app/user_dictionary_dialog.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/dialog_layout.h"
#include "app/gbk_wx.h"
#include "platform/message_host.h"
#include "resources/dialog_templates.h"
#include "userdict/user_dictionary.h"

namespace tevo {

namespace {

// At most `limit` bytes, never ending inside a double-byte character.
std::string CutToBytes(const std::string& text, size_t limit) {
  size_t end = 0;
  while (end < text.size()) {
    size_t length = static_cast<unsigned char>(text[end]) >= 0x80 && end + 1 < text.size() ? 2 : 1;
    if (end + length > limit) break;
    end += length;
  }
  return text.substr(0, end);
}

std::string NativePath(const wxString& path) { return std::string(path.fn_str()); }

}  // namespace

CUserDictDialog::CUserDictDialog(wxWindow* parent, CDictDB& db)
    : wxDialog(parent, res::kUserDictionaryDialog, ToWx(res::kUserDictionaryTemplate.caption)), db_(db) {
  SetClientSize(TemplateClientSize(this, res::kUserDictionaryTemplate));
  CreateTemplateControls(this, res::kUserDictionaryTemplate);
  english_ = static_cast<wxTextCtrl*>(FindWindow(res::kEnglishEdit));
  chinese_ = static_cast<wxTextCtrl*>(FindWindow(res::kChineseEdit));
  english_->SetMaxLength(kUserFieldWidth);
  chinese_->SetMaxLength(kUserFieldWidth);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, res::kOkButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(false); }, res::kImportAppend);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(true); }, res::kImportReplace);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); }, res::kExport);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, res::kCancelButton);
  SetEscapeId(res::kCancelButton);
  CentreOnParent();
}

void CUserDictDialog::OnAdd() {
  std::string english = CutToBytes(FromWx(english_->GetValue()), kUserFieldWidth);
  std::string chinese = CutToBytes(FromWx(chinese_->GetValue()), kUserFieldWidth);
  if (AddUserEntry(db_, english, chinese, changed_) == AddResult::kEmpty) return;
  // The English text stays for the next meaning of the same word.
  chinese_->ChangeValue(wxString());
  chinese_->SetFocus();
}

void CUserDictDialog::Import(const std::string& path, bool replace) {
  wxBusyCursor wait;
  std::string summary;
  if (ImportUserEntries(db_, path, replace ? ImportMode::kReplace : ImportMode::kAppend, changed_, summary)) {
    ShowMessage(summary);
  }
}

void CUserDictDialog::Export(const std::string& path) {
  wxBusyCursor wait;
  ExportUserEntries(db_, path);
}

void CUserDictDialog::OnImport(bool replace) {
  wxFileDialog dialog(this, wxString(), wxString(), "*.txt", "*.txt|*.txt|*.*|*", wxFD_OPEN);
  if (dialog.ShowModal() != wxID_OK) return;
  Import(NativePath(dialog.GetPath()), replace);
}

void CUserDictDialog::OnExport() {
  wxFileDialog dialog(this, wxString(), wxString(), "DiUseOut.txt", "*.txt|*.txt|*.*|*",
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return;
  Export(NativePath(dialog.GetPath()));
}

}  // namespace tevo
