// The actions every character shares, driven through a real controller on the manual step.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/attack_event_behaviour.h"
#include "battle/combat/character_dash.h"
#include "battle/combat/character_hit.h"
#include "battle/combat/character_idle.h"
#include "battle/combat/character_knockback.h"
#include "battle/combat/character_move_to_target_position.h"
#include "battle/combat/character_run.h"
#include "battle/combat/character_rotate.h"
#include "battle/combat/character_stun.h"
#include "battle/combat/projectile_fixture.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/map_loader.h"
#include "battle/world/world.h"
#include "platform/animation/skeleton.h"
#include "platform/animation_curve.h"
#include "platform/data_asset.h"
#include "platform/log.h"
#include "platform/template_asset.h"

namespace {

using namespace battle_test;
using platform::LogLevel;
using platform::Vector3;
using Names = std::vector<std::string>;

// At 60 steps a second a speed of 180 covers 3 units a step, which is the number behind most
// positions expected below.
constexpr float kStep = 1.0f / 60.0f;

// A look that remembers its tint and has a strike clip with an event time table.
class ActionLook : public TestLook {
 public:
  void SetTintColor(platform::Color color) override {
    TestLook::SetTintColor(color);
    tint = color;
  }
  // Returns strikeLength as the length of the clip, which decides how long a dash lasts. The clip
  // name goes into plays and has to be a key of events, or the strike finds no time for its hit.
  float PlaySkillAnimation(SkillActionType action, SubType weapon) override {
    skillPlays.push_back({action, weapon});
    plays.push_back(strikeClip);
    return strikeLength;
  }
  const EventTable* GetCreateProjectileEventTable(MainType) override { return &events; }
  // Notes which body part was asked about, so a test can tell whether the strike was read from a
  // hand or from the body.
  std::string GetLastPlayAnimationClipName(MainType mainType) override {
    partsRead.push_back(mainType);
    return TestLook::GetLastPlayAnimationClipName(mainType);
  }

  platform::Color tint = platform::Color::white();
  std::string strikeClip = "dash_attack";
  float strikeLength = 0.5f;
  EventTable events{{"dash_attack", 0.2f}};
  std::vector<std::pair<SkillActionType, SubType>> skillPlays;
  std::vector<MainType> partsRead;
};

// The real shared actions, plus scripted ones for Death and AttackAuxiliary. The hit test plays a
// death, and the dash test checks that the auxiliary attack stays unlocked.
void BasicActions(TestController& tc) {
  tc.Add(std::make_unique<CharacterIdle>(&tc));
  tc.Add(std::make_unique<CharacterRun>(&tc));
  tc.Add(std::make_unique<CharacterMoveToTargetPosition>(&tc));
  tc.Add(std::make_unique<CharacterDash>(&tc));
  tc.Add(std::make_unique<CharacterHit>(&tc));
  tc.Add(std::make_unique<CharacterKnockback>(&tc));
  tc.Add(std::make_unique<CharacterStun>(&tc));
  tc.Add<ScriptedAction>({Death});
  tc.Add<ScriptedAction>({AttackAuxiliary});
}

// The hero works on the record data by address, so the tests steer it by changing stats there and
// read its movement back from data.position. LocalPosition is the scene node's side of the same
// place, and several tests compare the two.
class BasicActionTest : public CharacterTest {
 protected:
  void SetUp() override {
    data.RuntimeStat.Set(StatType::MoveSpeed, 180);
    hero = Make(data);
    c = hero->Controller();
    // The cast holds because Make below builds its characters with an ActionLook.
    look = static_cast<ActionLook*>(hero->Look());
  }
  // A character of the basic set, refreshed once its look is in place.
  TestCharacter* Make(TestData& record, const std::string& name = "hero") {
    // This Make hides the one inherited from CharacterTest, so within this fixture a character is
    // made from a record and not from a name first.
    TestCharacter* made = MakeCharacter<ActionLook>(*engine, name, nullptr, BasicActions);
    made->Refresh(&record, false);
    return made;
  }
  template <class A>
  A* Get(CharacterActionType type) const {
    return c->Get<A>(type);
  }
  // A reference into the record: assigning to it places the hero without going through any action.
  Vector3& At() { return data.position; }

