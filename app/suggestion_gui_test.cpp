// The lookup form when a search finds nothing: the list offers what the
// user may have meant under a note, and choosing one looks it up.
#include "app/gui_test_support.h"

namespace tevo {
namespace {

class SuggestionGuiTest : public GuiTest {
 protected:
  void MakeFarmingPackages() {
    std::vector<std::string> entries = AgricultureEntries();
    for (const char* entry : {"irrigation;灌溉", "irrigation;浇水", "irrigate;灌溉(动词)", "irritate;刺激",
                              "paddy field;水稻田", "tractor;拖拉机"})
      entries.push_back(entry);
    MakePackage(dir_, 0, entries);
    MakePackage(dir_, 1, std::vector<std::string>{"water;水"});
  }
};

TEST_F(SuggestionGuiTest, AMissOffersSuggestionsUnderANote) {
  MakeFarmingPackages();
  Start();
  Search("iriigation");
  const std::vector<std::string> items = Items();
  ASSERT_GE(items.size(), 2u);
  EXPECT_EQ(items[0], "没有找到，您要找的是不是：");
  EXPECT_EQ(items[1], "irrigation");
  EXPECT_EQ(Text(res::kStatusLine), "显示的词条数: 0") << "suggestions are not matches";
  // The first suggestion is selected and, with automatic display, shown.
  EXPECT_EQ(List()->GetSelection(), 1);
  EXPECT_EQ(Text(res::kHeadwordField), "irrigation");
  EXPECT_EQ(Text(res::kResultPane), "灌溉;\r\n浇水;\r\n");
  // The history keeps what the user typed.
  EXPECT_EQ(form_->History().Entries().front(), "iriigation");

  // Choosing another suggestion looks it up as usual; the note looks up nothing.
  List()->SetSelection(0);
  Send(List(), wxEVT_LISTBOX_DCLICK);
  EXPECT_EQ(Text(res::kHeadwordField), "irrigation");
  Search("irigate");
  ASSERT_EQ(Items(), (std::vector<std::string>{"没有找到，您要找的是不是：", "irrigate", "irritate"}));
  List()->SetSelection(2);
  Send(List(), wxEVT_LISTBOX_DCLICK);
  EXPECT_EQ(Text(res::kHeadwordField), "irritate");
  EXPECT_EQ(Text(res::kResultPane), "刺激;\r\n");

  // A search that finds something shows no note; nor does a missed suffix search.
  Search("irrigation");
  EXPECT_EQ(Items(), std::vector<std::string>{"irrigation"});
  Click(res::kSuffixCheck);
  Settle();
  Search("iriigation");
  EXPECT_TRUE(Items().empty());
}

TEST_F(SuggestionGuiTest, AChineseKeyWithACharacterTooMany) {
  MakeFarmingPackages();
  Start();
  Search("水稻田地");
  const std::vector<std::string> items = Items();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1], "水稻田");
  EXPECT_EQ(Text(res::kResultPane), "paddy field;\r\n");
}

}  // namespace
}  // namespace tevo
