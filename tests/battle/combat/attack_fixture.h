#pragma once
// A battle for the weapon attack tests: the attack projectile rows and the projectile pool, an
// attacker whose look times its hits from a table, registered targets, and the game clock moved
// with each manual step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/character_fixture.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_fixture.h"
#include "platform/log.h"

namespace attack_test {

using platform::Vector3;

// Times the hits from its own table and keeps the clip indexes asked for.
class AttackLook : public battle_test::TestLook {
 public:
  float PlayAnimation(MainType mainType, CharacterActionType actionType, int index) override {
    indexes.push_back(index);
    return TestLook::PlayAnimation(mainType, actionType, index);
  }
  const EventTable* GetCreateProjectileEventTable(MainType) override { return &table; }

  EventTable table;
  std::vector<int> indexes;
};

class AttackTest : public projectile_test::ProjectileTest {
 protected:
  void SetUp() override {
    GameSceneManager::ResetGameTime();
    Row("hero_melee_attack", R"({"colliderRadius": 20, "moveType": 0, "lifeTime": 5})");
    Row("hero_bullet", R"({"colliderRadius": 5, "moveType": 1, "speed": 1, "lifeTime": 5})");
    Row("monster_melee_attack", R"({"colliderRadius": 20, "moveType": 0, "lifeTime": 5})");
    Row("monster_bullet", R"({"colliderRadius": 5, "moveType": 1, "speed": 1, "lifeTime": 5})");
    Row("follow", R"({"colliderRadius": 5, "moveType": 4, "lifeTime": 5})");
    Row("orbit", R"({"colliderRadius": 5, "moveType": 3, "speed": 1, "lifeTime": 5})");
    Start();
    // A lock of 0 is passed only once the clock has run.
    GameSceneManager::AdvanceGameTime(10.0f);
  }
  void TearDown() override {
    ProjectileTest::TearDown();
    GameSceneManager::ResetGameTime();
  }

  // A character of the player's party with the given actions and look, registered and shown with
  // its record (the registry's id comes before the refresh, as a spawn does it).
  template <class TLook = AttackLook>
  battle_test::TestCharacter* Attacker(std::function<void(battle_test::TestController&)> build,
                                       std::function<void(battle_test::TestData&)> stats = nullptr) {
    battle_test::TestData& data = records.emplace_back();
    data.partyId = RelationManager::Instance()->MyHeroParty->ID;
    data.RuntimeStat.Set(StatType::RangeRight, 100);
    data.RuntimeStat.Set(StatType::RangeLeft, 100);
    data.RuntimeStat.Set(StatType::Range, 100);
    data.RuntimeStat.Set(StatType::AttackSpeedWeapon, 1);
    data.RuntimeStat.Set(StatType::AttackSpeedSubWeapon, 1);
    data.RuntimeStat.Set(StatType::PhysicalDamage, 7);
    if (stats) stats(data);
    battle_test::TestCharacter* character =
        battle_test::MakeCharacter<TLook>(*engine, "attacker", nullptr, std::move(build));
    characters->Regist(nextCharacterId++, character);
    character->Refresh(&data, false);
    return character;
  }
  // The error lines that begin with the text (the characters' other lines aside).
  static int ErrorsLike(const platform::LogCapture& log, std::string_view text) {
    int count = 0;
    for (const std::string& line : log.Texts(platform::LogLevel::Error)) count += line.starts_with(text) ? 1 : 0;
    return count;
  }
  static AttackLook* LookOf(const Character* character) { return static_cast<AttackLook*>(character->Look()); }

  // Characters and projectiles step, and the game clock with them. A melee blow may be made and
  // finished within one step, so what is made is taken between the two registries' passes.
  void Tick(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      GameSceneManager::AdvanceGameTime(kStep);
      characters->OnUpdate(kStep);
      Collect();
      manager->OnUpdate(kStep);
    }
  }
  struct MadeProjectile {
    ProjectileHitData hit;
    std::string weaponFxName;
  };
  // Every projectile made since the last ForgetMade, in order.
  const std::vector<MadeProjectile>& Made() {
    Collect();
    return made;
  }
  void ForgetMade() {
    manager->Clear();
    seen.clear();
    made.clear();
  }

 private:
  void Collect() {
    for (const Projectile* projectile : manager->GetAll<Projectile>(true))
      if (seen.insert(projectile->RuntimeID()).second) made.push_back({projectile->HitData(), projectile->WeaponFxName});
  }
  std::set<int> seen;
  std::vector<MadeProjectile> made;
};

}  // namespace attack_test
