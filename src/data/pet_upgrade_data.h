#pragma once
// The pet stat upgrade lines, by id and by the option they raise: the stat each raises, how far and
// from which hero level.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_option.h"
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

  template <class Self = OriginPetUpgradeData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("item_option", &Self::item_option),
                           platform::Field("level_max", &Self::level_max),
                           platform::Field("img_id", &Self::img_id),
                           platform::Field("txt_id", &Self::txt_id),
                           platform::Field("per_up", &Self::per_up),
                           platform::Field("decimal_places", &Self::decimal_places),
                           platform::Field("max_stat_result", &Self::max_stat_result),
                           platform::Field("active_level", &Self::active_level),
                           platform::Field("quest", &Self::quest),
                           platform::Field("up_candy_value", &Self::up_candy_value));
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

  template <class Self = PetUpgradeData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("itemOption", &Self::itemOption),
                           platform::Field("levelMax", &Self::levelMax),
                           platform::Field("imgId", &Self::imgId), platform::Field("txtId", &Self::txtId),
                           platform::Field("perUp", &Self::perUp),
                           platform::Field("decimalPlaces", &Self::decimalPlaces),
                           platform::Field("maxStatResult", &Self::maxStatResult),
                           platform::Field("activeLevel", &Self::activeLevel),
                           platform::Field("quest", &Self::quest),
                           platform::Field("upCandyValue", &Self::upCandyValue));
  }
};

class PetUpgradeDataTable : public Table<PetUpgradeData> {
 public:
  using Table<PetUpgradeData>::Table;

  // The row, or null with the log "Not exist PetUpgradeData id : {0}".
  const PetUpgradeData* GetValue(int32_t id) const;
  // The first row raising the option, or null with the log "Not exist PetUpgradeData itemOption : {0}".
  const PetUpgradeData* GetValue(ItemOption itemOption) const;
};

// The data build makes one row per line from the line's origin row.
class PetUpgradeDataTableAsset : public KeyedTableAsset<PetUpgradeData, PetUpgradeDataTable, &PetUpgradeData::id> {
 public:
  ~PetUpgradeDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginPetUpgradeData::CSV_DATA.TableAddress; }
};

extern template class Table<PetUpgradeData>;
extern template class TableAsset<PetUpgradeData, PetUpgradeDataTable>;
extern template class KeyedTableAsset<PetUpgradeData, PetUpgradeDataTable, &PetUpgradeData::id>;
