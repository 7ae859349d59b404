// Monsters, gold and silver monsters and NPCs spawned through the character registry from small
// templates of the tests' own: damage rules, vanish and life timers, the shortcut, and their AIs on
// the manual clock, a set server clock and the seeded random source.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/characters/silver_monster.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/gold_boss_ai_controller.h"
#include "battle/combat/gold_monster_ai_controller.h"
#include "battle/combat/monster_ai_controller.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "data/monster_rows.h"
#include "data/table_test_support.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

using namespace battle_test;
using HitType = ProjectileHitData::HitResult::Type;
using platform::Vector3;
// Run alone would name the test's own Run.
using Act = CharacterActionType;

// A hero for monsters to aim at, with the test AI in place of its own and no weapon effect to look
// up.
class TargetHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
};

// Rows: an aggressive monster (reach 100, minimum range 40, sight 1000), a silver and a gold monster
// and a tough one for large hits.
constexpr int kMob = 2001, kSilver = 2003, kGold = 2004, kTough = 2005;

// A skill action that always offers skill 5 for auto use and runs for one step.
class AutoSkillAction : public SkillAction {
 public:
  using SkillAction::SkillAction;
  int GetUseableAutoSkillNo() override { return 5; }
};

// Builds a prefab of one character kind: the controller gets its action builder before the
// character component is added, and the look sits two levels down under "model".
template <class T>
std::unique_ptr<platform::SceneNode> Template(const std::string& name,
                                              std::function<void(TestController&)> build = nullptr) {
  auto node = platform::SceneNode::CreateTemplate(name);
  node->AddComponent<TestController>()->build = std::move(build);
  node->AddComponent<T>();
  node->CreateChild("model")->CreateChild("look")->AddComponent<TestLook>();
  return node;
}

class MonsterTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    // The rows differ only in kind and HP; the ranges are shared, so every test can place its
    // characters by the same distances.
    const auto row = [](int no, const char* subType, const char* hp) {
      return monster_test::Line(no, {{"sub_type", subType}, {"disposition", "1"}, {"hp", hp}, {"range", "100"},
                                     {"min_range", "40"}, {"visibility", "1000"}});
    };
    content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset",
                     monster_test::Header() + row(kMob, "Monster", "100") + row(kSilver, "Event", "100") +
                         row(kGold, "GoldAhng", "100") + row(kTough, "Monster", "100000000"));
    // Two lines of one NPC that share a sound and leave one cell empty, for the test of the loaded
    // sounds.
    content.AddTable("NpcReplyDataTable", "NpcReplyDataTableAsset",
                     "id,job_name,name,quick_move,chat_tag,chat_sound_1,chat_sound_2\n"
                     "1,smith,npc_smith,4,talk_1,smith_hello,\n"
                     "2,smith,npc_smith,4,talk_2,smith_work,smith_hello\n");
    // Both tables have to be added before this, as it loads the tables given so far.
    LoadToEnd();
    manager = CharacterManager::Instance();
    manager->Play();
    root = engine->CreateNode("units");
  }
  void TearDown() override {
    // The AI switch is static, so a test that turned it on must not leave it on for the next.
    AIController::SetUse(false);
    manager->Clear();
    ResourceManager::ClearBuiltInPrefabs();
  }

  // The monster template's actions; the default set unless a test gives its own before Ready.
  void Ready() {
    ResourceManager::AddBuiltInPrefab("prefab/hero", Template<TargetHero>("hero"));
    ResourceManager::AddBuiltInPrefab("prefab/monster", Template<Monster>("monster", monsterActions));
    ResourceManager::AddBuiltInPrefab("prefab/gold_monster", Template<GoldMonster>("gold"));
    ResourceManager::AddBuiltInPrefab("prefab/silver_monster", Template<SilverMonster>("silver"));
    ResourceManager::AddBuiltInPrefab("prefab/npc", Template<NPC>("npc"));
    // No test here spawns these three kinds, so plain test characters are enough for them.
    for (const char* address : {"prefab/pet", "prefab/creature", "prefab/alter"})
      ResourceManager::AddBuiltInPrefab(address, Template<TestCharacter>(address));
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 5 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsReady);
  }
  // One manager update of any length, so minutes can pass in a single step. It runs no engine
  // frame; that is what Frames is for.
  void Pass(float dt = 1.0f / 60.0f) { manager->OnUpdate(dt); }

  // Every call makes a new row, so two monsters never share data. The party is set after Refresh
  // has filled the row from the table.
  MonsterData* Row(int no, Vector3 at = {}, bool boss = false) {
    MonsterData& data = monsterData.emplace_back();
    data.Refresh(MapType::Field, no, at, boss);
    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    return &data;
  }
  // Puts the hero in the player's party but does not make it the player's own hero; a test that
  // needs that calls SetMyCharacter.
  TargetHero* SpawnTarget(Vector3 at) {
    TestData& data = heroData.emplace_back();
    data.partyId = RelationManager::Instance()->MyHeroParty->ID;
    data.position = at;
    return manager->SpawnCharacter<TargetHero>(manager->heroPool, &data, root, false);
  }
  // A hit from a hero with a boss bonus of 1, which changes nothing unless a test sets another.
  ProjectileHitData Payload(int64_t physical, int64_t spell = 0) const {
    ProjectileHitData hit;
    hit.ownerCharacterType = static_cast<int32_t>(CharacterType::Hero);
    hit.physicalDamage.finalDamage = physical;
    hit.spellDamage.finalDamage = spell;
    hit.bossDamageBonus = 1.0f;
    return hit;
  }
  static double Hp(const Character* c) { return c->Data->RuntimeStat.Get(StatType::HP); }

  platform::LogCapture quiet;
  CharacterManager* manager = nullptr;
  platform::SceneNode* root = nullptr;
  std::function<void(TestController&)> monsterActions;
  // Deques, because the characters are given pointers to the elements, which must stay in place as
  // more are added.
  std::deque<MonsterData> monsterData;
  std::deque<SummonMonsterData> summonData;
  std::deque<TestData> heroData;
  std::deque<NPCData> npcData;
};

