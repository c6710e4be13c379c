// Start-up, the main window, the menus and the settings, driven on the real
// windows of the program.
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/utils.h>

#include <filesystem>

#include "platform/gbk_text.h"

#include "app/about_box.h"
#include "app/colour_value.h"
#include "app/dialog_layout.h"
#include "app/dict_init_dialog.h"
#include "app/gui_test_support.h"
#include "resources/dialog_templates.h"
#include "resources/menu_table.h"

namespace tevo {
namespace {

// Checks only that the expanded dictionary files exist, not what they hold.
bool Exists(const std::string& path) { return std::filesystem::exists(path); }

TEST_F(GuiTest, FirstStartExpandsTheDictionariesThenFindsAWord) {
  // The packages are present but not yet expanded, so Start must expand both without reporting
  // anything.
  MakeUnexpandedPackages();
  Start();
  EXPECT_TRUE(host_.Messages().empty());
  EXPECT_TRUE(Exists(dir_.Path("diagr.dct")));
  EXPECT_TRUE(Exists(dir_.Path("digen.dct")));

  // The main window: caption, fixed size of 243 x 143 dialog units of the
  // about box's font, no sizing border and no maximise box.
  EXPECT_EQ(FromWx(frame_->GetTitle()), "Mirusa");
  EXPECT_FALSE(frame_->HasFlag(wxRESIZE_BORDER));
  EXPECT_FALSE(frame_->HasFlag(wxMAXIMIZE_BOX));
  CAboutBox about(nullptr);
  // The expected client size converts the template's dialog units through a CAboutBox, whose font
  // the units are measured in.
  wxSize expected = DialogUnitsToPixels(&about, 0, 0, res::kMainClientWidth, res::kMainClientHeight).GetSize();
  EXPECT_EQ(frame_->GetClientSize(), expected);
  // Equal minimum and maximum sizes show that the frame cannot be resized.
  EXPECT_EQ(frame_->GetMinSize(), frame_->GetMaxSize());

  // The empty first search: nothing listed, the find button disabled.
  EXPECT_EQ(List()->GetCount(), 0u);
  EXPECT_EQ(Text(res::kStatusLine), "显示的词条数: 0");
  EXPECT_FALSE(FindButton()->IsEnabled());

  QueryBox()->SetValue("soil");
  EXPECT_TRUE(FindButton()->IsEnabled());
  EXPECT_EQ(FromWx(FindButton()->GetLabel()), "查 找");
  // Enter in the query box starts the search. Settle lets the queued work finish before the list
  // is read.
  Send(QueryBox(), wxEVT_TEXT_ENTER);
  Settle();
  std::vector<std::string> items = Items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], "soil");  // listed once although two entries hold it
  EXPECT_EQ(items[1], "soil fertility");
  EXPECT_EQ(items[2], "Soil science");
  EXPECT_EQ(List()->GetSelection(), 0);
  EXPECT_EQ(Text(res::kHeadwordField), "soil");
  // Both entries of the headword, in index order.
  std::string result = Text(res::kResultPane);
  // Either order is accepted. On failure, the pane's GBK text is printed as UTF-8.
  EXPECT_TRUE(result == "泥土;\r\n土壤;\r\n" || result == "土壤;\r\n泥土;\r\n") << GbkToUtf8(result);
  EXPECT_EQ(Text(res::kStatusLine), "显示的词条数: 3");
  EXPECT_FALSE(MoreButton()->IsEnabled());

  // A Chinese query searches the Chinese side and shows the English side.
  Search("土壤");
  EXPECT_EQ(Items(), (std::vector<std::string>{"土壤", "土壤肥力", "土壤学"}));
  EXPECT_EQ(Text(res::kResultPane), "soil;\r\n");
}

TEST_F(GuiTest, MissingPackageIsReportedAndTheOtherDictionaryStillExpands) {
  // Only dictionary 0's package is made, so digen.zpk is missing and is reported once.
  MakePackage(dir_, 0, AgricultureEntries());
  Start();
  ASSERT_EQ(host_.Messages().size(), 1u);
  EXPECT_EQ(host_.Messages()[0], "找不到压缩词库：" + dir_.path() + "/digen.zpk");
  EXPECT_TRUE(Exists(dir_.Path("diagr.dct")));
  EXPECT_FALSE(Exists(dir_.Path("digen.dct")));
  // Switching to the dictionary that is still missing says so; the form goes on.
  host_.Clear();
  frame_->RouteCommand(res::kCmdCommonDictionary);
  Settle();
  ASSERT_EQ(host_.Messages().size(), 1u);
  // rfind from position 0 checks only that the message begins with this text; the rest is not
  // fixed.
  EXPECT_EQ(host_.Messages()[0].rfind("《常用词汇》 词库初始化失败", 0), 0u);
}

