/*
 * Drives one hero through its public calls and checks the stats, the amounts raised on its event
 * channels and the set of running actions. The fixture supplies the hero, its data record and the
 * action controller c; most tests write runtime stats straight into the record, make a call and
 * read the outcome back. Tests that reach a target by id put that character into the shared
 * CharacterManager first and clear the manager at the end. Others compare ids or parties directly
 * and need no registration.
 */
#include "battle/characters/character.h"

#include <gtest/gtest.h>

#include <cmath>

#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/party.h"
#include "core/game_event_channels.h"
#include "model/buffs/buff_stat.h"
#include "platform/log.h"

namespace {

using namespace battle_test;
using Names = std::vector<std::string>;

// Adds HP and MP channels to the hero fixture. The lists collect the amounts passed to a channel,
// not the resulting totals, so spending 20 MP shows up as -20.
class CharacterEntityTest : public HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    hpChannel.key = "battle_test_hp";
    hpChannel.OnEnable();
    mpChannel.key = "battle_test_mp";
    mpChannel.OnEnable();
    // The collectors listen before the hero is given the channels, so the first change a test
    // causes is already in the lists.
    CollectRaisedValues(*engine, hpChannel, hpRaised);
    CollectRaisedValues(*engine, mpChannel, mpRaised);
    hero->onChangeHpEvent = &hpChannel;
    hero->onChangeMpEvent = &mpChannel;
  }
  // Registers the character under an id so that target ids resolve.
  void Register(Character* character, int id) {
    // The zero-second update gives the manager a pass over the new entry without any game time
    // going by.
    CharacterManager::Instance()->Regist(id, character);
    CharacterManager::Instance()->Play();
    CharacterManager::Instance()->OnUpdate(0.0f);
  }

  GameEventVector2Int hpChannel, mpChannel;
  std::vector<int> hpRaised, mpRaised;
};

// A record of a kind below the fixture's.
class TestDataBelow : public TestData {};

// GetData goes by the real type of the record: a plain TestData gives null when asked for the
// derived TestDataBelow, while a TestDataBelow answers to both. Missing data gives null as well.
TEST_F(CharacterEntityTest, DataReadsAsItsOwnKindAndAsEachKindAboveIt) {
  EXPECT_EQ(hero->GetData<TestData>(), &data);
  EXPECT_EQ(hero->GetData<CharacterData>(), &data);
  EXPECT_EQ(hero->GetData<TestDataBelow>(), nullptr);
  TestDataBelow below;
  hero->Data = &below;
  EXPECT_EQ(hero->GetData<TestData>(), &below);
  EXPECT_EQ(hero->GetData<TestDataBelow>(), &below);
  hero->Data = nullptr;
  EXPECT_EQ(hero->GetData<TestData>(), nullptr);
  hero->Data = &data;
}

TEST_F(CharacterEntityTest, NaturalRecovery) {
  struct Case {
    const char* name;
    bool inBattle;
    bool dead;
    double recoveryHP;
    float seconds;
    double hpBefore;
    double hpAfter;
    std::vector<int> raised;
    float timeLeft;
  };
  // A tick falls due every 5 seconds: 12 seconds make two ticks of 10, so HP goes from 50 to 70
  // and 2 seconds remain. In battle 7 is halved to 3.5 and cut to 3. At full HP the value stays at
  // 100, yet the channel still gets the whole 10.
  const Case cases[] = {
      {"two ticks out of battle", false, false, 10, 12.0f, 50, 70, {10, 10}, 2.0f},
      {"halved and truncated in battle", true, false, 7, 5.0f, 50, 53, {3}, 0.0f},
      {"dead gathers nothing", false, true, 10, 12.0f, 0, 0, {}, 0.0f},
      {"full HP still raises the channel", false, false, 10, 5.0f, 100, 100, {10}, 0.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Without this reset the 2 seconds left by the first case would carry over, and the 5 seconds
    // of the second would end with 2 left instead of 0.
    hero->RecoveryTime = 0;
    hpRaised.clear();
    c->Clear();
    if (k.inBattle) {
      // Running this action is what makes the hero count as being in battle; the Clear above ends
      // it again before the next case.
      ASSERT_TRUE(c->StartAction(AttackAuxiliary, false));
    }
    data.RuntimeStat.Set(StatType::RecoveryHP, k.recoveryHP);
    data.RuntimeStat.Set(StatType::HP, k.dead ? 0 : k.hpBefore);
    hero->CheckNatureRecovery(k.seconds);
    EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), k.hpAfter);
    EXPECT_EQ(hpRaised, k.raised);
    EXPECT_FLOAT_EQ(hero->RecoveryTime, k.timeLeft);
  }
  // A finished hero gathers no time: 6 seconds would otherwise give one tick and leave 1 second in
  // RecoveryTime.
  hero->Finish();
  hero->CheckNatureRecovery(6.0f);
  EXPECT_EQ(hero->RecoveryTime, 0.0f);
}

