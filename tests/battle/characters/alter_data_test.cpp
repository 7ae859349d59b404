// What an alter ego copies from its master: the skills it may use, the weapons and which hands
// attack, the life and stat share, and the rows its slots answer with.
#include <gtest/gtest.h>

#include <vector>

#include "battle/characters/alter_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/skills/skill_tables_fixture.h"

namespace {

using ZELRA::AlterData;

// A small set of item, weapon, skill and level rows is loaded, and the hero gets one of each item.
// A test dresses the hero with Wear, refreshes an AlterData from it and compares the result with
// what the hero had on at that moment. The order matters: tables first, then items, then Wear,
// then Refresh, because the data is filled once and does not follow the hero afterwards. The tests
// also take pieces out of the filled data to see which source answers next.
class AlterDataTest : public skill_test::SkillHeroTest {
 protected:
  void SetUp() override {
    AddPointsPerLevel(2);
    AddItems(
        "1001,Weapon,Sword,sw,n,sword_img,i,0,0\n"
        "1002,Weapon,Bow,bw,n,bow_img,i,0,0\n"
        "4001,SubWeapon,Shield,sh,n,shield_img,i,0,0\n"
        "4002,SubWeapon,Dagger,dg,n,dagger_img,i,0,0\n");
    AddWeapons("1001,Normal,1,true,,Melee,\n1002,Normal,1,true,,Ranged,\n");
    std::string locked = ActiveRow(2, 1, "All", 0, 1);
    // Turns the last False of the three flags into True, which is the ego lock. The length 18 is
    // that of the searched text. If the row format changes and the text is not found, replace
    // throws on the bad position, so the setup fails instead of testing an unlocked skill.
    locked.replace(locked.find(",True,False,False,"), 18, ",True,False,True,");
    AddActiveSkills(ActiveRow(1, 1, "Melee", 0, 1) + locked + ActiveRow(3, 1, "All", 0, 1) +
                    ActiveRow(4, 1, "Ranged", 0, 1) + ActiveRow(5, 1, "All", 0, 1));
    AddLevelUps("1,1,1,1,100,200,300,400\n");
    LoadToEnd();
    for (int no : {1001, 1002, 4001, 4002}) hero.inventory.AddItem(no, 1);
    // Every quick slot open.
    hero.level = 1000;
    hero.partyId = 3;
  }
  // A number of 0 leaves that hand empty. RefreshAttackState comes last because the attack state
  // has to be worked out from both hands.
  void Wear(int weapon, int subWeapon) {
    hero.equip.Set(EquipSlot::Weapon, weapon);
    hero.equip.Set(EquipSlot::SubWeapon, subWeapon);
    hero.RefreshAttackState();
  }
  // Keeps the order of the stored skills, so comparing the result checks order as well as content.
  static std::vector<int32_t> SkillNumbers(const AlterData& data) {
    std::vector<int32_t> numbers;
    for (const ActiveSkillData& skill : data.skills) numbers.push_back(skill.no);
    return numbers;
  }

