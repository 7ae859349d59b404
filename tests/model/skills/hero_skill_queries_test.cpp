// The hero's questions about its hands, points and the weapon its skills need.
#include <gtest/gtest.h>

#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "skill_tables_fixture.h"

namespace {

// Gives the hero two weapons, a shield and a dagger, with one skill tied to melee weapons and one
// open to all.
class HeroSkillQueriesTest : public skill_test::SkillHeroTest {
 protected:
  void SetUp() override {
    // 2 skill points and 5 stat points per level, so the level 4 hero below has 8 and 20.
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                     "id,value_type,value\nskill_point_per_level,int,2\nCHARACTER_STAT_POINT_PER_LEVEL,int,5\n");
    AddItems(
        "1001,Weapon,Sword,sw,n,i,i,0,0\n"
        "1002,Weapon,Bow,bw,n,i,i,0,0\n"
        "4001,SubWeapon,Shield,sh,n,i,i,0,0\n"
        "4002,SubWeapon,Dagger,dg,n,i,i,0,0\n");
    AddWeapons("1001,Normal,1,true,,Melee,\n1002,Normal,1,true,,Ranged,\n");
    AddActiveSkills(ActiveRow(1, 1, "Melee", 0, 1) + ActiveRow(2, 1, "All", 0, 1));
    AddLevelUps("1,1,1,1,100,200,300,400\n");
    AddPassives("1,p1,Normal,i,20,True,0,0,1,1,MaxHP,10,2.5,None,0,0,None,0,0\n");
    LoadToEnd();
    for (int no : {1001, 1002, 4001, 4002}) hero.inventory.AddItem(no, 1);
  }

  HeroData hero;
};

TEST_F(HeroSkillQueriesTest, AttackStateFollowsTheWornWeapons) {
  struct Case {
    int weapon;
    int subWeapon;
    bool right, left, both;
  };
  // 0 is an empty slot. A bare right hand still attacks beside a shield, but not beside a dagger,
  // which then attacks with the left alone; sword and dagger together use both hands.
  const Case cases[] = {
      {0, 4001, true, false, false},
      {1001, 4002, true, true, true},
      {0, 4002, false, true, false},
      {1001, 0, true, false, false},
  };
  for (const Case& c : cases) {
    // Both slots are set in every case, because the hero is shared and would keep the items of the
    // case before.
    hero.equip.Set(EquipSlot::Weapon, c.weapon);
    hero.equip.Set(EquipSlot::SubWeapon, c.subWeapon);
    hero.RefreshAttackState();
    EXPECT_EQ(hero.RightAttackable, c.right) << c.weapon << "/" << c.subWeapon;
    EXPECT_EQ(hero.LeftAttackable, c.left) << c.weapon << "/" << c.subWeapon;
    EXPECT_EQ(hero.BothHandsAttack, c.both) << c.weapon << "/" << c.subWeapon;
  }
  EXPECT_FALSE(HeroData::IsAttackableEquipItem(nullptr));
}

TEST_F(HeroSkillQueriesTest, PointsAndTheSkillReset) {
  hero.level = 4;
  hero.stat.str = 6;
  hero.stat.con = 4.5;
  // 4 x 5 = 20 points. The stats add up to 10.5, but the half point is not counted as spent.
  EXPECT_EQ(hero.GetStatPoint(), 20 - 10);
  EXPECT_FALSE(hero.SkillResetAble());
  ASSERT_TRUE(hero.activeSkill.Add(1, 3));
  ASSERT_TRUE(hero.passiveSkill.Add(1, 1));
  // Of the 8 points, the active skill at level 3 takes 1 + 2 and the passive at level 1 takes 1.
  EXPECT_EQ(hero.GetRemainSkillPoint(), 8 - 3 - 1);
  EXPECT_TRUE(hero.SkillResetAble());
  ASSERT_TRUE(hero.activeSkill.SetEquipSlot(hero.level, 1, 0, true));
  // The reset must clear both inventories and the quick slot; a passive left behind would keep the
  // remainder at 7.
  hero.SkillReset();
  EXPECT_EQ(hero.GetRemainSkillPoint(), 8);
  EXPECT_TRUE(hero.activeSkill.EquipSlot().empty());
  EXPECT_FALSE(hero.SkillResetAble());
}

TEST_F(HeroSkillQueriesTest, ASkillsWeaponCheckReadsTheWornWeapon) {
  ASSERT_TRUE(hero.activeSkill.Learn(1));
  ASSERT_TRUE(hero.activeSkill.Learn(2));
  // Empty hands fail the melee skill but pass the one marked All, and the bow fails it as well for
  // being ranged.
  EXPECT_FALSE(hero.IsAvaliableWeaponInUseActiveSKill(1)) << "no weapon";
  EXPECT_TRUE(hero.IsAvaliableWeaponInUseActiveSKill(2));
  hero.equip.Set(EquipSlot::Weapon, 1002);
  EXPECT_FALSE(hero.IsAvaliableWeaponInUseActiveSKill(1));
  hero.equip.Set(EquipSlot::Weapon, 1001);
  EXPECT_TRUE(hero.IsAvaliableWeaponInUseActiveSKill(1));
  EXPECT_FALSE(hero.IsAvaliableWeaponInUseActiveSKill(99)) << "not learned";
}

}  // namespace