// The pool holds 50, so adding 20 to 45 stops at 50 and returns true. The second call adds nothing
// and returns false but still raises 20; an amount of 0 raises nothing, which leaves two entries.
TEST_F(CharacterEntityTest, RecoveryReportsWhatItAdded) {
  data.RuntimeStat.Set(StatType::MP, 45);
  EXPECT_TRUE(hero->RecoveryByAmountValue(StatType::MP, StatType::MaxMP, 20, &mpChannel));
  EXPECT_EQ(data.RuntimeStat.Get(StatType::MP), 50);
  EXPECT_FALSE(hero->RecoveryByAmountValue(StatType::MP, StatType::MaxMP, 20, &mpChannel));
  EXPECT_FALSE(hero->RecoveryByAmountValue(StatType::MP, StatType::MaxMP, 0, &mpChannel));
  EXPECT_EQ(mpRaised, (std::vector<int>{20, 20}));
}

// The two resets use different values for nobody: Refresh sets the attacker ids to 0, while OnPush
// sets AttackTargetID to -1.
TEST_F(CharacterEntityTest, RefreshResetsTheAttackersToZeroAndPushForgetsTheTarget) {
  hero->LastAttackerID = 5;
  hero->FinalAttackerID = 6;
  hero->RecoveryTime = 3;
  hero->IsFinish = true;
  data.position = {20, 4, 0};
  hero->Refresh(&data, false);
  EXPECT_EQ(hero->LastAttackerID, 0);
  EXPECT_EQ(hero->FinalAttackerID, 0);
  EXPECT_EQ(hero->RecoveryTime, 0.0f);
  EXPECT_FALSE(hero->IsFinish);
  EXPECT_EQ(hero->LocalPosition(), platform::Vector3(20, 4, 0));
  // The hero of this fixture stands in the monsters' party, which is why the targeting test below
  // gives its foe the id of MyHeroParty.
  EXPECT_EQ(hero->CurrentParty, RelationManager::Instance()->MonsterParty);
  EXPECT_EQ(c->Running(), Names{"Idle"});
  EXPECT_GE(hero->TestLookPart()->skinLoads, 1);

  hero->AttackTargetID = 9;
  // OnPush drops the data, the target, the party and the running actions and turns the body
  // collider off; OnPop has to turn the collider on again.
  hero->OnPush();
  EXPECT_EQ(hero->Data, nullptr);
  EXPECT_EQ(hero->AttackTargetID, -1);
  EXPECT_EQ(hero->CurrentParty, nullptr);
  EXPECT_TRUE(c->ActiveActions().empty());
  EXPECT_FALSE(hero->Look()->bodyCollider->enabled());
  hero->OnPop();
  EXPECT_TRUE(hero->Look()->bodyCollider->enabled());
}

TEST_F(CharacterEntityTest, AStatRefreshKeepsHpWithinTheNewPoolAndDiesAtZero) {
  BuffStat buffs;
  // AddStat returns the handle that RemoveStat needs later to take back exactly this grant.
  const int grant = buffs.AddStat(ItemOption::MaxHP, 100);
  hero->BuffStats = &buffs;
  hero->RefreshByStatChange();
  EXPECT_EQ(data.RuntimeStat.Get(StatType::MaxHP), 200);
  EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), 100);
  // 180 fits the pool of 200 but not the pool of 100 left once the grant is gone, so the next
  // refresh has to cut HP to 100. The earlier refresh shows that a larger pool does not heal.
  data.RuntimeStat.Set(StatType::HP, 180);
  buffs.RemoveStat(ItemOption::MaxHP, grant);
  hero->RefreshByStatChange();
  EXPECT_EQ(data.RuntimeStat.Get(StatType::MaxHP), 100);
  EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), 100);
  EXPECT_FALSE(c->IsActive(Death));

  // Writing 0 into the record starts nothing by itself; it is the refresh that notices it and
  // starts Death.
  data.RuntimeStat.Set(StatType::HP, 0);
  hero->RefreshByStatChange();
  EXPECT_EQ(data.RuntimeStat.Get(StatType::HP), 0);
  EXPECT_TRUE(c->IsActive(Death));
}

