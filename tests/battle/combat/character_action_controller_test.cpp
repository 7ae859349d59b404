/*
 * Drives the action controller `c` of the fixture's `hero` and checks which actions run after each
 * start, exit and step. A start or exit shows in Running() at once, but an exited action keeps its
 * locks until the pass made by the next Step, so many tests compare the state before and after a
 * step. Starts go through the owner's locks, the table of types that a new action exits, and the
 * check of the action itself. Later tests cover moves to a point, events from the look, and how
 * registered actions are found by type.
 */
#include "battle/combat/character_action_controller.h"

#include <gtest/gtest.h>

#include "battle/character_fixture.h"
#include "platform/log.h"

namespace {

using namespace battle_test;
using Names = std::vector<std::string>;

using ActionControllerTest = HeroTest;

TEST_F(ActionControllerTest, MasksAndUnregisteredTypes) {
  // The types are bit values, so a mask is the OR of its members. Every type in SKILL_FLAG is also
  // in BATTLE_FALG, while Run and MoveToPosition are in neither; the retire tests below rely on
  // Run not being a battle action.
  EXPECT_EQ(CharacterActionController::MOVE_FLAG, ToInt(CharacterActionType::Run) | ToInt(MoveToPosition));
  EXPECT_EQ(CharacterActionController::SKILL_FLAG, ToInt(Dash) | ToInt(Skill) | ToInt(Rotate));
  EXPECT_EQ(CharacterActionController::BATTLE_FALG,
            ToInt(Dash) | ToInt(AttackWeapon) | ToInt(AttackAuxiliary) | ToInt(Skill) | ToInt(Rotate));
  // No action is registered for this type, so start, exit and the running check all answer false
  // instead of failing. IsInvalidateAction is the one query that answers true for it.
  EXPECT_FALSE(c->StartAction(MoveToNextMap, false));
  EXPECT_FALSE(c->ExitAction(MoveToNextMap));
  EXPECT_FALSE(c->IsActive(MoveToNextMap));
  EXPECT_TRUE(c->IsInvalidateAction(MoveToNextMap));
}

TEST_F(ActionControllerTest, IdleStartsWhenNothingRunsAndOnlyOnce) {
  // The refresh ended in Idle; empty the list and let a step bring it back.
  c->Clear();
  EXPECT_TRUE(c->Running().empty());
  Step(hero);
  EXPECT_EQ(c->Running(), Names{"Idle"});
  // Idle is already running, so a second plain start is refused rather than restarting it.
  EXPECT_FALSE(c->StartAction(Idle, false));
}

TEST_F(ActionControllerTest, TheReplaceTableExitsOnlyItsTypes) {
  MoveToTargetPositionData to;
  to.position = {50, 0, 0};
  ASSERT_TRUE(c->StartAction(MoveToPosition, to, false));
  ASSERT_TRUE(c->StartAction(AttackAuxiliary, false));
  // Run exits the move to a point but leaves the attack.
  ASSERT_TRUE(c->StartRun({1, 0, 0}));
  // The names are compared in order, and here that is the order in which the actions were started.
  EXPECT_EQ(c->Running(), (Names{"AttackAuxiliary", "Run"}));
  // Hit exits nothing; Skill exits the attacks.
  ASSERT_TRUE(c->StartHitAction(ProjectileHitData{}));
  SkillActionData skill;
  skill.skillNo = 5;
  ASSERT_TRUE(c->StartAction(Skill, skill, false));
  EXPECT_EQ(c->Running(), (Names{"Run", "Hit", "Skill"}));
  EXPECT_EQ(c->Get<SkillAction>(Skill)->ActionData().skillNo, 5);
  // The data-taking check saw the data.
  skill.skillNo = 0;
  EXPECT_FALSE(c->IsStartable(Skill, skill));
}

TEST_F(ActionControllerTest, AForcedStartExitsTheOthersEvenWhenItFails) {
  ASSERT_TRUE(c->StartAction(AttackWeapon, false));
  ASSERT_TRUE(c->StartAction(AttackAuxiliary, false));
  // The weapon attack locks Run; the forced start exits everything but still fails.
  EXPECT_FALSE(c->StartRun({1, 0, 0}));
  // The last argument forces the start. The exits come before the check that fails: both attacks
  // leave the list, but the exited weapon attack still holds its lock on Run, so nothing replaces
  // them and the list stays empty until a step brings Idle back.
  MoveData move;
  move.dirction = {1, 0, 0};
  EXPECT_FALSE(c->StartAction(CharacterActionType::Run, move, true));
  EXPECT_TRUE(c->Running().empty());
  Step(hero);
  EXPECT_EQ(c->Running(), Names{"Idle"});
}

TEST_F(ActionControllerTest, AnExitedActionKeepsItsLocksUntilTheRetirePass) {
  ASSERT_TRUE(c->StartAction(AttackWeapon, false));
  EXPECT_TRUE(hero->Lock()->IsLock(CharacterActionType::Run));
  // Only a running action can be exited: the second call finds the attack already exited, and
  // Skill was never started, so both return false.
  EXPECT_TRUE(c->ExitAction(AttackWeapon));
  EXPECT_FALSE(c->ExitAction(AttackWeapon));
  EXPECT_FALSE(c->ExitAction(Skill));
  EXPECT_TRUE(hero->Lock()->IsLock(CharacterActionType::Run));
  EXPECT_FALSE(c->IsBattle());  // the exited attack is still listed but not running
  // The step retires the exited attack, which releases its lock on Run, and starts Idle because
  // nothing else is running.
  Step(hero);
  EXPECT_FALSE(hero->Lock()->IsLock(CharacterActionType::Run));
  EXPECT_EQ(c->Running(), Names{"Idle"});
}

TEST_F(ActionControllerTest, AnExitedActionWaitsForTheRetirePassOnlyWhileABattleActionRuns) {
  ASSERT_TRUE(c->StartRun({1, 0, 0}));
  ASSERT_TRUE(c->ExitAction(CharacterActionType::Run));
  // No battle action: it may start again, and the pass still retires it.
  EXPECT_TRUE(c->StartRun({1, 0, 0}));
  // The pass retires Run although it was started again after the exit. A run that has to last must
  // therefore be started after the step.
  Step(hero);
  EXPECT_FALSE(c->IsActive(CharacterActionType::Run));

  ASSERT_TRUE(c->StartRun({1, 0, 0}));
  ASSERT_TRUE(c->StartAction(AttackAuxiliary, false));
  ASSERT_TRUE(c->ExitAction(CharacterActionType::Run));
  // AttackAuxiliary is in the battle mask, so the exited Run has to wait for the pass. After the
  // step the attack still runs and Run may start beside it.
  EXPECT_FALSE(c->StartRun({1, 0, 0}));
  Step(hero);
  EXPECT_TRUE(c->IsActive(AttackAuxiliary));
  EXPECT_TRUE(c->StartRun({1, 0, 0}));
}

TEST_F(ActionControllerTest, ClipActionsEndWithTheirClip) {
  // The length has to be in place before the start, because the action already holds it as
  // animationLength right afterwards.
  hero->TestLookPart()->lengths[AttackAuxiliary] = 0.1f;
  ASSERT_TRUE(c->StartAction(AttackAuxiliary, false));
  EXPECT_FLOAT_EQ(c->Get<AttackAction>(AttackAuxiliary)->animationLength, 0.1f);
  // With steps of 1/60 s, five make about 0.083 s, short of the 0.1 s clip, and seven make about
  // 0.117 s, which is past its end.
  Step(hero, 5);
  EXPECT_TRUE(c->IsActive(AttackAuxiliary));
  Step(hero, 2);
  EXPECT_FALSE(c->IsActive(AttackAuxiliary));
  EXPECT_EQ(c->Running(), Names{"Idle"});
}

TEST_F(ActionControllerTest, AnActionStartedDuringTheUpdatePassIsUpdatedFromTheNextStep) {
  auto* hit = c->Get<ScriptedAction>(Hit);
  auto* stun = c->Get<ScriptedAction>(Stun);
  // Starts Stun from inside the controller's own update pass, so the list of running actions grows
  // while it is being worked through.
  hit->onUpdate = [&] { c->StartAction(Stun, false); };
  ASSERT_TRUE(c->StartHitAction(ProjectileHitData{}));
  Step(hero);
  EXPECT_TRUE(c->IsActive(Stun));
  // Stun counts as active at once, yet its first update comes only with the next step.
  EXPECT_EQ(stun->updates, 0);
  // Removed so that the second step no longer asks for Stun and only updates what is already
  // running.
  hit->onUpdate = nullptr;
  Step(hero);
  EXPECT_EQ(stun->updates, 1);
}

TEST_F(ActionControllerTest, MovesToAPoint) {
  data.position = {10, 0, 0};
  // Standing at the point already.
  EXPECT_FALSE(c->StartMoveToPositionAction({10, 0, 0}, false));
  // This is the next float above 10. The check treats so small a distance as having arrived.
  EXPECT_FALSE(c->StartMoveToPositionAction({10.000001f, 0, 0}, false));
  ASSERT_TRUE(c->StartMoveToPositionAction({40, 0, 0}, false));
  auto* move = c->Get<MoveAction<MoveToTargetPositionData>>(MoveToPosition);
  // Planted by hand as a marker: if it is still 3 after the second call, that call left the
  // running move alone although it returned true.
  move->elapsed = 3.0f;
  // The same destination again keeps the running move as it is.
  EXPECT_TRUE(c->StartMoveToPositionAction({40, 0, 0}, false));
  EXPECT_EQ(move->elapsed, 3.0f);
  ASSERT_TRUE(c->GetMoveToTargetPosition().has_value());
  EXPECT_EQ(c->GetMoveToTargetPosition()->x, 40.0f);
  // The attack-position form refuses only when standing there with the move heading there.
  EXPECT_TRUE(c->StartMoveToTargetPositionAction({40, 0, 0}, false));
  // Moves the character to 40 while the move still heads to 40, which meets both conditions for a
  // refusal. A destination of 60 breaks the second one and is accepted.
  data.position = {40, 0, 0};
  EXPECT_FALSE(c->StartMoveToTargetPositionAction({40, 0, 0}, false));
  EXPECT_TRUE(c->StartMoveToTargetPositionAction({60, 0, 0}, false));
}

TEST_F(ActionControllerTest, AMoveThatTakesNoDestinationIsRefusedWithALog) {
  TestData other;
  auto* npc = Make("npc", &other, [](TestController& tc) {
    tc.Add(std::make_unique<IdleAction>(&tc));
    // Registered under the move type, but it does not take a MoveToTargetPositionData, so the
    // controller finds an action it cannot hand the destination to.
    tc.Add<ScriptedAction>({MoveToPosition});
  });
  platform::LogCapture capture;
  EXPECT_FALSE(npc->Controller()->StartMoveToPositionAction({5, 0, 0}, false));
  EXPECT_FALSE(npc->Controller()->StartMoveToTargetPositionAction({5, 0, 0}, false));
  // Each of the two refused calls logs this line once at Info level, hence the line is expected
  // twice.
  const std::string line = "action[MoveToPosition] is not IActionWidthData<MoveToTargetPositionData>";
  EXPECT_EQ(capture.Texts(platform::LogLevel::Info), (Names{line, line}));
  EXPECT_FALSE(npc->Controller()->GetMoveToTargetPosition().has_value());
}

TEST_F(ActionControllerTest, RefreshOnADeadOwnerEndsInDeath) {
  // Zero HP makes the owner dead, so the refresh ends in Death where a living owner ends in Idle.
  data.RuntimeStat.Set(StatType::HP, 0);
  c->Refresh();
  EXPECT_EQ(c->Running(), Names{"Death"});
  // Death exits the attacks and moves; the base check lets only Death past a dead owner.
  EXPECT_FALSE(c->StartAction(AttackAuxiliary, false));
}

TEST_F(ActionControllerTest, LookEventsReachTheSkillAndTheSwingingHand) {
  auto* skill = c->Get<SkillAction>(Skill);
  SkillActionData data5;
  data5.skillNo = 5;
  c->OnAnimationEvent(CharacterLook::MainType::HandRight, "targeting", SkillActionType::Magic);
  EXPECT_EQ(skill->targetings, 0);  // the skill is not running
  ASSERT_TRUE(c->StartAction(Skill, data5, false));
  // Each of these three calls breaks one condition: the part is Body, the skill type is None, or
  // the event is not "targeting". The count rises only when all of them hold and the skill is
  // running.
  c->OnAnimationEvent(CharacterLook::MainType::Body, "targeting", SkillActionType::Magic);
  c->OnAnimationEvent(CharacterLook::MainType::HandRight, "targeting", SkillActionType::None);
  c->OnAnimationEvent(CharacterLook::MainType::HandRight, "attack_damage", SkillActionType::Magic);
  EXPECT_EQ(skill->targetings, 0);
  c->OnAnimationEvent(CharacterLook::MainType::HandRight, "targeting", SkillActionType::Magic);
  EXPECT_EQ(skill->targetings, 1);

  // The right hand reports to the weapon attack and the left to the auxiliary one; Head reaches
  // neither. Neither attack was started here, so swing events do not depend on the attack running.
  c->OnSwingFxEvent(CharacterLook::MainType::HandRight, true);
  c->OnSwingFxEvent(CharacterLook::MainType::HandLeft, false);
  c->OnSwingFxEvent(CharacterLook::MainType::Head, true);
  EXPECT_EQ(c->Get<AttackAction>(AttackWeapon)->swings, std::vector<bool>{true});
  EXPECT_EQ(c->Get<AttackAction>(AttackAuxiliary)->swings, std::vector<bool>{false});
}

TEST_F(ActionControllerTest, ASecondActionOfATypeIsRefused) {
  platform::LogCapture capture;
  c->Add<ScriptedAction>({Idle});
  EXPECT_EQ(capture.Count(platform::LogLevel::Error), 1u);
  // The cast shows that the action registered first is kept and the newcomer is dropped.
  EXPECT_NE(dynamic_cast<IdleAction*>((*c)[Idle]), nullptr);
}

// The look-up by type serves what the latest registration made, and nothing of the one before.
TEST_F(ActionControllerTest, ALookUpByTypeFindsOnlyTheLatestRegistration) {
  ASSERT_NE((*c)[Stun], nullptr);
  ASSERT_NE((*c)[CharacterActionType::Run], nullptr);
  // An action may report a type of two bits; it is found by that type only.
  const auto twoBits = static_cast<CharacterActionType>(ToInt(CharacterActionType::Run) | ToInt(Hit));
  ScriptedAction* stun = nullptr;
  ScriptedAction* pair = nullptr;
  // Initialize runs this function to register the actions. It captures the local pointers by
  // reference, so Initialize must be called while they are in scope.
  c->build = [&](TestController& tc) {
    stun = tc.Add<ScriptedAction>({Stun});
    pair = tc.Add<ScriptedAction>({twoBits});
  };
  c->Initialize(hero);
  EXPECT_EQ((*c)[Stun], stun);
  EXPECT_EQ((*c)[twoBits], pair);
  // Run and Hit are both bits of the pair's type and still give null: the look-up compares the
  // whole value and does not test single bits.
  for (CharacterActionType gone : {Idle, CharacterActionType::Run, Hit, Rotate}) EXPECT_EQ((*c)[gone], nullptr);
  EXPECT_FALSE(c->IsActive(CharacterActionType::Run));

  ScriptedAction* hit = nullptr;
  c->build = [&](TestController& tc) { hit = tc.Add<ScriptedAction>({Hit}); };
  c->Initialize(hero);
  EXPECT_EQ((*c)[Hit], hit);
  EXPECT_EQ((*c)[Stun], nullptr);
  EXPECT_EQ((*c)[twoBits], nullptr);
  // One added after the registration is found too.
  auto* knockback = c->Add<ScriptedAction>({Knockback});
  EXPECT_EQ((*c)[Knockback], knockback);
}

}  // namespace