  TestData data;
  TestCharacter* hero = nullptr;
  TestController* c = nullptr;
  ActionLook* look = nullptr;
};

TEST_F(BasicActionTest, AnActionThatNeedsDataLogsItsWordAndDoesNotRun) {
  struct Case {
    CharacterActionType type;
    const char* word;
  };
  // The words differ only in their exclamation marks, and the comparison is exact, so one more
  // error line or a changed mark fails the case. The result of StartAction is not checked, only
  // the log and that the action is not active.
  for (const Case& test : {Case{CharacterActionType::Run, "Error"}, Case{MoveToPosition, "Error!!"}, Case{Dash, "Error!"},
                           Case{Hit, "Error"}, Case{Knockback, "Error!"}}) {
    SCOPED_TRACE(Name(test.type));
    platform::LogCapture capture;
    c->StartAction(test.type, false);
    EXPECT_EQ(capture.Texts(LogLevel::Error), Names{test.word});
    EXPECT_FALSE(c->IsActive(test.type));
  }
}

TEST_F(BasicActionTest, IdlePlaysItsClipAfterTheDelayAndRefusesASecondStart) {
  // Making the hero may already have started an action and played a clip, so both are cleared to
  // begin from nothing.
  c->Clear();
  look->plays.clear();
  ASSERT_TRUE(c->StartAction(Idle, false));
  EXPECT_FALSE(c->StartAction(Idle, false));
  // Five steps are 0.083 s and seven are 0.117 s. The sixth would land right on the 0.1 s delay,
  // where rounding could decide, so it is not tested.
  Step(hero, 5);
  EXPECT_TRUE(look->plays.empty()) << "not before 0.1 s";
  Step(hero, 2);
  EXPECT_EQ(look->plays, Names{"Idle"});
  EXPECT_TRUE(c->IsActive(Idle));
}

TEST_F(BasicActionTest, ARunFollowsTheMoveDirectionAtItsClipRateAndStopsWhenItIsZero) {
  data.RuntimeStat.Set(StatType::MoveSpeed, 360);
  // The length of the direction does not count: with {0, 3, 0} and a speed of 360 the run makes
  // 360 / 60 = 6 units a step, hence 12 after two.
  ASSERT_TRUE(c->StartRun({0, 3, 0}));
  EXPECT_FALSE(c->StartRun({1, 0, 0})) << "refused while it runs";
  EXPECT_FLOAT_EQ(look->speed, 2.0f) << "360 over the base run speed 180";
  Step(hero, 2);
  EXPECT_NEAR(At().y, 12.0f, 1e-4f);
  EXPECT_EQ(hero->LocalPosition(), At());
  // A new speed changes the clip rate; a new direction steers the run.
  data.RuntimeStat.Set(StatType::MoveSpeed, 90);
  // The run reads its direction from the stats in each step, so no new StartRun is needed. At 90 a
  // step is 1.5 units and the clip rate 90 / 180 = 0.5.
  data.RuntimeStat.SetMoveDirection({-1, 0});
  Step(hero);
  EXPECT_FLOAT_EQ(look->speed, 0.5f);
  EXPECT_NEAR(At().x, -1.5f, 1e-4f);
  EXPECT_EQ(hero->Direction, CharacterDirectionType::Left);
  // A zero direction ends the run within the step and without a last move, so x stays at -1.5.
  data.RuntimeStat.SetMoveDirection({0, 0});
  Step(hero);
  EXPECT_FALSE(c->IsActive(CharacterActionType::Run));
  EXPECT_NEAR(At().x, -1.5f, 1e-4f);
}

TEST_F(BasicActionTest, AHeroThatIsNotSteeredKeepsItsRunWithoutMoving) {
  TestData other;
  other.RuntimeStat.Set(StatType::MoveSpeed, 180);
  TestCharacter* remote = MakeCharacter<ActionLook>(*engine, "remote", nullptr, BasicActions);
  // The kind Hero matters here: the other tests move a character of the default kind without
  // making it controllable.
  remote->kind = CharacterType::Hero;
  remote->Refresh(&other, false);
  ASSERT_TRUE(remote->StartRun({1, 0, 0}));
  Step(remote, 3);
  EXPECT_TRUE(remote->IsActiveAction(CharacterActionType::Run));
  EXPECT_EQ(other.position, Vector3());
  // Control can be handed over in the middle of a run; the next step then moves the usual 180 / 60
  // = 3 units.
  remote->SetIsControllable(true);
  Step(remote);
  EXPECT_NEAR(other.position.x, 3.0f, 1e-4f);
}

TEST_F(BasicActionTest, AWalkReachesAPointTenAwayInTheFourthStepExactly) {
  ASSERT_TRUE(hero->MoveToPosition({10, 0, 0}, false));
  // Three steps of 3 units lead to 9. A fourth full step would overshoot to 12, so the walk lands
  // on 10 exactly and ends in that same step.
  for (float expected : {3.0f, 6.0f, 9.0f}) {
    Step(hero);
    EXPECT_NEAR(At().x, expected, 1e-4f);
    EXPECT_TRUE(c->IsActive(MoveToPosition));
  }
  Step(hero);
  EXPECT_EQ(At(), Vector3(10, 0, 0));
  EXPECT_EQ(hero->LocalPosition(), At());
  EXPECT_FALSE(c->IsActive(MoveToPosition));
}

TEST_F(BasicActionTest, AStartDuringAWalkOnlyChangesTheDestination) {
  ASSERT_TRUE(hero->MoveToPosition({100, 0, 0}, false));
  Step(hero, 2);
  auto* walk = Get<CharacterMoveToTargetPosition>(MoveToPosition);
  const float elapsed = walk->elapsed;
  const size_t plays = look->plays.size();
  // After two steps the hero stands at x = 6, so the new destination is straight above it and the
  // next step must go 3 units up with no change in x.
  ASSERT_TRUE(hero->MoveToPosition({6, 30, 0}, false));
  EXPECT_EQ(look->plays.size(), plays) << "no replay of the clip";
  EXPECT_EQ(walk->elapsed, elapsed);
  EXPECT_EQ(walk->GetTargetPosition(), Vector3(6, 30, 0));
  Step(hero);
  EXPECT_NEAR(At().x, 6.0f, 1e-4f);
  EXPECT_NEAR(At().y, 3.0f, 1e-4f);
}

TEST_F(BasicActionTest, AKnockbackSlowsToAStopWithinItsTimeAndEndsItsEntry) {
  KnockbackData push;
  // A power of 100 brought to rest within 0.2 s needs a slowdown of 100 / 0.2 = 500, the accSpeed
  // expected below.
  push.power = {100, 0, 0};
  const int id = hero->AddCC(CharacterCCType::Knockback, push);
  ASSERT_GT(id, 0);
  auto* knockback = Get<CharacterKnockback>(Knockback);
  // The action holds the id of the entry that started it. When it stops it ends that entry, which
  // also frees the run, as the last two checks of this part show.
  EXPECT_EQ(knockback->ccLockId, id);
  EXPECT_FLOAT_EQ(knockback->accSpeed, -500.0f);
  int steps = 0;
  // The bound keeps a knockback that fails to stop from hanging the test; the count of 12 is the
  // real check.
  while (c->IsActive(Knockback) && steps < 20) {
    Step(hero);
    ++steps;
  }
  EXPECT_EQ(steps, 12);
  // Each step moves at the speed it begins with and slows by 500 / 60 = 8.33 afterwards: (12 * 100
  // - 66 * 8.33) / 60 = 10.83. That is a little more than the 10 units of an evenly slowing push.
  EXPECT_NEAR(At().x, 10.83f, 0.01f);
  EXPECT_EQ(hero->LocalPosition(), At());
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Knockback));
  EXPECT_FALSE(hero->Lock()->IsLock(CharacterActionType::Run));

  // No power: over in its first step, where it stands.
  push.power = {};
  ASSERT_GT(hero->AddCC(CharacterCCType::Knockback, push), 0);
  Step(hero);
  EXPECT_FALSE(c->IsActive(Knockback));
  EXPECT_NEAR(At().x, 10.83f, 0.01f);
  EXPECT_FALSE(hero->IsCC(CharacterCCType::Knockback));
}

