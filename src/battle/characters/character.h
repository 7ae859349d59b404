#pragma once
// The unit that fights. It ties together its look, its action controller (the only way to make it
// act), its running buffs' stats and its AI, and shows one data record. Characters are pooled:
// created once, popped, refreshed with a record, stepped by their registry, pushed back.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "battle/characters/ai_battle_type.h"
#include "battle/characters/character_direction.h"
#include "battle/characters/character_look.h"
#include "battle/characters/character_type.h"
#include "battle/characters/unit.h"
#include "battle/combat/action_data.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action_type.h"
#include "core/input_event_data.h"
#include "core/object_pool.h"
#include "model/buffs/buff_stat.h"
#include "model/items/equip_slot.h"
#include "model/skills/skill_types.h"
#include "model/stats/stat_type.h"
#include "platform/color.h"
#include "model/player/character_data.h"
#include "platform/math_types.h"

class ActionLock;
class ActiveSkillData;
class Buff;
class BuffController;
class BuffStat;
class CharacterActionController;
class CharacterImmune;
class CharacterRuntimeStat;
class GameEventCharacter;
class GameEventProjectile;
class GameEventVector2Int;
class MonsterSkillInfo;
class ProjectileData;
namespace Item {
class ItemData;
}

namespace platform {
class SceneNode;
}

class Character : public Unit, public IPoolItem {
 public:
  using DirectionType = CharacterDirectionType;
  enum class AnimationType : int {
    Idle = 0, Run = 1, Walk = 2, AttackWeapon = 3, AttackAuxiliary = 4, Hit = 5,
    Skill01 = 6, Skill02 = 7, Skill03 = 8, Skill04 = 9, Death = 10,
  };
  enum class BodyAnimationType : int { idle = 0, run = 1, walk = 2, attack = 3, death = 4 };

  static constexpr float RECOVERTY_TICK = 5.0f;
  static constexpr int INVALID_ID = -1;

  Character();
  // A copy (a template instantiated) keeps the template's settings, not the links made at creation.
  Character(const Character& other);
  ~Character() override;

  UnitType GetUnitType() const override { return UnitType::Character; }
  Character* AsCharacter() override { return this; }
  const Character* AsCharacter() const override { return this; }
  platform::Vector3 GetEffectTargetPosition(std::string_view baseBoneName) override;
  // One fixed step: a pending skill refresh, look, actions, AI. True when finished.
  bool OnUpdate(float deltaTime) override;

  // The slots a character adds, in order.
  virtual CharacterType Type() const = 0;
  virtual float MinRange() const { return minRange; }
  virtual platform::Color DefaultColor() const { return platform::Color::white(); }
  // Shows the record: the ten steps of a spawn.
  virtual void Refresh(CharacterData* data, bool refreshRuntimeStat);
  virtual bool Attack(Character* target);
  virtual bool IsAttackable();
  // A dead or missing target stores -1; a change between two ids tells the actions.
  virtual void SetAttackTarget(Character* target);
  virtual bool UseActiveSkill(int skillNo, bool forece);
  virtual void LoadSkins();
  virtual void OnKeyDownAttack();
  virtual void OnKeyDownSkill(KeyType skillKey);
  virtual int GetEquipActiveSkillNo(int index) const;
  virtual void MoveDir(platform::Vector3 direction);
  virtual double GetApplyBossDamageBonus(double damage, double bossDamageBonus) const;
  virtual void Blink(Character* target, const std::string& fxName);
  // A skill carried out by the character: a dash or jump when its projectile dashes, else a
  // rotation when it rotates. Monster skills only dash or jump.
  virtual void UseActionSkill(const ActiveSkillData* skill, const ProjectileHitData& hitData);
  virtual void UseActionSkill(const MonsterSkillInfo* skill, const ProjectileHitData& hitData);
  virtual void Dash(const ProjectileHitData& hitData);
  virtual void Jump(const ProjectileHitData& hitData, float jumpHeight, const platform::AnimationCurve* jumpCurve);
  virtual void RotateSkillAction(const ActiveSkillData* skill, const ProjectileData* projectileInfo,
                                 const ProjectileHitData& hitData);
  virtual void SetTintColor(platform::Color color);
  virtual platform::Vector3 GetProjectileStartPosition(bool isRight, bool forceRange);
  virtual SkillDamageType GetWeaponSkillDamageType() const { return SkillDamageType::PhysicalDamage; }
  void OnCreat() override;
  virtual std::unique_ptr<AIController> CreateAIController() = 0;
  virtual std::string GetBaseWeaponFxName(bool isRangeAttack, EquipSlot weaponSlot) = 0;
  void OnPop() override;
  void OnPush() override;
  void OnPoolDestroy() override;
  virtual bool IsControllable() const { return isControllable; }
  virtual void OnInputEvent(const InputEventData& inputEvent);

