#include "app/dc_form.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/colour_value.h"
#include "app/dialog_layout.h"
#include "app/gbk_wx.h"
#include "app/template_control.h"
#include "app/tevo_app.h"
#include "dictstore/dictionary_table.h"
#include "lookup/dictionary_messages.h"
#include "lookup/dictionary_recovery.h"
#include "platform/message_host.h"
#include "platform/program_directory.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"

namespace tevo {

namespace {
constexpr int kTickMilliseconds = 500;
}

CDCForm::CDCForm(wxWindow* parent, CTevoApp& app)
    : wxPanel(parent, res::kFormDialog), app_(app), bridge_(*this, *this), timer_(this, res::kTimerId) {
  for (CDictDB* db : {&searchDb_, &displayDb_}) db->SetDirectory(app_.programDirectory);
  // The word lists of the suggestions lie beside the program; a program
  // directory set elsewhere (a portable copy, a test) may lack them.
  if (!wordLists_.Load(app_.programDirectory)) wordLists_.Load(ProgramDirectory());
  CreateControls();
  ApplyColours();
  BindEvents();
}

CDCForm::~CDCForm() {
  timer_.Stop();
  StopWorker();
}

void CDCForm::CreateControls() {
  CreateTemplateControls(this, res::kFormTemplate);
  queryBox_ = TemplateControl<wxComboBox>(this, res::kQueryBox);
  findButton_ = TemplateControl<wxButton>(this, res::kFindButton);
  suffixCheck_ = TemplateControl<wxCheckBox>(this, res::kSuffixCheck);
  fuzzyCheck_ = TemplateControl<wxCheckBox>(this, res::kFuzzyCheck);
  headwordList_ = TemplateControl<wxListBox>(this, res::kHeadwordList);
  statusLine_ = TemplateControl<wxStaticText>(this, res::kStatusLine);
  moreButton_ = TemplateControl<wxButton>(this, res::kMoreButton);
  headwordField_ = TemplateControl<wxTextCtrl>(this, res::kHeadwordField);
  resultPane_ = TemplateControl<wxTextCtrl>(this, res::kResultPane);
  selector_ = TemplateControl<wxChoice>(this, res::kDictionarySelector);
  EnableControl(moreButton_, false);
}

void CDCForm::BindEvents() {
  Bind(
      wxEVT_TIMER, [this](wxTimerEvent&) { OnTimerTick(); }, res::kTimerId);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnFind(); }, res::kFindButton);
  Bind(
      wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { OnFind(); }, res::kQueryBox);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnMore(); }, res::kMoreButton);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnFuzzyClicked(); }, res::kFuzzyCheck);
  Bind(
      wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnSuffixClicked(); }, res::kSuffixCheck);
  auto edited = [this](wxCommandEvent&) {
    if (!exchanging_) OnQueryEdited();
  };
  Bind(wxEVT_TEXT, edited, res::kQueryBox);
  // A closed drop-down leaves the keyboard focus on its arrow button, where
  // Enter would open it again; the edit field takes it back, so that Enter
  // searches for the query just picked.
  auto closed = [this, edited](wxCommandEvent& event) {
    if (event.GetEventType() == wxEVT_COMBOBOX) ShowPickedQueryWhole(event.GetSelection());
    edited(event);
    CallAfter([this] { FocusQueryField(); });
  };
  Bind(wxEVT_COMBOBOX_CLOSEUP, closed, res::kQueryBox);
  Bind(wxEVT_COMBOBOX, closed, res::kQueryBox);
  Bind(
      wxEVT_LISTBOX,
      [this](wxCommandEvent&) {
        if (app_.autoShowResult) ShowTranslation();
      },
      res::kHeadwordList);
  Bind(
      wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ShowTranslation(); }, res::kHeadwordList);
  Bind(
      wxEVT_CHOICE,
      [this](wxCommandEvent&) {
        int selected = selector_->GetSelection();
        app_.currentDictionary = selected < 0 ? 0 : selected;
        SwitchDictionary();
      },
      res::kDictionarySelector);

  // Alt and a control's access key reach the control first, also where a
  // menu title has the same key ("&E编辑" and " &E词尾查询").
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetModifiers() == wxMOD_ALT && ActivateAccessKey(event.GetKeyCode())) return;
    event.Skip();
  });

  // The edit field's own paste (its context menu) takes the same way.
  queryBox_->Bind(wxEVT_TEXT_PASTE, [this](wxClipboardTextEvent&) {
    focusArea = kFocusQuery;
    PasteIntoQuery();
  });

  queryBox_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    focusArea = kFocusQuery;
    if (initialised_) OnQueryEdited();
    event.Skip();
  });
  headwordList_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    OnListFocus();
    event.Skip();
  });
  resultPane_->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
    focusArea = kFocusResult;
    event.Skip();
  });
  for (wxWindow* control : {static_cast<wxWindow*>(queryBox_), static_cast<wxWindow*>(headwordList_),
                            static_cast<wxWindow*>(resultPane_)}) {
    control->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
      focusArea = kFocusElsewhere;
      event.Skip();
    });
  }
}

