// CDCForm: the lookup form, the only content of the main window. The user
// types a query, chooses prefix, suffix or fuzzy matching, reads the
// matching headwords and the translations of the selected one, and switches
// dictionaries. The form owns its two database objects on the current
// dictionary (one for the search worker, one for the translation lookup),
// the search worker, the query history and the output font.
//
// Everything here runs on the interface thread. The search worker reaches
// the form only through FormSearchBridge; the form joins a worker only
// after cancelling a running scan (workers never wait for this thread).
// The destructor stops the timer and the worker before the database
// objects and the list go away.
//
// Split over dc_form.cpp (controls, colours, data exchange, dictionary
// switching), dc_form_search.cpp (searching and showing translations),
// dc_form_commands.cpp (menu commands and their states) and
// dc_form_keys.cpp (access keys and the query box's drop-down).
#pragma once

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <functional>
#include <string>

#include "app/command_target.h"
#include "app/form_recovery_front.h"
#include "app/form_search_bridge.h"
#include "app/query_history.h"
#include "dictstore/dict_db.h"
#include "lookup/search_run.h"
#include "lookup/word_lists.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxListBox;
class wxStaticText;
class wxTextCtrl;

namespace tevo {

class CTevoApp;

class CDCForm : public wxPanel, public ICommandTarget, private ISearchFormSide {
 public:
  enum FocusArea { kFocusElsewhere = 0, kFocusQuery = 1, kFocusList = 2, kFocusResult = 3 };

  CDCForm(wxWindow* parent, CTevoApp& app);
  ~CDCForm() override;

  // The form's first display: opens the current dictionary, runs the empty
  // search, fills the dictionary selector and starts the 500 ms timer.
  // Run again by the new and open document commands.
  void InitialUpdate();
  void SwitchDictionary();

  void OnFind();
  void OnMore();
  void OnQueryEdited();
  void OnListFocus();
  void OnFuzzyClicked();
  void OnSuffixClicked();
  // The translation lookup of the selected headword.
  void ShowTranslation();
  // The completion and progress tick of timer 101.
  void OnTimerTick();

  // Command 32786: the user dictionary editor on the search object, which
  // holds the user dictionary exclusively meanwhile; then the form shows
  // the user dictionary.
  void MaintainUserDictionary();
  // Runs the editor on the opened dictionary and says whether it changed
  // anything; a modal CUserDictDialog unless a test puts its own here.
  std::function<bool(CDictDB&)> runUserEditor;

  void ChooseOutputFont();
  void ChooseBackgroundColor();
  // Repaints the form and its controls in the application's background colour.
  void ApplyColours();
  void ClearHistory();
  // Alt and `key`: clicks the enabled check box or button whose caption has
  // that access key. False when none has.
  bool ActivateAccessKey(int key);
  void CopySelection();
  // Pastes the clipboard's text into the query box (focus area 1 only).
  void PasteIntoQuery();
  void PasteQueryText(const wxString& pasted);

  bool OnCommand(int id) override;
  bool OnUpdateCommand(int id, wxUpdateUIEvent& event) override;

  // Data exchange: all control values into the members at once, or back.
  void ReadValues();
  void WriteValues();

  // For tests and the screenshot hook: waits for the running batch (safe,
  // workers never wait for this thread).
  void WaitForSearchWorker() { worker_.Join(); }
  CDictDB& SearchDb() { return searchDb_; }
  const QueryHistory& History() const { return history_; }
  bool ShowsShowFace() const { return showFace_; }
  int focusArea = kFocusElsewhere;

 private:
  void CreateControls();
  void BindEvents();
  void FillSelector();
  wxColour TextColourOf(wxWindow* control) const;
  bool KeepsThemeFace(wxWindow* control) const;
  // Enables or disables a control and gives it the text colour that goes with that.
  void EnableControl(wxWindow* control, bool enable);
  void ShowPickedQueryWhole(int index);
  // Puts the keyboard focus into the query box's edit field.
  void FocusQueryField();
  void SetFindFace(bool show, bool enable);
  void ShowSuggestionList();
  // The item selected first when a batch ends: the first headword.
  int FirstHeadwordIndex() const;
  void UpdateHistory();
  void StopWorker();
  // Starts the first batch for the query and options in the controls.
  void StartSearch();
  // After a batch: when it found the indexes damaged, rebuilds them and
  // searches again, or says that nothing could be searched. True when the
  // batch's result is not to be shown.
  bool MendDamagedIndexes();
  // The same for a translation lookup; true when it may be made again.
  bool MendIndexesForTranslation();

  void SyncHeadwordList() override;
  void ApplySearchControls(bool enable) override;
  void ApplyMore(bool enable) override;
  void ApplyShowButtonOnList() override;

  CTevoApp& app_;
  CDictDB searchDb_;
  CDictDB displayDb_;
  // Both objects search as the lookup does for as long as the form lives.
  CDBF::ScopedReadOptions searchOptions_{searchDb_, kLookupReadOptions};
  CDBF::ScopedReadOptions displayOptions_{displayDb_, kLookupReadOptions};
  CWordLists wordLists_;
  SearchWorker worker_;
  FormSearchBridge bridge_;
  FormRecoveryFront recovery_;
  // Set while damage is being mended: a message box or the expansion
  // dialog lets timer ticks in, which wait.
  bool mending_ = false;
  QueryHistory history_;
  wxTimer timer_;
  wxFont outputFont_;
  bool initialised_ = false;
  bool showFace_ = false;
  bool exchanging_ = false;
  // The list shows a note (item 0) and suggestions instead of results.
  bool showsSuggestions_ = false;
  // Index of the first headword of the running "more" batch (0 otherwise).
  int firstNewItem_ = 0;

  // Exchanged values.
  std::string resultText_;
  std::string queryText_;
  int selectedIndex_ = -1;
  std::string statusText_;
  std::string headwordText_;
  bool suffixChecked_ = false;
  bool fuzzyChecked_ = false;

  // Controls, owned by the form's window.
  wxComboBox* queryBox_ = nullptr;
  wxButton* findButton_ = nullptr;
  wxCheckBox* suffixCheck_ = nullptr;
  wxCheckBox* fuzzyCheck_ = nullptr;
  wxListBox* headwordList_ = nullptr;
  wxStaticText* statusLine_ = nullptr;
  wxButton* moreButton_ = nullptr;
  wxTextCtrl* headwordField_ = nullptr;
  wxTextCtrl* resultPane_ = nullptr;
  wxChoice* selector_ = nullptr;
};

}  // namespace tevo