TEST_F(MonsterTest, EachKindComesFromItsOwnPoolAndTreasureMonstersOneAtATime) {
  Ready();
  Monster* mob = manager->SpawnMonster(Row(kMob), root);
  ASSERT_NE(mob, nullptr);
  EXPECT_EQ(mob->AutoBattleType, AIBattleType::AutoBattle);
  EXPECT_NE(dynamic_cast<MonsterAIController*>(mob->AI()), nullptr);
  EXPECT_FLOAT_EQ(mob->MinRange(), 40.0f);

  // Two in one pass both come: the first is still pending when the second asks.
  GoldMonster* gold = manager->SpawnGoldMonster(Row(kGold), root);
  ASSERT_NE(gold, nullptr);
  EXPECT_NE(manager->SpawnGoldMonster(Row(kGold), root), nullptr);
  SilverMonster* silver = manager->SpawnSilverMonster(Row(kSilver), root);
  ASSERT_NE(silver, nullptr);
  Pass();
  // The pass above registered the first two, so another one of either kind is now refused.
  EXPECT_EQ(manager->SpawnGoldMonster(Row(kGold), root), nullptr);
  EXPECT_EQ(manager->SpawnSilverMonster(Row(kSilver), root), nullptr);

  NPCData& npc = npcData.emplace_back();
  npc.type = NPCType::Shop;
  NPC* shop = manager->SpawnNPC(&npc, root);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->Type(), CharacterType::Npc);
  EXPECT_EQ(shop->AutoBattleType, AIBattleType::None);
}

TEST_F(MonsterTest, AGoldMonsterVanishesSixHundredSecondsAfterItsFirstHitWithoutDying) {
  Ready();
  GoldMonster* gold = manager->SpawnGoldMonster(Row(kGold), root);
  ASSERT_NE(gold, nullptr);
  RecordingCharacterEvent deaths;
  gold->deathStartEvent = &deaths;
  Pass();

  // A tick before any hit does not start the timer.
  gold->OnDOT(Payload(30));
  EXPECT_FALSE(gold->isHit);
  Pass(700.0f);
  ASSERT_EQ(manager->Get(gold->RuntimeID()), gold);

  ProjectileHitData hit = Payload(500, 500);
  // Half of the current HP would be 50 of 100; together with the bonus of 2 it shows that neither
  // reaches the damage. The bonus is also set back to 1 in the payload itself.
  hit.targetHpDamage = 0.5f;
  hit.bossDamageBonus = 2.0f;
  gold->OnHit(ProjectileHitAction::Damage, hit);
  EXPECT_EQ(hit.result->damage, 1) << "physical 1, spell 0, no share of the current HP";
  EXPECT_FLOAT_EQ(hit.bossDamageBonus, 1.0f);
  ProjectileHitData later = Payload(5);
  Pass(300.0f);
  gold->OnHit(ProjectileHitAction::Damage, later);  // a later hit does not restart the timer
  // Full HP rules out that the monster goes because of its damage.
  gold->Data->RuntimeStat.RecoveryAll();
  // Kept beforehand, since the lookups below go by id and still have to work once the monster is
  // gone.
  const int id = gold->RuntimeID();
  // 300 + 299.5 is 599.5 seconds since the first hit; the last half second makes it exactly 600,
  // which is enough. Had the later hit restarted the timer, only 300 would have passed.
  Pass(299.5f);
  EXPECT_EQ(manager->Get(id), gold) << "still there at full HP";
  Pass(0.5f);
  EXPECT_EQ(manager->Get(id), nullptr);
  // The monster is taken away without a death, so nothing that waits for the death event hears of
  // it.
  EXPECT_TRUE(deaths.raised.empty());
}

