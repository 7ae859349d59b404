// The hero's weapon attacks on test controllers: the hit at the clip's event time, the start check
// and its reasons, the re-attack lock, the cancel on a target change, and the hit payload.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "battle/combat/attack_fixture.h"
#include "battle/combat/hero_attack.h"
#include "battle/characters/hero_look_fixture.h"
#include "battle/hero_fixture.h"
#include "battle/characters/hero_look.h"
#include "platform/animation/skeleton.h"
#include "model/player/hero_data.h"
#include "platform/log.h"

namespace attack_test {
namespace {

using battle_test::TestCharacter;
using battle_test::TestController;
using ZELRA::AttackError;
using enum CharacterActionType;

// Fills a test controller with an idle action and both hands. The controller owns the actions, and
// each one gets a pointer back to it.
void HeroHands(TestController& c) {
  c.Add(std::make_unique<battle_test::IdleAction>(&c));
  c.Add(std::make_unique<HeroAttackWeapon>(&c));
  c.Add(std::make_unique<HeroAttackAuxiliary>(&c));
}

class HeroAttackTest : public AttackTest {
 protected:
  void SetUp() override {
    AttackTest::SetUp();
    hero = Attacker(&HeroHands);
    monster = Monster({60, 0, 0});
    // Join follows the making of the monster, here and in the tests that add a second one, and
    // comes before the monster is set as a target.
    Join();
    hero->SetAttackTarget(monster);
  }
  HeroAttackWeapon* Weapon() const { return hero->Controller()->Get<HeroAttackWeapon>(AttackWeapon); }
  HeroAttackAuxiliary* Auxiliary() const { return hero->Controller()->Get<HeroAttackAuxiliary>(AttackAuxiliary); }
  // A clip of that length whose hit comes at that table time.
  void Clip(float length, float eventTime) {
    // The look keeps clip lengths by action type but event times by the action's name, so both
    // entries are needed for one clip.
    LookOf(hero)->lengths[AttackWeapon] = length;
    LookOf(hero)->table["AttackWeapon"] = eventTime;
  }

