// The user dictionary editor opened from the Tools menu, and the help window.
#include <sys/stat.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/html/htmlwin.h>

#include "app/gui_test_support.h"
#include "app/help_viewer.h"
#include "app/template_control.h"
#include "app/user_dictionary_dialog.h"

namespace tevo {
namespace {

TEST_F(GuiTest, UserDictionaryEditorAddsExportsImportsAndTheFormShowsIt) {
  MakeDeliveredPackages();
  Start();
  std::string exported = dir_.Path("out.txt");
  // The form calls this hook with the opened dictionary instead of showing the editor. Its return
  // value tells the form whether the dictionary changed.
  form_->runUserEditor = [&](CDictDB& db) {
    CUserDictDialog editor(frame_, db);
    // The editor is shown modelessly, so the test can set fields and call the actions directly.
    editor.Show();
    auto* english = TemplateControl<wxTextCtrl>(&editor, res::kEnglishEdit);
    auto* chinese = TemplateControl<wxTextCtrl>(&editor, res::kChineseEdit);
    // ChangeValue sends no text event, so KeepWithinField never runs for these values.
    english->ChangeValue("harrow");
    chinese->ChangeValue(ToWx("耙"));
    editor.OnAdd();
    EXPECT_EQ(FromWx(english->GetValue()), "harrow") << "the English text stays for the next meaning";
    EXPECT_EQ(FromWx(chinese->GetValue()), "");
    EXPECT_EQ(FromWx(editor.GetTitle()),
              std::string(res::kUserDictionaryTemplate.caption) + " - 已加入: harrow;耙");
    // This gives the first expected message, for an empty entry, and returns before anything is
    // cleared.
    editor.OnAdd();  // Chinese side empty now
    chinese->ChangeValue(ToWx("耙"));
    // This gives the second message, because the pair already exists. The dictionary still holds
    // one entry, so the export below writes a single line.
    editor.OnAdd();  // the same pair again
    editor.Export(exported);
    // A missing folder makes the export fail, which gives the fourth message.
    editor.Export(dir_.Path("no such folder/out.txt"));
    // Appending the exported file adds its one line again, so the summary reports 2 entries.
    editor.Import(exported, false);
    // The queued No answers the replace question, so the replacing import shows no summary.
    host_.QueueAnswer(false);  // replacing the two entries? No
    editor.Import(exported, true);
    return editor.Changed();
  };
  frame_->RouteCommand(res::kCmdMaintainUserDictionary);
  Settle();
  EXPECT_EQ(host_.Messages(),
            (std::vector<std::string>{"中文或英文词条不能为空！", "要添加的词条已经存在!", "引出了1个词条",
                                      "没有引出词条，不能写文件: " + dir_.Path("no such folder/out.txt"),
                                      "追加了1个词条，现有词条2"}));
  ASSERT_EQ(host_.Questions().size(), 1u);
  // The question begins with the entry count, which is 2 after the append.
  EXPECT_EQ(host_.Questions()[0].rfind("自定义词典中现有2个词条", 0), 0u);
  // Export writes each entry as "english;chinese" ending in CRLF.
  EXPECT_EQ(ReadFileBytes(exported), "harrow;耙\r\n");

  // The form now shows the user dictionary, its indexes rebuilt.
  EXPECT_EQ(app_.currentDictionary, 2);
  EXPECT_EQ(Control<wxChoice>(res::kDictionarySelector)->GetSelection(), 2);
  Search("harrow");
  EXPECT_EQ(Items(), std::vector<std::string>{"harrow"});
  // The result has two lines because the append stored the same pair a second time.
  EXPECT_EQ(Text(res::kResultPane), "耙;\r\n耙;\r\n");
}

TEST_F(GuiTest, UserDictionaryEditorHoldsNoMoreThanTheFieldAndNothingWithoutAGbkForm) {
  MakeDeliveredPackages();
  Start();
  std::string chineseHeld;
  size_t englishHeld = 0;
  form_->runUserEditor = [&](CDictDB& db) {
    CUserDictDialog editor(frame_, db);
    editor.Show();
    auto* english = static_cast<wxTextCtrl*>(editor.FindWindow(res::kEnglishEdit));
    auto* chinese = static_cast<wxTextCtrl*>(editor.FindWindow(res::kChineseEdit));
    wxString fifty;
    // Fifty two-byte GBK characters fill the field's 100 bytes exactly.
    for (int i = 0; i < 50; ++i) fifty += ToWx("麦");
    chinese->SetValue(fifty);
    // AppendText sends a text event, so KeepWithinField restores the previous 50 characters, which
    // is 100 bytes.
    chinese->AppendText(ToWx("麦"));  // a 51st character would be cut by the field
    chineseHeld = FromWx(chinese->GetValue());
    // SetValue also sends an event. 100 ASCII bytes fit exactly, and the 101st is taken back.
    english->SetValue(wxString(100, 'e'));
    english->AppendText("e");
    englishHeld = FromWx(english->GetValue()).size();
    english->SetValue("face");
    // A character outside GBK counts as one byte in the field check, so it stays in the field, but
    // OnAdd refuses it with the not-GBK message.
    chinese->SetValue(wxString::FromUTF8("\xF0\x9F\x98\x80"));
    editor.OnAdd();
    return editor.Changed();
  };
  frame_->RouteCommand(res::kCmdMaintainUserDictionary);
  Settle();
  EXPECT_EQ(chineseHeld.size(), 100u);
  // FromWx yields GBK, so each held character takes two bytes.
  EXPECT_EQ(chineseHeld.substr(0, 2), "麦");
  EXPECT_EQ(englishHeld, 100u);
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{"词条中有GBK编码不能表示的字符，没有加入。"});
}

// The user dictionary on a full disk, held by another running copy, or
// not readable: the messages name that cause, not a file in use or damage.
TEST_F(GuiTest, UserDictionaryMessagesCarryTheRealCause) {
  MakeDeliveredPackages();
  Start();
  form_->runUserEditor = [](CDictDB&) {
    ADD_FAILURE() << "the editor opened";
    return false;
  };
  const std::string path = dir_.Path("diuse.dct");

  // The first write fails, so creating the user dictionary reports a full disk. Passing -1 turns
  // the injection off before further writes.
  CStdioFile::InjectWriteFailureAfter(0);
  frame_->RouteCommand(res::kCmdMaintainUserDictionary);
  CStdioFile::InjectWriteFailureAfter(-1);
  Settle();
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{"不能打开要创建的数据文件!\r\n磁盘已满 (" + path + ")"});

