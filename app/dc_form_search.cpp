// The lookup form's searching: starting batches on the worker, following
// them on the timer, and the translation lookup of the selected headword.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <cstdio>
#include <initializer_list>

#include "app/dc_form.h"
#include "app/drop_down_text.h"
#include "app/gbk_wx.h"
#include "app/tevo_app.h"
#include "lookup/dictionary_recovery.h"
#include "lookup/search_run.h"
#include "lookup/translation.h"
#include "resources/string_table.h"

namespace tevo {

void CDCForm::SetFindFace(bool show, bool enable) {
  showFace_ = show;
  findButton_->SetLabel(ToWx(show ? res::kShowFace : res::kFindFace));
  EnableControl(findButton_, enable);
}

void CDCForm::OnQueryEdited() {
  ReadValues();
  SetFindFace(false, !queryText_.empty());
}

void CDCForm::OnListFocus() {
  if (FindFocus() != headwordList_) headwordList_->SetFocus();
  focusArea = kFocusList;
  SetFindFace(true, true);
}

void CDCForm::OnFind() {
  if (showFace_) {
    ShowTranslation();
    return;
  }
  StartSearch();
  // A query of blanks alone finds nothing and is no history entry.
  if (queryText_.find_first_not_of(" \t") != std::string::npos) UpdateHistory();
  queryBox_->Dismiss();
}

void CDCForm::StartSearch() {
  ReadValues();
  wxBusyCursor wait;
  StopWorker();
  headwordList_->Clear();
  showsSuggestions_ = false;
  bridge_.Reset();
  // The two check boxes exclude each other; should both be set, fuzzy wins.
  const MatchMode mode = fuzzyChecked_    ? MatchMode::kFuzzy
                         : suffixChecked_ ? MatchMode::kSuffix
                                          : MatchMode::kPrefix;
  firstNewItem_ = 0;
  worker_.StartFirst(searchDb_, queryText_, mode, bridge_, bridge_, &wordLists_);
  selectedIndex_ = headwordList_->IsEmpty() ? -1 : 0;
}

void CDCForm::UpdateHistory() {
  history_.Record(queryText_);
  exchanging_ = true;
  queryBox_->Clear();
  for (const std::string& entry : history_.Entries()) queryBox_->Insert(DropDownText(ToWx(entry)), 0);
  exchanging_ = false;
  WriteValues();
}

void CDCForm::OnMore() {
  if (searchDb_.IsScanRunning()) return;
  firstNewItem_ = static_cast<int>(headwordList_->GetCount());
  worker_.StartMore(searchDb_, bridge_, bridge_);
}

void CDCForm::OnFuzzyClicked() {
  focusArea = kFocusQuery;
  if (initialised_) OnQueryEdited();
  ReadValues();
  if (suffixChecked_) {
    suffixChecked_ = false;
    WriteValues();
  }
  if (fuzzyChecked_) {
    OnFind();
    return;
  }
  StopWorker();
  ApplySearchControls(true);
}

void CDCForm::OnSuffixClicked() {
  focusArea = kFocusQuery;
  if (initialised_) OnQueryEdited();
  ReadValues();
  if (fuzzyChecked_) {
    fuzzyChecked_ = false;
    WriteValues();
  }
  OnFind();
}

void CDCForm::OnTimerTick() {
  if (mending_) return;
  if (searchDb_.IsScanRunning()) {
    char text[64];
    std::snprintf(text, sizeof text, res::kScanProgress, searchDb_.GetScanPercent());
    statusText_ = text;
    statusLine_->SetLabel(ToWx(statusText_));
  }
  if (!bridge_.TakeSearchDone()) return;
  if (MendDamagedIndexes()) return;
  SyncHeadwordList();
  ReadValues();
  // After "more" the first new headword is selected and in sight; after a
  // miss, the first suggestion under the note.
  int count = static_cast<int>(headwordList_->GetCount());
  selectedIndex_ = firstNewItem_ > 0 && firstNewItem_ < count ? firstNewItem_ : FirstHeadwordIndex();
  statusText_ = recovery_.TakeStatusNote() + bridge_.StatusText();
  // Translations stay only while their headword is still listed.
  if (headwordList_->FindString(ToWx(headwordText_), true) == wxNOT_FOUND) {
    headwordText_.clear();
    resultText_.clear();
  }
  WriteValues();
  if (selectedIndex_ >= 0) headwordList_->EnsureVisible(selectedIndex_);
  if (app_.autoShowResult) ShowTranslation();
}

void CDCForm::ShowTranslation() {
  wxBusyCursor wait;
  ReadValues();
  if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(headwordList_->GetCount())) return;
  if (showsSuggestions_ && selectedIndex_ == 0) return;  // the note is no headword
  headwordText_ = FromWx(headwordList_->GetString(selectedIndex_));
  std::vector<std::string> translations = Translations(displayDb_, headwordText_, bridge_.QueryLanguage());
  if (MendIndexesForTranslation()) translations = Translations(displayDb_, headwordText_, bridge_.QueryLanguage());
  resultText_ = TranslationText(translations);
  WriteValues();
}

