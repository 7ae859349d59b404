// The hero's auto battle over the real hero kind and registered test monsters: the gate and the
// town stop, the input frame, hold mode, the walk into reach and when it is skipped, the tapped
// target and the boss option.
#include "battle/combat/hero_ai_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "app/scenes/input_manager.h"
#include "battle/hero_fixture.h"
#include "battle/world/monster_data.h"
#include "model/player/hero_data.h"
#include "platform/log.h"

namespace {

using namespace battle_test;
using platform::Vector3;

// The hero has id 1, so the monsters of the tests start at 2.
constexpr int kHeroID = 1;

class HeroAITest : public CharacterTest {
 protected:
  void SetUp() override {
    heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
    // Two distances are set apart here: the tests treat RangeRight as the sight and walking reach
    // and Range as the reach of the attacks. Both start at 100, and a test lowers Range to tell
    // them apart.
    heroData.RuntimeStat.Set(StatType::RangeRight, 100);
    heroData.RuntimeStat.Set(StatType::Range, 100);
    heroData.RuntimeStat.Set(StatType::MaxHP, 100);
    heroData.RuntimeStat.Set(StatType::HP, 100);
    hero = MakeHero(*engine, "hero", &heroData);
    registry.Add(kHeroID, hero);
    hero->SetAutoBattle(AIBattleType::AutoBattle);
    // An input frame in the past, so that the frames of the test carry no input until one is made.
    Input(true);
    // A second frame without input follows, so the frame in which the test begins is not itself an
    // input frame.
    Input(false);
    AIController::SetUse(true);
  }
  void TearDown() override {
    AIController::SetUse(false);
    // A test that left its world behind has it destroyed here, so that the next one does not start
    // inside that world's map.
    if (World* world = World::CurrentWorld()) engine->Destroy(world->node());
  }

  // The next frame, with or without player input.
  void Input(bool withInput) {
    // The frame advances before the update, so the input belongs to the new frame and holds until
    // the next call. Every Think in between sees the same input state.
    Frames(1);
    InputEventData event;
    if (withInput) event.direction = {1.0f, 0.0f};
    GameInput::Update(event, nullptr);
  }
  // Makes a living monster of the enemy party at that place and registers it under the id. Without
  // data of its own it gets a new entry of monsterData. Position, party and HP are overwritten in
  // data that is passed in.
  TestCharacter* Monster(int id, Vector3 at, CharacterData* data = nullptr) {
    if (data == nullptr) data = &monsterData.emplace_back();
    data->position = at;
    data->partyId = RelationManager::Instance()->MonsterParty->ID;
    data->RuntimeStat.Set(StatType::MaxHP, 100);
    data->RuntimeStat.Set(StatType::HP, 100);
    TestCharacter* monster = Make("monster" + std::to_string(id));
    monster->Refresh(data, false);
    registry.Add(id, monster);
    return monster;
  }
  static void MoveTo(Character* character, Vector3 at) {
    // The data is changed first and the character then synchronised from it, so that both agree on
    // the place.
    character->Data->position = at;
    character->PositionDataSync();
  }
  AutoSkillAction* Skills() const { return ControllerOf(hero)->Get<AutoSkillAction>(Skill); }
  // Steps the AI alone, so a walk can be started but does not carry the hero along. Goals in the
  // tests are therefore worked out from a hero at the origin.
  void Think(int steps = 1) {
    for (int i = 0; i < steps; ++i) hero->AI()->OnUpdate(1.0f / 60.0f);
  }
  std::vector<std::string> Running() const { return ControllerOf(hero)->Running(); }
  bool IsRunning(const char* action) const {
    const std::vector<std::string> running = Running();
    return std::find(running.begin(), running.end(), action) != running.end();
  }
  std::optional<Vector3> WalkingTo() const { return hero->GetMoveToTargetPosition(); }
  // Takes the journal, so the count covers the walks begun since the last call. A walk that merely
  // goes on adds nothing.
  int Walks() {
    const std::vector<std::string> journal = ControllerOf(hero)->TakeJournal();
    return static_cast<int>(std::count(journal.begin(), journal.end(), "MoveToPosition.enter"));
  }