TEST_F(MonsterTest, TreasureMonstersTakeOneDamageAndOnlySilverLosesTheCritical) {
  Ready();
  SilverMonster* silver = manager->SpawnSilverMonster(Row(kSilver), root);
  GoldMonster* gold = manager->SpawnGoldMonster(Row(kGold), root);
  ASSERT_NE(silver, nullptr);
  ASSERT_NE(gold, nullptr);
  Pass();
  RecordingHitEvent ticks;
  // OnDOT hands no result back to the caller, so the damage of a tick is read from this event.
  silver->onHitEvent = &ticks;

  // 0 physical and 500 spell: the spell part becomes 0 and the minimum makes it 1.
  ProjectileHitData spell = Payload(0, 500);
  silver->OnHit(ProjectileHitAction::Damage, spell);
  EXPECT_EQ(spell.result->damage, 1);
  EXPECT_DOUBLE_EQ(Hp(silver), 99.0);
  ticks.raised.clear();
  // A tick has no minimum of 1: with no physical part and the spell part dropped, it deals 0 and
  // the HP stays at 99.
  silver->OnDOT(Payload(0, 500));
  ASSERT_EQ(ticks.raised.size(), 1u);
  EXPECT_EQ(ticks.raised[0].result->damage, 0);
  EXPECT_DOUBLE_EQ(Hp(silver), 99.0);
  silver->OnDOT(Payload(40, 500));
  EXPECT_DOUBLE_EQ(Hp(silver), 98.0) << "a tick with a physical part deals 1";

  // Makes a fresh payload for each monster, because OnHit writes its result and changes into the
  // one it is given.
  const auto critical = [this] {
    ProjectileHitData hit = Payload(80);
    hit.physicalDamage.isCritical = true;
    return hit;
  };
  ProjectileHitData onSilver = critical();
  silver->OnHit(ProjectileHitAction::Damage, onSilver);
  EXPECT_EQ(onSilver.result->type, HitType::Hit);
  ProjectileHitData onGold = critical();
  gold->OnHit(ProjectileHitAction::Damage, onGold);
  // Gold keeps the critical as the type of the hit, yet the damage is still 1.
  EXPECT_EQ(onGold.result->type, HitType::HitCritical);
  EXPECT_EQ(onGold.result->damage, 1);
}

TEST_F(MonsterTest, OnlyABossTakesTheBonusInSinglePrecision) {
  Ready();
  struct Case {
    bool boss;
    float bonus;
    int64_t expected;
  };
  // 2^24 + 1 is no float: the product is taken from 2^24.
  constexpr int64_t kDamage = 16777217;
  // For the boss 16777216 * 1.5 = 25165824, where double precision would have given 25165825. A
  // bonus of exactly 1, or a monster that is no boss, keeps the odd last unit, so those amounts do
  // not go through a float.
  const Case cases[] = {{true, 1.5f, 25165824}, {true, 1.0f, kDamage}, {false, 1.5f, kDamage}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "boss " << c.boss << " bonus " << c.bonus);
    // A new monster for each case, from the row with 100000000 HP, so that no hit comes near to
    // killing it.
    Monster* mob = manager->SpawnMonster(Row(kTough, {}, c.boss), root);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(mob->IsBoss, c.boss);
    ProjectileHitData hit = Payload(kDamage);
    hit.bossDamageBonus = c.bonus;
    mob->OnHit(ProjectileHitAction::Damage, hit);
    EXPECT_EQ(hit.result->damage, c.expected);
  }
  Monster* boss = manager->SpawnMonster(Row(kTough, {}, true), root);
  // 101 * 1.5 = 151.5, and the fraction is dropped.
  EXPECT_DOUBLE_EQ(boss->GetApplyBossDamageBonus(101.0, 1.5), 151.0);
}

