// Damage found while the window opens or searches a dictionary is mended:
// damaged indexes are rebuilt and the search made again, a damaged
// delivered dictionary is expanded again from its package, and a lookup
// that could not search says so instead of listing nothing.
#include "app/gui_test_support.h"
#include "lookup/search_run.h"

namespace tevo {
namespace {

// Every entry of an index file names a record far outside the table.
void DamageIndexEntries(const std::string& path) {
  std::string index = ReadFileBytes(path);
  ASSERT_GT(index.size(), 12u);
  for (size_t at = 12; at < index.size(); ++at) index[at] = '\x7f';
  ASSERT_TRUE(WriteFileBytes(path, index));
}

const std::vector<std::string> kSoil = {"soil", "soil fertility", "Soil science"};

TEST_F(GuiTest, ADamagedIndexIsRebuiltAndTheSearchMadeAgain) {
  MakeDeliveredPackages();
  Start();
  DamageIndexEntries(dir_.Path("diagreo.dcx"));
  Search("soil");
  Settle();  // the search made again on the rebuilt indexes
  EXPECT_EQ(Items(), kSoil);
  EXPECT_EQ(Text(res::kStatusLine), "索引已重建。显示的词条数: 3");
  EXPECT_TRUE(host_.Messages().empty());

  // The translation lookup mends what it finds damaged the same way.
  DamageIndexEntries(dir_.Path("diagreo.dcx"));
  List()->SetSelection(2);
  Send(List(), wxEVT_LISTBOX);
  EXPECT_EQ(Text(res::kResultPane), "土壤学;\r\n");
  EXPECT_EQ(Text(res::kStatusLine).rfind("索引已重建。", 0), 0u);
  Search("soil");
  EXPECT_EQ(Items(), kSoil);
  EXPECT_EQ(Text(res::kStatusLine), "显示的词条数: 3");
}

// Indexes that cannot be rebuilt (a full disk) leave nothing listed, a
// status line that says the dictionary could not be searched, and a
// message with the cause; once the disk has room the next search mends them.
TEST_F(GuiTest, IndexesThatCannotBeRebuiltAreNoEmptyResult) {
  MakeDeliveredPackages();
  Start();
  DamageIndexEntries(dir_.Path("diagreo.dcx"));
  CStdioFile::InjectWriteFailureAfter(0);
  Search("soil");
  CStdioFile::InjectWriteFailureAfter(-1);
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Text(res::kStatusLine), kIndexesUnusableText);
  ASSERT_EQ(host_.Messages().size(), 1u);
  EXPECT_EQ(host_.Messages()[0].rfind("《普通农业学》词库的索引文件已损坏，又不能重建: 磁盘已满", 0), 0u)
      << host_.Messages()[0];

  Search("soil");
  Settle();
  EXPECT_EQ(Items(), kSoil);
  EXPECT_EQ(Text(res::kStatusLine), "索引已重建。显示的词条数: 3");
}

TEST_F(GuiTest, ADamagedDeliveredDictionaryIsExpandedAgainWithAMessage) {
  MakeDeliveredPackages();
  const std::string data = ReadFileBytes(dir_.Path("diagr.dct"));
  const std::string damaged = data.substr(0, data.size() - 5);  // shorter than its header says
  ASSERT_TRUE(WriteFileBytes(dir_.Path("diagr.dct"), damaged));
  Start();
  ASSERT_EQ(host_.Messages().size(), 1u);
  EXPECT_EQ(host_.Messages()[0],
            "《普通农业学》词库的数据文件已损坏，现在从压缩词库重新解压缩。\r\n损坏的文件保留为 " +
                dir_.Path("diagr.dct.damaged") + "。");
  EXPECT_EQ(ReadFileBytes(dir_.Path("diagr.dct.damaged")), damaged);
  EXPECT_EQ(ReadFileBytes(dir_.Path("diagr.dct")).size(), data.size());
  Search("soil");
  EXPECT_EQ(Items(), kSoil);
}

// A dictionary that could not be opened is not searched, and the status
// line says so rather than counting no headwords.
TEST_F(GuiTest, ADictionaryThatCouldNotBeOpenedIsNotSearched) {
  MakeDeliveredPackages();
  std::remove(dir_.Path("digen.dct").c_str());
  std::remove(dir_.Path("digen.zpk").c_str());
  Start();
  host_.Clear();
  frame_->RouteCommand(res::kCmdCommonDictionary);
  Settle();
  ASSERT_EQ(host_.Messages().size(), 1u);
  Search("soil");
  EXPECT_TRUE(Items().empty());
  EXPECT_EQ(Text(res::kStatusLine), kNotSearchedText);
}

}  // namespace
}  // namespace tevo
