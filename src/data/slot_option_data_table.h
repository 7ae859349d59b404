#pragma once
// The random options of the equipment slots.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/slot_option_data.h"
#include "data/table.h"
#include "data/table_asset.h"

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

class SlotOptionDataTableAsset : public TableAsset<SlotOptionData, SlotOptionDataTable> {
 public:
  std::unique_ptr<SlotOptionDataTable> CreateTable(int capacity) override {
    return std::make_unique<SlotOptionDataTable>(capacity);
  }
  int32_t GetKey(SlotOptionData& row) override { return row.id; }
  // One row per line; a line with id 0 and no slot is left out. A slot or stat that names nothing
  // is reported to the data build as a warning at its line.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginSlotOptionData::CSV_DATA.TableAddress; }
};