TEST_F(BasicActionTest, DistanceToPowerCoversTheDistanceInTheKnockbackTime) {
  EXPECT_EQ(CharacterKnockback::DistanceToPower(0), 0.0f);
  // The speed falls evenly to zero over 0.2 s, so the distance is half of power times time: 300 *
  // 0.2 / 2 = 30. The sign is kept, which lets a negative distance push the other way.
  EXPECT_FLOAT_EQ(CharacterKnockback::DistanceToPower(30), 300.0f);
  EXPECT_FLOAT_EQ(CharacterKnockback::DistanceToPower(-5), -50.0f);
}

TEST_F(BasicActionTest, AHitTintsRedForHalfASecondAndASecondHitRestartsIt) {
  ASSERT_TRUE(c->StartHitAction(ProjectileHitData{}));
  EXPECT_EQ(look->tint, platform::Color(1, 0, 0, 1));
  // Twenty steps use up 0.33 s of the first hit. The 29 steps after the second hit make 0.48 s,
  // still red only because the time began anew, and two more make 0.52 s.
  Step(hero, 20);
  ASSERT_TRUE(c->StartHitAction(ProjectileHitData{}));
  Step(hero, 29);
  EXPECT_TRUE(c->IsActive(Hit)) << "0.5 s from the second hit";
  Step(hero, 2);
  EXPECT_FALSE(c->IsActive(Hit));
  EXPECT_EQ(look->tint, platform::Color::white());
}

TEST_F(BasicActionTest, AHitReactionComesDuringAStunButNotAfterDeath) {
  const int stun = hero->AddCC(CharacterCCType::Stun);
  ASSERT_GT(stun, 0);
  EXPECT_TRUE(c->StartHitAction(ProjectileHitData{}));
  // Forty steps are 0.67 s, past the half second of the hit, while the stun goes on: the two run
  // side by side and the end of one leaves the other alone.
  Step(hero, 40);
  EXPECT_FALSE(c->IsActive(Hit));
  EXPECT_TRUE(c->IsActive(Stun));
  ASSERT_TRUE(hero->PlayDeathAction(false));
  EXPECT_FALSE(c->StartHitAction(ProjectileHitData{}));
  // Clear gives the tint back and nothing else.
  look->tint = platform::Color(0, 0, 1, 1);
  // Called on the action itself while it is not running, so the tint must be given back whatever
  // the state.
  Get<CharacterHit>(Hit)->Clear();
  EXPECT_EQ(look->tint, platform::Color::white());
}

TEST_F(BasicActionTest, AStunStaysFrozenOnTheIdlePoseUntilItsEntryEnds) {
  const int stun = hero->AddCC(CharacterCCType::Stun);
  ASSERT_TRUE(c->IsActive(Stun));
  EXPECT_EQ(look->plays.back(), "Idle");
  EXPECT_EQ(look->speed, 0.0f);
  // Ten seconds pass without an end, since a stun has no time of its own here. It is released only
  // through EndCC with the id that AddCC returned.
  Step(hero, 600);
  EXPECT_TRUE(c->IsActive(Stun));
  EXPECT_EQ(look->speed, 0.0f);
  hero->EndCC(CharacterCCType::Stun, stun);
  Step(hero);
  EXPECT_FALSE(c->IsActive(Stun));
}