TEST_F(GuiTest, InitialisationDialogClosesOnlyWhenDone) {
  std::vector<std::string> entries;
  // Twenty thousand entries keep the first expansion running after one tick, which the Close check
  // below relies on.
  for (int i = 0; i < 20000; ++i) entries.push_back("entry" + std::to_string(i) + ";词条");
  MakePackage(dir_, 0, entries);
  MakePackage(dir_, 1, std::vector<std::string>{"apple;苹果"});
  CDictInitDialog dialog(nullptr, dir_.path() + "/");
  dialog.Show();
  dialog.OnTick();  // starts expanding diagr
  EXPECT_FALSE(dialog.Close());
  EXPECT_TRUE(dialog.IsShown());
  // The answer is queued before OnAbort because the dialog asks its question during that call.
  host_.QueueAnswer(true);  // "你确实要中断此操作吗?" Yes
  dialog.OnAbort();
  ASSERT_EQ(host_.Questions().size(), 1u);
  EXPECT_EQ(host_.Questions()[0], "你确实要中断此操作吗?");
  EXPECT_TRUE(dialog.IsShown()) << "an aborted expansion winds down on the next ticks";
  // Ticks are driven by hand. After the abort, it takes more ticks to wind down and to expand the
  // second package.
  ASSERT_TRUE(PumpUntil([&] {
    dialog.OnTick();
    return dialog.IsDone();
  }));
  EXPECT_FALSE(dialog.IsShown());
  EXPECT_TRUE(Exists(dir_.Path("diagr.dct"))) << "what was expanded is kept";
  ASSERT_EQ(host_.Messages().size(), 1u);
  EXPECT_NE(host_.Messages()[0].find("解压缩已中断"), std::string::npos);
  EXPECT_TRUE(Exists(dir_.Path("digen.dct"))) << "the next dictionary is expanded after an abort";
}

TEST_F(GuiTest, AboutBoxInStartupModeClosesItselfAfterAboutThreeSeconds) {
  CAboutBox about(nullptr);
  about.startupMode = true;
  // The rectangle goes in as dialog units and is checked below in pixels.
  about.rect = wxRect(0, 0, 4, 8);
  auto started = std::chrono::steady_clock::now();
  about.DoModal();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  // The bounds leave room for timer slack around the three seconds.
  EXPECT_GE(elapsed.count(), 2700);
  EXPECT_LT(elapsed.count(), 6000);
  // The rectangle came back in pixels: 4 x 8 dialog units are one average
  // character wide and one line high.
  EXPECT_EQ(about.rect.GetSize(), about.ConvertDialogToPixels(wxSize(4, 8)));
  EXPECT_FALSE(about.IsShown());
}

TEST_F(GuiTest, OptionsAreWrittenAtExitAndReadAtTheNextStart) {
  MakeDeliveredPackages();
  Start();
  EXPECT_EQ(form_->GetBackgroundColour(), ColourFromValue(15262924));
  // The value's low byte is red: 0x00112233 is written as 1122867 and is later shown as
  // wxColour(0x33, 0x22, 0x11).
  app_.backgroundColor = 0x00112233;
  form_->ApplyColours();
  frame_->RouteCommand(res::kCmdCommonDictionary);
  // These two commands are what give DICT=1 and AUTOSHOWRESULT=0 in the written file.
  frame_->RouteCommand(res::kCmdAutoShowResult);
  Exit();
  std::string settings = ReadFileBytes(config_.Path("tevo/tevo.INI"));
  EXPECT_EQ(settings, "[OPTION]\r\nCOLOR=1122867\r\nAUTOSHOWRESULT=0\r\n[FILE]\r\nDICT=1\r\n");

  // Resetting first makes sure that the values checked next come from the file.
  app_.ResetOptions();
  Start();
  EXPECT_EQ(app_.backgroundColor, 0x00112233);
  EXPECT_EQ(app_.currentDictionary, 1);
  EXPECT_EQ(app_.autoShowResult, 0);
  EXPECT_EQ(Control<wxChoice>(res::kDictionarySelector)->GetSelection(), 1);
  EXPECT_EQ(form_->GetBackgroundColour(), wxColour(0x33, 0x22, 0x11));
  EXPECT_FALSE(MenuItem(res::kCmdAutoShowResult)->IsChecked());
  Exit();

  // A dictionary number out of range opens the first dictionary and is
  // written back corrected.
  ASSERT_TRUE(WriteFileBytes(config_.Path("tevo/tevo.INI"), "[FILE]\r\nDICT=7\r\n"));
  app_.ResetOptions();
  Start();
  EXPECT_EQ(app_.currentDictionary, 0);
  EXPECT_EQ(Control<wxChoice>(res::kDictionarySelector)->GetSelection(), 0);
  Exit();
  EXPECT_NE(ReadFileBytes(config_.Path("tevo/tevo.INI")).find("DICT=0\r\n"), std::string::npos);
}

TEST_F(GuiTest, ANewBackgroundColourReachesEveryControlAndTheShownTexts) {
  MakeDeliveredPackages();
  Start();
  Search("wheat");
  // 0x0080C0FF has red 0xFF, green 0xC0 and blue 0x80, which every child must carry.
  app_.backgroundColor = 0x0080C0FF;
  form_->ApplyColours();
  for (wxWindow* child : form_->GetChildren()) {
    EXPECT_EQ(child->GetBackgroundColour(), wxColour(0xFF, 0xC0, 0x80)) << child->GetId();
  }
  EXPECT_EQ(Text(res::kHeadwordField), "wheat");
  EXPECT_EQ(Text(res::kResultPane), "小麦;\r\n");
}