TEST_F(MonsterTest, ASummonedMonsterGoesWhenItsLifeTimeRunsOut) {
  Ready();
  SummonMonsterData& data = summonData.emplace_back();
  data.Refresh(MapType::Field, kMob, {}, false);
  data.partyId = RelationManager::Instance()->MonsterParty->ID;
  data.lifeTime = 2.0f;
  Monster* summoned = manager->SpawnMonster(&data, root);
  // A monster from an ordinary row beside the summoned one, to show that only the summoned one has
  // a life time.
  Monster* plain = manager->SpawnMonster(Row(kMob), root);
  ASSERT_NE(summoned, nullptr);
  EXPECT_TRUE(summoned->IsSummonMonster());
  EXPECT_FALSE(plain->IsSummonMonster());
  const int id = summoned->RuntimeID();
  Pass(0.0f);  // registers them; pending characters take no step
  Pass(1.5f);
  EXPECT_EQ(manager->Get(id), summoned);
  // 1.5 + 0.5 reaches the life time of 2 exactly, and that already ends it.
  Pass(0.5f);
  EXPECT_EQ(manager->Get(id), nullptr);
  EXPECT_NE(manager->Get(plain->RuntimeID()), nullptr);
  EXPECT_FALSE(summoned->IsSummonMonster()) << "cleared on its way back to the pool";
}

TEST_F(MonsterTest, TheShortcutShowsWithinOneHundredTwentyFiveUnitsOfThePlayersHero) {
  Ready();
  const auto spawn = [&](NPCType type) {
    NPCData& data = npcData.emplace_back();
    data.type = type;
    NPC* npc = manager->SpawnNPC(&data, root);
    EXPECT_NE(npc, nullptr);
    return npc;
  };
  NPC* shop = spawn(NPCType::Shop);
  NPC* training = spawn(NPCType::Training);
  NPC* none = spawn(NPCType::None);
  RecordingCharacterEvent on, off;
  // All three share one event, so a shortcut raised by the wrong NPC would show up in the same
  // list.
  shop->shortcutOnEvent = training->shortcutOnEvent = none->shortcutOnEvent = &on;
  shop->shortcutOffEvent = &off;
  EXPECT_TRUE(shop->hasShortcut);
  EXPECT_FALSE(training->hasShortcut);
  EXPECT_FALSE(none->hasShortcut);

  TargetHero* hero = SpawnTarget({0.0f, 0.0f, 0.0f});
  Pass();
  // The hero is spawned and stands at the NPC's side, but it is not yet set as the player's own.
  EXPECT_TRUE(on.raised.empty()) << "no player's hero, no shortcut";

  CharacterManager::SetMyCharacter(hero);
  // The root of 75² + 100² is 125, and the limit itself still counts as near.
  hero->Data->position = {75.0f, 100.0f, 0.0f};  // exactly 125
  Pass();
  EXPECT_EQ(on.raised, std::vector<Character*>{shop});
  EXPECT_TRUE(shop->isShowShortcut);
  Pass();
  EXPECT_EQ(on.raised.size(), 1u) << "raised once while it stays near";
  // Half a unit further makes about 125.4, just past the limit, and the off event follows on the
  // next pass.
  hero->Data->position = {75.0f, 100.5f, 0.0f};
  Pass();
  EXPECT_EQ(off.raised, std::vector<Character*>{shop});
  EXPECT_FALSE(shop->isShowShortcut);
}

TEST_F(MonsterTest, ATownNpcLoadsTheSoundsOfItsLinesInOrder) {
  Ready();
  NPCData& smith = npcData.emplace_back();
  smith.type = NPCType::UpGold;
  // The name links the NPC to its two lines in the reply table.
  smith.name = "npc_smith";
  // Held requests stay listed instead of finishing, which lets the test read what was asked for
  // and in which order.
  platform::Assets::HoldRequests(true);
  ASSERT_NE(manager->SpawnNPC(&smith, root), nullptr);
  Frames(1);
  // The first line gives smith_hello and an empty cell, the second smith_work and smith_hello
  // again: the empty one is skipped and the repeat is not asked for twice.
  EXPECT_EQ(platform::Assets::HeldAddresses(),
            (std::vector<std::string>{"sound/sfx/smith_hello", "sound/sfx/smith_work"}));
  // Holding is a global setting, so it is switched off and the held requests are let go before the
  // test ends.
  platform::Assets::HoldRequests(false);
  platform::Assets::ContinueHeldRequests();
}

