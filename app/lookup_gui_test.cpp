// The lookup form on the real windows: match modes, batches, dictionary
// switching, cancelling a fuzzy scan, the history and the display options.
#include <atomic>
#include <functional>
#include <utility>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "app/drop_down_text.h"
#include "app/gui_test_support.h"
#include "lookup/search_run.h"
#include "resources/string_table.h"

namespace tevo {
namespace {

TEST_F(GuiTest, SuffixFuzzyAndListAllWithMoreBatches) {
  MakeDeliveredPackages();
  Start();
  Click(res::kSuffixCheck);
  Settle();
  Search("soil");
  EXPECT_EQ(Items(), (std::vector<std::string>{"soil", "subsoil", "topsoil"}));

  // Checking fuzzy clears suffix and searches at once.
  Click(res::kFuzzyCheck);
  Settle();
  EXPECT_FALSE(Control<wxCheckBox>(res::kSuffixCheck)->GetValue());
  EXPECT_EQ(Items(), (std::vector<std::string>{"soil", "soil fertility", "Soil science", "subsoil", "topsoil"}));
  EXPECT_TRUE(QueryBox()->IsEnabled()) << "the controls come back after the scan";
  Click(res::kFuzzyCheck);
  Settle();

  // "*" lists the dictionary 50 at a time; "more" adds the next 50; when the
  // entries run out the find button becomes the show button.
  Search("*");
  EXPECT_EQ(List()->GetCount(), 50u);
  EXPECT_EQ(Text(res::kStatusLine), "显示的词条数: 50");
  ASSERT_TRUE(MoreButton()->IsEnabled());
  Click(res::kMoreButton);
  Settle();
  EXPECT_EQ(List()->GetCount(), 100u);
  EXPECT_EQ(List()->GetSelection(), 50) << "the first new headword, not the top of the list";
  EXPECT_EQ(Text(res::kHeadwordField), FromWx(List()->GetString(50)));
  EXPECT_FALSE(form_->ShowsShowFace());
  Click(res::kMoreButton);
  Settle();
  EXPECT_EQ(List()->GetCount(), 128u);  // 129 entries, "soil" twice
  EXPECT_FALSE(MoreButton()->IsEnabled());
  EXPECT_TRUE(form_->ShowsShowFace());
  EXPECT_EQ(FromWx(FindButton()->GetLabel()), "显 示");
  EXPECT_TRUE(FindButton()->IsEnabled());
  // Pressing it shows the selected headword's translations.
  List()->SetSelection(3);
  Click(res::kFindButton);
  EXPECT_EQ(Text(res::kHeadwordField), FromWx(List()->GetString(3)));
  EXPECT_EQ(List()->GetCount(), 128u) << "the show face does not search";
}

TEST_F(GuiTest, SwitchingDictionariesByMenuAndSelectorSearchesAgain) {
  MakeDeliveredPackages();
  Start();
  Search("soil");
  ASSERT_EQ(Items().size(), 3u);

  frame_->RouteCommand(res::kCmdCommonDictionary);
  Settle();
  EXPECT_EQ(app_.currentDictionary, 1);
  EXPECT_EQ(Control<wxChoice>(res::kDictionarySelector)->GetSelection(), 1);
  EXPECT_EQ(Items(), std::vector<std::string>{"soil"});
  EXPECT_EQ(Text(res::kResultPane), "土壤(常用);\r\n");
  EXPECT_TRUE(MenuItem(res::kCmdCommonDictionary)->IsChecked());
  EXPECT_FALSE(MenuItem(res::kCmdGeneralDictionary)->IsChecked());

  auto* selector = Control<wxChoice>(res::kDictionarySelector);
  EXPECT_EQ(FromWx(selector->GetString(0)), "普通农业学");
  selector->SetSelection(0);
  Send(selector, wxEVT_CHOICE);
  Settle();
  EXPECT_EQ(app_.currentDictionary, 0);
  EXPECT_EQ(Items().size(), 3u);

  // The user dictionary does not exist yet: its message, then an empty
  // list that does not pass for a search that found nothing.
  frame_->RouteCommand(res::kCmdUserDictionary);
  Settle();
  ASSERT_EQ(host_.Messages().size(), 1u);
  EXPECT_EQ(host_.Messages()[0], "《自定义》词库初始化错误, 您可以通过“工具”菜单来定制自已的词库。");
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Text(res::kStatusLine), kNotSearchedText);
}

TEST_F(GuiTest, UncheckingFuzzyCancelsARunningScanWithoutANewSearch) {
  MakePackage(dir_, 0, AgricultureEntries());
  std::vector<std::string> many;
  for (int i = 0; i < 60000; ++i) many.push_back("term" + std::to_string(i) + ";术语");
  MakePackage(dir_, 1, many);
  ExpandPackages(dir_);
  Start();
  frame_->RouteCommand(res::kCmdCommonDictionary);
  Settle();
  // Hold the scan after its first block until it is cancelled, so that
  // the test finds it under way however fast it is.
  CDictDB& db = form_->SearchDb();
  std::atomic<bool> held{false};
  db.SetScanBlockHook([&db, &held] {
    held.store(true);
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!db.IsScanCancelled() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
  });
  QueryBox()->SetValue("nothing like this");
  Click(res::kFuzzyCheck);
  // (Without handling events, so the worker's hand-offs wait in the queue.)
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!held.load() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
  ASSERT_TRUE(held.load());
  ASSERT_TRUE(db.IsScanRunning());
  // Every way to start a second worker on the search object is closed.
  EXPECT_FALSE(MenuItem(res::kCmdGeneralDictionary)->IsEnabled());
  EXPECT_FALSE(MenuItem(res::kCmdMaintainUserDictionary)->IsEnabled());
  Click(res::kMoreButton);  // ignored while the scan runs

  Click(res::kFuzzyCheck);
  EXPECT_FALSE(db.IsScanRunning());
  EXPECT_LT(db.GetScanPercent(), 99) << "the scan stopped early";
  Settle();
  EXPECT_TRUE(QueryBox()->IsEnabled());
  EXPECT_TRUE(FindButton()->IsEnabled());
  EXPECT_TRUE(MoreButton()->IsEnabled());
  EXPECT_TRUE(Control<wxCheckBox>(res::kSuffixCheck)->IsEnabled());
  EXPECT_TRUE(Control<wxChoice>(res::kDictionarySelector)->IsEnabled());
  EXPECT_TRUE(MenuItem(res::kCmdGeneralDictionary)->IsEnabled());
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(form_->History().Entries().size(), 1u) << "unchecking starts no new search";
  db.SetScanBlockHook(nullptr);
}

TEST_F(GuiTest, HistoryKeepsTwentyNineQueriesOldestAtTheTop) {
  MakeDeliveredPackages();
  Start();
  for (int i = 0; i < 31; ++i) Search("q" + std::to_string(i));
  Search("q5");
  Search("q5");
  std::vector<std::string> dropDown = HistoryDropDown();
  ASSERT_EQ(dropDown.size(), 29u);
  EXPECT_EQ(dropDown.front(), "q2");  // q0 and q1 dropped; q5 moved to the newest place
  EXPECT_EQ(dropDown[28], "q5");
  EXPECT_EQ(dropDown[27], "q30");
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), "q5");
  EXPECT_TRUE(MenuItem(res::kCmdClearHistory)->IsEnabled());

  frame_->RouteCommand(res::kCmdClearHistory);
  EXPECT_EQ(QueryBox()->GetCount(), 0u);
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), "");
  EXPECT_FALSE(MenuItem(res::kCmdClearHistory)->IsEnabled());
  EXPECT_FALSE(FindButton()->IsEnabled());
}

