#pragma once
// The conditions do a buff's work. Each condition row of a buff becomes one object of the kind its
// type names; a kind validates its row and refuses a bad one (it is then left out of the buff).
// Conditions enter with their buff, step once per fixed step, exit with it, and are reset when
// the buff is parked.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/combat/projectile_hit_data.h"
#include "battle/combat/projectile_types.h"
#include "model/buffs/buff_stat.h"
#include "model/buffs/buff_type.h"
#include "model/items/item_option.h"
#include "platform/color.h"

class Buff;
class BuffConditionInfo;
class BuffController;
class Character;

class BuffCondition {
 public:
  BuffCondition(Buff* parent, const BuffConditionInfo* info) : Info(info), ParentBuff(parent) {}
  virtual ~BuffCondition() = default;

  virtual BuffConditionType ActionType() const = 0;
  virtual bool IsStatCondition() const { return ActionType() == BuffConditionType::StatBonus; }
  virtual bool IsSpreadCondition() const { return false; }
  virtual void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew);
  virtual void OnEnter() {}
  virtual void OnExit() {}
  virtual void OnUpdate(float deltaTime, int64_t nowTicks) {
    (void)deltaTime;
    (void)nowTicks;
  }
  // Forgets held references for parking without giving them back: the controller resets the
  // stores as a whole.
  virtual void Reset() = 0;

  BuffController* Controller() const;
  Character* Owner() const;
  // The row's value at the parent buff's level; 0 while the buff has no data.
  float GetValue() const;
  int GetLevel() const;
  bool IsFlagCondition() const { return ActionType() == BuffConditionType::SetFlag; }

  const BuffConditionInfo* Info;
  Buff* ParentBuff;
};

class StatBonusCondition : public BuffCondition {
 public:
  StatBonusCondition(Buff* parent, const BuffConditionInfo* info, ItemOption option)
      : BuffCondition(parent, info), optionStat(option) {}
  static std::unique_ptr<BuffCondition> Create(Buff* parent, const BuffConditionInfo* info);

  BuffConditionType ActionType() const override { return BuffConditionType::StatBonus; }
  void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) override;
  void OnEnter() override;
  void OnExit() override { Release(); }
  void Reset() override { refId = 0; }
  bool TryGetApplyStat(ItemOption& option, float& value) const;

  // The option of the same name as the sub type, None when there is none; cached per sub type.
  static ItemOption GetItemOption(BuffConditionSubType subType);
  static bool ApplyBuffStat(::BuffStat& stat, const BuffConditionInfo& info, int level, int& addId);
  static bool ApplyBuffStat(::BuffStat& stat, ItemOption option, float value, int& addId);

  ItemOption optionStat;
  int refId = 0;

 private:
  void Release();
  static std::unordered_map<BuffConditionSubType, ItemOption>& conditionSubTypeToItemOptionTable();
};

class SetFlagCondition : public BuffCondition {
 public:
  SetFlagCondition(Buff* parent, const BuffConditionInfo* info, BuffFlag::FlagType flag)
      : BuffCondition(parent, info), FlagType(flag) {}
  static std::unique_ptr<BuffCondition> Create(Buff* parent, const BuffConditionInfo* info);

  BuffConditionType ActionType() const override { return BuffConditionType::SetFlag; }
  void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) override;
  void OnEnter() override;
  void OnExit() override { Release(); }
  void Reset() override { flagAddId = 0; }
  // Runs when this condition turned the flag on.
  virtual void OnSetNewFlag() {}

  BuffFlag::FlagType FlagType;
  int flagAddId = 0;

 private:
  void Release();
};

// Uses the current map's boss pass once the flag first goes on for the hero of the battle world.
class BossPassCondition : public SetFlagCondition {
 public:
  using SetFlagCondition::SetFlagCondition;
  // The hero of the battle world uses the boss pass of the world's current map.
  void OnSetNewFlag() override;
};

class DamageOverTimeCondition : public BuffCondition {
 public:
  static constexpr float TICK_SECONDS = 1.0f;
  static constexpr int64_t MINIMUM_DAMAGE = 1;

  DamageOverTimeCondition(Buff* parent, const BuffConditionInfo* info);
  static std::unique_ptr<BuffCondition> Create(Buff* parent, const BuffConditionInfo* info);
  static bool IsDamageOverTime(BuffConditionSubType subType);