TEST_F(MonsterTest, AGoldMonsterKeepsOneControllerPerBossFlag) {
  Ready();
  GoldMonster* gold = manager->SpawnGoldMonster(Row(kGold), root);
  ASSERT_NE(gold, nullptr);
  AIController* plain = gold->AI();
  EXPECT_NE(dynamic_cast<GoldMonsterAIController*>(plain), nullptr);
  // The boss controller is made only when the monster is first refreshed as a boss; until then the
  // lookup gives null.
  EXPECT_EQ(gold->GetAIController(true), nullptr);

  gold->Refresh(Row(kGold, {}, true), true);
  AIController* boss = gold->AI();
  EXPECT_NE(dynamic_cast<GoldBossAIController*>(boss), nullptr);
  // Going back to an ordinary row finds the same controller object as before, so whatever it holds
  // survives the change.
  gold->Refresh(Row(kGold), true);
  EXPECT_EQ(gold->AI(), plain);
  EXPECT_EQ(gold->GetAIController(true), boss);
  gold->Refresh(Row(kGold, {}, true), true);
  EXPECT_EQ(gold->AI(), boss);
}

TEST_F(MonsterTest, AGoldMonsterFleesUntilSevenWholeServerSecondsPassWithoutAHit) {
  Ready();
  // The flight direction is random; a fixed seed makes the comparison at the end repeatable.
  platform::Random::InitState(7);
  AIController::SetUse(true);
  GoldMonster* gold = manager->SpawnGoldMonster(Row(kGold, {0.0f, 0.0f, 0.0f}), root);
  ASSERT_NE(gold, nullptr);
  SpawnTarget({300.0f, 0.0f, 0.0f});
  Pass();
  // The first pass only registers the two, and the second is the first in which the monster's AI
  // can see the hero.
  Pass();
  EXPECT_EQ(gold->Data->RuntimeStat.MoveDirection(), platform::Vector2(1.0f, 0.0f)) << "tracing a far hero";

  NetworkManager* network = NetworkManager::Instance();
  auto* ai = dynamic_cast<GoldMonsterAIController*>(gold->AI());
  ASSERT_NE(ai, nullptr);
  // The server time is set before the hit, because the flight is counted from the second in which
  // the hit lands.
  const auto hitAt = [&](int64_t second) {
    network->UpdateServerTime(second);
    ProjectileHitData hit = Payload(1);
    gold->OnHit(ProjectileHitAction::Damage, hit);
  };
  // The time alone changes nothing; the pass after it lets the AI compare it with the last hit.
  const auto fleeingAt = [&](int64_t second) {
    network->UpdateServerTime(second);
    Pass();
    return ai->isRun;
  };
  hitAt(100);
  EXPECT_TRUE(ai->isRun);
  // Read without a pass in between: the hit itself already sets the direction.
  const platform::Vector2 flight = gold->Data->RuntimeStat.MoveDirection();
  // Six seconds after the hit at 100 it still flees; at 107 the seven are full and it stops.
  EXPECT_TRUE(fleeingAt(106));
  EXPECT_TRUE(fleeingAt(107) == false);

  // The second hit moves the start to 204, so 210 is only six seconds on and 211 is seven. Counted
  // from 200, the flight would have ended at 207.
  hitAt(200);
  hitAt(204);
  EXPECT_TRUE(fleeingAt(210));
  EXPECT_FALSE(fleeingAt(211));
  EXPECT_NE(flight, platform::Vector2(1.0f, 0.0f));
}

TEST_F(MonsterTest, AFleeingGoldMonsterTurnsEveryFiveSeconds) {
  Ready();
  platform::Random::InitState(11);
  AIController::SetUse(true);
  GoldMonster* gold = manager->SpawnGoldMonster(Row(kGold), root);
  ASSERT_NE(gold, nullptr);
  Pass();
  // The server clock stays at 50 for the rest of the test, so the flight cannot end; the turns are
  // timed by the update steps instead.
  NetworkManager::Instance()->UpdateServerTime(50);
  ProjectileHitData hit = Payload(1);
  gold->OnHit(ProjectileHitAction::Damage, hit);
  const platform::Vector2 first = gold->Data->RuntimeStat.MoveDirection();
  // 4.9 seconds keep the direction, and the next 0.1 completes the five.
  Pass(4.9f);
  EXPECT_EQ(gold->Data->RuntimeStat.MoveDirection(), first);
  Pass(0.1f);
  EXPECT_NE(gold->Data->RuntimeStat.MoveDirection(), first);
}