// ---- dash and spin, over the projectile and character registries

// A spin that turns its own bone and makes its projectile from the row "spin".
class TestSpin : public CharacterRotate {
 public:
  using CharacterRotate::CharacterRotate;
  // Must stay declared before bone, which is built from it: members are initialised in the order
  // of their declaration.
  platform::SkeletonBoneData boneData;
  platform::Bone bone{boneData, nullptr};
  int starts = 0;
  int resets = 0;

 protected:
  platform::Bone* GetRotateBone() override { return &bone; }
  void StartAnimation() override { ++starts; }
  // The id returned here is what ProjectileId() reports while the spin runs. The spin lasts as
  // long as that projectile is alive, and -1 stands for none.
  int32_t CreateProjectile(const RotateData& data) override {
    return ProjectileManager::Instance()->CreateProjectile(data.hitData, "spin", data.weaponFxName);
  }
  // Counts its calls, so a test can tell that a spin that was cut short has put its bone back as
  // well.
  void ResetRoateBone() override {
    bone.rotation = 0.0f;
    ++resets;
  }
};

// A hero with the basic actions and a spin, and a foe 1000 units to its right, both registered so
// that a dash finds its target by id. Step here drives the registries together, so projectiles
// live and hit along with the characters.
class StrikeTest : public projectile_test::ProjectileTest {
 protected:
  static constexpr const char* kMissing = "character dash attack missing!";

  void SetUp() override {
    // One hit in all and a life of 0.2 s, or 12 steps: a strike can hurt its target once and is
    // soon gone.
    Row("hero_melee_attack", R"({"hitAction": 1, "colliderRadius": 40, "moveType": 0, "totalHitCount": 1, "lifeTime": 0.2})");
    // The life of 0.5 s is what times a whole spin, about 30 steps.
    Row("spin", R"({"colliderRadius": 5, "moveType": -1, "lifeTime": 0.5, "hitTargetType": 0})");
    Start();
    data.partyId = RelationManager::Instance()->MyHeroParty->ID;
    // The dash derives its numbers from this speed: ten times 200 is its top speed of 2000.
    data.RuntimeStat.Set(StatType::MoveSpeed, 200);
    data.RuntimeStat.Set(StatType::AttackSpeedWeapon, 1.25);
    hero = MakeCharacter<ActionLook>(*engine, "hero", nullptr, [](TestController& tc) {
      BasicActions(tc);
      tc.Add(std::make_unique<TestSpin>(&tc));
    });
    look = static_cast<ActionLook*>(hero->Look());
    c = hero->Controller();
    hero->Refresh(&data, false);
    characters->Regist(nextCharacterId++, hero);
    foe = Monster({1000, 0, 0});
    Join();
  }

  ProjectileHitData Payload() const {
    // Qualified because this Payload hides the inherited one. The damage base is set on top of
    // what the fixture fills in for the hero.
    ProjectileHitData hit = ProjectileTest::Payload(hero);
    hit.physicalDamage.damageBase = 10;
    return hit;
  }
  // The target goes in as an id, so a test can also name one that nobody has. The curve is passed
  // by pointer, and the tests keep it alive as a local until the dash is over.
  bool Dash(int targetID, float jumpHeight = 0.0f, const platform::AnimationCurve* curve = nullptr) {
    DashData dash;
    dash.targetID = targetID;
    dash.jumpHeight = jumpHeight;
    dash.jumpCurve = curve;
    dash.hitData = Payload();
    // Inside this class the plain name Dash means the member functions, so the action type has to
    // be written with its enum.
    return c->StartAction(CharacterActionType::Dash, dash, false);
  }
  bool Dash() { return Dash(foe->RuntimeID()); }
  bool Spin() {
    RotateData spin;
    spin.hitData = Payload();
    return c->StartAction(CharacterActionType::Rotate, spin, false);
  }
  CharacterDash* DashAction() const { return c->Get<CharacterDash>(CharacterActionType::Dash); }
  TestSpin* SpinAction() const { return c->Get<TestSpin>(CharacterActionType::Rotate); }
  bool Running(CharacterActionType type) const { return c->IsActive(type); }
  Vector3& At() { return data.position; }

  TestData data;
  TestCharacter* hero = nullptr;
  TestController* c = nullptr;
  ActionLook* look = nullptr;
  projectile_test::Target* foe = nullptr;
};

