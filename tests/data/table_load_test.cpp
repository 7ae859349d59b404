/*
 * Runs table loads against a content folder written by the test and checks the tables, the log and
 * the notice popup afterwards. A load first asks for the table locations, then for the assets,
 * then fills the tables in slices spread over frames, and last runs OnLoad on them. LoadToEnd
 * drives the frames to the end, while StartLoad with Frames lets a test look in between. The
 * sample table reports through static members of TestRowTable, such as lastMade and probe. The
 * final cases check the CSV parse routine and the fixture's folder.
 */
#include <gtest/gtest.h>

#include "data/constant_data.h"
#include "data/table/table_asset_helper.h"
#include "data/table_manager.h"
#include "platform/log.h"
#include "table_test_support.h"

namespace {

using platform::LogLevel;
using table_test::kTestRowAssetType;
using table_test::TableLoadTest;
using table_test::TestRow;
using table_test::TestRowAsset;
using table_test::TestRowTable;

std::string Rows(int count, int firstId = 1) {
  std::string csv = "id,name,value\n";
  // Values start at 0 whatever the first id is: Rows(3) gives ids 1, 2, 3 with values 0, 10, 20.
  for (int i = 0; i < count; ++i) csv += std::to_string(firstId + i) + ",row" + std::to_string(firstId + i) + "," + std::to_string(i * 10) + "\n";
  return csv;
}

TEST_F(TableLoadTest, FillsEveryTableThenRunsEachOnLoadOnceWithAllTablesPresent) {
  content.AddTable("ConstantDataTable", "ConstantDataTableInAsset", "id,value_type,value\nrebirth_gem_price,int,50\n");
  content.AddTable("TestRows", kTestRowAssetType, Rows(3));
  // The constants table sorts first; its OnLoad must still wait until the test rows are in.
  size_t rowsSeenByOnLoad = 0;
  // The probe runs inside the test table's OnLoad. Reading the constants table there shows that
  // lookups between tables already work at that stage.
  TestRowTable::probe = [&] { rowsSeenByOnLoad = TableManager::Instance()->GetTable<ConstantDataTable>()->Count(); };

  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(capture.Count(LogLevel::Warning) + capture.Count(LogLevel::Error), 0u);

  TableSet& set = TableManager::Instance()->GetTableSet();
  EXPECT_EQ(set.TableNames(), (std::vector<std::string>{"ConstantDataTable", "TestRowTable"}));
  EXPECT_EQ(set.RowCount(), 4u);
  EXPECT_EQ(TableManager::Instance()->GetTable<TestRowTable>()->onLoadCalls, 1);
  EXPECT_EQ(rowsSeenByOnLoad, 1u);
  ASSERT_NE(TableManager::Instance()->Get<TestRow>(2), nullptr);
  EXPECT_EQ(TableManager::Instance()->Get<TestRow>(2)->name, "row2");
  EXPECT_EQ(ConstantDataTable::RebirthGemPrice(), 50);
  // The check-key buffers exist only while the tables are filled.
  EXPECT_FALSE(TableAssetHelper::HasBuffer());
  EXPECT_FALSE(UIManager::noticePopup().has_value());
}

TEST_F(TableLoadTest, FillSpreadsOverFramesInSlices) {
  TestRowAsset::sameFrameLoadCount = 3;
  content.AddTable("TestRows", kTestRowAssetType, Rows(7));
  platform::RoutineHandle handle = StartLoad();
  Frames(1);  // the locations arrive
  EXPECT_EQ(TestRowTable::lastMade, nullptr);
  std::vector<size_t> counts;
  // Seven rows by three: the first fill frame ends at 3, the next at 6, and the last adds the one
  // row left and ends the load, so the loop stops after three counts.
  while (handle.IsRunning()) {
    Frames(1);  // the assets arrive in the first of these frames, and the fill begins
    ASSERT_NE(TestRowTable::lastMade, nullptr);
    counts.push_back(TestRowTable::lastMade->Count());
  }
  EXPECT_EQ(counts, (std::vector<size_t>{3, 6, 7}));
  EXPECT_EQ(TableManager::Instance()->GetTable<TestRowTable>(), TestRowTable::lastMade);
}

TEST_F(TableLoadTest, SliceSizeDecidesTheFramesOfTheFill) {
  struct Case {
    int rows;
    int slice;
    int frames;  // frames from the start to the end of the load
  };
  // Two frames bring the locations and the assets; each full slice then waits one frame.
  const Case cases[] = {{0, 3, 2}, {2, 3, 2}, {3, 3, 3}, {7, 3, 4}, {9, 3, 5}, {10, 300, 2}, {300, 300, 3}};
  // The frame count is 2 plus the number of full slices. For 7 rows by 3 that is 2 + 2 = 4; for 9
  // by 3 the last slice is full as well and waits too, giving 5.
  for (const Case& c : cases) {
    // A folder for each case keeps the tables of earlier cases out of the load.
    table_test::ContentFolder folder("slices" + std::to_string(c.rows) + "_" + std::to_string(c.slice));
    platform::Assets::SetContentFolder(folder.path());
    TestRowAsset::sameFrameLoadCount = c.slice;
    folder.AddTable("TestRows", kTestRowAssetType, Rows(c.rows));
    platform::LogCapture capture;
    EXPECT_EQ(LoadToEnd(), c.frames) << c.rows << " rows by " << c.slice;
    EXPECT_EQ(TableManager::Instance()->GetTable<TestRowTable>()->Count(), static_cast<size_t>(c.rows));
    EXPECT_TRUE(capture.Lines().empty());
  }
}

TEST_F(TableLoadTest, OneChangedCharacterMakesExactlyThatRowWarn) {
  content.AddTable("TestRows", kTestRowAssetType, Rows(3));
  // AddTable has already stamped the check keys, so a change to the written text leaves row 2 with
  // a key made from the old name.
  std::string text = content.Read("tables/TestRows.json");
  const size_t at = text.find("\"name\":\"row2\"");
  ASSERT_NE(at, std::string::npos);
  // The match starts at the quote before name; 8 characters lead up to the r, so offset 10 is the
  // w.
  text[at + 10] = 'X';  // row2 -> roX2
  content.Write("tables/TestRows.json", text);

  platform::LogCapture capture;
  LoadToEnd();
  const auto warnings = capture.Texts(LogLevel::Warning);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].rfind("유효하지 않은 데이터 입니다.TestRows key:2 c:", 0), 0u);
  // The row is used all the same.
  EXPECT_EQ(TableManager::Instance()->Get<TestRow>(2)->name, "roX2");
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 1u);
}

