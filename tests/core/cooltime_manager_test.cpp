/*
 * Tests the cooldown store: characters, UI controls and alert texts each map to a string key,
 * under which a lock time on the game clock is kept. OnUse writes the clock plus the duration, and
 * the query methods compare that lock time with the current clock. The clock is static, so a test
 * places it with ClockAt and moves it by AdvanceGameTime; nothing here waits for real time.
 * Characters without a key are never locked, and alerts need a living hero in
 * CharacterManager::MyCharacter before they are throttled.
 */
#include "support/idle_hero.h"
#include "battle/combat/cooltime_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "model/player/hero_data.h"
#include "platform/engine_fixture.h"

namespace {

// Has no content because only its type name matters: it becomes the first part of the key, as in
// UISave_0.
struct UISave {};

// The kind is handed in by the constructor, so one class can stand for any CharacterType when
// GetID picks a key by kind. The other overrides do nothing.
class TestCharacter : public Character {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  explicit TestCharacter(CharacterType type) : type_(type) {}
  CharacterType Type() const override { return type_; }
  bool OnUpdate(float) override { return false; }

 private:
  CharacterType type_;
};

using TestHero = test_support::IdleHero;

class CooltimeManagerTest : public platform_test::EngineTest {
 protected:
  CooltimeManagerTest() {
    // The clock is shared by the whole process, so time left over from an earlier test would shift
    // the lock times in this one.
    GameSceneManager::ResetGameTime();
    manager = CooltimeManager::Instance();
    monster = Spawn("Goblin", CharacterType::Monster, 7);
    heroData.userId = "user-1";
    hero = engine->CreateNode("Hero")->AddComponent<TestHero>();
    hero->Data = &heroData;
  }
  // MyCharacter is static and would otherwise still refer to this test's hero in the next one,
  // where the alert test without a hero depends on none being set.
  ~CooltimeManagerTest() override { CharacterManager::MyCharacter.Reset(); }

  TestCharacter* Spawn(const std::string& name, CharacterType type, int runtimeId) {
    // Node name and runtime id together form the key, such as 7_Goblin, so two characters of the
    // same name stay apart by their id.
    auto* character = engine->CreateNode(name)->AddComponent<TestCharacter>(type);
    character->SetRuntimeID(runtimeId);
    return character;
  }
  // Sets an absolute time: the reset makes the advance start from zero, whatever the clock showed
  // before.
  static void ClockAt(float seconds) {
    GameSceneManager::ResetGameTime();
    GameSceneManager::AdvanceGameTime(seconds);
  }

