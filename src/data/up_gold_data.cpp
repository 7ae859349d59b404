#include "data/up_gold_data.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/enum_names.h"
#include "core/log_util.h"
#include "data/csv_import_report.h"
#include "data/csv_reader.h"

namespace ZELRA::Data {

UpGoldData::UpGoldData(const OrgUpGoldData& origin)
    : id(origin.id),
      levelMax(origin.level_max),
      imgId(origin.img_id),
      txtId(origin.txt_id),
      perUp(origin.per_up),
      decimalPlaces(origin.decimal_places),
      maxStatResult(origin.max_stat_result),
      activeLevel(origin.active_level),
      quest(origin.quest),
      goldValue(origin.gold_value),
      sort(origin.sort) {
  ItemOption option = ItemOption::None;
  itemOption = EnumHelper<ItemOption>::TryParse(origin.item_option, option) ? option : ItemOption::None;
}

float UpGoldData::GetUpgradeValue(int32_t level) const {
  const int32_t l = std::min(level, levelMax);
  const float v = perUp * static_cast<float>(l);
  return v < maxStatResult ? v : maxStatResult;
}

const UpGoldData* UpGoldDataTable::GetValue(ItemOption itemOption) const {
  for (const auto& entry : Entries())
    if (entry.row->itemOption == itemOption) return entry.row.get();
  LogUtil::LogFormat("Not exist UpGoldData itemOption : {0}", core::EnumToString(itemOption));
  return nullptr;
}

float UpGoldDataTable::GetUpgradeValue(int32_t dataId, int32_t level) const {
  const UpGoldData* row = GetValue(dataId);
  if (row == nullptr) {
    LogUtil::LogError("not exist UpGoldData ID : " + std::to_string(dataId));
    return 0.0f;
  }
  return row->GetUpgradeValue(level);
}

float UpGoldDataTable::GetUpgradeValue(ItemOption itemOption, int32_t level) const {
  const UpGoldData* row = GetValue(itemOption);
  if (row == nullptr) {
    LogUtil::LogError("not exist UpGoldData ItemOption : " + core::EnumToString(itemOption));
    return 0.0f;
  }
  return row->GetUpgradeValue(level);
}

void UpGoldDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OrgUpGoldData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList<OrgUpGoldData>(origins, textAsset, &lines)) return;
  list.clear();
  list.reserve(origins.size());
  const auto rowCount = static_cast<int64_t>(origins.size());
  for (size_t i = 0; i < origins.size(); ++i) {
    auto row = std::make_shared<UpGoldData>(*origins[i]);
    if (row->id < 0 || row->id > rowCount) {
      CsvImportReport::Error(textAsset->name, lines[i], "id",
                             "id " + std::to_string(row->id) + " is outside 0 to " + std::to_string(rowCount) +
                                 ": the id indexes the saved list of training levels, which holds one entry per row "
                                 "and one more");
    }
    std::string n = GetAssetKey(*row);
    std::string c = MakeCheckKey(*row);
    list.push_back(Entry{std::move(n), std::move(row), std::move(c)});
  }
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

void UpGoldValueDataTable::FillKeyTable() {
  keyTable = {{"gold_1", 1}, {"gold_2", 2}, {"gold_3", 3}, {"gold_4", 4}, {"gold_5", 5}};
}

bool UpGoldValueDataTable::GetGoldCount(std::string_view id, int32_t level, int64_t& goldCount) const {
  goldCount = 0;
  const auto key = keyTable.find(id);
  if (key == keyTable.end()) return false;
  const UpGoldValueData* row = TryGetValue(key->second);
  if (row == nullptr) return false;
  if (level < 0 || static_cast<size_t>(level) >= row->listGold.size()) return false;
  goldCount = row->listGold[static_cast<size_t>(level)];
  return true;
}

void UpGoldValueDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OrgUpGoldValueData>> origins;
  if (!CSVReader::TryParseList<OrgUpGoldValueData>(origins, textAsset)) return;
  list.clear();
  // A text without a single level holds no column; every price asked of it is missing all the same.
  if (origins.empty()) {
    LogUtil::Log("Load Success!!!");
    return;
  }
  list.reserve(5);
  std::vector<int64_t> columns[5];
  // The level cell is not read: a level's index is its line's position in the file.
  for (const auto& origin : origins) {
    columns[0].push_back(origin->gold_1);
    columns[1].push_back(origin->gold_2);
    columns[2].push_back(origin->gold_3);
    columns[3].push_back(origin->gold_4);
    columns[4].push_back(origin->gold_5);
  }
  for (int key = 1; key <= 5; ++key) {
    auto row = std::make_shared<UpGoldValueData>();
    row->id = static_cast<UpGoldValueData::Type>(key);
    row->listGold = std::move(columns[key - 1]);
    std::string n = std::to_string(key);
    std::string c = MakeCheckKey(*row);
    list.push_back(Entry{std::move(n), std::move(row), std::move(c)});
  }
  LogUtil::Log("Load Success!!!");
}

std::string UpGoldValueDataTableAsset::GetDataString(UpGoldValueData& row) {
  // Wrapping sums, as the stored keys were made: unsigned arithmetic wraps without overflow.
  uint64_t sum = 0;
  for (int64_t gold : row.listGold) sum += static_cast<uint64_t>(gold);
  return core::EnumToString(row.id) + "|" + std::to_string(static_cast<int64_t>(sum));
}

}  // namespace ZELRA::Data
