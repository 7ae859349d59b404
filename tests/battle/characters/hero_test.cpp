// The hero kind over the sample player's hero: automatic potions, experience, the attack key's two
// searches, the weapon's damage kind and effect name, warps and the stat mirror.
#include "battle/characters/hero.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/input_manager.h"
#include "battle/characters/check_test_status.h"
#include "battle/hero_fixture.h"
#include "battle/combat/cooltime_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/player/hero_data.h"
#include "model/player/user_data_fixture.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/log.h"

namespace {

using namespace battle_test;
using platform::Vector3;

// The monsters of these tests register under 2 and 3, so their ids never meet the hero's.
constexpr int kHeroID = 1;
// The sample small HP and MP potions.
constexpr int32_t kHpPotion = 20001, kMpPotion = 20011;
// The repeat check goes by this exact key, so the tests below see a toast only through IsShowAlert
// turning false for it.
constexpr const char* kNoPotion = "slot_posion_not_enough";

// Keeps the raised characters in order, so comparing the whole vector checks both how often an
// event came and for whom.
class CountingCharacterEvent : public GameEventCharacter {
 public:
  void Raise(Character* character) override { raised.push_back(character); }
  std::vector<Character*> raised;
};

class HeroKindTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    RelationManager::Instance()->Initialize();
    data = &hero();
    // Cool times and the toasts' repeat check are kept per player.
    data->userId = "hero-test";
    // Read only after Initialize above, which sets up the parties.
    data->partyId = RelationManager::Instance()->MyHeroParty->ID;
    character = MakeHero(*engine, "hero", nullptr);
    character->Refresh(data, true);
    registry.Add(kHeroID, character);
    CharacterManager::SetMyCharacter(character);
    world = engine->CreateNode("world")->AddComponent<TestWorld>();
    world->Use(MapType::Field);
    world->SetCurrentHero(character);
    // A slot holds just an item number while the stack lives in the inventory, so a slot can go on
    // naming a potion that has run out.
    data->equip.Set(EquipSlot::Usable1, kHpPotion);
    data->equip.Set(EquipSlot::Usable2, kMpPotion);
    ASSERT_NE(data->AddItem(kHpPotion, 5), nullptr);
    ASSERT_NE(data->AddItem(kMpPotion, 5), nullptr);
    // The hook is static and the lambda captures this fixture, so the old one is kept here and
    // must go back before the fixture ends.
    previousEffect = ItemExtension::ApplyItemUseEffect;
    ItemExtension::ApplyItemUseEffect = [this](Character&, const Item::ItemData& item, bool& useBuff, bool, bool) {
      used.push_back(item.no);
      useBuff = false;
      return true;
    };
  }
  // Both the hook and MyCharacter are static and would otherwise carry this test's objects into
  // the next test.
  void TearDown() override {
    ItemExtension::ApplyItemUseEffect = previousEffect;
    CharacterManager::MyCharacter.Reset();
  }

  CharacterRuntimeStat& Stat() { return data->RuntimeStat; }
  // HP and MP as fractions of pools of 1000.
  void SetPools(double hp, double mp) {
    Stat().Set(StatType::MaxHP, 1000);
    Stat().Set(StatType::MaxMP, 1000);
    Stat().Set(StatType::HP, hp * 1000);
    Stat().Set(StatType::MP, mp * 1000);
  }
  // One hero step with every item cool time over.
  void Step() {
    GameSceneManager::AdvanceGameTime(100.0f);
    character->OnUpdate(1.0f / 60.0f);
  }
  TestCharacter* Monster(int id, Vector3 at) {
    TestData& monster = monsterData.emplace_back();
    monster.position = at;
    monster.partyId = RelationManager::Instance()->MonsterParty->ID;
    TestCharacter* made = MakeCharacter(*engine, "monster" + std::to_string(id), &monster);
    registry.Add(id, made);
    return made;
  }

  HeroData* data = nullptr;
  Hero* character = nullptr;
  TestWorld* world = nullptr;
  // Item numbers in the order the hero used them, filled by the hook from SetUp.
  std::vector<int> used;
  ItemExtension::ApplyItemUseEffectFunction previousEffect;
  // A deque, because characters are given pointers to these elements and adding at its end leaves
  // earlier elements where they are.
  std::deque<TestData> monsterData;
  Registry registry;
};