  CooltimeManager* manager = nullptr;
  TestCharacter* monster = nullptr;
  HeroData heroData;
  TestHero* hero = nullptr;
};

TEST_F(CooltimeManagerTest, CharacterKeysByKind) {
  EXPECT_EQ(CooltimeManager::GetID(monster), "7_Goblin");
  EXPECT_EQ(CooltimeManager::GetID(Spawn("Wolf", CharacterType::Creature, 12)), "12_Wolf");
  EXPECT_EQ(CooltimeManager::GetID(Spawn("Shadow", CharacterType::Alter, 3)), "3_Shadow");
  EXPECT_EQ(CooltimeManager::GetID(hero), "user-1");
  // These kinds get an empty key, the same answer as for a null character, and an empty key means
  // no cooldown is kept.
  for (CharacterType none : {CharacterType::None, CharacterType::Npc, CharacterType::Pet})
    EXPECT_EQ(CooltimeManager::GetID(Spawn("x", none, 1)), "") << static_cast<int>(none);
  EXPECT_EQ(CooltimeManager::GetID(nullptr), "");
  // A hero's key is the userId of its data, not its node name and id, so without data there is no
  // key.
  hero->Data = nullptr;
  EXPECT_EQ(CooltimeManager::GetID(hero), "");
}

TEST_F(CooltimeManagerTest, AFiveSecondCooldownFromClockHundred) {
  ClockAt(100.0f);
  manager->OnUse(monster, manager->itemLockTable, 3, 5.0f);
  EXPECT_FLOAT_EQ(manager->GetItemLockTime(monster, 3), 105.0f);

  struct Step {
    float advance;
    bool usable;
    float remain;
  };
  // The advances add up to clock 104, 105 and 105.1 against a lock time of 105. At 105 nothing
  // remains and the item is still locked, because the clock must be past the lock time and not
  // just equal to it.
  const Step steps[] = {{4.0f, false, 1.0f}, {1.0f, false, 0.0f}, {0.1f, true, 0.0f}};
  for (const Step& step : steps) {
    GameSceneManager::AdvanceGameTime(step.advance);
    EXPECT_EQ(manager->IsUseableItemTime(monster, 3), step.usable) << GameSceneManager::GameTime();
    EXPECT_FLOAT_EQ(manager->GetRemainItemCooltime(monster, 3), step.remain) << GameSceneManager::GameTime();
  }
  // The same item of another character, and another item, were never locked.
  EXPECT_TRUE(manager->IsUseableItemTime(Spawn("Goblin", CharacterType::Monster, 8), 3));
  EXPECT_TRUE(manager->IsUseableItemTime(monster, 4));
}

TEST_F(CooltimeManagerTest, AKeyNeverSetIsUsableOnceTheClockRuns) {
  manager->OnUse(monster, manager->itemLockTable, 1, 5.0f);  // gives the monster a store
  ClockAt(0.0f);
  EXPECT_FALSE(manager->IsUseableItemTime(monster, 2));  // lock time 0 is not before clock 0
  EXPECT_TRUE(manager->IsUseableItemTime(hero, 2));      // no store at all
  GameSceneManager::AdvanceGameTime(0.01f);
  EXPECT_TRUE(manager->IsUseableItemTime(monster, 2));
  EXPECT_EQ(manager->GetRemainItemCooltime(monster, 2), 0.0f);
  EXPECT_EQ(manager->GetItemLockTime(monster, 2), 0.0f);
}

TEST_F(CooltimeManagerTest, ANewCooldownReplacesTheRunningOneAndZeroStartsNothing) {
  ClockAt(10.0f);
  manager->OnUse(hero, manager->activeSkillTable, 20, 30.0f);
  // The second call sets the lock to 12 although the first had set 40. At clock 12.5 the skill is
  // free, which would fail if the longer cooldown won.
  manager->OnUse(hero, manager->activeSkillTable, 20, 2.0f);
  GameSceneManager::AdvanceGameTime(2.5f);
  EXPECT_TRUE(manager->IsUseableTime(hero, manager->activeSkillTable, 20));

  manager->OnUse(hero, manager->activeSkillTable, 21, 8.0f);
  // A duration of zero or less must leave the running lock alone, so it stays at 12.5 + 8 = 20.5
  // and does not drop to the current clock.
  manager->OnUse(hero, manager->activeSkillTable, 21, 0.0f);
  manager->OnUse(hero, manager->activeSkillTable, 21, -1.0f);
  EXPECT_FLOAT_EQ(manager->GetLockTime(hero, manager->activeSkillTable, 21), 20.5f);
}

TEST_F(CooltimeManagerTest, CharactersWithoutKeyAreNeverLocked) {
  ClockAt(50.0f);
  for (CharacterType kind : {CharacterType::None, CharacterType::Npc, CharacterType::Pet}) {
    TestCharacter* other = Spawn("other", kind, 5);
    manager->OnUse(other, manager->itemLockTable, 1, 30.0f);
    EXPECT_TRUE(manager->IsUseableItemTime(other, 1));
    EXPECT_EQ(manager->GetItemLockTime(other, 1), 0.0f);
  }
  // OnUse must not create an entry under the empty key, or all characters without a key would
  // share one cooldown.
  EXPECT_TRUE(manager->itemLockTable.empty());
}

TEST_F(CooltimeManagerTest, TheUIThrottleLetsOneUsePerCooldown) {
  EXPECT_EQ(CooltimeManager::GetUIUseID<UISave>(0), "UISave_0");
  ClockAt(1.0f);
  // TryUIUse checks and locks in one call. The first use at clock 1 locks until 61, so 60 is
  // refused and 61 is accepted, which differs from item cooldowns that are still locked at the
  // exact time. The accepted call locks again until 121, so an immediate repeat fails.
  EXPECT_TRUE(manager->TryUIUse<UISave>(0, 60.0f));
  GameSceneManager::AdvanceGameTime(59.0f);
  EXPECT_FALSE(manager->TryUIUse<UISave>(0, 60.0f));
  EXPECT_TRUE(manager->TryUIUse<UISave>(1, 60.0f));  // another control
  GameSceneManager::AdvanceGameTime(1.0f);            // exactly at the lock time
  EXPECT_TRUE(manager->TryUIUse<UISave>(0, 60.0f));
  EXPECT_FALSE(manager->TryUIUse<UISave>(0, 60.0f));
}

TEST_F(CooltimeManagerTest, AnAlertTextShowsOncePerTenSecondsOfGameTime) {
  CharacterManager::MyCharacter = hero;
  ClockAt(5.0f);
  ASSERT_TRUE(manager->IsShowAlert("nowcooltime"));
  // Showing the text at clock 5 hides it until 15. The exact end at 15 is still hidden, and 15.5
  // shows it again. Each text has its own lock, so another alert is not held back.
  manager->OnShowAlert("nowcooltime");
  EXPECT_FALSE(manager->IsShowAlert("nowcooltime"));
  EXPECT_TRUE(manager->IsShowAlert("notenoughmp"));

  GameSceneManager::AdvanceGameTime(10.0f);
  EXPECT_FALSE(manager->IsShowAlert("nowcooltime"));
  GameSceneManager::AdvanceGameTime(0.5f);
  EXPECT_TRUE(manager->IsShowAlert("nowcooltime"));
}

TEST_F(CooltimeManagerTest, WithoutAHeroAlertsAreNotThrottled) {
  ClockAt(5.0f);
  manager->OnShowAlert("nowcooltime");
  EXPECT_TRUE(manager->IsShowAlert("nowcooltime"));
  EXPECT_TRUE(manager->alertLockTable.empty());

  // A hero that is gone counts as none.
  CharacterManager::MyCharacter = hero;
  manager->OnShowAlert("saved");
  EXPECT_FALSE(manager->IsShowAlert("saved"));
  // The clock does not move between the two checks, so only the loss of the hero can turn the
  // answer from hidden to shown.
  engine->DestroyImmediate(hero->node());
  EXPECT_TRUE(manager->IsShowAlert("saved"));
}

TEST_F(CooltimeManagerTest, ClearingDropsSkillsButKeepsItemCooldowns) {
  ClockAt(1.0f);
  manager->OnUse(monster, manager->itemLockTable, 9, 20.0f);
  manager->OnUse(monster, manager->activeSkillTable, 101, 20.0f);
  // OnUse fills only the table it is given, so the use times are written by hand to give both
  // clearing calls something to remove.
  manager->activeSkillUsetimeTable["7_Goblin"][101] = 1.0f;
  manager->OnUse(hero, manager->itemLockTable, 9, 20.0f);
  manager->OnUse(hero, manager->activeSkillTable, 5, 20.0f);
  manager->activeSkillUsetimeTable["user-1"][5] = 1.0f;

  // Clear removes the character's whole entry from both skill tables, while ClearSkillCooltimeAll
  // below empties the entries and leaves the key in place. Code that looks up a character after
  // clearing must expect either state. Item locks survive both calls.
  manager->Clear(monster);
  EXPECT_TRUE(manager->IsUseableTime(monster, manager->activeSkillTable, 101));
  EXPECT_FALSE(manager->activeSkillTable.contains("7_Goblin"));
  EXPECT_FALSE(manager->activeSkillUsetimeTable.contains("7_Goblin"));
  EXPECT_FALSE(manager->IsUseableItemTime(monster, 9));

  manager->ClearSkillCooltimeAll(hero);
  EXPECT_TRUE(manager->IsUseableTime(hero, manager->activeSkillTable, 5));
  ASSERT_TRUE(manager->activeSkillUsetimeTable.contains("user-1"));  // emptied, still registered
  EXPECT_TRUE(manager->activeSkillUsetimeTable["user-1"].empty());
  EXPECT_TRUE(manager->activeSkillTable.contains("user-1"));
  EXPECT_FALSE(manager->IsUseableItemTime(hero, 9));
}

TEST_F(CooltimeManagerTest, TheStoreIndexerReadsAndWritesLockTimes) {
  CooltimeData<std::string> store;
  // The store works without a manager and takes any key type. Reading a key that was never set
  // yields 0, and once the clock has passed the lock the remaining time stops at 0 instead of
  // going to -7.5.
  store["a"] = 12.5f;
  EXPECT_FLOAT_EQ(store["a"], 12.5f);
  EXPECT_EQ(store["b"], 0.0f);
  ClockAt(20.0f);
  EXPECT_EQ(store.GetRmainTime("a"), 0.0f);
  EXPECT_TRUE(store.IsUseableTime("a"));
  store.Clear();
  EXPECT_TRUE(store.lockTimes.empty());
}

}  // namespace
