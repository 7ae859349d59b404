/*
 * Checks how reward records are built from item rows, goods types, drop rows and mail contents,
 * and how select box rows turn into item lists. The reward cases share small item, weapon and
 * armour tables, which must be loaded to the end before a record can look up its name, grade and
 * icons. Several cases refresh the same record again and again, so a refresh also has to replace
 * what the one before it left. Select boxes are tested once by direct conversion and once through
 * the table loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "item_tables_fixture.h"
#include "model/items/drop_table.h"
#include "model/items/reward_item_data.h"
#include "model/items/select_box_info.h"
#include "model/stats/max_stat_info.h"

namespace {

using Item::ItemInfo;
using Item::RewardItemData;
using item_test::ItemTablesTest;
using platform::LogLevel;
using Sprites = RewardItemData::SpriteList;

class RewardTest : public ItemTablesTest {
 protected:
  void SetUp() override {
    // The goods rows differ in their code: Gold names a goods type, Sparkles names none and drives
    // the fallback case.
    AddItems(
        "1001,Weapon,Sword,sw,item_name_1001,sword_01,icon_sword_01,0,0\n"
        "2001,Armor,Metal,ar,item_name_2001,helm_01,icon_armor_01,0,0\n"
        "2002,Armor,Metal,ar2,item_name_2002,helm_02,icon_armor_02,0,0\n"
        "10001,Goods,Goods,Gold,goods_gold,goods_gold,icon_goods_gold,0,0\n"
        "10002,Goods,Goods,Sparkles,goods_x,goods_x,icon_goods_x,0,0\n");
    AddWeapons("1001,Rare,3,true,,Melee,s\n");
    // Armour 2001 refers to a body sprite and 2002 has an empty one, which gives both outcomes for
    // bodyIcons.
    AddArmors("2001,Unique,2,true,gold,cloth_01\n2002,Normal,1,true,none,\n");
    content.AddTable("MaxStatTable", "MaxStatTableAsset", "stat,maxValue\nAvoid,0.5\n");
    LoadToEnd();
  }
};

TEST_F(RewardTest, AnItemRecordCarriesWhatItsIconNeeds) {
  RewardItemData reward;
  // The last argument chooses the look: false takes the icon from the common atlas, true the
  // sprite worn on the hero.
  reward.Refresh<ItemInfo>(1001, 3, false);
  EXPECT_EQ(reward.type(), RewardItemType::Item);
  EXPECT_EQ(reward.no, 1001);
  EXPECT_EQ(reward.count, 3);
  EXPECT_EQ(reward.name, "item_name_1001");
  EXPECT_EQ(reward.subType, static_cast<int32_t>(SubType::Sword));
  EXPECT_EQ(reward.grade, ItemGrade::Rare);
  EXPECT_EQ(reward.rank, 3);
  EXPECT_EQ(reward.icons, (Sprites{{"atlas/ui/common", "icon_sword_01"}}));
  EXPECT_EQ(reward.bodyIcons, std::nullopt);
  EXPECT_FALSE(reward.isLoopIcon);

  // On a figure: the hero-look sprite, and an armour's body when its kind row names one.
  reward.Refresh<ItemInfo>(2001, 1, true);
  EXPECT_EQ(reward.icons, (Sprites{{"atlas/new_hero", "helm_01"}}));
  EXPECT_EQ(reward.bodyIcons, (Sprites{{"atlas/new_hero", "cloth_01"}}));
  reward.Refresh<ItemInfo>(2002, 1, true);
  EXPECT_EQ(reward.icons, (Sprites{{"atlas/new_hero", "helm_02"}}));
  // The record still held the body of 2001, so this also shows that a refresh clears it.
  EXPECT_EQ(reward.bodyIcons, std::nullopt);
}

TEST_F(RewardTest, GoodsRowsBecomeGoodsRecords) {
  RewardItemData reward;
  reward.Refresh<ItemInfo>(10001, 250, false);
  EXPECT_EQ(reward.type(), RewardItemType::Goods);
  // The number stays that of the item row, while subType now holds the goods type.
  EXPECT_EQ(reward.no, 10001);
  EXPECT_EQ(reward.subType, static_cast<int32_t>(GoodsType::Gold));
  EXPECT_EQ(reward.count, 250);
  EXPECT_EQ(reward.grade, ItemGrade::Normal);
  EXPECT_EQ(reward.name, "goods_gold");
  EXPECT_EQ(reward.icons, (Sprites{{"atlas/ui/common", "icon_goods_gold"}}));

  // A goods record by type keeps the number it had.
  reward.Refresh(GoodsType::Gold, 9);
  EXPECT_EQ(reward.no, 10001);
  EXPECT_EQ(reward.count, 9);

  // A code that names no goods type stays an item record.
  platform::LogCapture capture;
  reward.Refresh<ItemInfo>(10002, 1, false);
  EXPECT_EQ(reward.type(), RewardItemType::Item);
  EXPECT_EQ(reward.name, "goods_x");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "itemCode [Sparkles] 타입을 찾을 수 없습니다."));
}

TEST_F(RewardTest, BadNumbersAndRowTypesGiveUnknownRecords) {
  RewardItemData reward;
  // Filling the record first makes the zeros and empty values below proof of clearing, not just
  // defaults.
  reward.Refresh<ItemInfo>(1001, 3, false);
  platform::LogCapture capture;
  reward.Refresh<ItemInfo>(4242, 3, false);
  EXPECT_EQ(reward.type(), RewardItemType::Unknown);
  EXPECT_EQ(reward.no, 0);
  EXPECT_EQ(reward.count, 0);
  EXPECT_EQ(reward.name, "");
  EXPECT_EQ(reward.icons, std::nullopt);
  EXPECT_EQ(reward.grade, ItemGrade::None);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "존재하지 않는 아이템입니다. Type:ItemInfo no:4242"));

  // A row type without a reward form of its own.
  reward.Refresh<ItemInfo>(1001, 3, false);
  // This row does exist in its table, so the record becomes unknown because of the row's type and
  // not because of a missing number.
  reward.Refresh<MaxStatInfo>(static_cast<int32_t>(StatType::Avoid), 1, false);
  EXPECT_EQ(reward.type(), RewardItemType::Unknown);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "알려지지 않은 타입 입니다. [MaxStatInfo]"));
}

TEST_F(RewardTest, DropRowCountsAreBroughtIntoTheRowsRange) {
  Game::Drop::DropInfo ranged;
  ranged.dropItem = 1001;
  ranged.minValue = 3;
  ranged.maxValue = 5;
  Game::Drop::DropInfo fixed = ranged;
  // A maximum of 0 marks a fixed amount. Limiting 9 to an upper end of 0 would give 0, while the
  // expected count is the minimum, 3.
  fixed.maxValue = 0;
  struct Case {
    const Game::Drop::DropInfo* row;
    int64_t count;
    bool checkMinMax;
    int64_t expected;
  };
  // With the range 3 to 5, a count of 1 rises to 3, 4 stays and 9 drops to 5. With the check off,
  // 9 passes through unchanged.
  const Case cases[] = {
      {&ranged, 1, true, 3}, {&ranged, 4, true, 4}, {&ranged, 9, true, 5}, {&ranged, 9, false, 9},
      // A fixed amount is its minimum, never 0.
      {&fixed, 9, true, 3}, {&fixed, 1, true, 3}, {&fixed, 9, false, 9},
  };
  for (const Case& c : cases) {
    RewardItemData reward;
    reward.Refresh(*c.row, c.count, c.checkMinMax);
    EXPECT_EQ(reward.no, 1001);
    EXPECT_EQ(reward.count, c.expected) << c.count << " max " << c.row->maxValue;
  }
}

TEST_F(RewardTest, MailContentsAndCopies) {
  // The second argument is the item number here and the count becomes 1; for goods, as with gold
  // below, it is the amount.
  const RewardItemData item("", 1001);
  EXPECT_EQ(item.type(), RewardItemType::Item);
  EXPECT_EQ(item.no, 1001);
  EXPECT_EQ(item.count, 1);
  const RewardItemData gold("Gold", 500);
  EXPECT_EQ(gold.type(), RewardItemType::Goods);
  EXPECT_EQ(gold.subType, static_cast<int32_t>(GoodsType::Gold));
  EXPECT_EQ(gold.count, 500);
  platform::LogCapture capture;
  const RewardItemData odd("crown", 3);
  EXPECT_EQ(odd.type(), RewardItemType::Unknown);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "알려지지 않은 타입 입니다. type:crown"));

  RewardItemData copy;
  copy.Refresh(item);
  EXPECT_EQ(copy.no, 1001);
  EXPECT_EQ(copy.grade, ItemGrade::Rare);
  // The copy needs an icon list of its own: renaming and adding entries here must not reach the
  // record it was taken from.
  copy.icons->front().spriteName = "other";
  copy.icons->push_back({"atlas/ui/common", "second"});
  EXPECT_EQ(item.icons, (Sprites{{"atlas/ui/common", "icon_sword_01"}}));

  Item::AttendanceRewardItemData attendance;
  EXPECT_EQ(attendance.type(), RewardItemType::Unknown);
  EXPECT_EQ(attendance.day_count, 0);
  Item::MissionPassRewardItemData pass;
  EXPECT_EQ(pass.rewardId, 0);
  EXPECT_FALSE(pass.premium);
}

TEST(SelectBoxTest, OriginRowsStopAtTheFirstEmptyItem) {
  OriginSelectBoxInfo origin;
  origin.id = 22101;
  origin.item_1 = 11;
  origin.item_2 = 12;
  // The 0 ends the list, so 14 in the next column is dropped and only 11 and 12 remain.
  origin.item_3 = 0;
  origin.item_4 = 14;
  const std::shared_ptr<SelectBoxInfo> row = origin.ToData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 22101);
  EXPECT_EQ(row->items, (std::vector<int32_t>{11, 12}));
  EXPECT_FALSE(row->IsEmptyItem());
  // The check string is built from the converted row passed in, not from the origin's own fields,
  // as the empty row below shows.
  EXPECT_EQ(origin.GetDataCheckString(*row), "{\"id\":22101,\"items\":[11,12]}");
  SelectBoxInfo empty;
  EXPECT_TRUE(empty.IsEmptyItem());
  EXPECT_EQ(origin.GetDataCheckString(empty), "{\"id\":0,\"items\":[]}");
}

TEST_F(ItemTablesTest, SelectBoxesLoadFromTheirOriginRows) {
  // Row 5 fills all twelve columns, so its list ends without an empty item. Row 6 starts with -1,
  // which ends the list just as 0 does, and the 2 behind it is never taken.
  content.AddTable("SelectBoxTable", "SelectBoxTableInAsset",
                   "id,item_1,item_2,item_3,item_4,item_5,item_6,item_7,item_8,item_9,item_10,item_11,item_12\n"
                   "5,1,2,3,4,5,6,7,8,9,10,11,12\n"
                   "6,-1,2,0,0,0,0,0,0,0,0,0,0\n");
  platform::LogCapture capture;
  LoadToEnd();
  EXPECT_EQ(tables()->GetTableSet().FailedCheckKeyCount(), 0u);
  const SelectBoxInfo* full = tables()->Get<SelectBoxInfo>(5);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->items.size(), 12u);
  const SelectBoxInfo* none = tables()->Get<SelectBoxInfo>(6);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->IsEmptyItem());
}

}  // namespace