TEST_F(HeroKindTest, PotionsBelowTheirThresholds) {
  const int32_t hpPotion = kHpPotion, mpPotion = kMpPotion;
  // Shows that the Refresh in SetUp already took the rate from the player's options, before the
  // cases overwrite it.
  ASSERT_FLOAT_EQ(character->hpPotionUseRate, data->optionInfo.GetAutoHpPotion());
  struct Case {
    const char* name;
    float hpRate, mpRate;
    double hp, mp;
    std::vector<int> used;
  };
  // The comparison is strict: 500 of 1000 at a rate of 0.5 uses nothing, 499 uses the HP potion.
  // When both pools are low, one step uses both, HP first.
  const Case cases[] = {
      {"exactly half uses nothing", 0.5f, 0.5f, 0.5, 0.5, {}},
      {"just below half", 0.5f, 0.5f, 0.499, 1.0, {hpPotion}},
      {"both below", 0.5f, 0.5f, 0.2, 0.1, {hpPotion, mpPotion}},
      {"rates of 1: any loss", 1.0f, 1.0f, 0.999, 1.0, {hpPotion}},
      {"rates of 1: full uses nothing", 1.0f, 1.0f, 1.0, 1.0, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    used.clear();
    character->hpPotionUseRate = k.hpRate;
    character->mpPotionUseRate = k.mpRate;
    SetPools(k.hp, k.mp);
    Step();
    EXPECT_EQ(used, k.used);
  }
}

// Each case breaks one condition while the pools are low enough for a potion, so an empty list can
// only come from that condition.
TEST_F(HeroKindTest, NoPotionOutsideTheWorldsHeroOrPotionWorlds) {
  struct Case {
    const char* name;
    MapType map;
    bool potions;
    bool currentHero;
    bool dead;
  };
  const Case cases[] = {
      {"cow dungeon", MapType::Cow, true, true, false},
      {"potions off", MapType::Field, false, true, false},
      {"not the world's hero", MapType::Field, true, false, false},
      {"dead", MapType::Field, true, true, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    world->Use(k.map);
    world->potions = k.potions;
    world->SetCurrentHero(k.currentHero ? character : nullptr);
    // Dead means 0 HP here; MP stays at a tenth, so an MP potion would still be due if death did
    // not stop it.
    SetPools(k.dead ? 0.0 : 0.1, 0.1);
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(used.empty());
  }
}

TEST_F(HeroKindTest, AMissingPotionIsToldOncePerRepeatWindow) {
  CooltimeManager* cooltimes = CooltimeManager::Instance();
  const int32_t hpPotion = kHpPotion;
  SetPools(0.1, 1.0);
  // True means the toast may be shown. Without this check, a false after the update could be left
  // from an earlier toast.
  ASSERT_TRUE(cooltimes->IsShowAlert(kNoPotion));
  // Using the whole stack removes the entry, so Get returns null while the slot still names the
  // potion.
  data->inventory.UseItem(hpPotion, data->inventory.Get(hpPotion)->count);
  ASSERT_EQ(data->inventory.Get(hpPotion), nullptr);
  character->OnUpdate(1.0f / 60.0f);
  EXPECT_FALSE(cooltimes->IsShowAlert(kNoPotion)) << "shown, and held back for a while";
  EXPECT_TRUE(used.empty());

  // An empty slot tells nothing.
  GameSceneManager::AdvanceGameTime(100.0f);
  // The window has to be over first, or the check at the end could not tell a new toast from the
  // old one.
  ASSERT_TRUE(cooltimes->IsShowAlert(kNoPotion));
  data->equip.Set(EquipSlot::Usable1, 0);
  character->OnUpdate(1.0f / 60.0f);
  EXPECT_TRUE(cooltimes->IsShowAlert(kNoPotion));
}

TEST_F(HeroKindTest, RefreshReadsThePotionOptions) {
  data->optionInfo.Set(HeroConfigData::ConfigType::AutoHpPotion, 0.7f);
  data->optionInfo.Set(HeroConfigData::ConfigType::AutoMpPotion, 0.2f);
  // Cleared first, so that 0.7 can only come from the option just set.
  character->hpPotionUseRate = 0.0f;
  character->RefreshPotionUseRate();
  EXPECT_FLOAT_EQ(character->hpPotionUseRate, 0.7f);
  EXPECT_FLOAT_EQ(character->mpPotionUseRate, 0.2f);
  // This is no HeroData and has no potion options, so both rates fall back to 1.
  TestData other;
  character->Refresh(&other, false);
  EXPECT_EQ(character->hpPotionUseRate, 1.0f);
  EXPECT_EQ(character->mpPotionUseRate, 1.0f);
  // The hero was handed a pointer to a local, so its own data goes back before that local ends.
  character->Refresh(data, false);
}

// AddExp returns the number of levels gained: 0 in every case of the table, 1 for the level-up at
// the end.
TEST_F(HeroKindTest, ExperienceAndItsBonus) {
  data->level = 1;
  data->exp = 0;
  CountingCharacterEvent expEvent, levelEvent;
  character->expGetEvent = &expEvent;
  character->levelUpEvent = &levelEvent;
  struct Case {
    const char* name;
    double bonus;
    uint64_t add;
    bool applyBonus;
    uint64_t gained;
  };
  // With a bonus of 1.5, 7 becomes 10.5 and counts as 10. A bonus of 0.5 would give 3, but the
  // full 7 is kept, so a bonus never takes experience away.
  const Case cases[] = {
      {"nothing still tells", 1.5, 0, true, 0},
      {"a bonus of exactly 1 leaves the amount", 1.0, 7, true, 7},
      {"a bonus above 1, truncated", 1.5, 7, true, 10},
      {"the bonus only when asked", 1.5, 7, false, 7},
      {"a bonus below 1 is none", 0.5, 7, true, 7},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    expEvent.raised.clear();
    Stat().Set(StatType::ExpBonus, k.bonus);
    const int32_t level = data->level;
    // The cases add up on one hero, 0 + 7 + 10 + 7 + 7 = 31 in all, so each measures its own gain
    // and the total has to stay below a level-up.
    const uint64_t before = data->exp;
    EXPECT_EQ(character->AddExp(k.add, k.applyBonus), 0);
    EXPECT_EQ(data->exp - before, k.gained);
    EXPECT_EQ(data->level, level);
    EXPECT_EQ(expEvent.raised, std::vector<Character*>{character});
  }
  EXPECT_TRUE(levelEvent.raised.empty());

  const int32_t level = data->level;
  Stat().Set(StatType::ExpBonus, 1.0);
  // One whole level's need comes on top of the 31 already held, and still only one level is
  // gained.
  const int32_t gained = character->AddExp(data->GetLevelUpExp(1, false), true);
  EXPECT_EQ(gained, 1);
  EXPECT_EQ(data->level, level + 1);
  EXPECT_EQ(levelEvent.raised, std::vector<Character*>{character});
  EXPECT_EQ(Stat().Get(StatType::HP), Stat().Get(StatType::MaxHP)) << "the level-up refreshes the hero whole";
}

TEST_F(HeroKindTest, TheAttackKeyTakesAFarTargetWithoutStartingAnAttack) {
  const float range = character->Range();
  ASSERT_GT(range, 0.0f);
  // At ten times the range, this is the only monster, so the search within reach finds nothing and
  // the wider one has to supply the target.
  Monster(2, {range * 10, 0, 0});
  character->OnKeyDownAttack();
  EXPECT_EQ(character->AttackTargetID, 2);
  EXPECT_FALSE(character->IsActiveAction(AttackWeapon));
  EXPECT_FALSE(character->IsActiveAction(AttackAuxiliary));

  // The key searches again although a target is held: the monster in reach replaces the far one,
  // and both weapon actions start.
  Monster(3, {range / 2, 0, 0});
  character->OnKeyDownAttack();
  EXPECT_EQ(character->AttackTargetID, 3);
  EXPECT_TRUE(character->IsActiveAction(AttackWeapon));
  EXPECT_TRUE(character->IsActiveAction(AttackAuxiliary));
}

TEST_F(HeroKindTest, SteeringByHandPicksATargetInReach) {
  const float range = character->Range();
  Character* far = Monster(2, {range * 10, 0, 0});
  Monster(3, {range / 2, 0, 0});
  // The far target is set by hand, so a change to 3 can only come from the input event.
  character->SetAttackTarget(far);
  InputEventData still;
  character->OnInputEvent(still);
  EXPECT_EQ(character->AttackTargetID, 2) << "no direction, no check";
  InputEventData steer;
  // The stick points along y while both monsters stand along x, so the pick goes by reach and not
  // by the direction steered.
  steer.direction = {0.0f, 1.0f};
  character->OnInputEvent(steer);
  EXPECT_EQ(character->AttackTargetID, 3);
}

TEST_F(HeroKindTest, ANewItemRefreshesTheStats) {
  CountingCharacterEvent statRefresh;
  character->statRefreshEvent = &statRefresh;
  const Item::ItemData* item = character->AddItem(30502, 1);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isNew);
  EXPECT_EQ(data->inventory.Get(30502), item);
  // Exactly one refresh for one new item; a second raise would fail here as well as none.
  EXPECT_EQ(statRefresh.raised.size(), 1u);
  character->statRefreshEvent = nullptr;

  TestData other;
  character->Refresh(&other, false);
  platform::LogCapture capture;
  // Adding goes through the hero's own player data; with any other data there is no inventory to
  // fill and the result is null.
  EXPECT_EQ(character->AddItem(30502, 1), nullptr);
  character->Refresh(data, false);
}

TEST_F(HeroKindTest, TheWeaponsDamageKindAndEffectName) {
  data->equip.Set(EquipSlot::Weapon, 0);
  EXPECT_EQ(character->GetWeaponSkillDamageType(), SkillDamageType::PhysicalDamage);
  EXPECT_EQ(character->GetBaseWeaponFxName(true, EquipSlot::Weapon), "");
  struct Case {
    int32_t no;
    // The name expected when the first argument of GetBaseWeaponFxName is false; ranged is the one
    // for true.
    const char* melee;
    const char* ranged;
  };
  // A sword without a projectile (its image stands in for a ranged swing) and a bow with arrows.
  const Case cases[] = {{30501, "", "sword_01"}, {31001, "arrow", "arrow"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.no);
    ASSERT_NE(data->AddItem(k.no, 1), nullptr);
    data->equip.Set(EquipSlot::Weapon, k.no);
    EXPECT_EQ(character->GetBaseWeaponFxName(false, EquipSlot::Weapon), k.melee);
    EXPECT_EQ(character->GetBaseWeaponFxName(true, EquipSlot::Weapon), k.ranged);
    // The sample weapons carry neither damage multiplier.
    platform::LogCapture capture;
    // With neither multiplier present the kind falls back to physical, and the error in the log is
    // the only sign of it.
    EXPECT_EQ(character->GetWeaponSkillDamageType(), SkillDamageType::PhysicalDamage);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error, "not defined skillDamageType"));
  }
}