  // The buff controller's lines about the missing server clock stay out of the output.
  platform::LogCapture quiet;
  TestData heroData;
  HeroData bossHunter;
  MonsterData boss;
  Hero* hero = nullptr;
  // A deque, because its elements stay where they are when more are added at the end: the monsters
  // made earlier keep pointers to theirs. A vector could move them.
  std::deque<TestData> monsterData;
  Registry registry;
};

// Three ways to be stopped, each run with living monsters and with dead ones: six runs in all. In
// the first half a working AI would show itself by a target, in the second by the buff skill.
TEST_F(HeroAITest, NothingHappensWithTheSwitchOffWithoutAutoBattleOrInTown) {
  struct Case {
    const char* name;
    bool use;
    AIBattleType battle;
    MapType map;
  };
  const Case cases[] = {
      {"switched off", false, AIBattleType::AutoBattle, MapType::Field},
      {"no auto battle", true, AIBattleType::None, MapType::Field},
      {"town", true, AIBattleType::AutoBattle, MapType::Town},
  };
  Skills()->buffSkill = 9;
  Monster(2, {50, 0, 0});
  Monster(3, {400, 0, 0});
  // With live monsters the hero would attack or walk; without, it would use its buff skill.
  for (double hp : {100.0, 0.0}) {
    for (TestData& data : monsterData) data.RuntimeStat.Set(StatType::HP, hp);
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.name) + (hp > 0 ? ", monsters alive" : ", no monster"));
      // A new world for each run, with the map type of the case, destroyed at the end of the loop
      // so that the next run finds its own.
      auto* world = engine->CreateNode("world")->AddComponent<TestWorld>();
      world->Use(k.map);
      hero->AI()->Refresh();
      AIController::SetUse(k.use);
      hero->SetAutoBattle(k.battle);
      Think(3);
      EXPECT_EQ(hero->AttackTargetID, -1);
      // Idle must be the one running action, which rules out a walk, a swing and a skill together.
      EXPECT_EQ(Running(), std::vector<std::string>{"Idle"});
      engine->Destroy(world->node());
      Frames(1);
    }
  }
}

TEST_F(HeroAITest, AnAutoSkillComesBeforeBothWeapons) {
  Skills()->attackSkill = 5;
  Monster(2, {60, 0, 0});
  Think();
  EXPECT_EQ(hero->AttackTargetID, 2);
  EXPECT_EQ(Skills()->held.skillNo, 5);
  EXPECT_TRUE(IsRunning("Skill"));
  EXPECT_FALSE(IsRunning("AttackWeapon"));
  EXPECT_FALSE(IsRunning("AttackAuxiliary")) << "no off-hand swing while a skill runs";
}

// There is no monster in this test, so the input frame is the one thing that can hold the buff
// skill back.
TEST_F(HeroAITest, TheBuffSkillIsTriedOnlyWithoutTargetAndWithoutInput) {
  Skills()->buffSkill = 9;
  Input(true);
  Think();
  EXPECT_FALSE(IsRunning("Skill")) << "an input frame counts as a successful search";
  Input(false);
  Think();
  EXPECT_TRUE(IsRunning("Skill"));
  EXPECT_EQ(Skills()->held.skillNo, 9);
}

TEST_F(HeroAITest, ATargetInReachIsAttackedWithBothHandsWithoutWalking) {
  // The far monster is registered first, so a search that simply took the first one registered
  // would pick 3 and fail.
  Monster(3, {400, 0, 0});
  Monster(2, {60, 0, 0});
  Think();
  EXPECT_EQ(hero->AttackTargetID, 2);
  EXPECT_TRUE(IsRunning("AttackWeapon"));
  EXPECT_TRUE(IsRunning("AttackAuxiliary"));
  EXPECT_FALSE(WalkingTo().has_value());
}