  // Actions; each is false without an action controller.
  bool StartAction(CharacterActionType actionType, bool force);
  bool EndAction(CharacterActionType actionType);
  bool Idle();
  bool StopMoveToAction();
  bool IsActiveAction(CharacterActionType type) const;
  bool IsActiveSkillAction() const;
  bool IsBattle() const;
  bool StartRun(platform::Vector3 direction);
  bool MoveToPosition(platform::Vector3 position, bool force);
  bool MoveToAttackPosition(platform::Vector3 position, bool force);
  std::optional<platform::Vector3> GetMoveToTargetPosition() const;
  bool PlayDeathAction(bool force);
  bool IsRun() const;

  // Crowd control: an entry id, or -1 when none was made.
  int AddCC(CharacterCCType ccType);
  // Refused (-1) for a knockback while immune to knockback.
  int AddCC(CharacterCCType ccType, const KnockbackData& ccData);
  bool IsCC(CharacterCCType ccType) const;
  void EndCC(CharacterCCType ccType, int ccId);

  // The Skill action's next usable auto skill (or auto buff skill); true when above 0.
  bool TryGetUsableActiveSkill(int& skillNo);
  bool TryGetGetUseableActiveBuffSkill(int& skillNo);
  bool IsUsableSkillSkill(int skillNo, bool showAlert);
  // Why the auto battle found no usable skill, when the Skill action is a hero's; noneUsable when
  // the caller has just searched (TryGetUsableActiveSkill) and found none.
  void ShowAutoSkillFailMessage(bool noneUsable = false);
  void OnUseSkill(const ActiveSkillData* skill);
  void OnUseSkill(const MonsterSkillInfo* skill);
  // True at once for 0; false when MP is short; else spends it and raises the MP channel.
  bool ConsumeMP(int64_t useMp);
  void SkillSample();

  // Recomputes the stats from the data and the buffs, keeping HP and MP within the new pools.
  void RefreshByStatChange();
  void RefreshByCostumeChanage() { LoadSkins(); }
  void RefreshStatByChangeEquipItem();
  void RefreshStatByBuffStatChange() { RefreshByStatChange(); }
  void RefreshByPassiveSkillChange() { RefreshByStatChange(); }
  void RefreshByGoldUpgrade() { RefreshByStatChange(); }
  void RefreshByPetStatChange() { RefreshByStatChange(); }
  // A phase change of a kind's data: in battle the action refresh waits for the end of battle.
  void RefreshByPhaseChange();

  bool IsTarget(ProjectileTarget targetMask, const Unit* target) const;
  void LookAt(platform::Vector3 position);
  void SetDirection(DirectionType direction, bool force);
  void UpdateDirection();

  void PositionDataSync();
  void PositionDataSyncWithHeight();
  platform::Vector3 GetStatusBarWorldPosition() const;
  platform::Vector3 GetProjectileTargetPosition() const;
  void ReleaseModel() {}

  void OnBuffStartEvent(int buffNo);
  void OnBuffEndEvent(int buffNo);
  // Starts a buff through the buff controller and, when it says so, recomputes the stats.
  virtual bool AddBuff(int no, int level, int bufferID, int spredDepth, int overrideSecondsTime);
  // Ends the running buff at the controller's next step.
  void RemoveBuff(int no);
  Buff* GetBuff(int no) const;
  bool HasBuffFlag(BuffFlag::FlagType flag) const;
  BuffController* Buffs() const { return buffController; }
  void SendSpawnEvent();
  void SendSkillResetEvent();
  void SetLastAttacker(int id) { LastAttackerID = id; }
  void SetAutoBattle(AIBattleType type) { AutoBattleType = type; }
  bool IsAutoBattle() const { return AutoBattleType != AIBattleType::None; }
  void SetIsUI(bool flag) { IsUI = flag; }
  void SetIsControllable(bool flag) { isControllable = flag; }
  void PauseAI();
  void Finish();
  void SetUltimate(bool on) { _isUltimate = on; }
  void SetMaxDamage(bool on) { _isMaxDamage = on; }
  bool IsUltimate() const { return _isUltimate; }
  bool IsMaxDamage() const { return _isMaxDamage; }

  // Natural recovery: a tick every 5 s of gathered time, halved in battle.
  void CheckNatureRecovery(float deltaTime);
  // Raises a value stat toward its maximum; the channel carries the amount asked for. True when
  // anything was added.
  bool RecoveryByAmountValue(StatType valueType, StatType maxValueType, int64_t amount,
                             GameEventVector2Int* changeEvent);

  // Item use (character_item_use.cpp). Whether the item may be used useCount times now: held in
  // that count, usable, and every option allowed (the test stops at the first refusal).
  bool UseableUseItem(const Item::ItemData* item, bool showAlert, int useCount);
  // The test of one option; its toasts only with showAlert.
  bool UeableUseItemOption(ItemOption option, float optionValue, int itemNo, bool showAlert, int useCount);
  // The test, then the options' effects in order: a potion applies its first recovery option only,
  // buffs run useCount x value seconds. useBuff tells that a buff started. Consumes nothing.
  bool ApplyItemUseEffect(const Item::ItemData* item, bool& useBuff, bool showAlert, int useCount);
  // Recovers truncate(rate x truncate(maximum)), in double.
  bool RecoveryByRateValue(StatType valueType, StatType maxValueType, double rate, GameEventVector2Int* changeEvent);
  // A hero gains the experience of that many levels, keeping its share of the level.
  bool UseLevelUpPotion(int levelUpCount);