TEST_F(HeroKindTest, WarpsNeedALiveHeroAndInAutoBattleAnInputFrame) {
  // Runs a frame before each update, so every call stands for the input of a frame of its own.
  const auto input = [this](bool withInput) {
    Frames(1);
    InputEventData event;
    if (withInput) event.direction = {0.0f, 1.0f};
    GameInput::Update(event, nullptr);
  };
  input(true);
  // Ends the input of the call before. Without auto battle the warp is allowed all the same; with
  // it, this quiet frame is what refuses.
  input(false);
  EXPECT_TRUE(character->EanbleWarp());
  character->SetAutoBattle(AIBattleType::AutoBattle);
  EXPECT_FALSE(character->EanbleWarp());
  input(true);
  EXPECT_TRUE(character->EanbleWarp());
  // The input frame still holds, so only the missing HP can turn the answer to false.
  Stat().Set(StatType::HP, 0);
  EXPECT_FALSE(character->EanbleWarp());
}

TEST_F(HeroKindTest, TheWalkToTheNextMapAndThePushLetGoOfTheMoveLock) {
  EXPECT_TRUE(character->StartMoveToNextMap({40, 5, 0}));
  auto* walk = ControllerOf(character)->Get<MoveAction<MoveToTargetPositionData>>(MoveToNextMap);
  EXPECT_EQ(walk->held.position, Vector3(40, 5, 0));
  // Locked by hand so that OnPush has something to release.
  character->GetAIController()->SetMoveLock(true);
  character->SetMyCharacter(true);
  character->OnPush();
  EXPECT_FALSE(character->GetAIController()->moveLock);
  EXPECT_FALSE(character->IsControllable());
}

TEST_F(HeroKindTest, TheStatMirrorFollowsTheStatsInUse) {
  auto* mirror = engine->CreateNode("status")->AddComponent<CheckTestStatus>();
  mirror->heroCharacter = character;
  // An entry that is already there when Mirror runs. It stays in first place with its 5
  // overwritten, and the stats in use are added behind it, hence the size plus one.
  mirror->listHeroStat.push_back({StatType::None, 5.0});
  mirror->Mirror();
  EXPECT_EQ(mirror->heroData, data);
  ASSERT_EQ(mirror->listHeroStat.size(), Stat().GetSettingStatTypes().size() + 1);
  EXPECT_EQ(mirror->listHeroStat[0].value, 0.0) << "a stat not in use reads 0";
  for (size_t i = 1; i < mirror->listHeroStat.size(); ++i)
    EXPECT_EQ(mirror->listHeroStat[i].value, Stat().Get(mirror->listHeroStat[i].statType));
}

}  // namespace
