/*
 * Answers questions about one learned skill by joining its number and level with the table row and
 * a small cache of option values. Readers go through GetValue or HasValue, which call BuildValues
 * when the number or level has moved on, so code that changes either need not clear the cache
 * itself. Level-up costs come from the row's separate schedule, and a skill without a row answers
 * with zeros, false or the caller's default.
 */
#include "model/skills/active_skill_data.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "model/player/hero_data.h"

const ActiveSkillInfo* ActiveSkillData::Info() const {
  if (info == nullptr || info->no != no) {
    info = TableManager::Instance()->Get<ActiveSkillInfo>(no);
    // The cached values belong to the former row, so they are marked stale together with the
    // pointer; otherwise a new skill at the same level could keep the old numbers.
    valueLevel = -1;
  }
  return info;
}

int32_t ActiveSkillData::GetMaxLevel() const {
  const ActiveSkillInfo* row = Info();
  return row == nullptr ? 0 : row->max_level;
}

void ActiveSkillData::BuildValues() const {
  const ActiveSkillInfo* row = Info();
  presentValues = 0;
  // Set after Info(), which may put valueLevel back to -1. In the other order a fresh row would
  // look stale and be built again on the next read.
  valueLevel = level;
  // With no row, info stays null, so RefreshValues comes back here on each read and finds the row
  // once the table has it.
  if (row == nullptr) return;
  for (const auto& [type, option] : row->options) {
    const size_t at = static_cast<size_t>(type);
    if (at >= VALUE_TYPE_COUNT) continue;
    values[at] = option.GetValue(level);
    // The bit marks values[at] as belonging to this row. Old floats stay in the array, but
    // clearing presentValues hides them.
    presentValues |= 1u << at;
  }
}

bool ActiveSkillData::IsMaxLevel() const {
  const ActiveSkillInfo* row = Info();
  return row != nullptr && level == row->max_level;
}

void ActiveSkillData::LevelUp() {
  if (level < GetMaxLevel()) ++level;
}

void ActiveSkillData::ResetReferenceData() {
  info = nullptr;
  valueLevel = -1;
  presentValues = 0;
}

bool ActiveSkillData::TryGetLevelUpGold(int64_t& gold) const {
  gold = 0;
  const ActiveSkillInfo* row = Info();
  // The last level has no next step to price, and level 0 means there is nothing to raise yet.
  if (row == nullptr || level == 0 || level >= row->max_level) return false;
  const ActiveSkillLevelUpInfo* schedule = row->LevelUpInfo();
  if (schedule == nullptr) return false;
  return schedule->TryGetLevelUpGold(level, gold);
}

bool ActiveSkillData::TryGetLevelUpGold(int32_t levelUpCount, int64_t currentGold, int64_t& gold,
                                        int32_t& realLevelUpCount) const {
  gold = 0;
  realLevelUpCount = 0;
  const ActiveSkillInfo* row = Info();
  if (row == nullptr || level == 0 || level >= row->max_level) return false;
  const ActiveSkillLevelUpInfo* schedule = row->LevelUpInfo();
  if (schedule == nullptr) return false;
  return schedule->TryGetLevelUpGold(level, levelUpCount, currentGold, gold, realLevelUpCount);
}

bool ActiveSkillData::IsEnoughLevelUp(const HeroData& heroData) const {
  // Checked first so that a finished skill returns quietly; level 0, a level above the max or a
  // missing schedule reaches the error log below.
  if (IsMaxLevel()) return false;
  int64_t gold = 0;
  if (!TryGetLevelUpGold(gold)) {
    LogUtil::LogError(core::Format("not find level up condition. skillNo[{0}], level[{1}]", no, level));
    return false;
  }
  // Needs no null checks: TryGetLevelUpGold has just succeeded, which requires both the row and
  // its schedule.
  const ActiveSkillLevelUpInfo* schedule = Info()->LevelUpInfo();
  return heroData.GetRemainSkillPoint() >= schedule->levelupPoint && heroData.wealth.Enough(GoodsType::Gold, gold);
}

int32_t ActiveSkillData::ProjectileCount() const {
  // A projectile skill without a Count option fires one.
  return HasProjectile() ? static_cast<int32_t>(GetValue(SkillValueType::Count, 1)) : 0;
}

std::optional<int32_t> ActiveSkillData::OverrideFrameHitCount() const {
  // An empty result means the row overrides nothing, which differs from an explicit 0.
  if (!HasProjectile() || !HasValue(SkillValueType::CountRadius)) return std::nullopt;
  return static_cast<int32_t>(GetValue(SkillValueType::CountRadius, 0));
}

std::optional<int32_t> ActiveSkillData::OverrideBounceCount() const {
  if (!HasProjectile() || !HasValue(SkillValueType::BounceCount)) return std::nullopt;
  return static_cast<int32_t>(GetValue(SkillValueType::BounceCount, 0));
}

bool ActiveSkillData::HasShootDelay() const {
  const ActiveSkillInfo* row = Info();
  return row != nullptr && row->shoot_delay;
}

int32_t ActiveSkillData::UseMp() const {
  const ActiveSkillInfo* row = Info();
  return row == nullptr ? 0 : row->useMp;
}

float ActiveSkillData::Cooltime() const {
  const ActiveSkillInfo* row = Info();
  return row == nullptr ? 0.0f : static_cast<float>(row->cooltime);
}

bool ActiveSkillData::HasProjectile() const {
  const ActiveSkillInfo* row = Info();
  return row != nullptr && row->hasProjectile;
}

int32_t ActiveSkillData::SummonNo() const { return static_cast<int32_t>(GetValue(SkillValueType::SummonNo, 0)); }
int32_t ActiveSkillData::SummonCount() const {
  return static_cast<int32_t>(GetValue(SkillValueType::SummonCount, 0));
}

bool ActiveSkillData::HasHitDamage() const {
  return TargetHpDamage() > 0 || HasValue(SkillValueType::PhysicalDamage) || HasValue(SkillValueType::SpellDamage);
}

bool ActiveSkillData::HasApplyBuff() const {
  const ActiveSkillInfo* row = Info();
  return row != nullptr && row->ApplyBuffInfo() != nullptr;
}

int32_t ActiveSkillData::ApplyBuffLevel() const {
  const ActiveSkillInfo* row = Info();
  return row == nullptr ? 0 : row->GetApplyBuffLevel(level);
}
