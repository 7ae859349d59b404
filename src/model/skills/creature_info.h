#pragma once
// Creatures that skills summon: their look, their monster skills and the share of their master's
// stats they fight with.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/stats/stat_type.h"
#include "platform/data_asset.h"

class MonsterSkillInfo;

class CreatureInfo {
 public:
  static constexpr CSVData CSV_DATA{"CreatureTable", "no"};
  static constexpr const char* SPINE_ADDRESS_PREFIX = "spine/npc/";

  int32_t no = 0;
  std::string name;
  std::string img;  // look name
  std::string mob_img;
  float range = 0;
  float recog = 0;
  float visibility = 0;
  float stat_rate = 0;    // every stat but MaxHP and the two defences, at skill level 1
  float max_hp_rate = 0;
  float def_rate = 0;
  float stat_rate_level = 0;  // added to every rate per skill level above 1
  float moveSpeed = 0;
  std::string explain;
  std::string sound;
  int32_t skill_1 = 0;  // 0 or less for none
  int32_t skill_2 = 0;
  float scale = 0;

  // "spine/npc/" + img, or empty without img; kept once made.
  const std::string& SpineDataAddress() const;
  // The monster skill rows of skill_1 and skill_2 that exist, built once; a number without a row
  // is logged and left out.
  const std::vector<const MonsterSkillInfo*>& SkillDatas() const;
  // The base rate of the stat + stat_rate_level x (skillLevel - 1).
  float GetApplyStatRate(int32_t skillLevel, StatType statType) const;
  float GetApplyStatBaseRate(int32_t skillLevel) const {
    return stat_rate_level * static_cast<float>(skillLevel - 1);
  }

  template <class Self = CreatureInfo>
  static constexpr auto AssetFields() {
    using C = Self;
    using platform::Field;
    return std::make_tuple(Field("no", &C::no), Field("name", &C::name), Field("img", &C::img),
                           Field("mob_img", &C::mob_img), Field("range", &C::range), Field("recog", &C::recog),
                           Field("visibility", &C::visibility), Field("stat_rate", &C::stat_rate),
                           Field("max_hp_rate", &C::max_hp_rate), Field("def_rate", &C::def_rate),
                           Field("stat_rate_level", &C::stat_rate_level), Field("moveSpeed", &C::moveSpeed),
                           Field("explain", &C::explain), Field("sound", &C::sound), Field("skill_1", &C::skill_1),
                           Field("skill_2", &C::skill_2), Field("scale", &C::scale));
  }

 private:
  mutable std::optional<std::string> spineDataAddress;
  mutable std::optional<std::vector<const MonsterSkillInfo*>> skillDatas;
};

class CreatureTable : public Table<CreatureInfo> {
 public:
  using Table<CreatureInfo>::Table;
};

class CreatureTableInAsset : public KeyedTableAsset<CreatureInfo, CreatureTable, &CreatureInfo::no> {
 public:
  ~CreatureTableInAsset() override;
  // The fields from no to scale joined by ",".
  std::string GetDataString(CreatureInfo& row) override;
};

extern template class Table<CreatureInfo>;
extern template class TableAsset<CreatureInfo, CreatureTable>;
extern template class KeyedTableAsset<CreatureInfo, CreatureTable, &CreatureInfo::no>;