  // Another running copy edits the user dictionary: it holds it exclusively.
  ASSERT_TRUE(MakeDictionary(dir_, Entries{{"soil", "土壤"}}));
  CStdioFile otherCopy;
  // An exclusive open plays the other running copy. Both the viewing command and the editing
  // command must name that cause.
  ASSERT_TRUE(otherCopy.Open(path, CStdioFile::modeReadWrite | CStdioFile::shareExclusive));
  const std::string locked = "文件正被另一个运行中的本程序使用";
  host_.Clear();
  frame_->RouteCommand(res::kCmdUserDictionary);
  Settle();
  EXPECT_EQ(host_.Messages(), std::vector<std::string>{"《自定义》 词库不能打开: " + locked + " (" + path + ")"});
  host_.Clear();
  frame_->RouteCommand(res::kCmdMaintainUserDictionary);
  Settle();
  ASSERT_FALSE(host_.Messages().empty());
  EXPECT_EQ(host_.Messages()[0], "自定义词典文件 " + path + " 不能打开: " + locked);
  otherCopy.Close();

  if (geteuid() == 0) return;  // root reads a file whatever its mode
  // Mode 0 makes the file unreadable to a non-root user; mode 0600 is restored afterwards.
  chmod(path.c_str(), 0);
  host_.Clear();
  frame_->RouteCommand(res::kCmdMaintainUserDictionary);
  Settle();
  ASSERT_FALSE(host_.Messages().empty());
  EXPECT_EQ(host_.Messages()[0], "自定义词典文件 " + path + " 不能打开: 没有权限");
  chmod(path.c_str(), 0600);
}

// A closed viewer can stay in wxTopLevelWindows until idle processing deletes it, so windows being
// deleted are skipped.
HelpViewer* OpenHelpViewer() {
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* viewer = dynamic_cast<HelpViewer*>(window)) {
      if (!viewer->IsBeingDeleted()) return viewer;
    }
  }
  return nullptr;
}

TEST_F(GuiTest, HelpCoversEveryWindowAndClosesByButtonOrEscape) {
  MakeDeliveredPackages();
  Start();
  frame_->RouteCommand(res::kCmdHelp);  // F1
  HelpViewer* help = OpenHelpViewer();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->IsShown());
  wxHtmlWindow* page = nullptr;
  // The page is looked for among the children of the viewer's first child.
  for (wxWindow* child : help->GetChildren().front()->GetChildren()) {
    if (auto* html = dynamic_cast<wxHtmlWindow*>(child)) page = html;
  }
  ASSERT_NE(page, nullptr);
  // A section in Chinese, with its English summary, for each window.
  for (const char* heading : {"查词窗口", "自定义词典", "单位转化器", "类和单位的维护", "选项", "第一次运行"}) {
    EXPECT_NE(page->ToText().Find(ToWx(heading)), wxNOT_FOUND) << heading;
  }
  EXPECT_GE(page->ToText().Freq('\n'), 20u);
  EXPECT_NE(page->ToText().Find("English: the first start"), wxNOT_FOUND);
  // Asking for the index must reuse the open viewer, so exactly one is counted.
  frame_->RouteCommand(res::kCmdHelpIndex);  // the same window again
  int viewers = 0;
  for (wxWindow* window : wxTopLevelWindows) viewers += dynamic_cast<HelpViewer*>(window) != nullptr;
  EXPECT_EQ(viewers, 1);

  // Its own close button, then Escape, close it.
  auto* close = dynamic_cast<wxButton*>(help->FindWindow(wxID_CLOSE));
  ASSERT_NE(close, nullptr);
  wxCommandEvent click(wxEVT_BUTTON, wxID_CLOSE);
  click.SetEventObject(close);
  close->GetEventHandler()->ProcessEvent(click);
  // Pumping events and idle processing let the closed window's pending deletion happen before the
  // check.
  Pump();
  app_.ProcessIdle();
  EXPECT_EQ(OpenHelpViewer(), nullptr);
  frame_->RouteCommand(res::kCmdHelp);
  help = OpenHelpViewer();
  ASSERT_NE(help, nullptr);
  // Escape is delivered as a char-hook event sent to the viewer itself.
  wxKeyEvent escape(wxEVT_CHAR_HOOK);
  escape.m_keyCode = WXK_ESCAPE;
  escape.SetEventObject(help);
  help->GetEventHandler()->ProcessEvent(escape);
  Pump();
  app_.ProcessIdle();
  EXPECT_EQ(OpenHelpViewer(), nullptr);
}

}  // namespace
}  // namespace tevo