  HeroData hero;
};

// Five skills are equipped and three must drop out, each for a different reason.
TEST_F(AlterDataTest, OnlyUsableEquippedSkillsAreCopiedInSlotOrder) {
  Wear(1001, 4001);
  // Skill 5 goes first so that slot order and number order differ: the survivors must read 5, 1
  // and not 1, 5.
  for (int no : {5, 1, 2, 3, 4}) {
    ASSERT_TRUE(hero.activeSkill.Add(no, 2));
    ASSERT_TRUE(hero.activeSkill.SetEquipSlot(hero.level, no, -1, true)) << no;
  }
  // Learned but at level 0.
  hero.activeSkill.Item(3)->level = 0;

  AlterData data;
  // The four values after the hero come back below as master ID 77, level 4, a life of 60 seconds
  // and a stat rate of 0.5.
  data.Refresh(&hero, 77, 4, 60.0f, 0.5f);
  // 2 is ego-locked, 3 has level 0, 4 needs a ranged weapon.
  EXPECT_EQ(SkillNumbers(data), (std::vector<int32_t>{5, 1}));
  EXPECT_TRUE(data.IsAvaliableWeaponInUseActiveSKill(1));
  // Skill 4 is equipped, but its row asks for a ranged weapon and sword 1001 is melee.
  EXPECT_FALSE(data.IsAvaliableWeaponInUseActiveSKill(4));
  ASSERT_NE(data.GetActiveSkillByID(5), nullptr);
  EXPECT_EQ(data.GetActiveSkillByID(5)->level, 2);
  EXPECT_EQ(data.GetActiveSkillByID(2), nullptr);

  EXPECT_EQ(data.name, "skill_name_210");
  EXPECT_EQ(data.MasterID, 77);
  EXPECT_EQ(data.partyId, 3);
  EXPECT_EQ(data.level, 4);
  EXPECT_FLOAT_EQ(data.lifeTime, 60.0f);
  EXPECT_FLOAT_EQ(data.StatRate, 0.5f);

  // The copies stand on their own: the master's reset leaves them.
  hero.SkillReset();
  // A copy that still pointed into the hero's own skill list would be lost or changed by the
  // reset.
  ASSERT_NE(data.GetActiveSkillByID(1), nullptr);
  EXPECT_EQ(data.GetActiveSkillByID(1)->level, 2);
}

TEST_F(AlterDataTest, TheHandFlagsFollowTheMastersWeapons) {
  struct Case {
    int weapon;
    int subWeapon;
    bool right, left, both;
  };
  // A dagger alone attacks with the left hand, empty hands still attack with the right, and a
  // sword with a dagger uses both and sets the combined flag.
  const Case cases[] = {
      {0, 4002, false, true, false},
      {0, 0, true, false, false},
      {1001, 4002, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.weapon << "/" << c.subWeapon);
    Wear(c.weapon, c.subWeapon);
    // A new object for each case, so no flag or item left by the case before can make a check
    // pass.
    AlterData data;
    data.Refresh(&hero, 1, 1, 10.0f, 0.5f);
    EXPECT_EQ(data.RightAttackable, c.right);
    EXPECT_EQ(data.LeftAttackable, c.left);
    EXPECT_EQ(data.BothHandsAttack, c.both);
    EXPECT_EQ(data.GetEquipItem(static_cast<int>(EquipSlot::Weapon)) != nullptr, c.weapon != 0);
    EXPECT_EQ(data.GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)) != nullptr, c.subWeapon != 0);
  }
}

TEST_F(AlterDataTest, SlotRowsFallBackToTheSnapshotAndCopiesCarryOnlyTheirShare) {
  Wear(1002, 4001);
  AlterData data;
  data.Refresh(&hero, 9, 3, 20.0f, 0.25f);
  EXPECT_EQ(data.GetEquipItemSubType(static_cast<int>(EquipSlot::Weapon)), SubType::Bow);
  EXPECT_EQ(data.GetEquipItemSubType(static_cast<int>(EquipSlot::SubWeapon)), SubType::Shield);
  EXPECT_EQ(data.GetEquipItemSubType(static_cast<int>(EquipSlot::Armor)), SubType::None) << "nothing worn there";

  // Without the worn item the snapshot's number answers.
  data.items[EquipSlot::Weapon] = nullptr;
  const Item::ItemInfo* row = data.GetEquipItemInfo(static_cast<int>(EquipSlot::Weapon));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 1002);
  // The lookup has two sources: the worn item, then the number in the snapshot. With both gone the
  // row is null and the sub-type is None.
  data.skinData.equipments.clear();
  EXPECT_EQ(data.GetEquipItemInfo(static_cast<int>(EquipSlot::Weapon)), nullptr);
  EXPECT_EQ(data.GetEquipItemSubType(static_cast<int>(EquipSlot::Weapon)), SubType::None);

  // 20 seconds less 5 leaves 15, and the copy below must carry this reduced value, not the
  // original 20.
  data.ReduceLifeTime(5.0f);
  EXPECT_FLOAT_EQ(data.lifeTime, 15.0f);

  // Master, party, level and remaining life are copied. The stat rate, name and worn items stay at
  // their defaults, so a copy cannot stand in for refreshed data.
  AlterData copy;
  data.CopyTo(copy);
  EXPECT_EQ(copy.MasterID, 9);
  EXPECT_EQ(copy.partyId, 3);
  EXPECT_EQ(copy.level, 3);
  EXPECT_FLOAT_EQ(copy.lifeTime, 15.0f);
  EXPECT_FLOAT_EQ(copy.StatRate, 0.0f) << "not copied";
  EXPECT_TRUE(copy.name.empty());
  EXPECT_EQ(copy.GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)), nullptr);
}

}  // namespace
