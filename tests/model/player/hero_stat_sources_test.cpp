// A preview copy of the loaded hero, and the hero's stat bonus sources each adding once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "platform/log.h"
#include "user_data_fixture.h"

namespace {

using namespace user_data_test;

TEST_F(UserDataTest, APreviewCopyTakesTheLookGearAndProgressButNotThePurse) {
  user->LoadFrom(Record(SampleDocument()));
  HeroData preview;
  hero().CopyTo(preview);
  EXPECT_EQ(preview.level, 42);
  EXPECT_EQ(preview.equip.Get(EquipSlot::Weapon), 30512);
  EXPECT_EQ(preview.inventory.itemTable.size(), 41u);
  // The record and the visited maps come along; the preview keeps its own last field map.
  EXPECT_EQ(preview.progress.ToServerData(), "104,0,1");
  EXPECT_EQ(preview.petInfo.selectedPetId, 2);
  EXPECT_EQ(preview.titleInfo.GetHoldTitleToServerData(), "1,2");
  EXPECT_EQ(preview.wealth.gold, 0);
  EXPECT_TRUE(preview.name.empty());
  EXPECT_THROW(static_cast<void>(hero().ToServerData()), std::logic_error);
}

// The hero's bonus sources on a bare hero, one at a time: each adds its rows once per refresh, and
// the selected pet's upgrades only while it is selected. Sample rows: pet 2 gives MaxHP 500 (and
// GoldBonus), pet upgrade 1 is MaxHP 100 a level, title 1 owns MaxHP 100 and worn PhysicalDamage
// 10, book entry 10003 completes MaxHP 50, gold training 3 is MaxHPMul 0.005 a level.
TEST_F(UserDataTest, EachBonusSourceOfTheHeroAddsOnce) {
  user->LoadFrom(Record(NewAccountDocument()));
  HeroData& h = hero();
  h.inventory.Reset();
  h.equip.Reset();
  // A new account rolls its slot-option presets; empty lines add nothing.
  h.slotOptionInfo.Reset();
  const auto refreshed = [&](StatType stat) {
    h.RuntimeStat.Refresh(&h, nullptr);
    const double first = h.RuntimeStat.Get(stat);
    h.RuntimeStat.Refresh(&h, nullptr);
    EXPECT_EQ(h.RuntimeStat.Get(stat), first) << "a second refresh adds nothing more";
    return first;
  };
  const double base = refreshed(StatType::MaxHP);
  const double baseDamage = refreshed(StatType::PhysicalDamage);

  ASSERT_TRUE(h.petInfo.Add(2));
  EXPECT_EQ(refreshed(StatType::MaxHP), base + 500);
  h.petInfo.SetUpgradeLevel(ItemOption::MaxHP, 4);
  EXPECT_EQ(refreshed(StatType::MaxHP), base + 500) << "upgrades wait for a selected pet";
  h.petInfo.selectedPetId = 2;
  EXPECT_EQ(refreshed(StatType::MaxHP), base + 900);
  h.petInfo.selectedPetId = 0;
  h.petInfo.Reset();

  h.titleInfo.LoadData(1, "1");
  EXPECT_EQ(refreshed(StatType::MaxHP), base + 100);
  EXPECT_EQ(refreshed(StatType::PhysicalDamage), baseDamage + 10);
  h.titleInfo.Reset();

  Game::Network::Server::MobKillResponse kills;
  kills.book = Game::Network::Server::IntArrays{{10003, 100, 1}};
  h.monKillInfo.CopyFrom(&kills);
  EXPECT_EQ(refreshed(StatType::MaxHP), base + 50);
  h.monKillInfo.Reset();

  h.upGoldInfo.LoadData("0,0,0,100");
  EXPECT_GT(refreshed(StatType::MaxHP), base);
  h.upGoldInfo.Reset();
  EXPECT_EQ(refreshed(StatType::MaxHP), base);

  // A slot-option line of 100000 multiplies its stat by 1.1 (a damage stat stays whole), only while
  // its preset is open.
  Game::Network::Server::HeroSlotOptionPresetItemResponse line{1, "SlotOption_p_dam", 100000};
  h.slotOptionInfo.GetPresetData(0, EquipSlot::Weapon)->current[0].Reset(line);
  EXPECT_EQ(refreshed(StatType::PhysicalDamage), std::round((static_cast<double>(0.1f) + 1) * baseDamage));
  h.slotOptionInfo.GetPresetData(0)->open = false;
  EXPECT_EQ(refreshed(StatType::PhysicalDamage), baseDamage);
}

}  // namespace
