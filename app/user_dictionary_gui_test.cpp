// The user dictionary editor opened from the Tools menu, and the help window.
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
  form_->runUserEditor = [&](CDictDB& db) {
    CUserDictDialog editor(frame_, db);
    editor.Show();
    auto* english = TemplateControl<wxTextCtrl>(&editor, res::kEnglishEdit);
    auto* chinese = TemplateControl<wxTextCtrl>(&editor, res::kChineseEdit);
    english->ChangeValue("harrow");
    chinese->ChangeValue(ToWx("耙"));
    editor.OnAdd();
    EXPECT_EQ(FromWx(english->GetValue()), "harrow") << "the English text stays for the next meaning";
    EXPECT_EQ(FromWx(chinese->GetValue()), "");
    editor.OnAdd();  // Chinese side empty now
    chinese->ChangeValue(ToWx("耙"));
    editor.OnAdd();  // the same pair again
    editor.Export(exported);
    editor.Import(exported, false);
    return editor.Changed();
  };
  frame_->RouteCommand(res::kCmdMaintainUserDictionary);
  Settle();
  EXPECT_EQ(host_.Messages(), (std::vector<std::string>{"中文或英文词条不能为空！", "要添加的词条已经存在!",
                                                         "追加了1个词条，现有词条2"}));
  EXPECT_EQ(ReadFileBytes(exported), "harrow;耙\r\n");

  // The form now shows the user dictionary, its indexes rebuilt.
  EXPECT_EQ(app_.currentDictionary, 2);
  EXPECT_EQ(Control<wxChoice>(res::kDictionarySelector)->GetSelection(), 2);
  Search("harrow");
  EXPECT_EQ(Items(), std::vector<std::string>{"harrow"});
  EXPECT_EQ(Text(res::kResultPane), "耙;\r\n耙;\r\n");
}

TEST_F(GuiTest, HelpCommandsShowTheHowToUsePage) {
  MakeDeliveredPackages();
  Start();
  frame_->RouteCommand(res::kCmdHelp);  // F1
  HelpViewer* help = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    if (auto* viewer = dynamic_cast<HelpViewer*>(window)) help = viewer;
  }
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->IsShown());
  wxHtmlWindow* page = nullptr;
  for (wxWindow* child : help->GetChildren()) {
    if (auto* html = dynamic_cast<wxHtmlWindow*>(child)) page = html;
  }
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->ToText().Find(ToWx("查找词语")), wxNOT_FOUND);
  frame_->RouteCommand(res::kCmdHelpIndex);  // the same window again
  int viewers = 0;
  for (wxWindow* window : wxTopLevelWindows) viewers += dynamic_cast<HelpViewer*>(window) != nullptr;
  EXPECT_EQ(viewers, 1);
}

}  // namespace
}  // namespace tevo
