/*
 * Tests the table of options that a dice roll can give to an equipment slot, once loaded through
 * the table manager and once imported straight from CSV text. The loaded test checks how slot,
 * grade and a removed option narrow the candidates. The import test checks that one bad cell is
 * both logged and returned as an issue with its place in the sheet.
 */
#include <gtest/gtest.h>

#include "data/slot_option_data.h"
#include "loaded_tables.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using table_test::Import;

const char* kHeader = "id,slot,stat,grade,stat_min_value,stat_max_value,prob\n";

// Keeps the order of the rows, so the comparisons also fix that candidates come in sheet order.
std::vector<int32_t> Ids(const std::vector<const SlotOptionData*>& rows) {
  std::vector<int32_t> ids;
  for (const SlotOptionData* row : rows) ids.push_back(row->id);
  return ids;
}

class SlotOptionTablesTest : public table_test::LoadedTablesTest {};

TEST_F(SlotOptionTablesTest, RollCandidatesBySlotGradeAndRemovedOption) {
  Load({{"SlotOptionDataTable", "SlotOptionDataTableAsset",
         std::string(kHeader) +
             "1,Weapon,SlotOption_p_dam,3,10,20,50\n"
             "2,Weapon,MaxHP,3,100,200,30\n"
             "0,,,0,0,0,0\n"  // a blank line of the sheet
             "3,Weapon,SlotOption_p_cri,1,1,2,20\n"
             "4,Armor,MaxHP,3,100,200,30\n"
             "5,2,SlotOption_s_dam,3,5,9,10\n"  // a slot by number
             "6,Weapon,MaxHP,5,300,400,5\n"}});
  // Starts after Load, so the check for zero lines below speaks of the lookups only.
  platform::LogCapture capture;
  auto& table = Table<SlotOptionDataTable>();
  // Seven lines go in and six rows come out: the line with id 0 is dropped.
  EXPECT_EQ(table.Count(), 6u);
  // Grade 0 stands for any grade, and ItemOption::None removes nothing.
  EXPECT_EQ(Ids(table.GetRandomList(EquipSlot::Weapon, 0, ItemOption::None)), (std::vector<int32_t>{1, 2, 3, 6}));
  // Rows 1 and 2 are the Weapon rows of grade 3; removing MaxHP leaves row 1.
  EXPECT_EQ(Ids(table.GetRandomList(EquipSlot::Weapon, 3, ItemOption::MaxHP)), (std::vector<int32_t>{1}));
  EXPECT_EQ(Ids(table.GetRandomList(EquipSlot::Weapon, 0, ItemOption::MaxHP)), (std::vector<int32_t>{1, 3}));
  // Row 5 writes its slot as the number 2, which reads as SubWeapon.
  EXPECT_EQ(Ids(table.GetRandomList(EquipSlot::SubWeapon, 3, ItemOption::None)), (std::vector<int32_t>{5}));
  EXPECT_TRUE(table.GetRandomList(EquipSlot::Boot, 0, ItemOption::None).empty());
  ASSERT_NE(table.GetValue(3, ItemOption::MaxHP), nullptr);
  EXPECT_EQ(table.GetValue(3, ItemOption::MaxHP)->id, 2);  // the first of that grade and stat
  EXPECT_EQ(table.GetValue(3, ItemOption::MaxHP)->stat_max_value, 200);
  EXPECT_EQ(table.GetValue(2, ItemOption::MaxHP), nullptr);
  // The null result for grade 2 just above logged nothing, while a missing id below does log.
  EXPECT_EQ(capture.Lines().size(), 0u);
  EXPECT_EQ(table.GetValue(7), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist SlotOptionData id : 7"));
  // The sheet writes grades as numbers, so the enum's numbering has to stay in step with the data.
  EXPECT_EQ(static_cast<int>(SlotOptionDataTable::SlotOptionGrade::SS), 6);
}

TEST(SlotOptionDataTableAsset, UnknownSlotOrStatLogsAndKeepsTheRow) {
  platform::LogCapture capture;
  SlotOptionDataTableAsset asset;
  const auto issues = Import(asset, "Slot.csv", std::string(kHeader) + "1,weapon,SlotOption_p_dam,1,1,2,1\n2,Boot,Sparkle,1,1,2,1\n");
  // Both rows stay in the list, with None in place of the name that was not recognised.
  ASSERT_EQ(asset.list.size(), 2u);
  EXPECT_EQ(asset.list[0].d->slot, EquipSlot::None);  // slot names are matched with their case
  EXPECT_EQ(asset.list[1].d->stat, ItemOption::None);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "ERROR : NOT EXIST EquipSlot => weapon"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "ERROR : NOT EXIST ItemOption => Sparkle"));
  // The data build is told, as warnings with the place.
  ASSERT_EQ(issues.size(), 3u);
  EXPECT_EQ(CsvImportReport::Describe(issues[0]), "Slot.csv:2: warning: column slot: \"weapon\" names no EquipSlot");
  EXPECT_EQ(CsvImportReport::Describe(issues[1]), "Slot.csv:3: warning: column stat: \"Sparkle\" names no ItemOption");
  // A slot of one option cannot give a dice result of two different lines.
  EXPECT_EQ(CsvImportReport::Describe(issues[2]),
            "Slot.csv:3: error: column stat: slot Boot has fewer than two options: a dice result needs two different ones");
}

}  // namespace