TEST_F(StrikeTest, ADashAcceleratesToTenTimesItsSpeedAndStrikesWithinFifty) {
  // The strike comes after 31 steps; a clip of 0.54 s lets the dash run two steps more.
  look->strikeLength = 0.54f;
  ASSERT_TRUE(Dash());
  CharacterDash* dash = DashAction();
  EXPECT_EQ(dash->maxSpeed, 2000.0f);
  EXPECT_EQ(dash->accSpeed, 20000.0f);
  EXPECT_EQ(dash->CurrentStatus(), CharacterDash::Status::Run);
  EXPECT_EQ(look->plays.back(), "Run");
  for (CharacterActionType type : {Idle, CharacterActionType::Run, MoveToPosition, AttackWeapon, Skill})
    EXPECT_TRUE(hero->Lock()->IsLock(type)) << Name(type);
  EXPECT_FALSE(hero->Lock()->IsLock(AttackAuxiliary));

  Step();
  // One step adds 20000 / 60 = 333.3 to the 200 it starts from, so the speed is 533.3 and the run
  // clip plays at 533.3 / 180 = 2.96.
  EXPECT_NEAR(dash->speed, 200.0f + 20000.0f / 60.0f, 0.01f);
  EXPECT_NEAR(look->speed, dash->speed / 180.0f, 1e-4f);
  // Six gains of 333.3 would give 2200, so the speed is held at 2000.
  Step(5);
  EXPECT_EQ(dash->speed, 2000.0f);
  // Runs on until under 50 of the target, then plays the strike for the weapon it holds.
  int steps = 6;
  while (dash->CurrentStatus() == CharacterDash::Status::Run && steps < 120) {
    Step();
    ++steps;
  }
  ASSERT_EQ(dash->CurrentStatus(), CharacterDash::Status::Attack);
  EXPECT_LT(1000.0f - At().x, 50.0f);
  // At full speed a step covers 33.3 units, so the hero cannot get closer than 16.7 before the
  // distance is looked at again. Here it has come to 966.7, with 33.3 left.
  EXPECT_GE(1000.0f - At().x, 50.0f - 2000.0f * kStep);
  ASSERT_EQ(look->skillPlays.size(), 1u);
  EXPECT_EQ(look->skillPlays[0].first, SkillActionType::Dash);
  EXPECT_EQ(look->partsRead, std::vector{CharacterLook::MainType::Body}) << "a monster strikes with its body";
  EXPECT_FLOAT_EQ(look->speed, 1.25f) << "the strike plays at the weapon attack speed";
  // A clip played 1.25 times as fast reaches its event sooner: 0.2 / 1.25 = 0.16 s. The 31 steps
  // of the run, 0.52 s, are already past that.
  EXPECT_FLOAT_EQ(dash->AttackEvent().EventTime, 0.2f / 1.25f);
  EXPECT_TRUE(foe->hits.empty());

  // The event time has passed since the dash began: the hit comes in the first attack step, as a
  // melee projectile that strikes the target once.
  Step();
  EXPECT_TRUE(dash->AttackEvent().IsPlayEvent);
  // It ends once the whole dash has lasted longer than the strike clip.
  platform::LogCapture capture;
  Step();
  EXPECT_FALSE(Running(CharacterActionType::Dash));
  EXPECT_FALSE(hero->Lock()->IsLock(Idle));
  EXPECT_FALSE(capture.Contains(LogLevel::Error, kMissing));
  // The projectile joined its registry after the strike's step and has hit by now, once.
  Step(20);
  ASSERT_EQ(foe->hits.size(), 1u);
  const ProjectileHitData& hit = foe->hits[0].data;
  EXPECT_EQ(hit.ownerID, hero->RuntimeID());
  EXPECT_EQ(hit.ownerCharacterType, static_cast<int32_t>(CharacterType::Npc)) << "the kind of the owner's data";
  EXPECT_EQ(hit.direction, CharacterDirectionType::Right);
}

TEST_F(StrikeTest, ADashWhoseTargetDiesEndsWithoutStriking) {
  ASSERT_TRUE(Dash());
  Step(3);
  // Killed in the middle of the run, before any strike. The dash notices in its next step, and the
  // error for a strike that never hit is kept for strikes that were begun.
  Kill(foe);
  platform::LogCapture capture;
  Step();
  EXPECT_FALSE(Running(CharacterActionType::Dash));
  EXPECT_TRUE(look->skillPlays.empty());
  EXPECT_FALSE(capture.Contains(LogLevel::Error, kMissing)) << "no strike was entered";
}

TEST_F(StrikeTest, ADashAtNoRegisteredTargetTakesNoDirectionAndEndsAtOnce) {
  const CharacterDirectionType facing = hero->Direction;
  // The start itself succeeds; the missing target is only acted on in the first update. Until then
  // the move direction is zero, so the hero neither moves nor turns.
  ASSERT_TRUE(Dash(99));
  EXPECT_EQ(DashAction()->Target(), nullptr);
  EXPECT_EQ(data.RuntimeStat.MoveDirection(), platform::Vector2());
  Step();
  EXPECT_FALSE(Running(CharacterActionType::Dash));
  EXPECT_EQ(At(), Vector3());
  EXPECT_EQ(hero->Direction, facing);
}

TEST_F(StrikeTest, ADashIsCutAtTenSecondsAndAStrikeThatNeverHitIsReported) {
  // A strike clip of 20 s whose hit would come at 15 s.
  look->strikeLength = 20.0f;
  look->events["dash_attack"] = 15.0f;
  // At a speed of 1 the event time stays the 15 s of the table, beyond the ten second limit of the
  // dash.
  data.RuntimeStat.Set(StatType::AttackSpeedWeapon, 1.0);
  ASSERT_TRUE(Dash());
  int steps = 0;
  platform::LogCapture capture;
  while (Running(CharacterActionType::Dash) && steps < 1000) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps, 600, 1) << "10 s of steps";
  EXPECT_FALSE(DashAction()->AttackEvent().IsPlayEvent);
  EXPECT_TRUE(foe->hits.empty());
  const Names errors = capture.Texts(LogLevel::Error);
  // Counted among all error lines, since others may be logged too; this one must come exactly
  // once.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), kMissing), 1);
}

