#include "data/slot_option_data.h"

#include <map>
#include <set>
#include <string>

#include "core/enum_helper.h"
#include "data/table/csv_import_report.h"
#include "data/table/table_importers.h"

namespace {

// A dice result has two lines of different options, and a slot's first values come from its
// grade-1 rows: a slot whose rows, or whose grade-1 rows, give fewer than two options cannot be
// rolled, so the data build refuses it at the slot's first line.
void ReportSlotsWithoutTwoOptions(const SlotOptionDataTableAsset& asset, const std::vector<int>& lines,
                                  std::string_view file) {
  struct SlotOptions {
    int firstLine = 0;
    std::set<ItemOption> all;
    std::set<ItemOption> gradeOne;
  };
  std::map<EquipSlot, SlotOptions> slots;
  for (size_t i = 0; i < asset.list.size() && i < lines.size(); ++i) {
    const SlotOptionData* row = asset.list[i].d.get();
    if (row == nullptr || row->slot == EquipSlot::None) continue;
    auto [entry, added] = slots.try_emplace(row->slot);
    if (added) entry->second.firstLine = lines[i];
    entry->second.all.insert(row->stat);
    if (row->grade == 1) entry->second.gradeOne.insert(row->stat);
  }
  for (const auto& [slot, options] : slots) {
    const std::string name = platform::EnumToString(slot);
    if (options.all.size() < 2)
      CsvImportReport::Error(file, options.firstLine, "stat",
                             "slot " + name + " has fewer than two options: a dice result needs two different ones");
    else if (options.gradeOne.size() < 2)
      CsvImportReport::Error(file, options.firstLine, "grade",
                             "slot " + name + " has fewer than two grade-1 options: its first values need two different ones");
  }
}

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
  ReportSlotsWithoutTwoOptions(asset, kept, textAsset->name);
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterSlotOptionImporters() { TableImporters::Register<SlotOptionDataTableAsset, &ImportSlotOptions>(); }
