#include "data/slot_option_data.h"

#include "core/enum_helper.h"
#include "data/table/csv_import_report.h"
#include "data/table/table_importers.h"

namespace {

// One row per line; a line with id 0 and no slot is left out. A slot or stat that names nothing is
// reported as a warning at its line.
void ImportSlotOptions(SlotOptionDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginSlotOptionData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  asset.list.clear();
  asset.list.reserve(origins.size());
  std::vector<int> kept;
  for (size_t i = 0; i < origins.size(); ++i) {
    const OriginSlotOptionData& origin = *origins[i];
    if (origin.id == 0 && origin.slot.empty()) continue;
    auto row = std::make_shared<SlotOptionData>(origin);
    if (row->slot == EquipSlot::None && origin.slot != "None")
      CsvImportReport::Warning(textAsset->name, lines[i], "slot", "\"" + origin.slot + "\" names no EquipSlot");
    ItemOption parsed = ItemOption::None;
    if (!EnumHelper<ItemOption>::TryParse(origin.stat, parsed))
      CsvImportReport::Warning(textAsset->name, lines[i], "stat", "\"" + origin.stat + "\" names no ItemOption");
    asset.list.push_back(row_import::MakeEntry(asset, std::move(row)));
    kept.push_back(lines[i]);
  }
  row_import::ReportDuplicateKeys(asset, kept, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterSlotOptionImporters() { TableImporters::Register<SlotOptionDataTableAsset, &ImportSlotOptions>(); }
