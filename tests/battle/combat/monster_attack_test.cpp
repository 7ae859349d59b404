// The weapon attack of monsters and creatures and the town NPC's attack clip, on test controllers:
// the start check, the locks of a swing, the hit at the clip's event time, melee or flying by kind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/characters/npc.h"
#include "battle/combat/attack_fixture.h"
#include "battle/combat/monster_attack.h"
#include "battle/combat/npc_attack.h"
#include "platform/log.h"

namespace attack_test {
namespace {

using battle_test::TestCharacter;
using battle_test::TestController;
using enum CharacterActionType;

// Idle, Run and MoveToPosition are in the set because a swing locks them, and the tests read those
// locks.
void MonsterSet(TestController& c) {
  c.Add(std::make_unique<battle_test::IdleAction>(&c));
  c.Add<battle_test::MoveAction<MoveData>>({Run});
  c.Add<battle_test::MoveAction<MoveToTargetPositionData>>({MoveToPosition});
  c.Add(std::make_unique<MonsterAttack>(&c));
}

// Gives each test an attacker with the monster action set and one monster at distance 60, inside
// the default range of 100. The base set-up must run first, since the helpers used here build on
// what it prepares.
class MonsterAttackTest : public AttackTest {
 protected:
  void SetUp() override {
    AttackTest::SetUp();
    attacker = Attacker(&MonsterSet);
    target = Monster({60, 0, 0});
    Join();
    attacker->SetAttackTarget(target);
    Clip(0.6f, 0.3f);
  }
  MonsterAttack* Attack() const { return attacker->Controller()->Get<MonsterAttack>(AttackWeapon); }
  // The length is stored under the action type and the event time under the clip name, so both
  // tables have to be changed together. The values serve the next swing that starts.
  void Clip(float length, float eventTime) {
    LookOf(attacker)->lengths[AttackWeapon] = length;
    LookOf(attacker)->table["AttackWeapon"] = eventTime;
  }
  bool Locked(CharacterActionType type) const { return attacker->Controller()->Lock.IsLock(type); }
  // Steps until the attack ends; the step of the first hit, or -1.
  int RunSwing() {
    // The hit is noticed by the list of made hits no longer being empty. Hits left over from an
    // earlier swing would therefore report step 1, so ForgetMade has to come before a swing whose
    // step matters. Without a running attack no step is taken and the result is -1.
    int hitStep = -1;
    for (int step = 1; step <= 240 && attacker->Controller()->IsActive(AttackWeapon); ++step) {
      Tick();
      if (hitStep < 0 && !Made().empty()) hitStep = step;
    }
    return hitStep;
  }

  TestCharacter* attacker = nullptr;
  projectile_test::Target* target = nullptr;
};

TEST_F(MonsterAttackTest, ASwingHoldsTheWalksHitsOnceAtItsEventTimeAndEndsWithItsClip) {
  attacker->Data->RuntimeStat.Set(StatType::AttackSpeedWeapon, 1);
  const Character* self = attacker;
  EXPECT_EQ(Attack()->ActionBehaviour().ProjectileAddress(), "monster_melee_attack") << "not a monster kind";
  EXPECT_FALSE(Attack()->ActionBehaviour().IsRangeAttack());
  EXPECT_EQ(Attack()->BulletEffectName(), "sword");
  EXPECT_FLOAT_EQ(Attack()->AttackRange(), 100.0f);

  const float start = GameSceneManager::GameTime();
  // The capture opens before the start, so errors logged while the swing is being set up are
  // caught as well.
  platform::LogCapture log;
  ASSERT_TRUE(attacker->StartAction(AttackWeapon, false));
  EXPECT_TRUE(Locked(Idle));
  EXPECT_TRUE(Locked(CharacterActionType::Run));
  EXPECT_TRUE(Locked(MoveToPosition));
  // The attack lock outlasts the clip: 0.9 seconds from the start against a clip of 0.6. The locks
  // on walking and idling are gone as soon as the swing ends.
  EXPECT_FLOAT_EQ(Attack()->ActionBehaviour().AttackLockTime(), start + 0.9f);
  EXPECT_FLOAT_EQ(Attack()->AttackEvent().EventTime, 0.3f);

  const int hitStep = RunSwing();
  ASSERT_EQ(Made().size(), 1u);
  // A hit can come only on a step, so it may be up to one step late.
  EXPECT_NEAR(hitStep * kStep, 0.3f, kStep) << "in the first step at or past the event time";
  EXPECT_EQ(Made()[0].weaponFxName, "sword");
  EXPECT_EQ(Made()[0].hit.ownerID, self->RuntimeID());
  EXPECT_EQ(Made()[0].hit.targetID, target->RuntimeID());
  EXPECT_FALSE(attacker->Controller()->IsActive(AttackWeapon));
  EXPECT_FALSE(Locked(Idle));
  EXPECT_FALSE(Locked(CharacterActionType::Run));
  EXPECT_FALSE(Locked(MoveToPosition));
  // None of the attack's error lines may appear in a normal swing.
  for (const char* line : {"monster attack create projectile missing", "not find create eventTimeTable!",
                           "eventTime is over!", "animationClipName is null"})
    EXPECT_EQ(ErrorsLike(log, line), 0) << line;
}

TEST_F(MonsterAttackTest, AnEventAtTheClipsEndStillHitsAndTheSpeedScalesIt) {
  struct Case {
    const char* name;
    float speed;
    float tableTime;
    float eventTime;
  };
  const Case cases[] = {
      {"cut to the clip's end", 1.0f, 2.0f, 0.6f},
      {"0.5 s at speed 2", 2.0f, 0.5f, 0.25f},
  };
  // In the first case the table's 2.0 lies past the clip's 0.6 and is cut to 0.6, and the hit must
  // still come before the swing ends. In the second, 0.5 / 2 = 0.25.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count below expects one hit per case, so the hits of the case before must go.
    ForgetMade();
    attacker->Data->RuntimeStat.Set(StatType::AttackSpeedWeapon, c.speed);
    // The test look reports the clip at speed 1; the real looks divide by the speed.
    Clip(0.6f, c.tableTime);
    // The controller is refreshed after the speed and clip have changed, so the attack starts from
    // the new values.
    attacker->Controller()->Refresh();
    attacker->SetAttackTarget(target);
    // Five seconds outlast the attack lock of the previous case's swing, which would otherwise
    // refuse the start.
    GameSceneManager::AdvanceGameTime(5.0f);
    platform::LogCapture log;
    ASSERT_TRUE(attacker->StartAction(AttackWeapon, false));
    EXPECT_FLOAT_EQ(LookOf(attacker)->speed, c.speed);
    EXPECT_FLOAT_EQ(Attack()->AttackEvent().EventTime, c.eventTime);
    RunSwing();
    EXPECT_EQ(Made().size(), 1u);
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "monster attack create projectile missing"));
  }
}