  // The data as a T, or nullptr when it is not one. The data is mostly exactly a T: that test is a
  // compare, where the cast walks the class tree on every call.
  template <class T>
  T* GetData() const {
    if constexpr (std::is_base_of_v<CharacterData, T>)
      if (Data != nullptr && typeid(*Data) == typeid(T)) return static_cast<T*>(Data);
    return dynamic_cast<T*>(Data);
  }

  CharacterRuntimeStat* RuntimeStat() const;
  ActionLock* Lock() const;
  CharacterImmune* Immune() const;
  CharacterLook* Look() const { return look; }
  CharacterActionController* ActionController() const { return actionController; }
  AIController* AI() const { return aiController.get(); }
  float MoveSpeed() const;
  bool IsLive() const { return Data != nullptr && Data->RuntimeStat.IsLive(); }
  float Range() const;
  float RangeLeft() const;
  float RangeRight() const;

  // The registered character of a runtime id; none for -1 or without a character registry.
  static Character* FindRegistered(int runtimeId);

  // Damage, recovery and death (character_damage.cpp).
  // A projectile hit: its damage, its buff, the AI's notice and the hit channel.
  void OnHit(ProjectileHitAction hitAction, ProjectileHitData& hitData) override;
  // The damage of a hit, in its fixed order; writes hitData.result.
  void OnHitDamage(ProjectileHitData& hitData, bool& isAvoid, bool& Invincibility);
  // One tick of damage over time: only invincibility and the level gap change it.
  virtual void OnDOT(ProjectileHitData hitData);
  // Run in the attacker with the victim's final hit data.
  virtual void OnAbsorb(const ProjectileHitData& hitData);
  // Damage sent back by a victim's reflection; it always kills at 0 HP.
  virtual void OnRefrectDamage(ProjectileHitData hitData);
  void OnRecoveryHP(int64_t amount);
  void OnStartDeathAction();
  void OnFinishDeathAction(bool destroyCharacterObj);
  // The level-gap rate of the current game configuration; false (rate 1, white) without one.
  static bool TryGetLevelDamageRate(int32_t heroLevel, const Character* victim, float& damageRate,
                                    platform::Color& monsterNameColor);

  // Targeting over the character registry (character_manager.cpp).
  // The registry's pick within the distance; a changed id becomes the attack target.
  Character* FindAttackTarget(float targetMaxDistance);
  // Keeps a target within Range; otherwise picks a new one, or clears it.
  void CheckAttackTargetDistance(bool setNewTarget);

  // Set in the template.
  platform::SceneNode* modelRoot = nullptr;
  // A template names its model root by path below the character; found when the character is created.
  std::string modelRootPath;
  // Channels a template made by key; the copies of a template share them.
  std::vector<std::shared_ptr<void>> ownedChannels;
  platform::Vector3 leftDirectionAngles{0.0f, 0.0f, 0.0f};
  platform::Vector3 rightDirectionAngles{0.0f, 180.0f, 0.0f};
  GameEventCharacter* deathStartEvent = nullptr;
  GameEventCharacter* deathFinishEvent = nullptr;
  GameEventCharacter* spawnEvent = nullptr;
  GameEventCharacter* statRefreshEvent = nullptr;
  GameEventCharacter* skillResetEvent = nullptr;
  GameEventProjectile* onHitEvent = nullptr;
  GameEventVector2Int* onChangeHpEvent = nullptr;
  GameEventVector2Int* onChangeMpEvent = nullptr;
  GameEventVector2Int* onBuffStartEvent = nullptr;
  GameEventVector2Int* onBuffEndEvent = nullptr;

  // The record shown; owned by the spawner or the player model.
  CharacterData* Data = nullptr;
  // The running buffs' applied values, lent by the buff controller; none without buffs.
  BuffStat* BuffStats = nullptr;
  // The running buffs' flags, lent by the buff controller; none without buffs.
  BuffFlag* BuffFlags = nullptr;
  DirectionType Direction = DirectionType::Right;
  int32_t AttackTargetID = INVALID_ID;
  bool IsFinish = false;
  AIBattleType AutoBattleType = AIBattleType::None;
  int32_t LastAttackerID = 0;
  int32_t FinalAttackerID = 0;
  bool IsUI = false;
  bool reserveSkillRefresh = false;
  float RecoveryTime = 0.0f;

 protected:
  CharacterLook* look = nullptr;
  CharacterActionController* actionController = nullptr;
  std::unique_ptr<AIController> aiController;
  // A component of the character's object, added at creation when missing.
  BuffController* buffController = nullptr;
  float minRange = 0.0f;
  bool _isUltimate = false;
  bool _isMaxDamage = false;
  bool isControllable = false;
};
