#pragma once
// Active skill rows: kind, targeting, usable weapons, cost, effects and the values that grow with
// the skill level; the table that groups them for the skill window and formats explanation texts.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ordered_dictionary.h"
#include "core/serialize_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/category_type.h"
#include "model/skills/active_skill_level_up_info.h"
#include "model/skills/skill_info.h"
#include "model/skills/skill_projectile.h"
#include "model/skills/skill_types.h"
#include "platform/data_asset.h"

class BuffInfo;

class ActiveSkillInfo : public SkillInfo {
 public:
  // A value at a skill level: start + seed x whole steps of perLevel levels, bounded by max.
  struct OptionValue {
    float start = 0;
    float seed = 0;
    float perLevel = 0;
    float max = 0;

    // In single precision. max bounds the grown part in the direction of its sign; 0 sets no bound.
    float GetValue(int32_t skillLevel) const;

    template <class Self = OptionValue>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("start", &Self::start), platform::Field("seed", &Self::seed),
                             platform::Field("perLevel", &Self::perLevel),
                             platform::Field("max", &Self::max));
    }
  };
  using OptionMap = QD::SerializeDictionary<SkillValueType, OptionValue>;

  bool isLock = false;     // not available yet
  bool isEgoLock = false;  // never copied by the alter ego
  int32_t classNo = 0;
  ActiveSkillType type = ActiveSkillType::Target;
  TargetType target = TargetType::Enemy;
  SkillActionType action = SkillActionType::None;
  RangeType rangeType = RangeType::None;
  float range = 0;
  CategoryType weapon = CategoryType::None;
  SkillDamageType damageType = SkillDamageType::PhysicalDamage;
  std::string hitEffect;
  std::string startEffect;
  int32_t buffNo = 0;
  int32_t cooltime = 0;  // seconds
  int32_t useMp = 0;
  std::string sound;  // empty for none
  std::string projectile_name;
  bool shoot_delay = false;
  int32_t prevSkill = 0;
  int32_t levelUpInfoId = 0;
  bool resetProjectile = false;
  OptionMap options;
  bool hasProjectile = false;

 private:
  SkillProjectile projectile;

 public:

  // The schedule of levelUpInfoId, kept once found; null when missing.
  const ActiveSkillLevelUpInfo* LevelUpInfo() const;
  // The buff row of buffNo, kept once found; null for 0, and null with a warning on every read
  // while the row is missing.
  const BuffInfo* ApplyBuffInfo() const;
  // The buff level that a skill level gives; 0 without a buff row.
  int32_t GetApplyBuffLevel(int32_t skillLevel) const;
  // Whether the hero's weapon (an item number, 0 for none) may use the skill.
  bool IsUseableWeapon(int32_t weaponNo) const;
  // The option's value at the level, or defaultValue when the row has no such option.
  float GetValue(SkillValueType valueType, int32_t skillLevel, float defaultValue) const;
  // The projectile of projectile_name; none without a name or loaded data (warned).
  const ProjectileData* ProjectileInfo() const { return projectile.Get(projectile_name, no); }
  bool UseCharacterAction() const { return projectile.UseCharacterAction(projectile_name, no); }
  ::ProjectileHitAction ProjectileHitAction() const { return projectile.HitAction(projectile_name, no); }

  template <class Self = ActiveSkillInfo>
  static constexpr auto AssetFields() {
    using A = Self;
    return std::tuple_cat(
        SkillInfoFields<Self>(),
        std::make_tuple(
            platform::Field("isLock", &A::isLock), platform::Field("isEgoLock", &A::isEgoLock),
            platform::Field("classNo", &A::classNo), platform::Field("type", &A::type),
            platform::Field("target", &A::target), platform::Field("action", &A::action),
            platform::Field("rangeType", &A::rangeType), platform::Field("range", &A::range),
            platform::Field("weapon", &A::weapon), platform::Field("damageType", &A::damageType),
            platform::Field("hitEffect", &A::hitEffect), platform::Field("startEffect", &A::startEffect),
            platform::Field("buffNo", &A::buffNo), platform::Field("cooltime", &A::cooltime),
            platform::Field("useMp", &A::useMp), platform::Field("sound", &A::sound),
            platform::Field("projectile_name", &A::projectile_name), platform::Field("shoot_delay", &A::shoot_delay),
            platform::Field("prevSkill", &A::prevSkill), platform::Field("levelUpInfoId", &A::levelUpInfoId),
            platform::Field("resetProjectile", &A::resetProjectile), platform::Field("options", &A::options),
            platform::Field("hasProjectile", &A::hasProjectile)));
  }

 private:
  mutable const ActiveSkillLevelUpInfo* levelUpInfo_ = nullptr;
  mutable const BuffInfo* applyBuffInfo_ = nullptr;
};