  TestCharacter* hero = nullptr;
  projectile_test::Target* monster = nullptr;
};

TEST_F(HeroAttackTest, TheHitComesAtTheClipsEventTimeAtTheAttackSpeed) {
  struct Case {
    const char* name;
    bool hasEntry;
    float tableTime;
    float speed;
    float clip;
    float eventTime;
    const char* error;
  };
  // The expected event time is the table time divided by the speed and cut at the clip's length:
  // 0.5 / 2 = 0.25, and 2.0 / 1 is cut to 0.5. With no entry it is 0, so the swing still makes its
  // hit, and the error tells of the missing event.
  const Case cases[] = {
      {"no attack_damage event: the first step", false, 0.0f, 1.0f, 0.5f, 0.0f,
       "not find create eventTimeTable! [AttackWeapon] check animation event key"},
      {"0.5 s at speed 2", true, 0.5f, 2.0f, 1.0f, 0.25f, nullptr},
      {"beyond the clip: cut to its end", true, 2.0f, 1.0f, 0.5f, 0.5f, "eventTime is over!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Forgets the projectiles of the case before, as the count of exactly one below is per case.
    ForgetMade();
    hero->Data->RuntimeStat.Set(StatType::AttackSpeedWeapon, c.speed);
    LookOf(hero)->table.clear();
    LookOf(hero)->lengths[AttackWeapon] = c.clip;
    if (c.hasEntry) LookOf(hero)->table["AttackWeapon"] = c.tableTime;
    // Applies the new speed and clip to the hero before the swing; the target is set again
    // afterwards.
    hero->Refresh(hero->Data, false);
    hero->SetAttackTarget(monster);
    // Five seconds are well past any lock left by the case before: the longest clip here is 1 s,
    // and a lock lasts one and a half clips.
    GameSceneManager::AdvanceGameTime(5.0f);

    platform::LogCapture log;
    ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
    EXPECT_FLOAT_EQ(Weapon()->AttackEvent().EventTime, c.eventTime);
    EXPECT_FLOAT_EQ(LookOf(hero)->speed, c.speed) << "the look plays at the attack speed";
    if (c.error != nullptr) {
      EXPECT_EQ(ErrorsLike(log, c.error), 1);
    }

    int hitStep = -1;
    // Runs until the swing ends by itself; the limit keeps a swing that does not end from hanging
    // the test, and the check after the loop then reports it.
    for (int step = 1; step <= 120 && hero->Controller()->IsActive(AttackWeapon); ++step) {
      Tick();
      // Keeps the first step in which a projectile exists. Later steps must not overwrite it.
      if (hitStep < 0 && !Made().empty()) hitStep = step;
    }
    ASSERT_EQ(Made().size(), 1u);
    const float hitTime = hitStep * kStep;
    // Together these two pin the hit to one step. At sixty steps a second, an event at 0.25 s
    // falls on step 15: 15/60 is not below it and 14/60 is. The slack of 1e-4 also admits step 16,
    // for when the summed floats fall just short of 0.25 at step 15.
    EXPECT_GE(hitTime + 1e-4f, c.eventTime);
    EXPECT_LT(hitTime - kStep, c.eventTime + 1e-4f) << "in the first step at or past the event time";
    EXPECT_FALSE(hero->Controller()->IsActive(AttackWeapon));
    EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "baseAttack excute error!"));
  }
}

// LastAttackError holds the first check that fails, so the cases also fix the order of the checks:
// an off hand without a weapon is reported before a missing target.
TEST_F(HeroAttackTest, TheStartCheckKeepsTheFirstReasonItFails) {
  struct Case {
    const char* name;
    // Empty for a case that needs no preparation. The setups return nothing, as ASSERT_TRUE
    // requires of the function it stands in.
    std::function<void()> setup;
    bool offHand;
    AttackError error;
  };
  // The monster stands 60 units away. The range case sets RangeRight to 59, one unit too few,
  // while the others keep the 100 that the loop restores.
  const Case cases[] = {
      {"ready", nullptr, false, AttackError::None},
      {"already swinging",
       [this] {
         // No step follows the start, so the swing is still running when the check is made.
         Clip(1.0f, 0.5f);
         ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
       },
       false, AttackError::AlreadyAttack},
      {"an off hand without a weapon (a shield or nothing)", nullptr, true, AttackError::NotAttackCondtion},
      {"nothing to strike with beats no target",
       [this] { hero->AttackTargetID = Character::INVALID_ID; }, true,
       AttackError::NotAttackCondtion},
      {"no target", [this] { hero->AttackTargetID = Character::INVALID_ID; }, false,
       AttackError::LostTarget},
      {"an id that names no character any more", [this] { hero->AttackTargetID = 99; }, false,
       AttackError::LostTarget},
      {"beyond RangeRight",
       [this] { hero->Data->RuntimeStat.Set(StatType::RangeRight, 59); }, false,
       AttackError::RangeOver},
      {"the lock of the last swing",
       [this] {
         // A clip of 0.1 s locks the next swing for 0.15 s. Seven steps are about 0.117 s: the
         // swing is over but the lock is not, so the refusal cannot be mistaken for AlreadyAttack.
         Clip(0.1f, 0.0f);
         ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
         Tick(7);
         ASSERT_FALSE(hero->Controller()->IsActive(AttackWeapon));
       },
       false, AttackError::Cootime},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the case before left behind: a running swing, a lost target and a shortened
    // range would each fail the next case for the wrong reason.
    hero->Controller()->Refresh();
    hero->SetAttackTarget(monster);
    hero->Data->RuntimeStat.Set(StatType::RangeRight, 100);
    if (c.setup) c.setup();
    if (c.offHand) {
      EXPECT_EQ(Auxiliary()->IsStartable(), c.error == AttackError::None);
      EXPECT_EQ(Auxiliary()->LastAttackError, c.error);
    } else {
      EXPECT_EQ(Weapon()->IsStartable(), c.error == AttackError::None);
      EXPECT_EQ(Weapon()->LastAttackError, c.error);
    }
  }
}

TEST_F(HeroAttackTest, ASwingLocksTheNextForOneAndAHalfClipsUnlessAMeleeTargetChanges) {
  Clip(0.8f, 0.2f);
  const float start = GameSceneManager::GameTime();
  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  // 0.8 s times 1.5 is 1.2 s, counted from the start of the swing. The lock is a point on the game
  // clock, not a remaining time.
  EXPECT_FLOAT_EQ(Weapon()->ActionBehaviour().AttackLockTime(), start + 1.2f);
  while (hero->Controller()->IsActive(AttackWeapon)) Tick();
  EXPECT_FALSE(hero->StartAction(AttackWeapon, false));
  EXPECT_EQ(Weapon()->LastAttackError, AttackError::Cootime);

  // Going back to zero and forward in one addition puts the clock exactly on the lock time, which
  // many small steps would miss by rounding. That tests the boundary itself.
  GameSceneManager::ResetGameTime();
  GameSceneManager::AdvanceGameTime(Weapon()->ActionBehaviour().AttackLockTime());
  EXPECT_FALSE(Weapon()->IsStartable()) << "the lock must have passed, not only been reached";
  GameSceneManager::AdvanceGameTime(0.01f);
  EXPECT_TRUE(Weapon()->IsStartable());

  // A new target lets a melee hand strike again at once.
  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  while (hero->Controller()->IsActive(AttackWeapon)) Tick();
  // Shows that the lock is holding again; otherwise the start allowed below would prove nothing
  // about the change of target.
  ASSERT_FALSE(Weapon()->IsStartable());
  // On the other side of the hero but within reach, so the range check has no say in the result.
  projectile_test::Target* other = Monster({-40, 0, 0});
  Join();
  hero->SetAttackTarget(other);
  EXPECT_TRUE(Weapon()->IsStartable());
}

TEST_F(HeroAttackTest, ATargetChangeBeforeTheHitCancelsTheSwingAndAfterItLetsItFinish) {
  Clip(1.0f, 0.5f);
  projectile_test::Target* other = Monster({-40, 0, 0});
  Join();
  platform::LogCapture log;

  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  // About a sixth of a second in, well before the event at 0.5 s.
  Tick(10);
  hero->SetAttackTarget(other);
  Tick();
  EXPECT_FALSE(hero->Controller()->IsActive(AttackWeapon));
  EXPECT_EQ(Weapon()->TargetId(), -1);
  // Another second takes the clock past the moment the hit would have come, had the swing gone on.
  Tick(60);
  EXPECT_TRUE(Made().empty()) << "a cancelled swing makes no hit";
  EXPECT_EQ(ErrorsLike(log, "[HandRight] baseAttack excute error!"), 0) << "a swing exited from outside is no missing hit";

  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  // 40 steps are about 0.67 s: past the event at 0.5 s, but with the clip of 1 s still running.
  Tick(40);
  ASSERT_EQ(Made().size(), 1u);
  hero->SetAttackTarget(monster);
  Tick();
  EXPECT_TRUE(hero->Controller()->IsActive(AttackWeapon)) << "once the hit exists the swing plays out";
  while (hero->Controller()->IsActive(AttackWeapon)) Tick();
  EXPECT_EQ(Made().size(), 1u);
  EXPECT_EQ(ErrorsLike(log, "[HandRight] baseAttack excute error!"), 0);
}

TEST_F(HeroAttackTest, ASecondHitRequestInOneSwingMakesNoSecondProjectile) {
  Clip(1.0f, 0.1f);
  platform::LogCapture log;
  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  Tick(10);
  ASSERT_EQ(Made().size(), 1u);
  // Asks for the hit again by hand while the same swing is active. The request is refused with a
  // warning, and the projectile already made stays the only one.
  Weapon()->OnCreateProjectile();
  EXPECT_EQ(Made().size(), 1u);
  EXPECT_EQ(log.Texts(platform::LogLevel::Warning), std::vector<std::string>{"is duplicated event"});
}

TEST_F(HeroAttackTest, ASwingEndedWhileActiveBeforeItsHitSaysSo) {
  Clip(1.0f, 0.5f);
  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  Tick(6);
  platform::LogCapture log;
  // Called directly on the action while it is still active, unlike the cancel on a target change,
  // which must not log this error.
  Weapon()->OnExit();
  ASSERT_EQ(ErrorsLike(log, "[HandRight] baseAttack excute error!"), 1);
  std::string error;
  // Other errors may be in the capture as well, so the line of this hand is picked out by its
  // prefix.
  for (const std::string& text : log.Texts(platform::LogLevel::Error))
    if (text.starts_with("[HandRight]")) error = text;
  // Finding the text at position 0 means it starts with it. The elapsed time is matched as far as
  // 0.1, since the summed float steps may add further digits.
  EXPECT_EQ(error.rfind("[HandRight] baseAttack excute error! animationTotal :  1 elapsed : 0.1", 0), 0u) << error;
  EXPECT_NE(error.find("actionType : AttackWeapon createProjectileTime : 0.5 time : "), std::string::npos);
  EXPECT_FALSE(Weapon()->IsActive());
  EXPECT_EQ(Weapon()->TargetId(), -1);
}

TEST_F(HeroAttackTest, AnEmptyMainHandSwingsAMeleeBlowOfThreeClipsWithoutSoundOrTrails) {
  // Nothing is worn, so the sub type is None, and the hand still counts as a weapon: it strikes,
  // where an empty off hand refuses.
  EXPECT_EQ(Weapon()->ItemSubType(), SubType::None);
  EXPECT_EQ(Weapon()->AnimationCount(), 3);
  EXPECT_FALSE(Weapon()->IsRangeAttack());
  EXPECT_EQ(Weapon()->ActionBehaviour().ProjectileAddress(), "hero_melee_attack");
  EXPECT_FALSE(Weapon()->UseSound());
  EXPECT_FALSE(Weapon()->SwingFx().Enable());
  EXPECT_EQ(Weapon()->BulletEffectName(), "sword") << "the owner's weapon effect name";

  Clip(0.1f, 0.0f);
  std::set<int> indexes;
  // Each round moves the clock by 1 s first, well past the lock of 0.15 s that a clip of 0.1 s
  // leaves, so all the starts succeed.
  for (int i = 0; i < 30; ++i) {
    GameSceneManager::AdvanceGameTime(1.0f);
    ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
    while (hero->Controller()->IsActive(AttackWeapon)) Tick();
  }
  for (int index : LookOf(hero)->indexes) indexes.insert(index);
  // The set must hold exactly these three, so an index past the last clip fails as well as one
  // that is not chosen. If the index is drawn evenly, thirty swings miss one of the three about
  // once in 64,000 runs.
  EXPECT_EQ(indexes, (std::set<int>{0, 1, 2}));
}

TEST_F(HeroAttackTest, EachHandsSwingSignalDrivesItsOwnTrailsAtItsAttackSpeed) {
  // Different speeds for the two hands, so a trail that took its speed from the wrong hand would
  // show.
  hero->Data->RuntimeStat.Set(StatType::AttackSpeedWeapon, 1.5);
  hero->Data->RuntimeStat.Set(StatType::AttackSpeedSubWeapon, 0.5);
  Clip(1.0f, 0.5f);
  ASSERT_TRUE(hero->StartAction(AttackWeapon, false));
  CharacterActionController* controller = hero->Controller();

  // The signal goes in through the controller, which passes it to the action of that hand; the
  // other hand's trails stay off.
  controller->OnSwingFxEvent(CharacterLook::MainType::HandRight, true);
  EXPECT_TRUE(Weapon()->SwingFx().IsEmit());
  EXPECT_FALSE(Auxiliary()->SwingFx().IsEmit());
  EXPECT_FLOAT_EQ(Weapon()->SwingFx().AnimationSpeed(), 1.5f);
  EXPECT_EQ(Weapon()->SwingFx().EmitCount(), 1) << "started with a trail at once";
  // The off hand has not been started here. Its trails follow the signal nevertheless, at its own
  // speed.
  controller->OnSwingFxEvent(CharacterLook::MainType::HandLeft, true);
  EXPECT_FLOAT_EQ(Auxiliary()->SwingFx().AnimationSpeed(), 0.5f);

  controller->OnSwingFxEvent(CharacterLook::MainType::HandRight, false);
  EXPECT_FALSE(Weapon()->SwingFx().IsEmit());
  EXPECT_EQ(Weapon()->SwingFx().EmitCount(), 1) << "stopped without a last trail";
  EXPECT_TRUE(Auxiliary()->SwingFx().IsEmit());

  // The swing's end stops its trails without a last one too.
  controller->OnSwingFxEvent(CharacterLook::MainType::HandRight, true);
  while (controller->IsActive(AttackWeapon)) Tick();
  EXPECT_FALSE(Weapon()->SwingFx().IsEmit());
  // One trail for each of the two starts; neither the stop by signal nor the end of the swing
  // added one.
  EXPECT_EQ(Weapon()->SwingFx().EmitCount(), 2);
}

// The count is asked of the class by sub type, with no character or attack made. Axe and staff
// have two clips, the sub types from bow to witchcraft one, and the rest three, the empty hand
// among them.
TEST(HeroAttackCounts, ClipsByItemSubType) {
  const std::pair<SubType, int> cases[] = {
      {SubType::Axe, 2},      {SubType::Staff, 2},  {SubType::Bow, 1},   {SubType::Crossbow, 1},
      {SubType::Handgun, 1},  {SubType::Gun, 1},    {SubType::Mace, 1},  {SubType::Shield, 1},
      {SubType::Holster, 1},  {SubType::Quiver, 1}, {SubType::Sorcery, 1}, {SubType::Witchcraft, 1},
      {SubType::Sword, 3},    {SubType::Dagger, 3}, {SubType::Polearm, 3}, {SubType::Scythe, 3},
      {SubType::Wand, 3},     {SubType::None, 3},
  };
  for (const auto& [subType, count] : cases)
    EXPECT_EQ(HeroAttack<HeroLookRightHandParts>::AnimationCount(subType), count) << static_cast<int>(subType);
}

}  // namespace
}  // namespace attack_test