TEST_F(TableLoadTest, EveryRowWarnsUnderOtherIntegrityTexts) {
  content.AddTable("TestRows", kTestRowAssetType, Rows(4));
  // The order matters: the rows were stamped under the usual texts, and only the load runs under
  // these, so each stored key fails.
  ASSERT_TRUE(TableIntegrity::Set("0123456789abcdef", "0123456789abcdef01234567"));
  platform::LogCapture capture;
  LoadToEnd();
  // The integrity texts are shared by the whole program, so they are put back before anything else
  // loads a table.
  TableIntegrity::Reset();
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
  EXPECT_EQ(TableManager::Instance()->GetTable<TestRowTable>()->Count(), 4u);
  // The texts themselves never reach the log.
  for (const auto& line : capture.Lines()) EXPECT_EQ(line.text.find("0123456789abcdef"), std::string::npos);
}

TEST_F(TableLoadTest, DuplicateRowsKeepTheFirst) {
  content.AddTable("TestRows", kTestRowAssetType, "id,name,value\n5,first,1\n6,other,2\n5,second,3\n");
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"TestRowAsset duplicatedKey! key[5]"}));
  EXPECT_EQ(TableManager::Instance()->Get<TestRow>(5)->name, "first");
  EXPECT_EQ(TableManager::Instance()->GetTable<TestRowTable>()->Count(), 2u);
}

TEST_F(TableLoadTest, DuplicateTablesKeepTheFirstByAddress) {
  // Written in the other order; the load goes by address.
  content.AddTable("Z_Rows", kTestRowAssetType, "id,name,value\n1,from Z,0\n");
  content.AddTable("A_Rows", kTestRowAssetType, "id,name,value\n1,from A,0\n");
  platform::LogCapture capture;
  LoadToEnd();
  // A table is registered under its own type and under its row type, so a second one of the same
  // kind gives two errors.
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"duplicated table key! key : TestRowTable",
                                                                      "duplicated table key! data key : TestRow"}));
  EXPECT_EQ(TableManager::Instance()->Get<TestRow>(1)->name, "from A");
  EXPECT_EQ(TableManager::Instance()->GetTableSet().TableCount(), 1u);
  EXPECT_EQ(TableManager::Instance()->GetTable<TestRowTable>()->onLoadCalls, 1);
}

