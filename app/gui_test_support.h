// The fixture of the window tests: a program directory with small delivered
// packages, a settings folder of its own, a message recorder, and the real
// application object started and shut down as the program does it. Helpers
// press buttons and type the way the controls' own events arrive.
#pragma once

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/dc_form.h"
#include "app/dialog_layout.h"
#include "app/gbk_wx.h"
#include "app/main_frame.h"
#include "app/template_control.h"
#include "app/tevo_app.h"
#include "dictstore/dict_test_support.h"
#include "dictstore/dictionary_installer.h"
#include "dictstore/dictionary_table.h"
#include "platform/message_host.h"
#include "platform/test_dir.h"
#include "resources/resource_ids.h"
#include "units/measures_file.h"
#include "units/metro_array_enhance.h"

namespace tevo {

// A dictionary source text: the marker, the field widths, the count, then
// one "english;chinese" line per entry (GBK).
inline std::string SourceText(const std::vector<std::string>& entries) {
  std::string text = "Pelo-Agr-Dict-Sour\r\n60\r\n40\r\n" + std::to_string(entries.size()) + "\r\n";
  for (const std::string& entry : entries) text += entry + "\r\n";
  return text;
}

inline void MakePackage(const TestDir& dir, int number, const std::vector<std::string>& entries) {
  ASSERT_TRUE(MakePackage(dir, number, SourceText(entries)));
}

inline std::vector<std::string> AgricultureEntries() {
  std::vector<std::string> entries = {
      "soil;泥土",    "soil;土壤",    "Soil science;土壤学", "soil fertility;土壤肥力", "topsoil;表土",
      "subsoil;底土", "soybean;大豆", "wheat;小麦",          "apple (fruit);苹果",
  };
  for (int i = 0; i < 120; ++i) {
    char line[64];
    std::snprintf(line, sizeof line, "word%03d;词%03d", i, i);
    entries.push_back(line);
  }
  return entries;
}

// Expands the packages in `dir` as the first start does, ticking the
// installer at once instead of on the dialog's 200 ms timer.
inline void ExpandPackages(const TestDir& dir) {
  CDictionaryInstaller installer(dir.path() + "/");
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!installer.IsDone() && std::chrono::steady_clock::now() < giveUp) {
    installer.Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(installer.IsDone());
}

// Picks entry `index` of a drop-down list as a click does: the selection,
// then the event the control sends.
inline void ChooseEntry(wxChoice* choice, int index) {
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetInt(index);
  event.SetEventObject(choice);
  choice->GetEventHandler()->ProcessEvent(event);
}

// Both delivered packages and their expanded dictionaries, made once for
// the whole test program; each test works on its own copy.
inline const TestDir& ExpandedDeliveredPackages() {
  static TestDir shared;  // removed when the test program ends
  static const bool made = [] {
    MakePackage(shared, 0, AgricultureEntries());
    MakePackage(shared, 1, std::vector<std::string>{"soil;土壤(常用)", "apple;苹果", "water;水"});
    ExpandPackages(shared);
    return true;
  }();
  (void)made;
  return shared;
}

inline void CopyFolder(const TestDir& from, const TestDir& to) {
  for (const auto& entry : std::filesystem::directory_iterator(from.path()))
    std::filesystem::copy_file(entry.path(), to.Path(entry.path().filename().string()),
                               std::filesystem::copy_options::overwrite_existing);
}

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
    app_.fixedProgramDirectory = dir_.path() + "/";
    app_.skipAboutBox = true;
    app_.installMessageHost = false;
    app_.ResetOptions();
    // The measures file delivered beside the program.
    CMetroArrayEnhance defaults;
    WriteFileBytes(dir_.Path("tevo.met"), MeasuresBytes(defaults));
  }

  void TearDown() override {
    if (frame_) Exit();
  }

  // The delivered packages, already expanded: start-up finds both
  // dictionaries and opens no initialisation dialog.
  void MakeDeliveredPackages() { CopyFolder(ExpandedDeliveredPackages(), dir_); }
  // The delivered packages alone: start-up expands them.
  void MakeUnexpandedPackages() {
    MakePackage(dir_, 0, AgricultureEntries());
    MakePackage(dir_, 1, std::vector<std::string>{"soil;土壤(常用)", "apple;苹果", "water;水"});
  }

  void Start() {
    app_.StartUp();
    frame_ = app_.MainFrame();
    form_ = frame_->Form();
    Settle();
  }

  // Closes the main window as the user does, then runs shutdown.
  void Exit() {
    form_->WaitForSearchWorker();
    frame_->Destroy();
    Pump();
    app_.ProcessIdle();
    frame_ = nullptr;
    form_ = nullptr;
    app_.ShutDown();
  }

  void Pump() {
    for (int i = 0; i < 4; ++i) wxYield();
  }

  // Lets the running batch end and the completion tick run.
  void Settle() {
    form_->WaitForSearchWorker();
    Pump();
    form_->OnTimerTick();
    Pump();
  }

  bool PumpUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      wxYield();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }

  template <typename T>
  T* Control(int id) {
    return TemplateControl<T>(form_, id);
  }
  wxComboBox* QueryBox() { return Control<wxComboBox>(res::kQueryBox); }
  wxListBox* List() { return Control<wxListBox>(res::kHeadwordList); }
  wxButton* FindButton() { return Control<wxButton>(res::kFindButton); }
  wxButton* MoreButton() { return Control<wxButton>(res::kMoreButton); }

  std::string Text(int id) {
    wxWindow* window = wxWindow::FindWindowById(id, form_);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) return FromWx(edit->GetValue());
    return FromWx(window->GetLabel());
  }
  std::vector<std::string> Items() {
    std::vector<std::string> items;
    for (unsigned i = 0; i < List()->GetCount(); ++i) items.push_back(FromWx(List()->GetString(i)));
    return items;
  }
  std::vector<std::string> HistoryDropDown() {
    std::vector<std::string> items;
    for (unsigned i = 0; i < QueryBox()->GetCount(); ++i) items.push_back(FromWx(QueryBox()->GetString(i)));
    return items;
  }

  void Send(wxWindow* window, wxEventType type) {
    wxCommandEvent event(type, window->GetId());
    event.SetEventObject(window);
    if (auto* list = dynamic_cast<wxListBox*>(window)) event.SetInt(list->GetSelection());
    window->GetEventHandler()->ProcessEvent(event);
  }

  // Types a query and presses Enter, then waits for the batch.
  void Search(const std::string& query) {
    QueryBox()->SetValue(ToWx(query));
    Send(QueryBox(), wxEVT_TEXT_ENTER);
    Settle();
  }

  void Click(int id) {
    wxWindow* window = wxWindow::FindWindowById(id, form_);
    if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
      check->SetValue(!check->GetValue());
      Send(check, wxEVT_CHECKBOX);
    } else {
      Send(window, wxEVT_BUTTON);
    }
  }

  // The menu item after the frame asked every part for its state.
  wxMenuItem* MenuItem(int id) {
    frame_->GetMenuBar()->UpdateMenus();
    return frame_->GetMenuBar()->FindItem(MenuIdOfCommand(id));
  }

  TestDir dir_;
  TestDir config_;
  RecordingMessageHost host_;
  CTevoApp& app_ = TevoApp();
  CMainFrame* frame_ = nullptr;
  CDCForm* form_ = nullptr;
};

}  // namespace tevo