TEST_F(HeroAITest, AFarTargetIsApproachedTo30UnitsInsideTheReachOnce) {
  Monster(2, {300, 0, 0});
  Think();
  EXPECT_EQ(hero->AttackTargetID, 2);
  // The walk stops 30 units inside the reach of 100, that is 70 units short of the monster: 300 -
  // 70 = 230.
  EXPECT_EQ(WalkingTo(), std::optional(Vector3(230, 0, 0)));
  EXPECT_FALSE(IsRunning("AttackWeapon"));
  EXPECT_EQ(Walks(), 1);
  Think(3);
  EXPECT_EQ(Walks(), 0) << "the walk already heads there";
  // The target moves to the same distance in another direction. The old goal no longer fits, so a
  // new walk starts, and its goal turns with the target.
  MoveTo(Character::FindRegistered(2), {0, 300, 0});
  Think();
  EXPECT_EQ(Walks(), 1);
  EXPECT_EQ(WalkingTo(), std::optional(Vector3(0, 230, 0)));
}

TEST_F(HeroAITest, TheMoveLockAndAnInputFrameStopTheWalkButNotTheAttack) {
  Monster(2, {300, 0, 0});
  // The lock holds back the walk but not the search: the target is still chosen.
  hero->GetAIController()->SetMoveLock(true);
  Think();
  EXPECT_EQ(hero->AttackTargetID, 2);
  EXPECT_FALSE(WalkingTo().has_value());
  hero->GetAIController()->SetMoveLock(false);

  Input(true);
  Think();
  EXPECT_FALSE(WalkingTo().has_value());
  MoveTo(Character::FindRegistered(2), {60, 0, 0});
  // Still the input frame from above, since no frame has passed. The monster now stands within
  // reach, so the swing needs no walk.
  Think();
  EXPECT_TRUE(IsRunning("AttackWeapon"));
  EXPECT_FALSE(WalkingTo().has_value());
}

TEST_F(HeroAITest, HoldModeTakesOnlyTargetsWithinRangeRightAndNeverWalks) {
  hero->SetAutoBattle(AIBattleType::Hold);
  // At 150 the monster is beyond the RangeRight of 100 and is not even taken as a target; the one
  // added next, at 90, is.
  Monster(2, {150, 0, 0});
  Think();
  EXPECT_EQ(hero->AttackTargetID, -1);
  EXPECT_FALSE(WalkingTo().has_value());

  Monster(3, {0, 90, 0});
  heroData.RuntimeStat.Set(StatType::Range, 50);  // the attacks refuse it: in sight, not in reach
  Think();
  EXPECT_EQ(hero->AttackTargetID, 3);
  EXPECT_FALSE(WalkingTo().has_value());
}

TEST_F(HeroAITest, ARunningTargetWithinReachIsFollowedOnlyWhenItRunsAway) {
  struct Case {
    const char* name;
    Vector3 run;  // zero: standing
    bool follows;
  };
  // The monster stands on the positive x axis, so the x part of the run tells whether it leaves: 1
  // and 0 are followed, -1 is not. The zero vector also has an x of 0 but means standing, and must
  // be told apart from a run at a right angle.
  const Case cases[] = {
      {"standing", {0, 0, 0}, false},
      {"running away", {1, 0, 0}, true},
      {"at a right angle", {0, 1, 0}, true},
      {"coming closer", {-1, 0, 0}, false},
      {"passing by", {-1, 1, 0}, false},
  };
  heroData.RuntimeStat.Set(StatType::Range, 50);  // in reach for the walk, beyond the attacks
  TestCharacter* monster = Monster(2, {80, 0, 0});
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Drops the walk of the case before, which would otherwise still be reported as this one's.
    ControllerOf(hero)->Clear();
    monster->MoveDir(k.run);
    Think();
    EXPECT_EQ(hero->AttackTargetID, 2);
    EXPECT_EQ(WalkingTo().has_value(), k.follows);
    if (k.follows) {
      // 70 units short of the monster at 80 leaves 10.
      EXPECT_EQ(WalkingTo(), std::optional(Vector3(10, 0, 0)));
    }
  }
}