namespace attack_items_test {
namespace {

using enum CharacterActionType;

// The hand attacks of a character wearing real items.
class HeroAttackItemsTest : public look_test::HeroLookTablesTest {
 protected:
  // The relations are set up before the items are loaded and before any character is made.
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    LoadItems();
  }
  // Both slots are filled before the attack state is worked out, and that before the refresh hands
  // the data to the character. The hands read their item from there, so a later change of
  // equipment would need both calls again.
  battle_test::TestCharacter* Wearing(int32_t weapon, int32_t subWeapon) {
    Wear(hero, EquipSlot::Weapon, weapon);
    Wear(hero, EquipSlot::SubWeapon, subWeapon);
    hero.RefreshAttackState();
    battle_test::TestCharacter* character =
        battle_test::MakeCharacter(*engine, "hero", nullptr, [](battle_test::TestController& c) {
          c.Add(std::make_unique<battle_test::IdleAction>(&c));
          c.Add(std::make_unique<HeroAttackWeapon>(&c));
          c.Add(std::make_unique<HeroAttackAuxiliary>(&c));
        });
    character->Refresh(&hero, false);
    return character;
  }
  HeroData hero;
};

TEST_F(HeroAttackItemsTest, TheHeldItemChoosesClipsProjectileSoundAndTrails) {
  // In the test tables 101 is a bow and 102 a shield.
  battle_test::TestCharacter* character = Wearing(101, 102);
  const auto* weapon = character->Controller()->Get<HeroAttackWeapon>(AttackWeapon);
  const auto* auxiliary = character->Controller()->Get<HeroAttackAuxiliary>(AttackAuxiliary);

  EXPECT_EQ(weapon->ItemSubType(), SubType::Bow);
  EXPECT_TRUE(weapon->IsRangeAttack());
  EXPECT_EQ(weapon->AnimationCount(), 1);
  EXPECT_EQ(weapon->ActionBehaviour().ProjectileAddress(), "hero_bullet");
  EXPECT_TRUE(weapon->UseSound());
  EXPECT_EQ(weapon->SoundName(), "s");
  EXPECT_TRUE(weapon->SwingFx().Enable());

  // A shield strikes with nothing: the off hand refuses, whatever else holds.
  EXPECT_EQ(auxiliary->ItemSubType(), SubType::Shield);
  EXPECT_FALSE(character->Controller()->Get<HeroAttackAuxiliary>(AttackAuxiliary)->IsStartable());
  // There is no target yet either, but the missing weapon is reported first.
  EXPECT_EQ(auxiliary->LastAttackError, ZELRA::AttackError::NotAttackCondtion);
  EXPECT_FALSE(hero.BothHandsAttack);

  // A swing asks for the item's sound by name (no clip of it is loaded here).
  SoundManager::Instance();
  // The range is wide enough that the distance to the target plays no part.
  hero.RuntimeStat.Set(StatType::RangeRight, 1000);
  hero.RuntimeStat.Set(StatType::HP, 100);
  battle_test::TestData targetData;
  battle_test::TestCharacter* target = battle_test::MakeCharacter(*engine, "target", &targetData);
  battle_test::Registry registry;
  // Both are registered before the target is set, because a target is held by id and looked up
  // again from it.
  registry.Add(1, character);
  registry.Add(2, target);
  character->SetAttackTarget(target);
  // A start needs the game time to be past the lock, not equal to it, so the clock is moved on
  // before the first swing.
  GameSceneManager::AdvanceGameTime(1.0f);
  platform::LogCapture log;
  ASSERT_TRUE(character->StartAction(AttackWeapon, false));
  // The warning names the item's sound, which shows that the swing asked for it even though
  // nothing can be heard here.
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning,
                           "sfx :" + ResourceManager::Address::SoundEffect("s") + " is not loaded!"));
}


