#pragma once
// The gold treasure monster: every hit counts as 1 damage, and once it is first hit it vanishes
// DISAPER_TIME seconds later, without dying. Its AI flees from hits; a boss one stands and fights.
#include <map>
#include <memory>
#include <optional>

#include "battle/characters/monster.h"

class GoldMonster : public Monster {
 public:
  static constexpr float DISAPER_TIME = 600.0f;

  GoldMonster() = default;
  // A template copy makes its own controllers.
  GoldMonster(const GoldMonster& other) : Monster(other) {}

  void OnCreat() override;
  std::unique_ptr<AIController> CreateAIController() override;
  // The monster's refresh, the hit timer cleared and the AI of the boss flag.
  void Refresh(CharacterData* data, bool refreshRuntimeStat) override;
  // The controller of the current boss flag, made on first need and kept for the object's life,
  // becomes the AI and is refreshed.
  void RefreshAIController();

  // The first hit since the refresh starts the vanish timer; the damage is made 1.
  void OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData) override;
  // Ticks and reflections take the damage of 1 but neither start nor test the timer.
  void OnDOT(ProjectileHitData hitData) override;
  void OnRefrectDamage(ProjectileHitData hitData) override;
  bool OnUpdate(float deltaTime) override;

  // A physical part of at least 1 becomes 1, a spell part of at least 1 becomes 0, the current-HP
  // share 0 and the boss bonus 1; critical flags and the max-HP share stay.
  static void ChangeDamageOne(ProjectileHitData& hitData);

  // The controller kept for a boss flag: the one in use or the one parked; none before it is made.
  AIController* GetAIController(bool isBoss) const;

  bool isHit = false;
  float remainTime = 0.0f;

 private:
  // The controllers made so far that are not in use; the one in use is the character's AI.
  std::map<bool, std::unique_ptr<AIController>> aiControllerTable;
  // The boss flag of the AI in use; none while it is the one made at creation.
  std::optional<bool> activeAIFlag;
};