TEST_F(MonsterAttackTest, TheStartCheck) {
  struct Case {
    const char* name;
    std::function<void()> setup;
    bool startable;
  };
  const Case cases[] = {
      {"ready", nullptr, true},
      {"dead", [this] { attacker->Data->RuntimeStat.Set(StatType::HP, 0); }, false},
      {"its type locked", [this] { attacker->Controller()->Lock.Lock(AttackWeapon); }, false},
      {"already swinging", [this] { ASSERT_TRUE(attacker->StartAction(AttackWeapon, false)); }, false},
      {"no target", [this] { attacker->AttackTargetID = Character::INVALID_ID; }, false},
      {"an id that names no character any more", [this] { attacker->AttackTargetID = 99; }, false},
      {"beyond its Range", [this] {
         // The monster stands at 60, so 59 is just too short and 60 in the next case is just
         // enough. The attack keeps its range from its last refresh, which is why the stat alone
         // isn't changed.
         attacker->Data->RuntimeStat.Set(StatType::Range, 59);
         Attack()->Refresh();
       }, false},
      {"at its Range", [this] {
         attacker->Data->RuntimeStat.Set(StatType::Range, 60);
         Attack()->Refresh();
       }, true},
      {"the lock of the last swing", [this] {
         // The short clip ends the swing quickly, leaving its lock as the reason for the refusal.
         // The loop doesn't restore the clip, so a case added after this one would run with it.
         Clip(0.1f, 0.0f);
         ASSERT_TRUE(attacker->StartAction(AttackWeapon, false));
         RunSwing();
       }, false},
  };
  // The cases share one attacker, so health, range, controller state and target are restored
  // before each. The case at its Range depends on this: it is startable only if the swing begun by
  // an earlier case is gone.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attacker->Data->RuntimeStat.Set(StatType::HP, 100);
    attacker->Data->RuntimeStat.Set(StatType::Range, 100);
    attacker->Controller()->Refresh();
    attacker->SetAttackTarget(target);
    // The first case has no setup, and calling an empty std::function throws.
    if (c.setup) c.setup();
    EXPECT_EQ(Attack()->IsStartable(), c.startable);
  }
}

