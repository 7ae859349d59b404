// The attack key of the player's hero with both hands' real weapon attacks: the toast that tells why
// nothing started, from the reasons the two hands kept.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/combat/hero_attack.h"
#include "battle/hero_fixture.h"
#include "support/idle_hero.h"
#include "ui/framework/popup_fixture.h"

namespace {

using ZELRA::AttackError;
using enum CharacterActionType;
using platform::Vector3;

// These same constants are installed as the texts of target_none and target_away, so a toast read
// back from the screen can be compared with them directly.
constexpr const char* kNone = "No target.";
constexpr const char* kAway = "The target is too far away.";

class AttackKeyTest : public ui_test::PopupTest {
 protected:
  AttackKeyTest() {
    InstallTexts({{"target_none", kNone}, {"target_away", kAway}});
    // The relations must be set up first, because the hero's party ID is read from them two lines
    // below.
    RelationManager::Instance()->Initialize();
    GameSceneManager::AdvanceGameTime(10.0f);
    data.partyId = RelationManager::Instance()->MyHeroParty->ID;
    // A reach of 100 in all three range stats sets the scale for the distances used later: a
    // monster at 1000 is out of reach, one at 50 is within it.
    for (StatType range : {StatType::Range, StatType::RangeRight, StatType::RangeLeft})
      data.RuntimeStat.Set(range, 100);
    data.RuntimeStat.Set(StatType::AttackSpeedWeapon, 1);
    data.RuntimeStat.Set(StatType::AttackSpeedSubWeapon, 1);

    platform::SceneNode* root = engine->CreateNode("hero");
    root->AddComponent<battle_test::TestController>()->build = [](battle_test::TestController& c) {
      c.Add(std::make_unique<battle_test::IdleAction>(&c));
      c.Add(std::make_unique<HeroAttackWeapon>(&c));
      c.Add(std::make_unique<HeroAttackAuxiliary>(&c));
    };
    hero = root->AddComponent<test_support::IdleHero>();
    hero->modelRoot = root->CreateChild("model");
    auto* look = hero->modelRoot->CreateChild("look")->AddComponent<battle_test::TestLook>();
    look->bodyCollider = look->node()->AddComponent<platform::CircleCollider2D>();
    hero->OnCreat();
    hero->OnPop();
    hero->Refresh(&data, false);
    // The hero takes ID 1, and MonsterAt numbers its monsters from 3.
    registry.Add(1, hero);
  }
  // The game clock is static, so the ten seconds added in the constructor would otherwise carry
  // over into the next test.
  ~AttackKeyTest() override { GameSceneManager::ResetGameTime(); }

  HeroAttackWeapon* Weapon() const {
    return dynamic_cast<HeroAttackWeapon*>((*hero->ActionController())[AttackWeapon]);
  }
  HeroAttackAuxiliary* Auxiliary() const {
    return dynamic_cast<HeroAttackAuxiliary*>((*hero->ActionController())[AttackAuxiliary]);
  }
  // The record is appended before the ID is computed, so the first monster gets 2 + 1 = 3 and the
  // second 2 + 2 = 4.
  void MonsterAt(Vector3 at) {
    battle_test::TestData& record = monsters.emplace_back();
    record.position = at;
    record.partyId = RelationManager::Instance()->MonsterParty->ID;
    registry.Add(2 + static_cast<int>(monsters.size()), battle_test::MakeCharacter(*engine, "monster", &record));
  }
  // Lists the active alert lines in their order, which the tests read as oldest first. Without an
  // alert instance the list is empty.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }

  battle_test::TestData data;
  Hero* hero = nullptr;
  // A deque, because each character is built on the address of its record: emplace_back leaves the
  // earlier records where they are, while a vector could move them.
  std::deque<battle_test::TestData> monsters;
  battle_test::Registry registry;
};

TEST_F(AttackKeyTest, WithNothingToStrikeTheHandsReasonsPickTheToast) {
  struct Case {
    AttackError weapon, auxiliary;
    const char* toast;  // none: nothing shown
  };
  // The rows amount to a precedence. LostTarget in either hand gives the no-target text, even
  // beside RangeOver. Failing that, RangeOver in either hand gives the too-far text. Any other
  // pair shown here stays silent.
  const Case cases[] = {
      {AttackError::LostTarget, AttackError::RangeOver, kNone},
      {AttackError::LostTarget, AttackError::None, kNone},
      {AttackError::RangeOver, AttackError::RangeOver, kAway},
      {AttackError::NotAttackCondtion, AttackError::RangeOver, kAway},
      {AttackError::RangeOver, AttackError::LostTarget, kNone},
      {AttackError::Cootime, AttackError::LostTarget, kNone},
      {AttackError::RangeOver, AttackError::NotAttackCondtion, kAway},
      {AttackError::Cootime, AttackError::NotAttackCondtion, nullptr},
      {AttackError::AlreadyAttack, AttackError::Cootime, nullptr},
      {AttackError::None, AttackError::None, nullptr},
  };
  // No enemy anywhere: no start is tried, and the reasons kept from before speak.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.weapon) << "/" << static_cast<int>(c.auxiliary));
    Weapon()->LastAttackError = c.weapon;
    Auxiliary()->LastAttackError = c.auxiliary;
    // Toasts of earlier rows may still be on screen, so a row is judged by how much the list
    // grows, not by its length.
    const size_t before = Toasts().size();
    hero->OnKeyDownAttack();
    const std::vector<std::string> after = Toasts();
    if (c.toast == nullptr) {
      EXPECT_EQ(after.size(), before);
    } else {
      // An assertion rather than an expectation, so that back() is not reached on an empty list.
      ASSERT_EQ(after.size(), before + 1);
      EXPECT_EQ(after.back(), c.toast);
    }
  }
}

TEST_F(AttackKeyTest, AFarEnemyBecomesTheTargetAndTheToastSaysItIsAway) {
  MonsterAt({1000, 0, 0});
  hero->OnKeyDownAttack();
  EXPECT_EQ(hero->AttackTargetID, 3);
  EXPECT_FALSE(hero->IsActiveAction(AttackWeapon));
  // 1000 exceeds the reach of 100, so the main hand keeps RangeOver. With NotAttackCondtion in the
  // other hand, this is the pair that gives the too-far text in the table above.
  EXPECT_EQ(Weapon()->LastAttackError, AttackError::RangeOver);
  EXPECT_EQ(Auxiliary()->LastAttackError, AttackError::NotAttackCondtion) << "no off-hand weapon";
  EXPECT_EQ(Toasts(), std::vector<std::string>{kAway});

  // In reach the swing starts and nothing is told.
  MonsterAt({50, 0, 0});
  hero->OnKeyDownAttack();
  // The target moves on from monster 3, chosen by the first key press, to the one in reach.
  EXPECT_EQ(hero->AttackTargetID, 4);
  EXPECT_TRUE(hero->IsActiveAction(AttackWeapon));
  // The one line is left over from the first press; a second toast would make the list two long.
  EXPECT_EQ(Toasts(), std::vector<std::string>{kAway});
}

}  // namespace
