#pragma once
// One learned active skill: its row and its values at the current level, with the accessors that
// combat code reads.
#include <array>
#include <cstdint>
#include <optional>

#include "model/skills/active_skill_info.h"
#include "model/skills/skill_inventory.h"
#include "model/skills/skill_types.h"

class HeroData;

class ActiveSkillData : public SkillData {
 public:
  static constexpr size_t VALUE_TYPE_COUNT = 14;

  ActiveSkillData() = default;
  ActiveSkillData(int32_t no, int32_t level) : SkillData(no, level) {}

  // The row, fetched again when missing or of another number.
  const ActiveSkillInfo* Info() const;
  int32_t GetMaxLevel() const override;

  // The value of the type at the current level, or defaultValue when the row has no such option.
  // Values are built once per level.
  float GetValue(SkillValueType type, float defaultValue) const {
    RefreshValues();
    const size_t at = static_cast<size_t>(type);
    return at < VALUE_TYPE_COUNT && (presentValues >> at & 1u) != 0 ? values[at] : defaultValue;
  }
  bool HasValue(SkillValueType type) const {
    RefreshValues();
    const size_t at = static_cast<size_t>(type);
    return at < VALUE_TYPE_COUNT && (presentValues >> at & 1u) != 0;
  }

  // A row exists and the level equals its max_level.
  bool IsMaxLevel() const;
  // One level up while below the max level.
  void LevelUp();
  void ResetReferenceData();

  // The gold of the next level; false with 0 without a row or schedule, at level 0 or at the max.
  bool TryGetLevelUpGold(int64_t& gold) const;
  bool TryGetLevelUpGold(int32_t levelUpCount, int64_t currentGold, int64_t& gold, int32_t& realLevelUpCount) const;
  // The hero's remaining points and gold pay the next level.
  bool IsEnoughLevelUp(const HeroData& heroData) const;

  int32_t ProjectileCount() const;
  std::optional<int32_t> OverrideFrameHitCount() const;
  std::optional<int32_t> OverrideBounceCount() const;
  bool HasShootDelay() const;
  int32_t UseMp() const;
  float MinRange() const { return GetValue(SkillValueType::MinRange, 0); }
  float PhysicalDamageRate() const { return GetValue(SkillValueType::PhysicalDamage, 0); }
  float SpellDamageRate() const { return GetValue(SkillValueType::SpellDamage, 0); }
  float TargetHpDamage() const { return GetValue(SkillValueType::TargetHpDamage, 0); }
  float Cooltime() const;
  bool HasProjectile() const;
  int32_t SummonNo() const;
  int32_t SummonCount() const;
  bool HasSummon() const { return SummonNo() >= 1 && SummonCount() > 0; }
  bool HasSummonAlter() const { return GetValue(SkillValueType::Alter, -1) != -1; }
  bool HasHitDamage() const;
  // The row names a buff that exists.
  bool HasApplyBuff() const;
  // The buff level of the current skill level; 0 without a buff row.
  int32_t ApplyBuffLevel() const;

 protected:
  void RefreshValues() const {
    if (valueLevel != level || info == nullptr || info->no != no) BuildValues();
  }

 private:
  void BuildValues() const;

  mutable const ActiveSkillInfo* info = nullptr;
  mutable int32_t valueLevel = -1;
  mutable std::array<float, VALUE_TYPE_COUNT> values{};
  mutable uint32_t presentValues = 0;
};

// A display-only skill that the detail window points at a skill the hero has not learned.
class FakeActiveSkillData : public ActiveSkillData {
 public:
  void Refresh(int32_t skillNo, int32_t skillLevel) {
    no = skillNo;
    level = skillLevel;
    ResetReferenceData();
  }
  void Reset() { Refresh(0, 0); }
};