TEST_F(StrikeTest, AJumpRisesByItsCurveAndLandsForTheStrike) {
  const platform::AnimationCurve arc({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
  foe->Data->position = {200, 0, 0};
  foe->PositionDataSync();
  ASSERT_TRUE(Dash(foe->RuntimeID(), 80.0f, &arc));
  CharacterDash* dash = DashAction();
  EXPECT_EQ(dash->CurrentStatus(), CharacterDash::Status::Jump);
  EXPECT_EQ(dash->startDistance, 200.0f);
  Step();
  // (200 - remaining) / 200 of the way, on the rising half of the arc.
  const float covered = At().x;
  EXPECT_NEAR(data.height, 80.0f * (covered / 200.0f) * 2.0f, 1e-3f);
  // The jump lifts only the model root. The record's position stays on the ground, where distances
  // are measured.
  EXPECT_NEAR(hero->modelRoot->localPosition().y, data.height, 1e-4f);
  while (dash->CurrentStatus() == CharacterDash::Status::Jump) Step();
  // Back to zero as soon as the strike begins, not only when the dash ends.
  EXPECT_EQ(data.height, 0.0f);
  while (Running(CharacterActionType::Dash)) Step();
  // The action is reused by later dashes, so the height asked for is cleared at the end.
  EXPECT_EQ(dash->jumpHeight, 0.0f);
  EXPECT_EQ(hero->modelRoot->localPosition().y, 0.0f);
  EXPECT_EQ(foe->hits.size(), 1u);
}

TEST_F(StrikeTest, AJumpAtATargetThatCannotBeMeasuredRunsFlat) {
  const platform::AnimationCurve arc({{0.0f, 1.0f}, {1.0f, 1.0f}});
  // The foe is still registered but finished, so its distance cannot be taken. The curve is 1 from
  // its start, yet no jump begins, and startDistance becomes 1, which keeps it usable as a
  // divisor.
  foe->IsFinish = true;
  ASSERT_TRUE(Dash(foe->RuntimeID(), 80.0f, &arc));
  EXPECT_EQ(DashAction()->CurrentStatus(), CharacterDash::Status::Run);
  EXPECT_EQ(DashAction()->startDistance, 1.0f);
}

TEST_F(StrikeTest, TheStrikeClipIsReadFromTheHandOfHeroesAndTheBodyOfTheOtherKinds) {
  using Part = CharacterLook::MainType;
  struct Case {
    CharacterType kind;
    std::optional<Part> part;
  };
  // From 55 the first step covers 533.3 / 60 = 8.9 units and leaves 46.1, under the strike
  // distance of 50, so each case strikes after a single step.
  foe->Data->position = {55, 0, 0};
  foe->PositionDataSync();
  for (const Case& test : {Case{CharacterType::Hero, Part::HandRight}, Case{CharacterType::Alter, Part::HandRight},
                           Case{CharacterType::Monster, Part::Body}, Case{CharacterType::Pet, Part::Body},
                           Case{CharacterType::Creature, Part::Body}, Case{CharacterType::None, std::nullopt}}) {
    SCOPED_TRACE(platform::EnumToString(test.kind));
    hero->kind = test.kind;
    // The last dash has moved the hero, so it goes back to the origin, and the sync carries the
    // changed record over to the node.
    At() = {};
    hero->PositionDataSync();
    look->partsRead.clear();
    platform::LogCapture capture;
    ASSERT_TRUE(Dash());
    Step();
    ASSERT_EQ(DashAction()->CurrentStatus(), CharacterDash::Status::Attack) << "under 50 after the first step";
    if (test.part) {
      EXPECT_EQ(look->partsRead, std::vector{*test.part});
    } else {
      // A kind without a part still enters the strike, but no clip is looked up, and both the
      // unknown kind and the empty clip name are logged.
      EXPECT_TRUE(look->partsRead.empty());
      EXPECT_TRUE(capture.Contains(LogLevel::Error, "not defined type[None]"));
      EXPECT_TRUE(capture.Contains(LogLevel::Error, "animationClipName is null"));
    }
    while (Running(CharacterActionType::Dash)) Step();
  }
}

TEST_F(StrikeTest, ASpinSpeedsUpTo1800In02SecondsAndEndsTheStepAfterItsProjectile) {
  TestSpin* spin = SpinAction();
  // An angle other than zero shows that the spin starts from where the bone is and, further down,
  // that it ends at 0 and not at the old angle.
  spin->bone.rotation = -30.0f;
  ASSERT_TRUE(Spin());
  const int id = spin->ProjectileId();
  ASSERT_NE(id, -1);
  EXPECT_EQ(spin->starts, 1);
  EXPECT_EQ(spin->angle, -30.0f) << "from the bone's own rotation";
  for (CharacterActionType type : {Skill, AttackWeapon, AttackAuxiliary}) EXPECT_TRUE(hero->Lock()->IsLock(type));
  Step(11);
  // The speed grows evenly by 120 a step: 1680 after eleven steps and 1800 after twelve, or 0.2 s,
  // which puts the start at 360.
  EXPECT_NEAR(spin->angleSpeed, 1680.0f, 0.01f);
  Step();
  EXPECT_EQ(spin->angleSpeed, 1800.0f);
  // Whole turns fall away; the bone follows the angle.
  EXPECT_GT(spin->angle, -360.0f);
  EXPECT_LT(spin->angle, 360.0f);
  EXPECT_EQ(spin->bone.rotation, spin->angle);
  // Counting goes on from the twelve steps already made, so the total compares with the
  // projectile's whole life.
  int steps = 12;
  while (Live(id) != nullptr && steps < 100) {
    Step();
    ++steps;
  }
  EXPECT_NEAR(steps, 30, 1) << "the projectile's half second";
  // The spin looks for its projectile in its own update, so it is still active in the step where
  // the projectile disappears and ends one step later.
  EXPECT_TRUE(Running(CharacterActionType::Rotate));
  Step();
  EXPECT_FALSE(Running(CharacterActionType::Rotate));
  EXPECT_EQ(spin->ProjectileId(), -1);
  EXPECT_EQ(spin->bone.rotation, 0.0f);
  EXPECT_FALSE(hero->Lock()->IsLock(Skill));
}

TEST_F(StrikeTest, ASecondSpinOrAStunEndsTheSpinsProjectile) {
  ASSERT_TRUE(Spin());
  const int first = SpinAction()->ProjectileId();
  Step(3);
  // Unlike a run or an idle, a spin that is running accepts a new start and begins again from its
  // starting speed with a new projectile.
  ASSERT_TRUE(Spin());
  const int second = SpinAction()->ProjectileId();
  EXPECT_NE(second, first);
  // The old projectile may be gone already or only marked as finished; the step below takes it out
  // of the registry.
  EXPECT_TRUE(Live(first) == nullptr || Live(first)->IsFinish);
  EXPECT_EQ(SpinAction()->angleSpeed, CharacterRotate::ANGLE_SPEED_START);
  Step();
  EXPECT_EQ(Live(first), nullptr);
  // A stun ends the spin from outside, which must take its projectile along and reset the bone
  // just as a normal end does.
  ASSERT_GT(hero->AddCC(CharacterCCType::Stun), 0);
  Step();
  EXPECT_FALSE(Running(CharacterActionType::Rotate));
  EXPECT_TRUE(Live(second) == nullptr || Live(second)->IsFinish);
  EXPECT_GE(SpinAction()->resets, 1);
}

TEST_F(StrikeTest, ASpinWithoutDataLogsAndDoesNotRun) {
  platform::LogCapture capture;
  c->StartAction(CharacterActionType::Rotate, false);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Error"));
  EXPECT_FALSE(Running(CharacterActionType::Rotate));
}

// ---- attack event

TEST(AttackEventBehaviourTest, TheEventTimeComesFromTheTableAtThePlaySpeed) {
  // The event time is the table's time over the play speed, as 0.3 / 2 = 0.15. A speed of 0 leaves
  // it at 0.3 and is not divided by. An empty or unknown clip gives 0 with an error, and a time
  // past the clip's length, 0.9 against 0.5, is cut to that length.
  const CharacterLook::EventTable table{{"slash", 0.3f}, {"late", 0.9f}};
  struct Case {
    const char* clip;
    float length;
    float speed;
    float eventTime;
    const char* error;
  };
  for (const Case& test : {Case{"slash", 0.5f, 1.0f, 0.3f, nullptr}, Case{"slash", 0.5f, 2.0f, 0.15f, nullptr},
                           Case{"slash", 0.5f, 0.0f, 0.3f, nullptr},
                           Case{"", 0.5f, 1.0f, 0.0f, "animationClipName is null"},
                           Case{"kick", 0.5f, 1.0f, 0.0f, "not find create eventTimeTable! [kick] check animation event key"},
                           Case{"late", 0.5f, 1.0f, 0.5f, "eventTime is over! eventTime : 0.9 animationTime: 0.5"}}) {
    SCOPED_TRACE(test.clip);
    AttackEventBehaviour event;
    event.Refresh(&table);
    platform::LogCapture capture;
    event.OnEnter(test.clip, test.length, test.speed);
    EXPECT_FLOAT_EQ(event.EventTime, test.eventTime);
    EXPECT_EQ(capture.Texts(LogLevel::Error), test.error != nullptr ? Names{test.error} : Names{});
  }
}

TEST(AttackEventBehaviourTest, TheHitIsDueOnceAndAnUnfiredSwingIsReportedOnExit) {
  const CharacterLook::EventTable table{{"slash", 0.3f}};
  AttackEventBehaviour event;
  event.Refresh(&table);
  // Starts as true to show that the update writes false itself and does not just leave the
  // argument alone.
  bool due = true;
  EXPECT_TRUE(event.OnUpdate(0.0f, due)) << "nothing entered";
  EXPECT_FALSE(due);
  event.OnEnter("slash", 0.5f, 1.0f);
  // The first argument is the time since the start and not a step, so the values passed here rise
  // from call to call.
  EXPECT_TRUE(event.OnUpdate(0.29f, due));
  EXPECT_FALSE(due);
  EXPECT_TRUE(event.OnUpdate(0.3f, due));
  // Being due does not count as fired. The caller has to answer with OnEvent, and as that is left
  // out here the exit below returns false.
  EXPECT_TRUE(due);
  EXPECT_FALSE(event.OnExit(true)) << "active, entered and never fired";
  EXPECT_FALSE(event.IsEnter());

  event.OnEnter("slash", 0.5f, 1.0f);
  platform::LogCapture capture;
  // The first call marks the event as played; a second one is refused with a warning, so one swing
  // cannot hit twice.
  EXPECT_TRUE(event.OnEvent());
  EXPECT_FALSE(event.OnEvent());
  EXPECT_EQ(capture.Texts(LogLevel::Warning), Names{"is duplicated event"});
  EXPECT_TRUE(event.OnUpdate(0.5f, due));
  EXPECT_FALSE(due) << "already fired";
  // At 0.5 the clip still counts as running; only a time beyond its length makes the update return
  // false.
  EXPECT_FALSE(event.OnUpdate(0.51f, due)) << "the clip is over";
  EXPECT_TRUE(event.OnExit(true));

  event.OnEnter("slash", 0.5f, 1.0f);
  // With false the swing was cut off, so a hit that never came is no failure.
  EXPECT_TRUE(event.OnExit(false)) << "the action was exited from outside";
}

// ---- the world's edge

class WorldEdgeTest : public BasicActionTest {
 protected:
  class EdgeWorld : public World {
   protected:
    // Returns no map data, as the map is built from the template in SetUp and put in place by
    // hand.
    const MapInfo* SetCurrentMapData(MapType, int32_t) override { return nullptr; }
  };

  void SetUp() override {
    BasicActionTest::SetUp();
    // The template names its components by type, so the types are registered before it is read and
    // instantiated.
    RegisterMapComponentTypes();
    // Walkable from (-100, -100) to (100, 100), with a round rock of radius 20 at (0, 60).
    mapTemplate = platform::ReadTemplate(platform::AssetJson::parse(R"({
      "name": "edge_map", "components": [{"type": "Map", "areaStart": "area_start", "areaEnd": "area_end"}],
      "children": [
        {"name": "area_start", "position": [-100, -100, 0]},
        {"name": "area_end", "position": [100, 100, 0]},
        {"name": "rock", "position": [0, 60, 0],
         "components": [{"type": "CircleCollider2D", "radius": 20}, {"type": "Obstacle"}]}]})"));
    // The world is built but not made current; the tests call SetCurrentWorld themselves, which
    // lets one of them look at movement without any edge first.
    world = engine->CreateNode("world")->AddComponent<EdgeWorld>();
    world->map = world->node()->AddComponent<MapLoader>();
    world->map->CurrentMap = engine->Instantiate(*mapTemplate)->GetComponent<Map>();
    ASSERT_NE(world->map->CurrentMap, nullptr);
  }

  std::unique_ptr<platform::SceneNode> mapTemplate;
  EdgeWorld* world = nullptr;
};

TEST_F(WorldEdgeTest, RunsAndKnockbacksStopAtTheEdgeOfTheCurrentWorld) {
  At() = {-99, 0, 0};
  ASSERT_TRUE(hero->StartRun({-1, 0, 0}));
  Step(hero);
  // From -99 a step of 3 leads past the edge at -100 because nothing limits it yet. With the
  // current world set, the next step brings the hero back onto the edge.
  EXPECT_NEAR(At().x, -102.0f, 1e-4f) << "no current world yet";
  world->SetCurrentWorld();
  Step(hero);
  EXPECT_NEAR(At().x, -100.0f, 1e-3f);
  c->ExitAction(CharacterActionType::Run);
  Step(hero);

  KnockbackData push;
  // Three times the push of the knockback test, so about 32.5 units. Without the edge it would
  // carry the hero from -95 to about -127.
  push.power = {0, -300, 0};
  At() = {0, -95, 0};
  ASSERT_GT(hero->AddCC(CharacterCCType::Knockback, push), 0);
  Step(hero, 12);
  EXPECT_NEAR(At().y, -100.0f, 1e-3f);
  EXPECT_EQ(hero->LocalPosition(), At());
}

TEST_F(WorldEdgeTest, AWalkHeadsForItsDestinationClampedIntoTheWorld) {
  world->SetCurrentWorld();
  // The point lies 200 beyond the upper edge, and the straight line to it crosses the rock between
  // y = 40 and y = 80. The walk still has to end exactly on the clamped point.
  ASSERT_TRUE(hero->MoveToPosition({0, 300, 0}, false));
  const Vector3 target = Get<CharacterMoveToTargetPosition>(MoveToPosition)->GetTargetPosition();
  EXPECT_NEAR(target.y, 100.0f, 1e-3f);
  // Compared without tolerance: the walk must take its destination from the same clamp that the
  // world offers.
  EXPECT_EQ(target, world->GetContainsPosition({0, 300, 0}));
  EXPECT_EQ(hero->GetMoveToTargetPosition(), target) << "the controller reads the clamped destination";
  while (c->IsActive(MoveToPosition)) Step(hero);
  EXPECT_EQ(At(), target);
}

}  // namespace