TEST_F(GuiTest, TranslationsGoWhenTheListNoLongerHoldsTheirHeadword) {
  MakeDeliveredPackages();
  Start();
  frame_->RouteCommand(res::kCmdAutoShowResult);  // off: nothing shows them again by itself
  auto shown = [this] { return std::make_pair(Text(res::kHeadwordField), Text(res::kResultPane)); };
  const auto nothing = std::make_pair(std::string(), std::string());
  struct Case {
    const char* what;
    std::function<void()> action;
  } cases[] = {
      {"a search that finds nothing", [this] { Search("rice"); }},
      {"a search without the headword", [this] { Search("soy"); }},
      {"an empty query", [this] { Search(""); }},
      {"a dictionary switch",
       [this] {
         frame_->RouteCommand(res::kCmdCommonDictionary);
         Settle();
         frame_->RouteCommand(res::kCmdGeneralDictionary);
         Settle();
       }},
  };
  for (const Case& c : cases) {
    Search("wheat");
    Send(List(), wxEVT_LISTBOX_DCLICK);
    ASSERT_EQ(shown(), std::make_pair(std::string("wheat"), std::string("小麦;\r\n")));
    c.action();
    EXPECT_EQ(shown(), nothing) << c.what;
  }
  // A search that lists the headword again keeps it.
  Search("wheat");
  Send(List(), wxEVT_LISTBOX_DCLICK);
  Search("whe");
  EXPECT_EQ(Text(res::kHeadwordField), "wheat");

  // Blanks alone are no history entry.
  size_t entries = form_->History().Entries().size();
  Search("   ");
  EXPECT_EQ(form_->History().Entries().size(), entries);
}