TEST_F(GuiTest, DisabledControlsLoseTheBlueTextForThePlatformsDisabledLook) {
  MakeDeliveredPackages();
  Start();
  const wxColour blue(0, 0, 0xFF);
  // With an empty query and no search yet, both buttons start out disabled.
  ASSERT_FALSE(FindButton()->IsEnabled());
  ASSERT_FALSE(MoreButton()->IsEnabled());
  EXPECT_NE(FindButton()->GetForegroundColour(), blue);
  EXPECT_NE(MoreButton()->GetForegroundColour(), blue);
  // After the "*" search the more button is enabled and takes the blue text.
  Search("*");
  ASSERT_TRUE(MoreButton()->IsEnabled());
  EXPECT_EQ(MoreButton()->GetForegroundColour(), blue);
  QueryBox()->SetValue("soil");
  EXPECT_EQ(FindButton()->GetForegroundColour(), blue);
  // A new colour keeps the disabled look of what is disabled.
  QueryBox()->SetValue("");
  form_->ApplyColours();
  EXPECT_NE(FindButton()->GetForegroundColour(), blue);
  // The suffix check box still gets the blue text after the new colour is applied.
  EXPECT_EQ(Control<wxCheckBox>(res::kSuffixCheck)->GetForegroundColour(), blue);
}

// Records the title of every file dialog (GTK shows its message as the
// window title) and cancels it unshown.
class TitleRecorder : public wxModalDialogHook {
 public:
  // Registering in the constructor lets the hook see each modal dialog shown while it is
  // registered.
  TitleRecorder() { Register(); }
  std::vector<std::string> titles;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) titles.push_back(FromWx(files->GetMessage()));
    // Returning a value other than wxID_NONE keeps the dialog from showing and makes ShowModal
    // return it, so the test never waits on a dialog.
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

TEST_F(GuiTest, TheDocumentCommandsFileDialogsHaveTitles) {
  MakeDeliveredPackages();
  Start();
  TitleRecorder recorder;
  frame_->RouteCommand(res::kCmdOpenDocument);
  EXPECT_EQ(recorder.titles, (std::vector<std::string>{"打开"}));
}

TEST_F(GuiTest, MenusCarryTheirCaptionsChecksAndStates) {
  MakeDeliveredPackages();
  Start();
  wxMenuBar* bar = frame_->GetMenuBar();
  // Five menus; only the labels of the first and fourth are checked as text.
  ASSERT_EQ(bar->GetMenuCount(), 5u);
  EXPECT_EQ(FromWx(bar->GetMenuLabel(0)), "&F文件");
  EXPECT_EQ(FromWx(bar->GetMenuLabel(3)), "&O选项");
  EXPECT_EQ(FromWx(MenuItem(res::kCmdClearHistory)->GetItemLabel()), "&R 清空历史记录");
  EXPECT_EQ(FromWx(MenuItem(res::kCmdAbout)->GetItemLabel()), "&A 关于Mirusa...");

  EXPECT_TRUE(MenuItem(res::kCmdGeneralDictionary)->IsChecked());
  EXPECT_FALSE(MenuItem(res::kCmdCommonDictionary)->IsChecked());
  EXPECT_TRUE(MenuItem(res::kCmdAutoShowResult)->IsChecked());
  EXPECT_FALSE(MenuItem(res::kCmdClearHistory)->IsEnabled());

  // Copy and paste follow the focus area.
  form_->focusArea = CDCForm::kFocusList;
  EXPECT_FALSE(MenuItem(res::kCmdCopy)->IsEnabled());
  EXPECT_FALSE(MenuItem(res::kCmdPaste)->IsEnabled());
  form_->focusArea = CDCForm::kFocusResult;
  EXPECT_TRUE(MenuItem(res::kCmdCopy)->IsEnabled());
  EXPECT_FALSE(MenuItem(res::kCmdPaste)->IsEnabled());
  form_->focusArea = CDCForm::kFocusQuery;
  EXPECT_TRUE(MenuItem(res::kCmdPaste)->IsEnabled());

  frame_->RouteCommand(res::kCmdAutoShowResult);
  EXPECT_EQ(app_.autoShowResult, 0);
  EXPECT_FALSE(MenuItem(res::kCmdAutoShowResult)->IsChecked());
}

TEST_F(GuiTest, NoKeyOrCommandWritesAnEmptyDocumentFile) {
  // No accelerator may carry the save command, so no key can reach it.
  for (const res::AcceleratorTemplate& accelerator : res::kAccelerators)
    ASSERT_NE(accelerator.command, res::kCmdSaveDocument);
  MakeDeliveredPackages();
  Start();
  size_t windows = wxTopLevelWindows.size();
  frame_->RouteCommand(res::kCmdSaveDocument);  // would open a save dialog
  // An unchanged count of top-level windows shows that no dialog was opened.
  EXPECT_EQ(wxTopLevelWindows.size(), windows);
}

}  // namespace
}  // namespace tevo
