#pragma once
// One pet stat upgrade line: the stat it raises, how far and from which hero level.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/csv_data.h"
#include "model/items/items/item_option.h"
#include "platform/data_asset.h"

class OriginPetUpgradeData {
 public:
  static constexpr CSVData CSV_DATA{"PetUpgradeDataTable", "id"};

  int32_t id = 0;
  std::string item_option;
  int32_t level_max = 0;
  std::string img_id;
  std::string txt_id;
  float per_up = 0.0f;
  int32_t decimal_places = 0;
  float max_stat_result = 0.0f;
  int32_t active_level = 0;
  int32_t quest = 0;
  std::string up_candy_value;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OriginPetUpgradeData::id),
                           platform::Field("item_option", &OriginPetUpgradeData::item_option),
                           platform::Field("level_max", &OriginPetUpgradeData::level_max),
                           platform::Field("img_id", &OriginPetUpgradeData::img_id),
                           platform::Field("txt_id", &OriginPetUpgradeData::txt_id),
                           platform::Field("per_up", &OriginPetUpgradeData::per_up),
                           platform::Field("decimal_places", &OriginPetUpgradeData::decimal_places),
                           platform::Field("max_stat_result", &OriginPetUpgradeData::max_stat_result),
                           platform::Field("active_level", &OriginPetUpgradeData::active_level),
                           platform::Field("quest", &OriginPetUpgradeData::quest),
                           platform::Field("up_candy_value", &OriginPetUpgradeData::up_candy_value));
  }
};

class PetUpgradeData {
 public:
  PetUpgradeData() = default;
  explicit PetUpgradeData(const OriginPetUpgradeData& origin);

  int32_t id = 0;
  ItemOption itemOption = ItemOption::None;
  int32_t levelMax = 0;  // the highest upgrade level
  std::string imgId;
  std::string txtId;  // text key of the line's name
  float perUp = 0.0f;  // stat gained per level
  int32_t decimalPlaces = 0;  // kept in the row's form; never filled
  float maxStatResult = 0.0f;  // ceiling of the stat
  int32_t activeLevel = 0;  // hero level from which the line can be upgraded
  int32_t quest = 0;
  std::string upCandyValue;  // the key of the line's candy list

  // min(perUp × min(level, levelMax), maxStatResult).
  float GetUpgradeValue(int32_t level) const;
  // The number format of the line's stat: "{0:0.#%}" for fractions and multipliers, else "{0:0.##}".
  std::string GetValueFormat() const;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &PetUpgradeData::id),
                           platform::Field("itemOption", &PetUpgradeData::itemOption),
                           platform::Field("levelMax", &PetUpgradeData::levelMax),
                           platform::Field("imgId", &PetUpgradeData::imgId), platform::Field("txtId", &PetUpgradeData::txtId),
                           platform::Field("perUp", &PetUpgradeData::perUp),
                           platform::Field("decimalPlaces", &PetUpgradeData::decimalPlaces),
                           platform::Field("maxStatResult", &PetUpgradeData::maxStatResult),
                           platform::Field("activeLevel", &PetUpgradeData::activeLevel),
                           platform::Field("quest", &PetUpgradeData::quest),
                           platform::Field("upCandyValue", &PetUpgradeData::upCandyValue));
  }
};