TEST_F(CharacterEntityTest, TargetsStoreLiveIdsAndOnlyAChangeOfTargetIsTold) {
  TestData aData, bData, deadData;
  deadData.RuntimeStat.Set(StatType::HP, 0);
  TestCharacter* a = Make("a", &aData);
  TestCharacter* b = Make("b", &bData);
  TestCharacter* dead = Make("dead", &deadData);
  a->SetRuntimeID(3);
  b->SetRuntimeID(4);
  dead->SetRuntimeID(5);
  // Throws away what set-up wrote, so the checks below see only notices about targets.
  c->TakeJournal();

  // A character with 0 HP is refused and the id stays at -1. After that, -1 to 3 is silent, 3 to 3
  // is silent, 3 to 4 is told, and 4 back to -1 is told too.
  hero->SetAttackTarget(dead);
  EXPECT_EQ(hero->AttackTargetID, -1);
  hero->SetAttackTarget(a);
  EXPECT_EQ(hero->AttackTargetID, 3);
  EXPECT_TRUE(c->TakeJournal().empty());  // a first target is no change
  hero->SetAttackTarget(a);
  EXPECT_TRUE(c->TakeJournal().empty());
  hero->SetAttackTarget(b);
  // Every registered action hears of it, in registration order.
  EXPECT_EQ(c->TakeJournal(), (Names{"Run.target", "MoveToPosition.target", "Skill.target", "Dash.target",
                                      "Hit.target", "Death.target", "Stun.target", "Knockback.target",
                                      "Rotate.target"}));
  hero->SetAttackTarget(nullptr);
  EXPECT_EQ(hero->AttackTargetID, -1);
  EXPECT_FALSE(c->TakeJournal().empty());
}

TEST_F(CharacterEntityTest, AttackFacesARegisteredTargetAndStartsTheWeapon) {
  TestData foeData;
  // With the hero at x 0, a foe at x -30 lies to the left at a distance of 30, the two values
  // checked below.
  foeData.position = {-30, 0, 0};
  TestCharacter* foe = Make("foe", &foeData);
  Register(foe, 12);
  EXPECT_TRUE(hero->Attack(foe));
  EXPECT_EQ(hero->Direction, Character::DirectionType::Left);
  // Left is the model's unturned pose; Right turns it by 180 degrees about y.
  EXPECT_EQ(hero->modelRoot->localEulerAngles(), platform::Vector3(0, 0, 0));
  EXPECT_TRUE(c->IsActive(AttackWeapon));
  float distance = 0;
  EXPECT_TRUE(CharacterManager::Instance()->TryGetDistance(hero, 12, distance));
  EXPECT_FLOAT_EQ(distance, 30.0f);
  // A finished target counts as missing even though it was registered: the call returns false and
  // writes -1 over the 30 from before.
  foe->Finish();
  EXPECT_FALSE(CharacterManager::Instance()->TryGetDistance(hero, 12, distance));
  EXPECT_EQ(distance, -1.0f);
  EXPECT_FALSE(CharacterManager::Instance()->TryGetDistance(hero, -1, distance));
  // The manager is shared between tests, while foe belongs to this one, so its entry must not stay
  // behind.
  CharacterManager::Instance()->Clear();
}

TEST_F(CharacterEntityTest, InputKeysComeBeforeTheDirection) {
  // Input is ignored unless the hero is controllable, as the last step of this test shows.
  hero->SetIsControllable(true);
  InputEventData input;
  input[KeyType::Attack] = true;
  hero->OnInputEvent(input);
  // The attack started and replaced Idle; the zero direction's Idle then waits for the retire pass.
  EXPECT_EQ(c->Running(), Names{"AttackWeapon"});

  input = {};
  input.direction = {1, 0};
  input[KeyType::AutoBattle] = true;
  input.battleType = AIBattleType::Hold;
  // Ends the attack from the first input, so the direction meets a hero with nothing running.
  c->Clear();
  hero->OnInputEvent(input);
  EXPECT_EQ(hero->AutoBattleType, AIBattleType::Hold);
  EXPECT_TRUE(hero->IsRun());
  EXPECT_EQ(c->Get<MoveAction<MoveData>>(CharacterActionType::Run)->held.dirction, platform::Vector3(1, 0, 0));
  EXPECT_TRUE(c->Get<MoveAction<MoveData>>(CharacterActionType::Run)->held.isMove);

  // An empty input has a zero direction, which would normally ask for Idle. The run goes on
  // because the hero no longer takes input.
  hero->SetIsControllable(false);
  input = {};
  hero->OnInputEvent(input);
  EXPECT_TRUE(hero->IsRun());
}

