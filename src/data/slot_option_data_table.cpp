/*
 * Builds the slot option rows from a CSV text and answers lookups on them. Loading parses the
 * whole text first, then converts the lines one by one and warns about unknown names, and checks
 * for duplicate ids last. GetRandomList only filters; it does not look at prob.
 */
#include "data/slot_option_data_table.h"

#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/csv_import_report.h"
#include "data/csv_reader.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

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
    if (removeOption != ItemOption::None && row.stat == removeOption) continue;
    // Grade 0 or less takes every grade, while 3 takes only rows of grade 3.
    if (grade > 0 && row.grade != grade) continue;
    rows.push_back(&row);
  }
  return rows;
}

void SlotOptionDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginSlotOptionData>> origins;
  std::vector<int> lines;
  // Leaving before the clear keeps the earlier entries when parsing fails.
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  list.clear();
  list.reserve(origins.size());
  std::vector<int> kept;
  for (size_t i = 0; i < origins.size(); ++i) {
    const OriginSlotOptionData& origin = *origins[i];
    if (origin.id == 0 && origin.slot.empty()) continue;
    auto row = std::make_shared<SlotOptionData>(origin);
    // The row holds None both for the text "None" and for an unknown name, so the original text
    // has to tell them apart.
    if (row->slot == EquipSlot::None && origin.slot != "None")
      CsvImportReport::Warning(textAsset->name, lines[i], "slot", "\"" + origin.slot + "\" names no EquipSlot");
    ItemOption parsed = ItemOption::None;
    if (!EnumHelper<ItemOption>::TryParse(origin.stat, parsed))
      CsvImportReport::Warning(textAsset->name, lines[i], "stat", "\"" + origin.stat + "\" names no ItemOption");
    list.push_back(row_import::MakeEntry(*this, std::move(row)));
    kept.push_back(lines[i]);
  }
  ReportDuplicateKeys(kept, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}