class OriginActiveSkillInfo : public SkillInfo, public IOriginTableData<ActiveSkillInfo> {
 public:
  static constexpr CSVData CSV_DATA{"ActiveSkillTable", "no"};

  bool open = false;
  bool lock = false;
  bool ego_lock = false;
  int32_t class_no = 0;
  ActiveSkillType type = ActiveSkillType::Target;
  TargetType target = TargetType::Enemy;
  SkillActionType action = SkillActionType::None;
  RangeType range_type = RangeType::None;
  float range = 0;
  CategoryType weapon = CategoryType::None;
  SkillDamageType damage_type = SkillDamageType::PhysicalDamage;
  std::string hit_effect;
  std::string start_effect;
  int32_t buff_no = 0;
  int32_t ctm = 0;
  int32_t use_mp = 0;
  std::string sound;
  std::string projectile_name;
  bool shoot_delay = false;
  bool reset_projectile = false;
  int32_t prev_skill = 0;
  int32_t up_id = 0;
  SkillValueType option_1_type = SkillValueType::None;
  float option1_init = 0, option1_seed = 0, option1_per_level = 0, option1_max = 0;
  SkillValueType option_2_type = SkillValueType::None;
  float option2_init = 0, option2_seed = 0, option2_per_level = 0, option2_max = 0;
  SkillValueType option_3_type = SkillValueType::None;
  float option3_init = 0, option3_seed = 0, option3_per_level = 0, option3_max = 0;
  SkillValueType option_4_type = SkillValueType::None;
  float option4_init = 0, option4_seed = 0, option4_per_level = 0, option4_max = 0;

  // No record for a row that is not open. A group with a seed but perLevel 0 has no defined value:
  // a RowImportError.
  std::shared_ptr<ActiveSkillInfo> ToData() override;
  // The row text of ActiveSkillTableInAsset::GetDataString.
  std::string GetDataCheckString(ActiveSkillInfo& data) override;

  // Adds {init, seed, perLevel, max} under type unless type is None or both init and max are 0.
  static void GetOptionValue(ActiveSkillInfo::OptionMap& options, SkillValueType type, float init, float seed,
                             float perLevel, float max);
  // The reverse for the index-th option in map order; a missing option gives None and four zeros.
  static void SetOptionValue(const ActiveSkillInfo::OptionMap& options, size_t index, SkillValueType& type,
                             float& init, float& seed, float& perLevel, float& max);