  BuffConditionType ActionType() const override { return BuffConditionType::DOT; }
  void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) override;
  void OnEnter() override { tickTime = 0.0f; }
  void OnUpdate(float deltaTime, int64_t nowTicks) override;
  void Reset() override {}
  // The HP amount of the sub type times the negated value, at least 1.
  int64_t GetDamage() const;

  BuffConditionSubType subType;
  float tickTime = 0.0f;
  ProjectileHitData hitData;

 private:
  void PrepareHitData();
};

class HealOverTimeCondition : public BuffCondition {
 public:
  enum class SubType : int32_t { HP = 0, MaxHP = 1, LostHP = 2 };
  static constexpr float TICK_SECONDS = 1.0f;

  HealOverTimeCondition(Buff* parent, const BuffConditionInfo* info, SubType type)
      : BuffCondition(parent, info), subType(type) {}
  static std::unique_ptr<BuffCondition> Create(Buff* parent, const BuffConditionInfo* info);

  BuffConditionType ActionType() const override { return BuffConditionType::HOT; }
  void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) override;
  void OnEnter() override { tickTime = 0.0f; }
  void OnUpdate(float deltaTime, int64_t nowTicks) override;
  void Reset() override {}
  int64_t GetHealValue() const;

  SubType subType;
  float tickTime = 0.0f;
};

class StunCondition : public BuffCondition {
 public:
  using BuffCondition::BuffCondition;
  BuffConditionType ActionType() const override { return BuffConditionType::Stun; }
  void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) override;
  void OnEnter() override;
  void OnExit() override { Release(); }
  void Reset() override { stunId = 0; }

  int stunId = 0;

 private:
  void Release();
};

class PurifyCondition : public BuffCondition {
 public:
  using BuffCondition::BuffCondition;
  BuffConditionType ActionType() const override { return BuffConditionType::Purify; }
  void OnEnter() override;
  void Reset() override {}
};

class MPBarrierCondition : public BuffCondition {
 public:
  using BuffCondition::BuffCondition;
  BuffConditionType ActionType() const override { return BuffConditionType::MPBarrier; }
  bool IsStatCondition() const override { return true; }
  void Refresh(Buff* parent, const BuffConditionInfo* info, bool isNew) override;
  void OnEnter() override { UpdateBarrier(); }
  void OnExit() override { Release(); }
  void OnUpdate(float deltaTime, int64_t nowTicks) override;
  void Reset() override { refId = 0; }

  int refId = 0;

 private:
  // Lends max MP x value unless a larger barrier remains; none left ends the buff.
  void UpdateBarrier();
  void Release();
};

class SpreadCondition : public BuffCondition {
 public:
  static constexpr float TICK_SECONDS = 1.0f;
  static constexpr int MAX_SPREAD_DEPTH = 1;
  static constexpr int MAX_SPRED_COUNT = 10;
  static constexpr ProjectileTarget TARGET_MASK = ProjectileTarget::Enemy;
  static constexpr platform::Color SpreadColor{1.0f, 0.0f, 1.0f, 1.0f};
  // Ease in and out from (0, 0) to (1, 1).
  static float ColorCurve(float time);

  using BuffCondition::BuffCondition;
  BuffConditionType ActionType() const override { return BuffConditionType::Spread; }
  bool IsSpreadCondition() const override { return true; }
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate(float deltaTime, int64_t nowTicks) override;
  void Reset() override {}
  // The live, unfinished enemies of the giver within distance of the owner, at most 10.
  static bool TryGetTargetList(std::vector<int>& targets, Character* owner, Character* giver, float distance);

  float tickTime = 0.0f;
  float distance = 0.0f;
  int spreadDepth = 0;
  bool isFinish = false;
  std::vector<int> targetList;
};

class ProvokeCondition : public BuffCondition {
 public:
  using BuffCondition::BuffCondition;
  BuffConditionType ActionType() const override { return BuffConditionType::Provoke; }
  void OnEnter() override;
  void OnUpdate(float, int64_t) override { SetAttakTargetToBuffer(); }
  void Reset() override {}

  bool isFinish = false;

 private:
  void SetAttakTargetToBuffer();
};
