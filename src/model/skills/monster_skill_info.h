#pragma once
// Skill rows of monsters and summoned creatures.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/skills/skill_projectile.h"
#include "model/skills/skill_types.h"
#include "model/stats/stat_type.h"
#include "platform/data_asset.h"

class MonsterSkillInfo : public platform::ISerializationCallbackReceiver {
 public:
  static constexpr CSVData CSV_DATA{"MonsterSkillTable", "no"};

  int32_t no = 0;
  // "target" marks a skill that needs an attack target within its range.
  std::string type;
  std::string name;
  TargetType target = TargetType::Enemy;
  SkillActionType action = SkillActionType::None;
  RangeType range_type = RangeType::None;
  float range = 0;
  StatType damage_type = StatType::None;
  float p_dam = 0;
  float s_dam = 0;
  int32_t cooltime = 0;
  int32_t count = 0;
  int32_t summon_map_monster = 0;
  float target_hp_dam = 0;
  float target_max_hp_dam = 0;
  int32_t buff_no = 0;
  std::string hit_effect;
  std::string start_effect;
  std::string attack_effect;
  std::string sound;
  std::string attack_sound;
  std::string projectile_name;  // empty for no projectile

  virtual ~MonsterSkillInfo() = default;
  // The projectile of projectile_name; none without a name or loaded data (warned).
  const ProjectileData* ProjectileInfo() const { return projectile.Get(projectile_name, no); }
  bool UseCharacterAction() const { return projectile.UseCharacterAction(projectile_name, no); }
  // Found on the first read with a name and kept; None (warned, not kept) while the data is missing.
  ::ProjectileHitAction ProjectileHitAction() const;
  // The text "null" in sound, hit_effect and projectile_name means none.
  void OnBeforeSerialize() override { ClearNullTexts(); }
  void OnAfterDeserialize() override { ClearNullTexts(); }

  template <class Self = MonsterSkillInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(
        Field("no", &M::no), Field("type", &M::type), Field("name", &M::name), Field("target", &M::target),
        Field("action", &M::action), Field("range_type", &M::range_type), Field("range", &M::range),
        Field("damage_type", &M::damage_type), Field("p_dam", &M::p_dam), Field("s_dam", &M::s_dam),
        Field("cooltime", &M::cooltime), Field("count", &M::count),
        Field("summon_map_monster", &M::summon_map_monster), Field("target_hp_dam", &M::target_hp_dam),
        Field("target_max_hp_dam", &M::target_max_hp_dam), Field("buff_no", &M::buff_no),
        Field("hit_effect", &M::hit_effect), Field("start_effect", &M::start_effect),
        Field("attack_effect", &M::attack_effect), Field("sound", &M::sound), Field("attack_sound", &M::attack_sound),
        Field("projectile_name", &M::projectile_name));
  }

 private:
  SkillProjectile projectile;
  mutable std::optional<::ProjectileHitAction> projectileHitAction;

  void ClearNullTexts() {
    for (std::string* text : {&sound, &hit_effect, &projectile_name})
      if (*text == "null") text->clear();
  }
};

class MonsterSkillTableInAsset
    : public KeyedTableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>, &MonsterSkillInfo::no> {
 public:
  ~MonsterSkillTableInAsset() override;
};

extern template class Table<MonsterSkillInfo>;
extern template class TableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>>;
extern template class KeyedTableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>, &MonsterSkillInfo::no>;