// A hero look of one right hand whose shoulder bone the aim turns.
class AimLook : public battle_test::TestLook, public IHeroLook {
 public:
  // The bone refers to shoulderData, which must therefore exist first. Members are built in the
  // order of their declaration, so shoulderData has to stay above shoulder.
  AimLook() : shoulder(shoulderData, nullptr) {}
  void Initialize(Character* owner) override {
    TestLook::Initialize(owner);
    // Added once: a second Initialize keeps the hand and merely sets its bone and rest angle
    // again.
    if (hand == nullptr) hand = node()->AddComponent<HeroLookRightHandParts>();
    hand->ShoulderBone = &shoulder;
    // Not zero on purpose: the test can then tell a shoulder at rest, at 5, from one aimed
    // straight ahead, at 0.
    hand->resetAngle = 5.0f;
  }
  // Any part other than the right hand is null, so the code that asks for parts must cope with
  // that.
  HeroLookParts* GetParts(CharacterLook::MainType mainType) override {
    return mainType == CharacterLook::MainType::HandRight ? hand : nullptr;
  }
  SubType GetApplyedEquipITemSubType(LookType) override { return SubType::None; }
  HeroEquipParts* GetEquipSlot(LookType) override { return nullptr; }

  platform::SkeletonBoneData shoulderData;
  platform::Bone shoulder;
  HeroLookRightHandParts* hand = nullptr;
};

