// Keys as the user presses them, through the X server: picking a past
// query and pressing Enter, Ctrl+T in either window, Alt and an access key
// that a menu title shares.
#include <wx/uiaction.h>

#include "app/gui_test_support.h"

namespace tevo {
namespace {

class KeyboardTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    MakeDeliveredPackages();
    Start();
    frame_->Raise();
    QueryBox()->SetFocus();
    Wait();
  }

  // Lets the X server deliver the simulated input and the program answer.
  void Wait(int milliseconds = 250) {
    PumpUntil([] { return false; }, milliseconds);
  }
  // Presses a key and waits until `answered` holds (or a short while).
  void Press(int key, int modifiers = wxMOD_NONE, const std::function<bool()>& answered = nullptr) {
    simulator_.Char(key, modifiers);
    if (answered) {
      PumpUntil(answered, 2000);
    } else {
      Wait();
    }
  }

  wxUIActionSimulator simulator_;
};

TEST_F(KeyboardTest, EnterAfterPickingAPastQuerySearchesForIt) {
  Search("wheat");
  Search("soil");
  QueryBox()->SetFocus();
  Wait();
  // A click on the arrow opens the history; the entry above "soil" is picked.
  wxRect box = QueryBox()->GetScreenRect();
  simulator_.MouseMove(box.GetRight() - 5, box.y + box.height / 2);
  Wait(100);
  simulator_.MouseClick();
  Wait(500);
  Press(WXK_UP);
  Press(WXK_UP);
  Press(WXK_RETURN);
  ASSERT_EQ(FromWx(QueryBox()->GetValue()), "wheat");
  EXPECT_EQ(wxWindow::FindFocus(), QueryBox()) << "the edit field has the keyboard again";
  Press(WXK_RETURN);
  Settle();
  EXPECT_EQ(Items(), std::vector<std::string>{"wheat"});
  EXPECT_EQ(Text(res::kResultPane), "小麦;\r\n");
}

TEST_F(KeyboardTest, CtrlTShowsTheConverterAndHidesItFromWithin) {
  auto shown = [this] { return app_.Converter().IsShown(); };
  auto hidden = [this] { return !app_.Converter().IsShown(); };
  Press('t', wxMOD_CONTROL, shown);
  Wait(100);  // the focus moves into the new window
  ASSERT_TRUE(app_.Converter().IsShown());
  wxWindow* focus = wxWindow::FindFocus();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(wxGetTopLevelParent(focus), app_.Converter().Window()) << "the converter has the keyboard";
  Press('t', wxMOD_CONTROL, hidden);
  EXPECT_FALSE(app_.Converter().IsShown());
  EXPECT_FALSE(app_.Converter().Window()->IsShown());
  EXPECT_FALSE(MenuItem(res::kCmdConverter)->IsChecked());
  // The main window has the keyboard back: the key shows it once more.
  Wait(100);
  Press('t', wxMOD_CONTROL, shown);
  EXPECT_TRUE(app_.Converter().IsShown());
  frame_->RouteCommand(res::kCmdConverter);
}

TEST_F(KeyboardTest, AltAndAnAccessKeyTickTheCheckBoxBeforeTheMenuTitleOpens) {
  Search("soil");
  auto* suffix = Control<wxCheckBox>(res::kSuffixCheck);
  Press('e', wxMOD_ALT, [suffix] { return suffix->GetValue(); });
  EXPECT_TRUE(Control<wxCheckBox>(res::kSuffixCheck)->GetValue()) << "Alt+E ticks the suffix search";
  Settle();
  EXPECT_EQ(Items(), (std::vector<std::string>{"soil", "subsoil", "topsoil"}));
  auto* fuzzy = Control<wxCheckBox>(res::kFuzzyCheck);
  Press('i', wxMOD_ALT, [fuzzy] { return fuzzy->GetValue(); });
  Settle();
  EXPECT_TRUE(Control<wxCheckBox>(res::kFuzzyCheck)->GetValue());
  EXPECT_FALSE(Control<wxCheckBox>(res::kSuffixCheck)->GetValue());
  // Alt+F has no control: the menu opens, and Escape closes it.
  Press('f', wxMOD_ALT);
  Press(WXK_ESCAPE);
  EXPECT_TRUE(Control<wxCheckBox>(res::kFuzzyCheck)->GetValue());
}

}  // namespace
}  // namespace tevo