  template <class Self = OriginActiveSkillInfo>
  static constexpr auto AssetFields() {
    using O = Self;
    return std::tuple_cat(
        SkillInfoFields<Self>(),
        std::make_tuple(
            platform::Field("open", &O::open), platform::Field("lock", &O::lock),
            platform::Field("ego_lock", &O::ego_lock), platform::Field("class_no", &O::class_no),
            platform::Field("type", &O::type), platform::Field("target", &O::target),
            platform::Field("action", &O::action), platform::Field("range_type", &O::range_type),
            platform::Field("range", &O::range), platform::Field("weapon", &O::weapon),
            platform::Field("damage_type", &O::damage_type), platform::Field("hit_effect", &O::hit_effect),
            platform::Field("start_effect", &O::start_effect), platform::Field("buff_no", &O::buff_no),
            platform::Field("ctm", &O::ctm), platform::Field("use_mp", &O::use_mp), platform::Field("sound", &O::sound),
            platform::Field("projectile_name", &O::projectile_name), platform::Field("shoot_delay", &O::shoot_delay),
            platform::Field("reset_projectile", &O::reset_projectile), platform::Field("prev_skill", &O::prev_skill),
            platform::Field("up_id", &O::up_id)),
        std::make_tuple(platform::Field("option_1_type", &O::option_1_type),
                        platform::Field("option1_init", &O::option1_init),
                        platform::Field("option1_seed", &O::option1_seed),
                        platform::Field("option1_per_level", &O::option1_per_level),
                        platform::Field("option1_max", &O::option1_max),
                        platform::Field("option_2_type", &O::option_2_type),
                        platform::Field("option2_init", &O::option2_init),
                        platform::Field("option2_seed", &O::option2_seed),
                        platform::Field("option2_per_level", &O::option2_per_level),
                        platform::Field("option2_max", &O::option2_max)),
        std::make_tuple(platform::Field("option_3_type", &O::option_3_type),
                        platform::Field("option3_init", &O::option3_init),
                        platform::Field("option3_seed", &O::option3_seed),
                        platform::Field("option3_per_level", &O::option3_per_level),
                        platform::Field("option3_max", &O::option3_max),
                        platform::Field("option_4_type", &O::option_4_type),
                        platform::Field("option4_init", &O::option4_init),
                        platform::Field("option4_seed", &O::option4_seed),
                        platform::Field("option4_per_level", &O::option4_per_level),
                        platform::Field("option4_max", &O::option4_max)));
  }
};

class ActiveSkillTable : public Table<ActiveSkillInfo> {
 public:
  static constexpr int HERO_ACTIVE_SKILL_COUNT = 54;
  static constexpr int SKILL_PARAM_MAX_INDEX = 14;
  using ParamStrings = std::array<std::string, SKILL_PARAM_MAX_INDEX + 1>;
  // Classes in the order of their first row, as the skill window shows them.
  using UiDisplayTable = core::OrderedDictionary<int32_t, std::vector<const ActiveSkillInfo*>>;

  using Table<ActiveSkillInfo>::Table;

  // Rows by classNo, each list in table order; built on the first call.
  const UiDisplayTable& GetUiDisplayTable();
  // The explanation parameters of a skill at a level, in the one array this table reuses: the
  // caller reads it before the next call.
  const ParamStrings& GetSkillExplainParams(const ActiveSkillInfo* skill, int32_t level);
  // The parameter slot of a value type; -1 when it has none.
  static int ToStringParamIndex(SkillValueType type);
  static std::string GetValueParamString(SkillValueType type, float value);
  // The projectile's collider radius x 0.02 with at most two decimals; empty without projectile data.
  static std::string GetProjectileRangeString(const ActiveSkillInfo* skill);
  // The buff's time at the skill's buff level with at most one decimal; empty without a buff row.
  static std::string GetBuffTimeString(const ActiveSkillInfo* skill, int32_t skillLevel);

 private:
  ParamStrings tempParamStrings;
  UiDisplayTable uiDisplayTable;
  bool uiDisplayTableBuilt = false;
};

class ActiveSkillTableInAsset
    : public KeyedTableAsset<ActiveSkillInfo, ActiveSkillTable, &ActiveSkillInfo::no,
                             TableAssetHasCheckedConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>> {
 public:
  ~ActiveSkillTableInAsset() override;
};

extern template class Table<ActiveSkillInfo>;
extern template class TableAsset<ActiveSkillInfo, ActiveSkillTable>;
extern template class TableAssetHasConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>;
extern template class TableAssetHasCheckedConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>;
extern template class KeyedTableAsset<
    ActiveSkillInfo, ActiveSkillTable, &ActiveSkillInfo::no,
    TableAssetHasCheckedConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>>;
