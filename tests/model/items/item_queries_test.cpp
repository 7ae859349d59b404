/*
 * Checks what items answer about their table rows, and the places where those rows drive something
 * else: cool times, rewards, decomposition and the event for a worn slot. Plain queries work on
 * loose ItemData values. The decompose limit and the slot event need the current hero, because
 * they depend on held copies and on what is worn. Cool times run on the game clock, which the test
 * moves by hand.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "battle/characters/character.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_event_channels.h"
#include "data/constant_data.h"
#include "item_tables_fixture.h"
#include "model/items/inventory_data.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "ui/framework/ui_manager.h"

namespace {

using Item::ItemData;

// The least a Character needs to be created, with no AI and no weapon effect, because the cool
// time manager asks for a character to track.
class TestMonster : public Character {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  CharacterType Type() const override { return CharacterType::Monster; }
  bool OnUpdate(float) override { return false; }
};

// Sword 30501 (speed 1, no projectile), bow 31001 (speed 1.2, arrows), shield 40001, potions 20001
// (HP, 1 s) and 20101 (buff, no cool time), boxes 22001 (random) and 22101 (select), goods 10006.
class ItemQueriesTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override { LoadSampleContent(); }
};

TEST_F(ItemQueriesTest, RowQueriesByKind) {
  const ItemData sword(30501, 1, false), bow(31001, 1, false), shield(40001, 1, false);
  const ItemData hp(20001, 1, false), buff(20101, 1, false), select(22101, 1, false), goods(10006, 1, false);
  EXPECT_EQ(sword.GetBaseSpeed(), 1.0f);
  EXPECT_EQ(bow.GetBaseSpeed(), 1.2f);
  EXPECT_EQ(hp.GetBaseSpeed(), 0.0f);
  EXPECT_EQ(bow.GetProjectileName(), "arrow");
  EXPECT_EQ(sword.GetAttackSound(), "sfx_sword");
  EXPECT_EQ(shield.GetAttackSound(), "sfx_shield");
  // An item without an attack sound gives nullopt and not an empty name, so callers must test for
  // it.
  EXPECT_EQ(hp.GetAttackSound(), std::nullopt);

  EXPECT_EQ(hp.Cooltime(), 1.0f);
  EXPECT_TRUE(hp.HasCooltime());
  EXPECT_FALSE(buff.HasCooltime());
  EXPECT_EQ(sword.CooltimeSec(), 0.0f);
  EXPECT_TRUE(select.IsSelectBox());
  EXPECT_FALSE(ItemData(22001, 1, false).IsSelectBox());

  ASSERT_NE(hp.GetMainOptions(), nullptr);
  EXPECT_EQ(*hp.GetMainOptions(), std::vector<ItemOption>{ItemOption::HPUp});
  ASSERT_NE(sword.GetMainOptions(), nullptr);
  EXPECT_EQ(sword.GetMainOptions()->front(), ItemOption::PhysicalDamage);
  // Goods and numbers without a row both give null, so the pointer has to be checked before it is
  // read.
  EXPECT_EQ(goods.GetMainOptions(), nullptr);
  EXPECT_EQ(ItemData(999999, 1, false).GetMainOptions(), nullptr);
}

TEST_F(ItemQueriesTest, RandomBoxListsHoldOwnedRandomBoxesOfTheSubType) {
  InventoryData inventory;
  inventory.AddItem(22001, 1);
  inventory.AddItem(22002, 1);
  inventory.AddItem(22101, 1);
  inventory.AddItem(20001, 1);
  std::vector<ItemData*> list;
  inventory.GetUsableRandomBoxList(list, SubType::Weapon);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0]->no, 22001);
  // The second call replaces the list, so box 22001 is gone from it. The held potion has this sub
  // type but is no box, and stays out.
  inventory.GetUsableRandomBoxList(list, SubType::Posion);
  EXPECT_TRUE(list.empty());
}

TEST_F(ItemQueriesTest, ItemCooltimesStartOnUse) {
  // The clock is static and may have been moved by another test. From 100, the potion's 1 s runs
  // to 101, and the later step to 101.1 passes it.
  GameSceneManager::ResetGameTime();
  GameSceneManager::AdvanceGameTime(100.0f);
  auto* monster = engine->CreateNode("Goblin")->AddComponent<TestMonster>();
  monster->SetRuntimeID(7);
  CooltimeManager* manager = CooltimeManager::Instance();
  const ItemData hp(20001, 1, false), buff(20101, 1, false);
  EXPECT_TRUE(manager->IsUseableItemTime(monster, &hp));
  manager->OnUseItem(monster, &hp);
  // Neither the buff, which has no cool time, nor a null item starts anything, so both stay usable
  // below.
  manager->OnUseItem(monster, &buff);
  manager->OnUseItem(monster, nullptr);
  EXPECT_FALSE(manager->IsUseableItemTime(monster, &hp));
  EXPECT_FLOAT_EQ(manager->GetRemainItemCooltime(monster, 20001), 1.0f);
  EXPECT_TRUE(manager->IsUseableItemTime(monster, &buff));
  EXPECT_TRUE(manager->IsUseableItemTime(monster, nullptr));
  GameSceneManager::AdvanceGameTime(1.1f);
  EXPECT_TRUE(manager->IsUseableItemTime(monster, &hp));
}

TEST_F(ItemQueriesTest, RewardsAndDecompositionOfAnOwnedItem) {
  ItemData sword(30501, 4, false);
  Item::RewardItemData reward;
  reward.Refresh(sword);
  EXPECT_EQ(reward.type(), RewardItemType::Item);
  EXPECT_EQ(reward.no, 30501);
  EXPECT_EQ(reward.count, 4);

  // docompose_info gives Normal rank 1 one break stone; the stone list gives Normal stones one too.
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(&sword), 1);
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(nullptr), 0);
  const ItemData rank2(30502, 1, false);
  EXPECT_EQ(ConstantDataTable::GetDecomposeStoneCount(&rank2), 2);

  HeroData* hero = GameSceneManager::Instance()->userData->CurrentHero();
  ItemData* owned = hero->inventory.AddItem(30501, 4);
  ItemData* stone = hero->inventory.AddItem(80001, 3);
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(owned), 4);
  // A grown entry keeps one copy back, so 4 copies leave 3 to decompose. The level returns to 0
  // below so that the worn slot alone explains the next 3.
  owned->level = 10;
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(owned), 3);
  owned->level = 0;
  hero->equip.Set(EquipSlot::Weapon, 30501);
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(owned), 3);
  // The lock overrides the count, whatever is held or worn.
  owned->lockDecompose = true;
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(owned), 0);
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(stone), 3);
  // Stones follow the same rule: one of 3 copies sits in a slot and 2 remain.
  hero->equip.Set(EquipSlot::Stone2, 80001);
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(stone), 2);
  EXPECT_EQ(ConstantDataTable::GetAvailableDecomposeCount(nullptr), 0);
}

TEST_F(ItemQueriesTest, MoreCopiesOfAWornItemAnnounceTheSlot) {
  GameEventEquipItem equipChannel;
  equipChannel.key = "equip";
  equipChannel.OnEnable();
  std::vector<std::pair<EquipSlot, ItemData*>> raised;
  platform::SceneNode* node = engine->CreateNode("listener");
  // The node is inactive while the listener gets its channel and response, so activating it
  // enables a listener that is complete.
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventEquipItemListener>();
  listener->gameEvent = &equipChannel;
  listener->response.push_back([&](GameEventEquipItemInfo* info) { raised.emplace_back(info->slotType, info->itemData); });
  node->SetActive(true);
  UIManager::Instance()->onChangeEquipItem = &equipChannel;

  HeroData* hero = GameSceneManager::Instance()->userData->CurrentHero();
  ItemData* sword = hero->inventory.AddItem(30501, 1);
  // No slot is filled yet, so additions raise nothing. Once the sword is worn, another bow still
  // raises nothing and two more swords raise one event, not one per copy.
  hero->inventory.AddItem(31001, 1);
  EXPECT_TRUE(raised.empty());
  hero->equip.Set(EquipSlot::Weapon, 30501);
  hero->inventory.AddItem(31001, 1);
  hero->inventory.AddItem(30501, 2);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], std::make_pair(EquipSlot::Weapon, sword));
  // The channel is a local variable and the UIManager outlives it, so the pointer must be cleared
  // before the test ends.
  UIManager::Instance()->onChangeEquipItem = nullptr;
}

}  // namespace
