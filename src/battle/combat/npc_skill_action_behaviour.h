#pragma once
// One skill slot of a monster's or creature's skill action: the monster skill row, its reach and
// auto-use rate, its hit payload, the places its clip telegraphs and the monsters it may summon.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/combat/attack_action_behaviour.h"
#include "core/random_index_generator.h"
#include "platform/math_types.h"

class MonsterSkillInfo;

class NPCSkillActionBehaviour : public AttackActionBehaviour {
 public:
  struct TargetData {
    platform::Vector3 position;
    // The gauge effect shown there; -1 when none played.
    int32_t fxId = -1;
  };

  static constexpr const char* TARGET_FX_NAME = "indicator";
  static constexpr const char* TARGET_GAUGE_FX_NAME = "gauge";
  // The gauge runs 2.8 s.
  static constexpr float TARGET_GAUGE_SPEED = 0.35714287f;
  // How far from the target the further telegraphed places lie.
  static constexpr float TARGET_SPREAD = 250.0f;
  // A summon appears within this distance of its summoner.
  static constexpr float SUMMON_RADIUS = 50.0f;
  using AvailableCheck = std::function<bool(int32_t skillNo)>;

  explicit NPCSkillActionBehaviour(Character* owner) : AttackActionBehaviour(owner) {}
  virtual ~NPCSkillActionBehaviour() = default;

  void Refresh(int32_t index, const MonsterSkillInfo* skillData, AvailableCheck isAvailable, int32_t prob);
  void UpddateBuffInformation();
  // Cool-down, the action's own skill, target and reach; warnings and the alert only with
  // showAlert.
  bool IsStartable(bool showAlert);
  void OnSkillEnter() { ClearTargetingAll(); }
  void ClearTargetingAll();
  // Marks the target's place and count - 1 places around it.
  void Targeting();
  // Attack effect and sound, projectiles, summons.
  void SkillAction(platform::Vector3 worldPosition);
  void CreateProjectile(platform::Vector3 worldPosition);
  void SummonAction();
  const ProjectileHitData& GetHitData();
  void Clear();

  const MonsterSkillInfo* SkillData = nullptr;
  int32_t Index = -1;
  int32_t Prob = 0;
  float Range = 0.0f;
  std::string weaponFxName;
  AvailableCheck isAvailable;
  std::vector<int32_t> summonMonsters;
  RandomIndexGenerator summonMonsterRandom{4};
  std::vector<TargetData> targetList;

 private:
  void RefreshSummonMonsters();
  void Create();
};