TEST_F(CharacterEntityTest, SkillKeysPickTheirSlotAndOtherKeysDoNothing) {
  auto* skill = c->Get<SkillAction>(Skill);
  skill->usable = 77;  // the kind's slot 1 holds skill 77
  for (KeyType key : {KeyType::Skill01, KeyType::QuickSlot01, KeyType::AutoBattle}) hero->OnKeyDownSkill(key);
  EXPECT_FALSE(c->IsActive(Skill));
  // Slots count from 0, so Skill02 picks slot 1. Its skill 77 is the one marked usable above, and
  // the action starts with that number.
  hero->OnKeyDownSkill(KeyType::Skill02);
  EXPECT_TRUE(c->IsActive(Skill));
  EXPECT_EQ(skill->ActionData().skillNo, 77);
}

TEST_F(CharacterEntityTest, IsTargetOverMasksAndParties) {
  RelationManager& relations = *RelationManager::Instance();
  TestData allyData, foeData, loneData;
  TestCharacter* ally = Make("ally", &allyData);
  // The foe differs from hero and ally only by its party, and lone has none at all. The ids matter
  // as well, because TargetOnly compares the target's id with AttackTargetID, here 3 for the foe.
  foeData.partyId = relations.MyHeroParty->ID;
  TestCharacter* foe = Make("foe", &foeData);
  TestCharacter* lone = Make("lone", &loneData);
  lone->UnregistParty();
  hero->SetRuntimeID(1);
  ally->SetRuntimeID(2);
  foe->SetRuntimeID(3);
  lone->SetRuntimeID(4);
  hero->AttackTargetID = 3;
  struct Case {
    ProjectileTarget mask;
    const Unit* target;
    bool expected;
  };
  using enum ProjectileTarget;
  // Masks combine by or: Enemy | Self accepts the hero although he is not his own enemy. A unit
  // without a party is matched by All but is nobody's enemy, and a null target never matches here.
  const Case cases[] = {
      {None, foe, false},       {All, lone, true},         {Self, hero, true},       {Self, ally, false},
      {Enemy, foe, true},       {Enemy, ally, false},      {Ally, ally, true},       {Enemy | Self, hero, true},
      {TargetOnly, foe, true},  {TargetOnly, ally, false}, {Enemy, lone, false},     {Enemy, nullptr, false},
  };
  for (const Case& k : cases)
    EXPECT_EQ(hero->IsTarget(k.mask, k.target), k.expected)
        << static_cast<int>(k.mask) << " " << (k.target ? k.target->name() : "none");
  // No trace matches nobody, also a unit without an id.
  lone->SetRuntimeID(-1);
  // Both the traced id and the unit's id are -1, so a plain comparison would call them equal; -1
  // must be ruled out first.
  EXPECT_FALSE(Unit::IsTarget(1, -1, hero->CurrentParty, TargetOnly, lone));
}

TEST_F(CharacterEntityTest, BlinkLandsBesideTheTargetAndNotOntoItself) {
  // The range sets the gap: with the foe at x 50 and a range of 10, the hero lands at 40, on the
  // side he came from. The run started below lets the test see that a real blink ends it.
  data.RuntimeStat.Set(StatType::RangeRight, 10);
  data.position = {0, 0, 0};
  TestData foeData;
  foeData.position = {50, 0, 0};
  TestCharacter* foe = Make("foe", &foeData);
  ASSERT_TRUE(c->StartRun({1, 0, 0}));
  hero->Blink(foe, "");
  EXPECT_EQ(data.position, platform::Vector3(40, 0, 0));
  EXPECT_EQ(hero->LocalPosition(), platform::Vector3(40, 0, 0));
  EXPECT_FALSE(c->IsActive(CharacterActionType::Run));

  // At the same spot: a zero direction, the same place, nothing exited.
  Step(hero);
  ASSERT_TRUE(c->StartRun({1, 0, 0}));
  data.RuntimeStat.Set(StatType::RangeRight, 0);
  foeData.position = data.position;
  hero->Blink(foe, "");
  EXPECT_EQ(data.position, platform::Vector3(40, 0, 0));
  EXPECT_TRUE(c->IsActive(CharacterActionType::Run));
}