TEST_F(HeroAITest, ATappedTargetIsKeptUntilItDies) {
  Monster(2, {60, 0, 0});
  Character* far = Monster(3, {300, 0, 0});
  hero->SetFixAttackTarget(far);
  EXPECT_EQ(hero->FixAttackTargetID, 3);
  Think();
  EXPECT_EQ(hero->AttackTargetID, 3) << "the nearer monster does not take over";
  EXPECT_EQ(WalkingTo(), std::optional(Vector3(230, 0, 0)));
  hero->SetAttackTarget(Character::FindRegistered(2));
  EXPECT_EQ(hero->AttackTargetID, 3) << "a change is ignored while the tapped one lives";

  // Indexed in the order of creation, not by id: entry 1 belongs to monster 3, the tapped one.
  monsterData[1].RuntimeStat.Set(StatType::HP, 0);
  Think();
  // The dead target is let go and the nearer monster chosen within the same Think.
  EXPECT_EQ(hero->FixAttackTargetID, -1);
  EXPECT_EQ(hero->AttackTargetID, 2);
}

TEST_F(HeroAITest, TheBossOptionLooksForABossPastATappedTargetAndKeepsItWithoutOne) {
  // The boss option lives in HeroData's optionInfo, so this test swaps the data. The stats are set
  // anew because those of heroData do not come along.
  bossHunter.partyId = heroData.partyId;
  bossHunter.RuntimeStat.Set(StatType::RangeRight, 100);
  bossHunter.RuntimeStat.Set(StatType::Range, 100);
  bossHunter.RuntimeStat.Set(StatType::MaxHP, 100);
  bossHunter.RuntimeStat.Set(StatType::HP, 100);
  bossHunter.optionInfo.Set(HeroConfigData::ConfigType::AutoBossTarget, 1);
  hero->Refresh(&bossHunter, false);
  hero->SetAutoBattle(AIBattleType::AutoBattle);

  Monster(2, {60, 0, 0});
  hero->SetFixAttackTarget(Monster(3, {300, 0, 0}));
  Think();
  // The option is on but there is no boss yet, so the search for one must not cost the hero its
  // tapped target.
  EXPECT_EQ(hero->FixAttackTargetID, 3);
  EXPECT_EQ(hero->AttackTargetID, 3);

  // The last argument makes it a boss. Monster then puts position, party and HP over this data, so
  // the refresh has to come first.
  boss.Refresh(MapType::Field, 0, {2000, 0, 0}, true);
  Monster(4, {2000, 0, 0}, &boss);
  Think();
  EXPECT_EQ(hero->FixAttackTargetID, 4) << "the boss anywhere becomes the tapped target";
  EXPECT_EQ(hero->AttackTargetID, 4);
  // 2000 - 70 = 1930: the distance is far beyond the reach of 100, and the goal is worked out like
  // that of an ordinary monster.
  EXPECT_EQ(WalkingTo(), std::optional(Vector3(1930, 0, 0)));
}

TEST_F(HeroAITest, AHeroOfTheWindowPartyPausesItself) {
  heroData.partyId = RelationManager::Instance()->UIParty->ID;
  // The party is read on a refresh, so the changed data is applied before the pause is checked.
  // The monster at 60 would otherwise be attacked at once.
  hero->Refresh(&heroData, false);
  EXPECT_TRUE(hero->AI()->IsPause);
  Monster(2, {60, 0, 0});
  Think();
  EXPECT_EQ(hero->AttackTargetID, -1);
}

}  // namespace