TEST_F(TableLoadTest, AMissingCatalogueShowsTheFirstNoticeAndLoadsNothing) {
  content.AddTable("TestRows", kTestRowAssetType, Rows(2));
  // The table files stay; without the catalogue the request for locations fails, which is the
  // stage that notice 1 stands for.
  content.RemoveCatalog();
  platform::LogCapture capture;
  LoadToEnd();
  ASSERT_TRUE(UIManager::noticePopup().has_value());
  EXPECT_EQ(UIManager::noticePopup()->title, "Table load fail(1)");
  EXPECT_EQ(UIManager::noticePopup()->desc, "Restart please");
  EXPECT_EQ(UIManager::noticePopup()->txtBtnOk, "");
  EXPECT_EQ(UIManager::noticePopup()->txtBtnCancel, "");
  EXPECT_FALSE(UIManager::noticePopup()->callback);
  EXPECT_TRUE(UIManager::noticePopup()->open);
  EXPECT_EQ(TestRowTable::lastMade, nullptr);  // no asset was asked for
}

TEST_F(TableLoadTest, AnAssetThatCannotBeReadShowsTheSecondNoticeWithoutOnLoad) {
  content.AddTable("A_Rows", kTestRowAssetType, Rows(2));
  // A_Rows is readable, yet it is not used: the assets come as one request, and one bad asset
  // fails it as a whole.
  content.AddMissing("B_Rows", kTestRowAssetType);
  platform::LogCapture capture;
  LoadToEnd();
  ASSERT_TRUE(UIManager::noticePopup().has_value());
  EXPECT_EQ(UIManager::noticePopup()->title, "Table load fail(2)");
  EXPECT_EQ(UIManager::noticePopup()->desc, "Restart please");
  // The request failed without a result: nothing was filled, no OnLoad ran.
  EXPECT_EQ(TableManager::Instance()->GetTableSet().TableCount(), 0u);
  EXPECT_FALSE(TableAssetHelper::HasBuffer());
}

TEST_F(TableLoadTest, AHeldRequestKeepsTheLoadWaitingUntilItFails) {
  content.AddTable("TestRows", kTestRowAssetType, Rows(2));
  platform::Assets::HoldRequests(true);
  platform::RoutineHandle handle = StartLoad();
  Frames(5);
  EXPECT_TRUE(handle.IsRunning());
  // This one is the request for the locations; the load cannot ask for assets before it has them.
  EXPECT_EQ(platform::Assets::HeldRequestCount(), 1u);
  // Let the locations through, hold the assets, then fail them.
  platform::Assets::ContinueHeldRequests();
  Frames(3);
  EXPECT_TRUE(handle.IsRunning());
  // Holding is still on after the first request went through, so the asset request is caught in
  // turn.
  ASSERT_EQ(platform::Assets::HeldRequestCount(), 1u);
  platform::LogCapture capture;
  platform::Assets::FailHeldRequests("content server unreachable");
  Frames(1);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(UIManager::noticePopup()->title, "Table load fail(2)");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "content server unreachable"));
}

