// The unit converter hosted by the application: loading the measures file
// at start-up, Ctrl+T with its check mark, and the save question at exit.
#include "app/gui_test_support.h"
#include "units/unit_messages.h"

namespace tevo {
namespace {

// Each test writes the delivered package files into the test directory before starting the
// application, and reaches the converter through the application's host.
class ConverterHostTest : public GuiTest {
 protected:
  void StartWithPackages() {
    MakeDeliveredPackages();
    Start();
  }
  ConverterHost& Host() { return app_.Converter(); }
};

TEST_F(ConverterHostTest, MissingMeasuresFileGivesOneMessageAndNoQuestionAtExit) {
  // Without tevo.met, start-up reports the converter error once and uses the three built-in
  // categories. The unchanged list asks nothing at exit, and no file is written.
  std::remove(dir_.Path("tevo.met").c_str());
  StartWithPackages();
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{kConverterInitErrorMessage});
  ASSERT_NE(Host().Model(), nullptr);
  EXPECT_EQ(Host().Model()->GetCategoryCount(), 3);
  Exit();
  EXPECT_TRUE(host_.Questions().empty());
  EXPECT_EQ(ReadFileBytes(dir_.Path("tevo.met")), "<unopenable>");
}

TEST_F(ConverterHostTest, CommandShowsAndHidesTheWindowWithItsCheckMark) {
  StartWithPackages();
  EXPECT_TRUE(host_.Messages().empty());
  ASSERT_NE(Host().Window(), nullptr);
  EXPECT_FALSE(Host().Window()->IsShown());
  EXPECT_FALSE(MenuItem(res::kCmdConverter)->IsChecked());
  // The command toggles the window, and the menu check mark follows its shown state each time.
  frame_->RouteCommand(res::kCmdConverter);
  EXPECT_TRUE(Host().Window()->IsShown());
  EXPECT_TRUE(MenuItem(res::kCmdConverter)->IsChecked());
  frame_->RouteCommand(res::kCmdConverter);
  EXPECT_FALSE(Host().Window()->IsShown());
  EXPECT_FALSE(MenuItem(res::kCmdConverter)->IsChecked());
  // The window's own close button clears the check mark too.
  frame_->RouteCommand(res::kCmdConverter);
  Host().Window()->OnCloseButton();
  EXPECT_FALSE(Host().Window()->IsShown());
  EXPECT_FALSE(MenuItem(res::kCmdConverter)->IsChecked());
}

TEST_F(ConverterHostTest, TheConverterOpensClearOfTheMainWindowsMenuBar) {
  StartWithPackages();
  frame_->RouteCommand(res::kCmdConverter);
  PumpUntil([this] { return Host().Window()->IsShownOnScreen(); }, 2000);
  wxRect converter = Host().Window()->GetScreenRect();
  // The menu bar is taken as the band from the frame's top edge down to the top of its client
  // area, across the frame's width.
  wxRect menus(frame_->GetScreenPosition(), wxSize(frame_->GetSize().x, frame_->ClientToScreen(wxPoint(0, 0)).y -
                                                                            frame_->GetScreenPosition().y));
  EXPECT_FALSE(converter.Intersects(menus)) << "converter at " << converter.x << "," << converter.y;
  EXPECT_TRUE(wxRect(wxGetDisplaySize()).Contains(converter)) << "and on the screen";
  // Hides the window again before the test ends.
  frame_->RouteCommand(res::kCmdConverter);
}

TEST_F(ConverterHostTest, AChangedListIsSavedOnYesAndLeftAloneOnNo) {
  StartWithPackages();
  const std::string before = ReadFileBytes(dir_.Path("tevo.met"));
  // Renaming a unit marks the list modified, so exit asks the save question; the answer No leaves
  // the file's bytes unchanged.
  ASSERT_TRUE(Host().Model()->GetAt(0)->RenameUnit(1, "公寸"));
  host_.QueueAnswer(false);
  Exit();
  EXPECT_EQ(host_.Questions(), std::vector<std::string>{kSaveMeasuresQuestion});
  EXPECT_EQ(ReadFileBytes(dir_.Path("tevo.met")), before);

  host_.Clear();
  Start();
  ASSERT_TRUE(Host().Model()->GetAt(0)->RenameUnit(1, "公寸"));
  host_.QueueAnswer(true);
  Exit();
  // Yes writes the file, and a fresh start reads the renamed unit back.
  EXPECT_NE(ReadFileBytes(dir_.Path("tevo.met")), before);
  Start();
  EXPECT_EQ(Host().Model()->GetAt(0)->GetUnitName(1), "公寸");
}

}  // namespace
}  // namespace tevo
