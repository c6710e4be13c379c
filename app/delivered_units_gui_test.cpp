// The delivered measures file in the converter window and the maintenance
// dialogs: every category name, unit name and result line fits its control
// without being cut.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <memory>
#include <string>

#include "app/gbk_wx.h"
#include "app/gui_test_support.h"
#include "app/metro_convert_dlg.h"
#include "app/unit_maintenance_category.h"
#include "app/unit_maintenance_unit.h"
#include "platform/gbk_text.h"
#include "platform/message_host.h"
#include "resources/resource_ids.h"
#include "units/measures_file.h"

namespace tevo {
namespace {

// Room a list row needs beside its text: the row's padding and the
// vertical scroll bar.
constexpr int kListRowMargin = 24;

// The fixture loads the delivered measures file from the source tree and requires that loading
// reports no message. It then opens the converter window on that data and lets pending events run,
// so the controls are laid out before any size is measured.
class DeliveredUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadMeasuresFile(TEVO_SOURCE_DIR "/data/tevo.met", list_));
    ASSERT_TRUE(host_.Messages().empty());
    window_ = new CMetroConvertDlg(nullptr);
    window_->SetData(list_.get());
    window_->Show();
    Pump();
  }
  void TearDown() override {
    window_->Destroy();
    // Destroy on a top-level window is carried out at idle time, so idle processing is run here to
    // delete the window before the next test.
    wxTheApp->ProcessIdle();
  }

  // Ten rounds of yielding, each followed by a 10 ms sleep, give about 100 ms for layout and paint
  // events.
  static void Pump() {
    for (int i = 0; i < 10; ++i) {
      wxYield();
      wxMilliSleep(10);
    }
  }

  template <typename T>
  T* Control(int id) {
    // The result is not checked for null, so each id must name a control that the window has.
    return static_cast<T*>(window_->FindWindow(id));
  }

  void Choose(int id, int index) { ChooseEntry(Control<wxChoice>(id), index); }

  // A drop-down list is as wide as its longest entry needs.
  static void ExpectChoiceFits(wxChoice& choice, const std::string& what) {
    EXPECT_LE(choice.GetBestSize().x, choice.GetSize().x) << what;
  }

  static void ExpectRowsFit(wxListBox& list, const std::string& what) {
    for (unsigned i = 0; i < list.GetCount(); ++i) {
      const wxString row = list.GetString(i);
      // A row fits when its text width plus the margin is within the client width; for example, a
      // row 200 px wide needs a client width of at least 224 px.
      EXPECT_LE(list.GetTextExtent(row).x + kListRowMargin, list.GetClientSize().x)
          << what << ": " << row.utf8_str().data();
    }
  }

  RecordingMessageHost host_;
  std::unique_ptr<CMetroArrayEnhance> list_;
  CMetroConvertDlg* window_ = nullptr;
};

// Each category is chosen, and its unit choice is checked. Then each unit of that category is
// chosen, and the result list is checked. No message may have been reported by the end.
TEST_F(DeliveredUnitsTest, ConverterShowsEveryNameAndResultLineWhole) {
  ExpectChoiceFits(*Control<wxChoice>(res::kConvertCategoryChoice), "categories");
  for (int c = 0; c < list_->GetCategoryCount(); ++c) {
    Choose(res::kConvertCategoryChoice, c);
    const std::string name = GbkToUtf8(list_->GetAt(c)->GetName());
    ExpectChoiceFits(*Control<wxChoice>(res::kConvertUnitChoice), name);
    for (int unit = 0; unit < list_->GetAt(c)->GetUnitCount(); ++unit) {
      Choose(res::kConvertUnitChoice, unit);
      ExpectRowsFit(*Control<wxListBox>(res::kConvertResultList), name);
    }
  }
  EXPECT_TRUE(host_.Messages().empty());
}

// The category dialog is built on the converter window, and one unit dialog is built per category,
// each with the category dialog as its parent.
TEST_F(DeliveredUnitsTest, MaintenanceListsShowEveryNameWhole) {
  CMetroClassDlg categories(window_, *list_);
  ExpectRowsFit(*categories.List(), "category maintenance");
  for (int c = 0; c < list_->GetCategoryCount(); ++c) {
    CMetroUnitDlg units(&categories, *list_->GetAt(c));
    ExpectRowsFit(*units.List(), GbkToUtf8(list_->GetAt(c)->GetName()));
  }
}

}  // namespace
}  // namespace tevo
