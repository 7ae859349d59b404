#pragma once
// One random option of an equipment slot: the stat it gives at a grade, the range of its rolled
// value and its weight in the roll.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/equip_slot_names.h"
#include "model/items/item_option.h"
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

  template <class Self = OriginSlotOptionData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("slot", &Self::slot),
                           platform::Field("stat", &Self::stat),
                           platform::Field("grade", &Self::grade),
                           platform::Field("stat_min_value", &Self::stat_min_value),
                           platform::Field("stat_max_value", &Self::stat_max_value),
                           platform::Field("prob", &Self::prob));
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

  // The stored row's fields, read into the same names.
  template <class Self = SlotOptionData>
  static constexpr auto AssetFields() { return OriginSlotOptionData::AssetFields<Self>(); }
};

class SlotOptionDataTable : public Table<SlotOptionData> {
 public:
  enum class SlotOptionGrade : int32_t { D = 1, C = 2, B = 3, A = 4, S = 5, SS = 6 };

  using Table<SlotOptionData>::Table;

  // The row, or null with the log "Not exist SlotOptionData id : {0}".
  const SlotOptionData* GetValue(int32_t id) const;
  // The first row of that grade and stat, or null (no log).
  const SlotOptionData* GetValue(int32_t grade, ItemOption itemOption) const;
  // The candidates of a roll, in table order: the slot's rows, of the grade when grade > 0, without
  // removeOption when it is not None.
  std::vector<const SlotOptionData*> GetRandomList(EquipSlot equipSlot, int32_t grade, ItemOption removeOption) const;
};

// The data build makes one row per line; a line with id 0 and no slot is left out. A slot or stat
// that names nothing is reported as a warning at its line.
class SlotOptionDataTableAsset : public KeyedTableAsset<SlotOptionData, SlotOptionDataTable, &SlotOptionData::id> {
 public:
  ~SlotOptionDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginSlotOptionData::CSV_DATA.TableAddress; }
};

extern template class Table<SlotOptionData>;
extern template class TableAsset<SlotOptionData, SlotOptionDataTable>;
extern template class KeyedTableAsset<SlotOptionData, SlotOptionDataTable, &SlotOptionData::id>;
