#pragma once
// The skill action of a hero (and, with its own slot look-ups, of the alter ego): eight quick
// slots of SkillAttackActionBehaviour, the skill clip on the right hand with its hit at the clip's
// event time, and the order in which the auto battle tries the skills.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/combat/action_data.h"
#include "battle/combat/attack_event_behaviour.h"
#include "battle/combat/character_action.h"
#include "battle/combat/skill_attack_action_behaviour.h"
#include "battle/combat/weapon_swing_behaviour.h"
#include "model/items/sub_type.h"

class ActiveSkillData;
class HeroLookRightHandParts;
class HeroEquipWeaponParts;

class HeroSkill : public CharacterAction,
                  public IActionWidthData<SkillActionData>,
                  public IStartCheckWidthData<SkillActionData>,
                  public IAttackAction,
                  public IWeaponSwingAction,
                  public ISkillAction {
 public:
  static constexpr int SLOT_COUNT = 8;
  // One entry of the auto order: a slot and its skill's last use time.
  using OrderEntry = std::pair<int32_t, float>;
  using OrderList = std::vector<OrderEntry>;

  explicit HeroSkill(CharacterActionController* controller);

  CharacterActionType Type() const override { return CharacterActionType::Skill; }

  // The slot look-ups the alter ego replaces.
  virtual const ActiveSkillData* GetEquipSlotSkill(int index) const;
  virtual int GetEquipSlotIndex(int32_t skillNo) const;
  virtual SkillAttackActionBehaviour::AvailableCheck GetIsAvaliableSkill() const;
  virtual const ActiveSkillData* GetActiveSkillByID(int32_t skillNo) const;
  // Whether the player marked the slot for auto use.
  virtual bool IsAutoUse(int index) const;

  void Refresh() override;
  void Clear() override;
  // Never used: the controller asks with the data.
  bool IsStartable() override;
  bool IsStartable(const SkillActionData& data) override;
  // Never used: the controller enters with the data.
  void OnEnter() override;
  void OnEnter(const SkillActionData& data) override;
  const SkillActionData& ActionData() const override { return actionData; }
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  void OnCreateProjectile() override;
  void OnSwingFx(bool isStart) override;
  void OnTargeting() override {}

  bool IsStartableSkill(int skillNo, bool showAlert) override;
  int GetUseableAutoSkillNo() override;
  int GetUseableAutoBuffSkillNo() override;
  // A caller that has just found no usable auto skill says so, and the search is not made again.
  void ShowAutoSkillFailMessage(bool noneUsable = false);
  // Refreshes the slots whose skill or level changed; true when any did.
  bool CheckRefreshSkills();

  // The filled slots by last use time, oldest first (slot order among equal times); the list comes
  // from a shared pool and goes back with ReleaseOrderList.
  OrderList* GetAutoSkillOrderList(bool onlyBuffSkill);
  static void ReleaseOrderList(OrderList*& list);

  SkillAttackActionBehaviour& Slot(int index) { return attackBehaviours[static_cast<size_t>(index)]; }
  const AttackEventBehaviour& AttackEvent() const { return attackEvent; }
  int32_t SkillIndex() const { return skillIndex; }
  bool ExitBySkillAction() const { return exitBySkillAction; }
  SubType EquipItemSubType() const { return equipItemSubType; }

 private:
  void PickParts();
  void UpdateAim();
  float AttackSpeed() const;
  SkillAttackActionBehaviour* RunningSlot();
  int UseableAutoSkillNo(bool onlyBuffSkill);

  SkillActionData actionData;
  int32_t skillIndex = -1;
  SubType equipItemSubType = SubType::None;
  std::vector<SkillAttackActionBehaviour> attackBehaviours;
  // Scratch of the last use time of each slot's skill, filled by the auto order.
  std::array<float, SLOT_COUNT> skillUsetimeTable{};
  HeroLookRightHandParts* rightHandParts = nullptr;
  HeroEquipWeaponParts* weaponParts = nullptr;
  WeaponSwingBehaviour swingFxBehaviour;
  bool exitBySkillAction = false;
  AttackEventBehaviour attackEvent;
};