TEST_F(GuiTest, LongTextScrollsOrShowsWholeAndDropDownsStayNarrow) {
  const std::string longHeadword = "soil water characteristic curve of the upper horizon";
  std::vector<std::string> entries = AgricultureEntries();
  entries.push_back(longHeadword + ";原状上层土壤水分特征曲线");
  MakePackage(dir_, 0, entries);
  MakePackage(dir_, 1, std::vector<std::string>{"apple;苹果"});
  ExpandPackages(dir_);
  Start();
  EXPECT_TRUE(List()->HasFlag(wxLB_HSCROLL)) << "the headword list scrolls sideways";
  Search(longHeadword);
  ASSERT_EQ(Text(res::kHeadwordField), longHeadword);
  EXPECT_EQ(FromWx(Control<wxTextCtrl>(res::kHeadwordField)->GetToolTipText()), longHeadword);

  // The history shows the long query cut; picking it brings back all of it.
  Search("soil");
  std::vector<std::string> dropDown = HistoryDropDown();
  ASSERT_EQ(dropDown.size(), 2u);
  EXPECT_EQ(dropDown[1], "soil");
  EXPECT_LE(QueryBox()->GetString(0).length(), static_cast<size_t>(kDropDownColumns));
  EXPECT_TRUE(QueryBox()->GetString(0).EndsWith(wxString::FromUTF8("\xE2\x80\xA6")));
  QueryBox()->SetSelection(0);
  wxCommandEvent pick(wxEVT_COMBOBOX, res::kQueryBox);
  pick.SetInt(0);
  pick.SetEventObject(QueryBox());
  QueryBox()->GetEventHandler()->ProcessEvent(pick);
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), longHeadword);

  // Cut by display columns: a Chinese character takes two.
  struct Case {
    const char* text;
    int shownCharacters;
  } cases[] = {{"米", 1}, {"国际海里按照一九二九年国际水文地理会议确定的标准长度计算", 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(DropDownText(ToWx(c.text)).length()), c.shownCharacters) << c.text;
  }
}

TEST_F(GuiTest, WithAutomaticDisplayOffOnlyADoubleClickShowsTranslations) {
  MakeDeliveredPackages();
  Start();
  frame_->RouteCommand(res::kCmdAutoShowResult);
  Search("so");
  ASSERT_EQ(Items(), (std::vector<std::string>{"soil", "soil fertility", "Soil science", "soybean"}));
  EXPECT_EQ(List()->GetSelection(), 0);
  EXPECT_EQ(Text(res::kResultPane), "");
  List()->SetSelection(3);
  Send(List(), wxEVT_LISTBOX);
  EXPECT_EQ(Text(res::kResultPane), "");
  Send(List(), wxEVT_LISTBOX_DCLICK);
  EXPECT_EQ(Text(res::kHeadwordField), "soybean");
  EXPECT_EQ(Text(res::kResultPane), "大豆;\r\n");

  // With it on again, a selection shows at once.
  frame_->RouteCommand(res::kCmdAutoShowResult);
  List()->SetSelection(1);
  Send(List(), wxEVT_LISTBOX);
  EXPECT_EQ(Text(res::kResultPane), "土壤肥力;\r\n");
}