TEST_F(MonsterAttackTest, OnlyASwingThatEndsByItselfWithoutItsHitIsReported) {
  // The event at 0.5 is still ahead after the few steps taken below, so both swings end without
  // their hit.
  Clip(1.0f, 0.5f);
  ASSERT_TRUE(attacker->StartAction(AttackWeapon, false));
  Tick(6);
  {
    // This capture lives in its own block, so the part about the outside end and the part about
    // the natural end each read their own log.
    platform::LogCapture log;
    attacker->EndAction(AttackWeapon);
    Tick();
    EXPECT_FALSE(attacker->Controller()->IsActive(AttackWeapon));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "monster attack create projectile missing"));
    EXPECT_FALSE(Locked(Idle));
  }
  // Gets past the lock left by the interrupted swing, so a second one can start.
  GameSceneManager::AdvanceGameTime(5.0f);
  ASSERT_TRUE(attacker->StartAction(AttackWeapon, false));
  Tick(6);
  platform::LogCapture log;
  // Calling OnExit directly plays the part of a swing that runs out by itself, in contrast to
  // EndAction above. The missing hit is reported once, and the event and the locks are still
  // cleaned up.
  Attack()->OnExit();
  EXPECT_EQ(ErrorsLike(log, "monster attack create projectile missing"), 1);
  EXPECT_FALSE(Attack()->IsActive());
  EXPECT_FALSE(Attack()->AttackEvent().IsEnter());
  EXPECT_FALSE(Locked(CharacterActionType::Run));
  EXPECT_TRUE(Made().empty());
}

// A monster kind that shoots, as a monster row with a ranged move makes it.
class ArcherNpc : public NPC {
 public:
  bool IsRangeAttack() const override { return true; }
  // Two different names make it visible which kind of attack was asked for: a melee request would
  // show as club in the checks.
  std::string GetBaseWeaponFxName(bool isRangeAttack, EquipSlot) override { return isRangeAttack ? "arrow" : "club"; }
  // Without an AI controller no decision of its own starts an action, so the test alone drives the
  // archer.
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
};

TEST_F(MonsterAttackTest, AShootingKindFliesItsBlowAndKeepsItsLockOnATargetChange) {
  battle_test::TestData& data = records.emplace_back();
  // The archer joins the hero's party, which puts the monsters it shoots at on the other side.
  data.partyId = RelationManager::Instance()->MyHeroParty->ID;
  data.RuntimeStat.Set(StatType::Range, 100);
  data.RuntimeStat.Set(StatType::AttackSpeedWeapon, 1);
  platform::SceneNode* root = engine->CreateNode("archer");
  // The action set has to be in place before OnCreat and OnPop bring the character up, and so do
  // the model root and the look with its body collider.
  root->AddComponent<TestController>()->build = &MonsterSet;
  auto* archer = root->AddComponent<ArcherNpc>();
  archer->modelRoot = root->CreateChild("model");
  auto* look = archer->modelRoot->CreateChild("look")->AddComponent<AttackLook>();
  look->bodyCollider = look->node()->AddComponent<platform::CircleCollider2D>();
  archer->OnCreat();
  archer->OnPop();
  characters->Regist(nextCharacterId++, archer);
  archer->Refresh(&data, false);
  projectile_test::Target* other = Monster({-50, 0, 0});
  Join();
  archer->SetAttackTarget(target);

  // The archer isn't a TestCharacter, so its controller is reached through the general accessor
  // and cast back to the type added above.
  auto* attack = static_cast<TestController*>(archer->ActionController())->Get<MonsterAttack>(AttackWeapon);
  EXPECT_EQ(attack->ActionBehaviour().ProjectileAddress(), "monster_bullet");
  EXPECT_TRUE(attack->ActionBehaviour().IsRangeAttack());
  EXPECT_EQ(attack->BulletEffectName(), "arrow");

  look->lengths[AttackWeapon] = 0.2f;
  look->table["AttackWeapon"] = 0.1f;
  ASSERT_TRUE(archer->StartAction(AttackWeapon, false));
  for (int i = 0; i < 30 && archer->ActionController()->IsActive(AttackWeapon); ++i) Tick();
  ASSERT_EQ(Made().size(), 1u);
  EXPECT_EQ(Made()[0].weaponFxName, "arrow");
  // The other monster stands at 50, well inside the range of 100, so distance can't explain the
  // refusal; what remains is the lock of the last swing, which the new target doesn't lift.
  archer->SetAttackTarget(other);
  EXPECT_FALSE(attack->IsStartable()) << "a flying blow keeps its lock";
}

TEST_F(AttackTest, ATownNpcsAttackPlaysItsClipAndMakesNoHit) {
  TestCharacter* npc = Attacker([](TestController& c) {
    c.Add(std::make_unique<battle_test::IdleAction>(&c));
    c.Add(std::make_unique<NPCAttack>(&c));
  });
  // The target is close and set as the attack target, so a missing hit comes from the action
  // itself and not from a lack of someone to strike.
  projectile_test::Target* target = Monster({10, 0, 0});
  Join();
  npc->SetAttackTarget(target);
  LookOf(npc)->lengths[AttackWeapon] = 0.3f;
  ASSERT_TRUE(npc->StartAction(AttackWeapon, false));
  // The clip is already playing when StartAction returns, before the first step.
  EXPECT_EQ(LookOf(npc)->plays.back(), "AttackWeapon");
  Tick(30);
  EXPECT_FALSE(npc->Controller()->IsActive(AttackWeapon)) << "ends with its clip";
  EXPECT_TRUE(Made().empty());
}

}  // namespace
}  // namespace attack_test