TEST_F(CharacterEntityTest, DashAndRotateStartWithTheirRecords) {
  TestData foeData;
  TestCharacter* foe = Make("foe", &foeData);
  Register(foe, 21);
  ProjectileHitData hit;
  // Neither -1 nor an id that no registered character has may start a dash; 22 is one above the
  // registered 21.
  hit.targetID = -1;
  hero->Dash(hit);
  EXPECT_FALSE(c->IsActive(Dash));
  hit.targetID = 22;  // resolves to nobody
  hero->Dash(hit);
  EXPECT_FALSE(c->IsActive(Dash));
  hit.targetID = 21;
  platform::AnimationCurve curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
  // A jump runs as the Dash action with a height and a curve added. The record holds the curve's
  // address, not a copy, so the curve must outlive the action.
  hero->Jump(hit, 30.0f, &curve);
  ASSERT_TRUE(c->IsActive(Dash));
  const DashData& dash = c->Get<DataAction<DashData>>(Dash)->held;
  EXPECT_EQ(dash.targetID, 21);
  EXPECT_EQ(dash.jumpHeight, 30.0f);
  EXPECT_EQ(dash.jumpCurve, &curve);
  EXPECT_EQ(dash.hitData.targetID, 21);

  ProjectileData spin;
  // The projectile record is required: without it nothing starts, whereas the null first argument
  // is accepted in both calls.
  hero->RotateSkillAction(nullptr, nullptr, hit);
  EXPECT_FALSE(c->IsActive(Rotate));
  hero->RotateSkillAction(nullptr, &spin, hit);
  ASSERT_TRUE(c->IsActive(Rotate));
  EXPECT_EQ(c->Get<DataAction<RotateData>>(Rotate)->held.weaponFxName, "sword");
  CharacterManager::Instance()->Clear();
}

// MP starts at 50. A cost of 0 succeeds without raising the channel, 60 is refused without taking
// a part, and 20 leaves 30.
TEST_F(CharacterEntityTest, ConsumingMp) {
  EXPECT_TRUE(hero->ConsumeMP(0));
  EXPECT_FALSE(hero->ConsumeMP(60));
  EXPECT_TRUE(hero->ConsumeMP(20));
  EXPECT_EQ(data.RuntimeStat.Get(StatType::MP), 30);
  EXPECT_EQ(mpRaised, std::vector<int>{-20});
}

TEST_F(CharacterEntityTest, CreationToleratesASecondCallAndMakesAFreshAI) {
  // Kept only to compare addresses; it is not read through after the second creation, which
  // replaces the controller.
  const AIController* first = hero->AI();
  hero->SetDirection(Character::DirectionType::Left, false);
  hero->OnCreat();
  EXPECT_EQ(hero->aiMade, 2);
  EXPECT_NE(hero->AI(), nullptr);
  EXPECT_NE(hero->AI(), first);
  EXPECT_EQ(hero->Direction, Character::DirectionType::Right);
  // 180 and -180 degrees are the same turn, so the sign is dropped before comparing.
  EXPECT_NEAR(std::fabs(hero->modelRoot->localEulerAngles().y), 180.0f, 1e-3f);
  EXPECT_EQ(hero->Look()->Owner(), hero);
}

TEST_F(CharacterEntityTest, FacingWithoutAModelRootTurnsTheCharacterItself) {
  hero->modelRoot = nullptr;
  platform::LogCapture capture;
  hero->SetDirection(Character::DirectionType::Left, false);
  // The missing root is reported once. The first call stores the character's own node as
  // modelRoot, so the second finds it set and the count stays at 1.
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1u);
  EXPECT_EQ(hero->modelRoot, hero->node());
  hero->SetDirection(Character::DirectionType::Right, false);
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1u);
  EXPECT_NEAR(std::fabs(hero->node()->localEulerAngles().y), 180.0f, 1e-3f);
  // Facing follows the move direction when there is no live target.
  data.RuntimeStat.SetMoveDirection({-1, 0});
  // The hero faces Right at this point, so only the move direction of x -1 can have turned him
  // Left.
  hero->UpdateDirection();
  EXPECT_EQ(hero->Direction, Character::DirectionType::Left);
}

TEST_F(CharacterEntityTest, CollisionPartsFindTheirUnitAndSwitchTheirSensor) {
  // The part sits on a child node and nobody assigns its owner, so the lookup has to climb to the
  // hero, while the sensor is found on the part's own node.
  platform::SceneNode* part = hero->node()->CreateChild("hitbox");
  auto* sensor = part->AddComponent<platform::CircleCollider2D>();
  auto* parts = part->AddComponent<CollisionParts>();
  EXPECT_EQ(parts->Owner(), hero);
  EXPECT_EQ(parts->Sensor(), sensor);
  parts->SetIsOn(false);
  EXPECT_FALSE(sensor->enabled());
  parts->SetIsOn(true);
  EXPECT_TRUE(sensor->enabled());
}

}  // namespace