bool CDCForm::MendDamagedIndexes() {
  // The batch has ended; its thread is on its way out.
  worker_.Join();
  mending_ = true;
  const IndexRepair repair = RebuildIndexesFoundDamaged(searchDb_, app_.currentDictionary, recovery_);
  mending_ = false;
  if (repair == IndexRepair::kSound) return false;
  if (repair == IndexRepair::kRebuilt) {
    // The display object reads the rebuilt files from their start.
    displayDb_.OpenDictionary(app_.currentDictionary);
    StartSearch();
    return true;
  }
  // What a damaged index let through is no result.
  headwordList_->Clear();
  bridge_.Reset();
  showsSuggestions_ = false;
  ApplyMore(false);
  ReadValues();
  selectedIndex_ = -1;
  headwordText_.clear();
  resultText_.clear();
  statusText_ = kIndexesUnusableText;
  WriteValues();
  return true;
}

// The rebuild rewrites the index files in place, so no batch may be
// reading them meanwhile.
bool CDCForm::MendIndexesForTranslation() {
  if (!displayDb_.IndexFoundDamaged()) return false;
  StopWorker();
  mending_ = true;
  const IndexRepair repair = RebuildIndexesFoundDamaged(displayDb_, app_.currentDictionary, recovery_);
  mending_ = false;
  if (repair != IndexRepair::kRebuilt) return false;
  statusText_ = recovery_.TakeStatusNote() + statusText_;
  return true;
}

int CDCForm::FirstHeadwordIndex() const {
  if (headwordList_->IsEmpty()) return -1;
  return showsSuggestions_ ? 1 : 0;
}

// A search that found nothing: the note, in the list's own colours, then
// the headwords the user may have meant.
void CDCForm::ShowSuggestionList() {
  std::vector<std::string> suggestions;
  if (showsSuggestions_ || !headwordList_->IsEmpty() || !bridge_.Suggestions(suggestions)) return;
  wxArrayString items;
  items.Add(ToWx(res::kSuggestionNote));
  for (const std::string& suggestion : suggestions) items.Add(ToWx(suggestion));
  headwordList_->Append(items);
  showsSuggestions_ = true;
}

void CDCForm::SyncHeadwordList() {
  ShowSuggestionList();
  if (showsSuggestions_) return;
  std::vector<std::string> added = bridge_.ItemsFrom(headwordList_->GetCount());
  if (added.empty()) return;
  wxArrayString items;
  for (const std::string& item : added) items.Add(ToWx(item));
  headwordList_->Append(items);
}

void CDCForm::ApplySearchControls(bool enable) {
  for (wxWindow* control :
       std::initializer_list<wxWindow*>{suffixCheck_, selector_, queryBox_, moreButton_, findButton_}) {
    EnableControl(control, enable);
  }
}

void CDCForm::ApplyMore(bool enable) { EnableControl(moreButton_, enable); }

void CDCForm::ApplyShowButtonOnList() {
  headwordList_->SetFocus();
  OnListFocus();
}

}  // namespace tevo
