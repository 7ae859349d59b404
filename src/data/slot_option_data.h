#pragma once
// One random option of an equipment slot: the stat it gives at a grade, the range of its rolled
// value and its weight in the roll.
#include <cstdint>
#include <string>
#include <tuple>

#include "data/csv_data.h"
#include "model/items/items/equip_slot_names.h"
#include "model/items/items/item_option.h"
#include "platform/data_asset.h"

class OriginSlotOptionData {
 public:
  static constexpr CSVData CSV_DATA{"SlotOptionDataTable", "id"};

  int32_t id = 0;
  std::string slot;
  std::string stat;
  int32_t grade = 0;
  int32_t stat_min_value = 0;
  int32_t stat_max_value = 0;
  int32_t prob = 0;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OriginSlotOptionData::id),
                           platform::Field("slot", &OriginSlotOptionData::slot),
                           platform::Field("stat", &OriginSlotOptionData::stat),
                           platform::Field("grade", &OriginSlotOptionData::grade),
                           platform::Field("stat_min_value", &OriginSlotOptionData::stat_min_value),
                           platform::Field("stat_max_value", &OriginSlotOptionData::stat_max_value),
                           platform::Field("prob", &OriginSlotOptionData::prob));
  }
};

class SlotOptionData {
 public:
  SlotOptionData() = default;
  // A slot or stat text that names nothing logs its error and leaves None; the row stays.
  explicit SlotOptionData(const OriginSlotOptionData& origin);

  int32_t id = 0;
  EquipSlot slot = EquipSlot::None;
  ItemOption stat = ItemOption::None;
  int32_t grade = 0;  // SlotOptionDataTable::SlotOptionGrade
  int32_t stat_min_value = 0;  // the rolled value's range, both ends included
  int32_t stat_max_value = 0;
  int32_t prob = 0;  // weight in a random pick

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &SlotOptionData::id), platform::Field("slot", &SlotOptionData::slot),
                           platform::Field("stat", &SlotOptionData::stat), platform::Field("grade", &SlotOptionData::grade),
                           platform::Field("stat_min_value", &SlotOptionData::stat_min_value),
                           platform::Field("stat_max_value", &SlotOptionData::stat_max_value),
                           platform::Field("prob", &SlotOptionData::prob));
  }
};
