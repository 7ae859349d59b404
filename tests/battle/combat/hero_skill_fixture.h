#pragma once
// The hero's skills on the built sample content: its skill rows and projectile rows, a hero with a
// real skill action beside scripted actions, registered monsters, the toasts, and the controller
// stepped by hand on the game clock.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/hero_fixture.h"
#include "battle/combat/hero_skill.h"
#include "battle/combat/projectile_manager.h"
#include "model/player/hero_data.h"
#include "support/idle_hero.h"
#include "ui/framework/popup_fixture.h"

namespace skill_test {

// Times a skill's hit from its own table, whatever the clip.
class SkillLook : public battle_test::TestLook {
 public:
  const EventTable* GetCreateProjectileEventTable(MainType) override { return &table; }
  float PlaySkillAnimation(SkillActionType, SubType) override { return skillLength; }
  EventTable table;
  float skillLength = 1.0f;
};

class HeroSkillTest : public ui_test::PopupTest {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;
  static constexpr int kSword = 30501;

  HeroSkillTest();
  ~HeroSkillTest() override;

  // Learns the skills at level 1 and puts them into the quick slots in order; refreshes the hero.
  void Equip(std::vector<int32_t> skills);
  // A monster at the position, registered; the hero's attack target.
  Character* Foe(platform::Vector3 at);
  HeroSkill* Skills() const;
  // Controller and projectiles step, the game clock with them.
  void Tick(int steps = 1);
  std::vector<std::string> Toasts();
  // The projectiles made since the last Forget, in order.
  struct Made {
    int id;
    ProjectileHitData hit;
  };
  const std::vector<Made>& Shots();
  void Forget();
  double Mp() const;
  SkillLook* Look() const { return static_cast<SkillLook*>(hero->Look()); }
  // The skill clip's hit comes at that time of the clip.
  void HitAt(float eventTime);

  HeroData heroData;
  test_support::IdleHero* hero = nullptr;
  ProjectileManager* projectiles = nullptr;
  std::deque<battle_test::TestData> foes;
  battle_test::Registry registry;

 private:
  std::set<int> seen;
  std::vector<Made> made;
};

}  // namespace skill_test