void CDCForm::ApplyColours() {
  wxColour background = ColourFromValue(app_.backgroundColor);
  SetBackgroundColour(background);
  SetForegroundColour(ColourFromValue(kBlueText));
  for (wxWindow* child : GetChildren()) {
    bool themed = KeepsThemeFace(child);
    child->SetBackgroundColour(themed ? wxNullColour : background);
    child->SetForegroundColour(themed ? wxNullColour : TextColourOf(child));
    child->Refresh();
  }
  // GTK keeps the old colour behind the text the fields laid out before;
  // written anew (an unchanged value is not written again), it stands on
  // the new colour at once.
  for (wxTextCtrl* field : {headwordField_, resultPane_}) {
    wxString text = field->GetValue();
    field->ChangeValue(wxString());
    field->ChangeValue(text);
  }
  Refresh();
}

// Blue text (red in the headword field) on the form's colour; a disabled
// control keeps the theme's text colour (wxNullColour), its disabled look.
wxColour CDCForm::TextColourOf(wxWindow* control) const {
  if (!control->IsEnabled()) return wxNullColour;
  return ColourFromValue(control == headwordField_ ? kRedText : kBlueText);
}

// The dictionary selector's face is painted by the theme: in a dark theme
// it keeps the theme's colours, as blue text on its dark face is hard to read.
bool CDCForm::KeepsThemeFace(wxWindow* control) const {
  return control == selector_ && wxSystemSettings::GetAppearance().IsDark();
}

void CDCForm::EnableControl(wxWindow* control, bool enable) {
  control->Enable(enable);
  if (!KeepsThemeFace(control)) control->SetForegroundColour(TextColourOf(control));
}

void CDCForm::ReadValues() {
  resultText_ = FromWx(resultPane_->GetValue());
  queryText_ = FromWx(queryBox_->GetValue());
  selectedIndex_ = headwordList_->GetSelection();
  statusText_ = FromWx(statusLine_->GetLabel());
  headwordText_ = FromWx(headwordField_->GetValue());
  suffixChecked_ = suffixCheck_->GetValue();
  fuzzyChecked_ = fuzzyCheck_->GetValue();
}

void CDCForm::WriteValues() {
  exchanging_ = true;
  resultPane_->ChangeValue(ToWx(resultText_));
  if (FromWx(queryBox_->GetValue()) != queryText_) queryBox_->ChangeValue(ToWx(queryText_));
  if (selectedIndex_ >= 0 && selectedIndex_ < static_cast<int>(headwordList_->GetCount())) {
    headwordList_->SetSelection(selectedIndex_);
  } else {
    headwordList_->SetSelection(wxNOT_FOUND);
  }
  statusLine_->SetLabel(ToWx(statusText_));
  headwordField_->ChangeValue(ToWx(headwordText_));
  // The field shows two lines; a longer headword is whole in its tooltip.
  headwordField_->SetToolTip(ToWx(headwordText_));
  suffixCheck_->SetValue(suffixChecked_);
  fuzzyCheck_->SetValue(fuzzyChecked_);
  exchanging_ = false;
}

void CDCForm::FillSelector() {
  selector_->Clear();
  for (int n = 0; n < kDictionaryCount; ++n) selector_->Append(ToWx(Dictionary(n).displayName));
  selector_->SetSelection(app_.currentDictionary);
}

void CDCForm::InitialUpdate() {
  SwitchDictionary();
  FillSelector();
  initialised_ = true;
  timer_.Start(kTickMilliseconds);
}

void CDCForm::SwitchDictionary() {
  if (app_.currentDictionary < 0 || app_.currentDictionary >= kDictionaryCount) app_.currentDictionary = 0;
  // The worker must be off the search object before it is reopened.
  StopWorker();
  if (static_cast<int>(selector_->GetCount()) > app_.currentDictionary) {
    selector_->SetSelection(app_.currentDictionary);
  }
  // A damaged delivered dictionary is expanded again from its package.
  mending_ = true;
  const bool searchOpened =
      OpenMendingDamage(searchDb_, app_.currentDictionary, app_.PackageDirectory(), recovery_);
  mending_ = false;
  const bool opened = searchOpened && displayDb_.OpenDictionary(app_.currentDictionary);
  if (!opened) {
    const FileStatus& cause = searchOpened ? displayDb_.Failure() : searchDb_.Failure();
    ShowMessage(OpenFailureMessage(app_.currentDictionary, cause));
  }
  // Translations from the other dictionary go; the new search shows its own.
  headwordText_.clear();
  resultText_.clear();
  headwordField_->ChangeValue(wxString());
  headwordField_->SetToolTip(wxString());
  resultPane_->ChangeValue(wxString());
  OnQueryEdited();
  OnFind();
}

// Cancelling is harmless for a prefix or suffix batch (the flag only stops
// a scan, and the next scan clears it), and it bounds the join of a scan.
void CDCForm::StopWorker() { worker_.Stop(searchDb_); }

}  // namespace tevo
