/*
 * Turns the text fields of an origin row into enum values and answers lookups on the finished
 * rows. Slot and stat are resolved independently, so a bad text in one leaves the other intact,
 * and the table's methods then compare enum values only.
 */
#include "data/slot_option_data.h"

#include <stdexcept>

#include "core/string_parse.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

SlotOptionData::SlotOptionData(const OriginSlotOptionData& origin)
    : id(origin.id),
      grade(origin.grade),
      stat_min_value(origin.stat_min_value),
      stat_max_value(origin.stat_max_value),
      prob(origin.prob) {
  // An unknown slot name arrives as an exception, unlike the stat below, whose parser returns
  // false. Only invalid_argument is caught; another exception would leave the constructor.
  try {
    slot = core::ConvertStringToType<EquipSlot>(origin.slot);
  } catch (const std::invalid_argument&) {
    LogUtil::LogError("ERROR : NOT EXIST EquipSlot => " + origin.slot);
    slot = EquipSlot::None;
  }
  if (!EnumHelper<ItemOption>::TryParse(origin.stat, stat)) {
    LogUtil::LogError("ERROR : NOT EXIST ItemOption => " + origin.stat);
    // Set explicitly so that the result does not depend on what a failed parse leaves in stat.
    stat = ItemOption::None;
  }
}

const SlotOptionData* SlotOptionDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist SlotOptionData id : {0}");
}

const SlotOptionData* SlotOptionDataTable::GetValue(int32_t grade, ItemOption itemOption) const {
  for (const auto& entry : Entries())
    if (entry.row->grade == grade && entry.row->stat == itemOption) return entry.row.get();
  return nullptr;
}

std::vector<const SlotOptionData*> SlotOptionDataTable::GetRandomList(EquipSlot equipSlot, int32_t grade,
                                                                      ItemOption removeOption) const {
  std::vector<const SlotOptionData*> rows;
  for (const auto& entry : Entries()) {
    const SlotOptionData& row = *entry.row;
    if (row.slot != equipSlot) continue;
    // None switches the exclusion off, so rows whose own stat is None stay among the candidates.
    if (removeOption != ItemOption::None && row.stat == removeOption) continue;
    if (grade > 0 && row.grade != grade) continue;
    rows.push_back(&row);
  }
  return rows;
}

SlotOptionDataTableAsset::~SlotOptionDataTableAsset() = default;

// These match the extern template declarations in the header; without them the linker would miss
// the members.
template class Table<SlotOptionData>;
template class TableAsset<SlotOptionData, SlotOptionDataTable>;
template class KeyedTableAsset<SlotOptionData, SlotOptionDataTable, &SlotOptionData::id>;

void RegisterSlotOptionTableTypes() { TableTypes::Add<SlotOptionDataTableAsset>("SlotOptionDataTableAsset"); }
