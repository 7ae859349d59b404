#pragma once
// One quick slot of a hero's skill action: the equipped skill, its reach, its hit payload and the
// bookkeeping of its projectiles. The slot holds a copy of the learned skill (number and level),
// so a skill that leaves the inventory cannot leave the slot pointing at nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/combat/attack_action_behaviour.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/skill_types.h"
#include "platform/math_types.h"

class SkillAttackActionBehaviour : public AttackActionBehaviour {
 public:
  // The spacing of delayed shots.
  static constexpr float SHOOT_TERM = 0.2f;
  // The reach of a skill that reaches everything.
  static constexpr float UNLIMITED_RANGE = 3.4028235e38f;
  using AvailableCheck = std::function<bool(int32_t skillNo)>;

  explicit SkillAttackActionBehaviour(Character* owner);

  // Takes the slot's skill (none empties the slot) and the weapon check; everything that follows
  // from the skill is worked out again.
  void Refresh(int32_t index, const ActiveSkillData* skillData, AvailableCheck isAvailable);
  // Refreshes when the skill or its level changed (true); otherwise only a weapon reach is
  // recomputed.
  bool CheckRefresh(const ActiveSkillData* skillData);
  // A Weapon reach follows the owner's RangeRight.
  void CheckWeaponRangeType();
  void UpddateBuffInformation();
  // MP, cool-down, weapon, target and reach; the player's alerts and the warnings only with
  // showAlert.
  bool IsStartable(bool showAlert);
  // The payload rebuilt in place from the owner's stats.
  const ProjectileHitData& GetHitData();
  // What the hit does: projectiles, then the creature summon, then the alter ego.
  void SkillAction(platform::Vector3 worldPosition);
  void CreateProjectile(platform::Vector3 worldPosition);
  // A hero's summon: pooled creature data from the skill, handed to the world's creature spawn.
  void SummonAction();
  // A hero's alter ego: alter data from the caster and the skill, handed to the world's alter spawn.
  void SummonAlterEgo();
  // Hands the payload as it stands to the projectile manager; the projectile's id.
  int CreateProjectile(float delay);
  // Toward the attack target; without one the default, else the facing.
  platform::Vector3 GetProjectilePivotDirection(std::optional<platform::Vector3> defaultDirection);
  void RemoveProjectiles(int32_t skillNo);
  // Shows the throttled MP alert when that is why the skill cannot be used; true when it did.
  bool TryShowAutoUseFailMessage();
  int64_t UseMp() const;
  void Clear();

  // The skill in the slot; none for an empty slot.
  const ActiveSkillData* SkillData() const { return hasSkill ? &skill : nullptr; }
  int32_t index = -1;
  float Range = 0.0f;
  bool CheckMp = false;
  int32_t lastLevel = -1;
  SkillDamageType applyDamageType = SkillDamageType::PhysicalDamage;
  std::string weaponFxName;
  AvailableCheck isAvailable;
  bool loadCreatureComplete = false;
  std::map<int32_t, std::vector<int>> resetProjectileList;

 private:
  void SetRange();
  void LoadSummonCreature();
  // Turns a direction in the x-y plane by degrees, counter-clockwise.
  static platform::Vector3 Turn(platform::Vector3 direction, float degrees);

  ActiveSkillData skill;
  bool hasSkill = false;
  // Lets a creature load that finishes after the slot changed skill, or after the slot is gone,
  // change nothing.
  std::shared_ptr<int> loadToken = std::make_shared<int>(0);
};