TEST_F(TableLoadTest, LookupsOfMissingTablesAndRows) {
  content.AddTable("TestRows", kTestRowAssetType, Rows(2));
  LoadToEnd();
  platform::LogCapture capture;
  TableManager* tables = TableManager::Instance();
  // A missing row is an ordinary answer and logs nothing; a missing table, or a text key on a
  // table without them, logs an error.
  EXPECT_EQ(tables->Get<TestRow>(99), nullptr);
  EXPECT_TRUE(capture.Lines().empty());

  EXPECT_EQ(tables->Get<TestRow>("row1"), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Table<TestRow> has not string key"));

  capture.Clear();
  EXPECT_EQ(tables->Get<ConstantData>(1), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not find data to table key. ConstantData"}));

  capture.Clear();
  // Tables are registered under their exact type only, not under a base.
  EXPECT_EQ(tables->GetTable<Table<TestRow>>(), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  capture.Clear();
  EXPECT_EQ(tables->GetTable<ConstantDataTable>(), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{"not find table. ConstantDataTable ConstantDataTable"}));
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_NE((tables->GetTable<TestRow, TestRowTable>()), nullptr);
}

TEST_F(TableLoadTest, ASecondLoadIsWhatLookupsFindAfterIt) {
  content.AddTable("TestRows", kTestRowAssetType, Rows(2));
  LoadToEnd();
  TableManager* tables = TableManager::Instance();
  // These lookups have to come before the second load: a table pointer remembered from them would
  // point to a freed table afterwards.
  ASSERT_EQ(tables->GetTable<TestRowTable>()->Count(), 2u);
  ASSERT_NE(tables->Get<TestRow>(1), nullptr);
  platform::LogCapture capture;
  EXPECT_EQ(tables->GetTable<ConstantDataTable>(), nullptr) << "a miss is not remembered";

  content.AddTable("ConstantDataTable", "ConstantDataTableInAsset", "id,value_type,value\nrebirth_gem_price,int,50\n");
  LoadToEnd();
  EXPECT_EQ(tables->GetTable<TestRowTable>(), TestRowTable::lastMade) << "the new table, not the freed one";
  EXPECT_EQ(tables->Get<TestRow>(2)->name, "row2");
  EXPECT_NE(tables->GetTable<ConstantDataTable>(), nullptr);
  EXPECT_EQ(ConstantDataTable::RebirthGemPrice(), 50);
}

TEST_F(TableLoadTest, StringKeysGetHashIdsAndARepeatedKeyIsADuplicate) {
  content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                   "id,value_type,value\n,int,1\nabc,int,2\nabc,int,3\nzz,string,z\n");
  platform::LogCapture capture;
  LoadToEnd();
  auto* table = TableManager::Instance()->GetTable<ConstantDataTable>();
  ASSERT_NE(table, nullptr);
  // The ids are the text hashes, so the row with an empty key can be found by number too. The
  // second abc is a duplicate and does not get the next free id that a generator would give for a
  // repeated text.
  EXPECT_EQ(table->TryGetValue(371857150)->value_int(), 1);
  EXPECT_EQ(table->TryGetValue(1099313834)->value_int(), 2);
  EXPECT_EQ(TableManager::Instance()->Get<ConstantData>("abc")->value_int(), 2);
  EXPECT_EQ(TableManager::Instance()->Get<ConstantData>("")->value_int(), 1);
  EXPECT_EQ(TableManager::Instance()->Get<ConstantData>("zz")->value_string(), "z");
  EXPECT_EQ(TableManager::Instance()->Get<ConstantData>("nope"), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Warning), (std::vector<std::string>{"ConstantDataTableInAsset duplicatedKey! key[1099313834]"}));
}

}  // namespace

namespace {

TEST_F(TableLoadTest, ParseAsARoutineRestsAFrameEveryHundredCells) {
  std::string csv = "id,name,value\n";
  for (int i = 1; i <= 100; ++i) csv += std::to_string(i) + ",r,0\n";
  // The routine holds a pointer to this text over several frames, so the text must outlive it.
  const platform::TextAsset text{"TestRows.csv", csv};
  std::unique_ptr<Table<TestRow>> parsed;
  bool done = false;
  // StartRoutine runs the routine up to its first wait at once, as the header-only case below
  // shows by finishing without a frame.
  runner->StartRoutine(CSVReader::Parse<TestRow, Table<TestRow>>(&text, [&](std::unique_ptr<Table<TestRow>> table) {
    parsed = std::move(table);
    done = true;
  }));
  // Three cells a row: the count reaches 100 after rows 35 and 69, so the parse takes two more frames.
  EXPECT_FALSE(done);
  Frames(1);
  EXPECT_FALSE(done);
  Frames(1);
  ASSERT_TRUE(done);
  EXPECT_EQ(parsed->Count(), 100u);

  const platform::TextAsset headerOnly{"TestRows.csv", "id,name,value"};
  done = false;
  runner->StartRoutine(CSVReader::Parse<TestRow, Table<TestRow>>(&headerOnly, [&](std::unique_ptr<Table<TestRow>> table) {
    parsed = std::move(table);
    done = true;
  }));
  EXPECT_TRUE(done);
  // The callback is still called, with null instead of an empty table; parsed held the earlier
  // table until then.
  EXPECT_EQ(parsed, nullptr);
}

// A parameterised case is named "Case/0": its folder must still lie directly in the temporary
// directory, where the fixture's removal takes all of it.
class TableLoadParamTest : public TableLoadTest, public ::testing::WithParamInterface<int> {};

TEST_P(TableLoadParamTest, KeepsItsContentFolderDirectlyInTheTemporaryDirectory) {
  const std::filesystem::path folder = content.path();
  EXPECT_EQ(folder.parent_path(), std::filesystem::temp_directory_path());
  // The slash of the test name becomes an underscore, so "Case/0" gives "Case_0_" and no
  // subfolder.
  EXPECT_NE(folder.filename().string().find("KeepsItsContentFolderDirectlyInTheTemporaryDirectory_0_"), std::string::npos)
      << folder;
}

// One value is enough, since only the "/0" in the test name matters.
INSTANTIATE_TEST_SUITE_P(Once, TableLoadParamTest, ::testing::Values(0));

}  // namespace