TEST_F(GuiTest, NormalisedQueriesFindBracketedHeadwords) {
  MakeDeliveredPackages();
  Start();
  for (const char* query : {"  APPLE fr ", "ap-ple"}) {
    Search(query);
    EXPECT_EQ(Items(), std::vector<std::string>{"apple (fruit)"}) << query;
  }
  Search("applefr");
  EXPECT_TRUE(Items().empty());
}

}  // namespace
}  // namespace tevo

namespace tevo {
namespace {

std::string ClipboardText() {
  std::string text;
  if (wxTheClipboard->Open()) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) text = FromWx(data.GetText());
    wxTheClipboard->Close();
  }
  return text;
}

TEST_F(GuiTest, CopyAndPasteFollowTheFocusArea) {
  MakeDeliveredPackages();
  Start();
  Search("wheat");
  QueryBox()->SelectAll();
  form_->focusArea = CDCForm::kFocusList;
  if (wxTheClipboard->Open()) {
    wxTheClipboard->SetData(new wxTextDataObject("before"));
    wxTheClipboard->Close();
  }
  frame_->RouteCommand(res::kCmdCopy);
  EXPECT_EQ(ClipboardText(), "before") << "copy with the focus in the list does nothing";
  form_->focusArea = CDCForm::kFocusResult;
  Control<wxTextCtrl>(res::kResultPane)->SelectAll();
  frame_->RouteCommand(res::kCmdCopy);
  EXPECT_EQ(ClipboardText(), "小麦;\r\n") << "the result pane's selection";
  form_->focusArea = CDCForm::kFocusQuery;
  QueryBox()->SelectAll();
  frame_->RouteCommand(res::kCmdCopy);
  EXPECT_EQ(ClipboardText(), "wheat");

  QueryBox()->ChangeValue("");
  form_->focusArea = CDCForm::kFocusResult;
  frame_->RouteCommand(res::kCmdPaste);  // pastes only into the query box
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), "");
  form_->focusArea = CDCForm::kFocusQuery;
  frame_->RouteCommand(res::kCmdPaste);
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), "wheat");
}

void PutOnClipboard(const wxString& text) {
  if (wxTheClipboard->Open()) {
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
  }
}

TEST_F(GuiTest, APastedQueryLosesItsLineEndsAndRefusesWhatGbkCannotHold) {
  MakeDeliveredPackages();
  Start();
  struct Case {
    wxString clipboard;
    std::string query;
  } cases[] = {
      {ToWx("小麦;\r\n"), "小麦"},  // a copied translation
      {"  wheat \t\n", "wheat"},   {"soil\r\nfertility\n", "soil fertility"}, {"a;b;", "a;b;"}, {"\r\n", ""},
  };
  for (const Case& c : cases) {
    QueryBox()->ChangeValue("");
    PutOnClipboard(c.clipboard);
    form_->focusArea = CDCForm::kFocusQuery;
    frame_->RouteCommand(res::kCmdPaste);
    EXPECT_EQ(FromWx(QueryBox()->GetValue()), c.query) << c.clipboard;
  }
  // The edit field's own paste goes the same way.
  QueryBox()->ChangeValue("");
  PutOnClipboard(ToWx("小麦;\r\n"));
  wxClipboardTextEvent paste(wxEVT_TEXT_PASTE, res::kQueryBox);
  paste.SetEventObject(QueryBox());
  QueryBox()->GetEventHandler()->ProcessEvent(paste);
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), "小麦");
  Send(QueryBox(), wxEVT_TEXT_ENTER);
  Settle();
  EXPECT_EQ(Items(), std::vector<std::string>{"小麦"});

  // A Korean syllable has no GBK code: nothing is pasted, the status line says why.
  QueryBox()->ChangeValue("soil");
  PutOnClipboard(wxString::FromUTF8("\xED\x95\x9C"));
  frame_->RouteCommand(res::kCmdPaste);
  EXPECT_EQ(FromWx(QueryBox()->GetValue()), "soil");
  EXPECT_EQ(Text(res::kStatusLine), res::kPasteNotGbk);
}

}  // namespace
}  // namespace tevo