TEST_F(MonsterTest, AMonsterUsesAtMostOneSkillPerSecondAndSwingsInBetween) {
  // Set before Ready, which copies it into the monster template.
  monsterActions = [](TestController& c) {
    c.Add(std::make_unique<IdleAction>(&c));
    c.Add<MoveAction<MoveData>>({Act::Run});
    c.Add(std::make_unique<AttackAction>(&c, Act::AttackWeapon, std::vector{Act::Idle, Act::Run}));
    c.Add<AutoSkillAction>({Act::Skill, 1.0f / 60.0f, {Act::Idle, Act::Run}});
    c.Add<ScriptedAction>({Act::Death, -1.0f});
  };
  Ready();
  AIController::SetUse(true);
  Monster* mob = manager->SpawnMonster(Row(kMob), root);
  ASSERT_NE(mob, nullptr);
  // 50 lies between the minimum range of 40 and the reach of 100, so the monster can attack
  // without walking first.
  SpawnTarget({50.0f, 0.0f, 0.0f});
  auto* look = dynamic_cast<TestLook*>(mob->Look());
  ASSERT_NE(look, nullptr);
  // Short swings, so that several fit into the second between two skills.
  look->lengths[AttackWeapon] = 0.25f;
  auto* controller = dynamic_cast<TestController*>(mob->ActionController());
  std::vector<int> skillSteps;
  int swings = 0;
  // Four seconds at 60 steps each, enough for at least three skills one second apart.
  for (int step = 0; step < 60 * 4; ++step) {
    Pass();
    for (const std::string& line : controller->TakeJournal())
      if (line == "Skill.enter") skillSteps.push_back(step);
    // The list of plays keeps growing, so the count replaces the old value and is not added to it.
    swings = static_cast<int>(std::count(look->plays.begin(), look->plays.end(), Name(Act::AttackWeapon)));
  }
  ASSERT_GE(skillSteps.size(), 3u);
  // The gap is measured in steps, and 60 of them make the one second.
  for (size_t i = 1; i < skillSteps.size(); ++i) EXPECT_GE(skillSteps[i] - skillSteps[i - 1], 60);
  EXPECT_GT(swings, static_cast<int>(skillSteps.size()) * 2) << "the weapon is not held back by the skill timer";
}

TEST_F(MonsterTest, AMonsterKeepsItsTargetBetweenItsTwoRanges) {
  // No attack or skill among the actions, so only the distance decides what the monster does.
  monsterActions = [](TestController& c) {
    c.Add(std::make_unique<IdleAction>(&c));
    c.Add<MoveAction<MoveData>>({Act::Run});
    c.Add<ScriptedAction>({Act::Death, -1.0f});
  };
  Ready();
  AIController::SetUse(true);
  Monster* mob = manager->SpawnMonster(Row(kMob), root);
  ASSERT_NE(mob, nullptr);
  TargetHero* hero = SpawnTarget({200.0f, 0.0f, 0.0f});
  Pass();
  Pass();
  const auto direction = [&] { return mob->Data->RuntimeStat.MoveDirection(); };
  EXPECT_EQ(direction(), platform::Vector2(1.0f, 0.0f)) << "beyond the reach it walks up";
  EXPECT_TRUE(mob->IsRun());

  hero->Data->position = {20.0f, 0.0f, 0.0f};
  // The position was changed in the data by hand, so it is synced to the hero before the monster
  // looks again.
  hero->PositionDataSync();
  Pass();
  EXPECT_EQ(direction(), platform::Vector2(-1.0f, 0.0f)) << "closer than the minimum range it backs away";

  // 70 lies between 40 and 100, where the monster neither walks up nor backs away, so the
  // direction of the retreat is still in place.
  hero->Data->position = {70.0f, 0.0f, 0.0f};
  hero->PositionDataSync();
  Pass();
  EXPECT_EQ(direction(), platform::Vector2(-1.0f, 0.0f)) << "between the two it keeps its last order";
}

}  // namespace
