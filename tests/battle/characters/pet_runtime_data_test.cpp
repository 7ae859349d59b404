// The pet data's upgrade bonuses over upgrade rows of the test's own: skipped levels, the level cap,
// the result cap, and what a copy takes.
#include "battle/characters/pet_runtime_data.h"

#include <gtest/gtest.h>

#include "data/table_test_support.h"
#include "platform/log.h"

namespace {

class PetRuntimeDataTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    TableLoadTest::SetUp();
    content.AddTable("PetUpgradeDataTable", "PetUpgradeDataTableAsset",
                     "id,item_option,level_max,img_id,txt_id,per_up,decimal_places,max_stat_result,active_level,quest,"
                     "up_candy_value\n"
                     "1,MaxHP,10,i,t,150,0,1000,1,0,v\n2,PhysicalDamage,5,i,t,20,0,500,1,0,v\n"
                     "3,ExpBonus,10,i,t,0.01,2,0.1,1,0,v\n");
    LoadToEnd();
  }
};

TEST_F(PetRuntimeDataTest, BonusesSkipLevelZeroAndStopAtTheLevelAndResultCaps) {
  ZELRA::PetRuntimeData pet;
  ItemOptionLevelMap levels;
  levels[ItemOption::MaxHP] = 12;          // 150 x 10 = 1500, capped at 1000
  levels[ItemOption::PhysicalDamage] = 8;  // counted as level 5: 100
  levels[ItemOption::ExpBonus] = 0;        // skipped
  levels[ItemOption::GoldBonus] = 3;       // no upgrade row
  pet.Refresh(2, levels, 0.3f, 0.4f);
  EXPECT_EQ(pet.id, 2);
  EXPECT_FLOAT_EQ(pet.HpPotionRate, 0.3f);
  EXPECT_FLOAT_EQ(pet.MpPotionRate, 0.4f);
  const ItemOptionFloatMap& bonus = pet.GetBuffStats();
  ASSERT_EQ(bonus.size(), 2u);
  EXPECT_FLOAT_EQ(bonus.at(ItemOption::MaxHP), 1000.0f);
  EXPECT_FLOAT_EQ(bonus.at(ItemOption::PhysicalDamage), 100.0f);
  EXPECT_FALSE(bonus.contains(ItemOption::ExpBonus));

  // A copy takes the pet's own values only.
  ZELRA::PetRuntimeData copy;
  pet.MagnetRange = 120.0f;
  pet.MasterID = 7;
  pet.IsEquip = true;
  pet.CopyTo(copy);
  EXPECT_EQ(copy.id, 2);
  EXPECT_FLOAT_EQ(copy.MagnetRange, 120.0f);
  EXPECT_EQ(copy.MasterID, -1);
  EXPECT_FALSE(copy.IsEquip);
  EXPECT_EQ(copy.GetBuffStats().size(), 2u);
}

}  // namespace