TEST_F(HeroAttackItemsTest, ARangedHandAimsItsShoulderAtTheTargetBySide) {
  Wear(hero, EquipSlot::Weapon, 101);
  hero.RefreshAttackState();
  hero.RuntimeStat.Set(StatType::RangeRight, 1000);
  hero.RuntimeStat.Set(StatType::HP, 100);
  battle_test::TestCharacter* archer =
      battle_test::MakeCharacter<AimLook>(*engine, "archer", nullptr, [](battle_test::TestController& c) {
        c.Add(std::make_unique<battle_test::IdleAction>(&c));
        c.Add(std::make_unique<HeroAttackWeapon>(&c));
      });
  archer->Refresh(&hero, false);
  auto* look = static_cast<AimLook*>(archer->Look());
  battle_test::TestData targetData;
  battle_test::TestCharacter* target = battle_test::MakeCharacter(*engine, "target", &targetData);
  battle_test::Registry registry;
  registry.Add(1, archer);
  registry.Add(2, target);
  archer->SetAttackTarget(target);
  GameSceneManager::AdvanceGameTime(1.0f);

  struct Case {
    platform::Vector3 at;
    Character::DirectionType facing;
    float rotation;
  };
  // The rotation is the negative angle of the target above the horizontal, measured toward the
  // side the hero faces. At (100, 100) that is -45, and at (-100, 100) it is again -45, since the
  // facing mirrors the figure. Height alone decides the sign.
  const Case cases[] = {
      {{100, 100, 0}, Character::DirectionType::Right, -45.0f},
      {{100, -100, 0}, Character::DirectionType::Right, 45.0f},
      {{-100, 100, 0}, Character::DirectionType::Left, -45.0f},
      {{-100, -100, 0}, Character::DirectionType::Left, 45.0f},
      {{100, 0, 0}, Character::DirectionType::Right, 0.0f},
  };
  // One swing serves all the cases: the aim is worked out anew in each update while it runs.
  ASSERT_TRUE(archer->StartAction(AttackWeapon, false));
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
    target->SetLocalPosition(c.at);
    // The controller alone is updated, so the facing and the rotation checked next both come from
    // the attack's own step.
    archer->Controller()->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(archer->Direction, c.facing);
    EXPECT_NEAR(look->shoulder.rotation, c.rotation, 1e-3f);
  }
  // A target that is gone: the shoulder back at rest.
  registry.ids.pop_back();
  // Takes id 2 out of the manager as well, after the registry's list has dropped it; the target
  // was added last, so pop_back removes the right entry. The archer still holds the id, which now
  // names no character.
  CharacterManager::Instance()->Manager::Unregist(2);
  archer->Controller()->OnUpdate(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(look->shoulder.rotation, 5.0f);
}

}  // namespace
}  // namespace attack_items_test
