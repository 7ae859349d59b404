#pragma once
// The skill action of monsters and creatures: up to four skill slots from the character's row, the
// skill clip on the body with its hit at the clip's event time, the telegraph of the clip's
// "targeting" event, and the auto pick weighted by the row's rates.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/combat/action_data.h"
#include "battle/combat/attack_event_behaviour.h"
#include "battle/combat/character_action.h"
#include "battle/combat/npc_skill_action_behaviour.h"
#include "core/random_index_generator.h"
#include "model/items/sub_type.h"
#include "model/skills/skill_types.h"

class MonsterSkillInfo;

template <class T>
class NPCSkill : public CharacterAction,
                 public IActionWidthData<SkillActionData>,
                 public IStartCheckWidthData<SkillActionData>,
                 public IAttackAction,
                 public ISkillAction {
 public:
  static constexpr int MAX_SKILL_COUNT = 4;

  explicit NPCSkill(CharacterActionController* controller) : CharacterAction(controller) {}

  CharacterActionType Type() const override { return CharacterActionType::Skill; }
  virtual std::unique_ptr<T> CreateSkillActionBehaviour(Character* owner) = 0;
  // The skills of the character's row; empty without one.
  virtual const std::vector<const MonsterSkillInfo*>& GetSkillAll() const = 0;
  virtual int32_t GetSkillProb(int32_t skillNo) const = 0;

  CharacterLook::MainType AnimationBodyType() const { return CharacterLook::MainType::Body; }
  float AnimationSpeed() const;
  SkillActionType GetSkillActionType() const;

  int GetSkillIndex(int32_t skillNo) const;
  bool IsAvaliableSkill(int32_t skillNo) const { return GetSkillIndex(skillNo) != -1; }
  bool IsUseable(int index, bool showLog);

  void Refresh() override;
  void Clear() override;
  bool IsStartable() override;
  bool IsStartable(const SkillActionData& data) override;
  void OnEnter() override;
  void OnEnter(const SkillActionData& data) override;
  const SkillActionData& ActionData() const override { return actionData; }
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  void OnCreateProjectile() override;
  void OnTargeting() override;
  bool IsStartableSkill(int skillNo, bool showAlert) override;
  int GetUseableAutoSkillNo() override { return UseableAutoSkillNo(false); }
  int GetUseableAutoBuffSkillNo() override { return UseableAutoSkillNo(true); }

  // The slot, made on first use; none past the fourth.
  T* Slot(int index);
  int32_t SkillIndex() const { return skillIndex; }
  int32_t SkillCount() const { return skillCount; }
  const AttackEventBehaviour& AttackEvent() const { return attackEvent; }

  const SubType WeaponSubType = SubType::None;
  // The weighted pick of the auto skill, shared by every monster and creature.
  static inline RandomIndexGenerator skillRandom{MAX_SKILL_COUNT};

 private:
  T* RunningSlot() { return skillIndex >= 0 ? Slot(skillIndex) : nullptr; }
  int UseableAutoSkillNo(bool onlyBuffSkill);

  SkillActionData actionData;
  int32_t skillIndex = -1;
  int32_t skillCount = 0;
  std::vector<std::unique_ptr<T>> attackBehaviours;
  AttackEventBehaviour attackEvent;
};

extern template class NPCSkill<NPCSkillActionBehaviour>;

class MonsterSkill : public NPCSkill<NPCSkillActionBehaviour> {
 public:
  using NPCSkill::NPCSkill;
  std::unique_ptr<NPCSkillActionBehaviour> CreateSkillActionBehaviour(Character* owner) override {
    return std::make_unique<NPCSkillActionBehaviour>(owner);
  }
  const std::vector<const MonsterSkillInfo*>& GetSkillAll() const override;
  // The rate at the skill's place in the row's rate list; 0 past its end.
  int32_t GetSkillProb(int32_t skillNo) const override;
};

class CreatureSkill : public NPCSkill<NPCSkillActionBehaviour> {
 public:
  using NPCSkill::NPCSkill;
  std::unique_ptr<NPCSkillActionBehaviour> CreateSkillActionBehaviour(Character* owner) override {
    return std::make_unique<NPCSkillActionBehaviour>(owner);
  }
  const std::vector<const MonsterSkillInfo*>& GetSkillAll() const override;
  // Every creature skill weighs the same.
  int32_t GetSkillProb(int32_t) const override { return 1; }
};
