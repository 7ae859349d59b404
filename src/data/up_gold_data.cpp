/*
 * Turns gold-training rows into stat values and level costs. A CSV line becomes an UpGoldData,
 * which the table finds by id or option and asks for the value at a level. Costs take a separate
 * path, from column name to numeric key to that column's list, indexed by level.
 */
#include "data/up_gold_data.h"

#include <algorithm>

#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/table/table_types.h"
#include "platform/enum_names.h"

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
  // The parse result decides, so nothing a failed TryParse leaves in option can reach the row.
  itemOption = EnumHelper<ItemOption>::TryParse(origin.item_option, option) ? option : ItemOption::None;
}

float UpGoldData::GetUpgradeValue(int32_t level) const {
  // With perUp 0.5, levelMax 100 and maxStatResult 40, level 120 is cut to 100, gives 50 and is
  // capped at 40.
  const int32_t l = std::min(level, levelMax);
  const float v = perUp * static_cast<float>(l);
  return v < maxStatResult ? v : maxStatResult;
}

const UpGoldData* UpGoldDataTable::GetValue(ItemOption itemOption) const {
  for (const auto& entry : Entries())
    if (entry.row->itemOption == itemOption) return entry.row.get();
  LogUtil::LogFormat("Not exist UpGoldData itemOption : {0}", platform::EnumToString(itemOption));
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
  // An option without a row is logged twice, once inside GetValue and once below; the lookup by id
  // logs once.
  const UpGoldData* row = GetValue(itemOption);
  if (row == nullptr) {
    LogUtil::LogError("not exist UpGoldData ItemOption : " + platform::EnumToString(itemOption));
    return 0.0f;
  }
  return row->GetUpgradeValue(level);
}

UpGoldDataTableAsset::~UpGoldDataTableAsset() = default;

void UpGoldValueDataTable::FillKeyTable() {
  // The numbers must match UpGoldValueData::Type, whose values are the row keys.
  keyTable = {{"gold_1", 1}, {"gold_2", 2}, {"gold_3", 3}, {"gold_4", 4}, {"gold_5", 5}};
}

bool UpGoldValueDataTable::GetGoldCount(std::string_view id, int32_t level, int64_t& goldCount) const {
  goldCount = 0;
  const auto key = keyTable.find(id);
  if (key == keyTable.end()) return false;
  const UpGoldValueData* row = TryGetValue(key->second);
  if (row == nullptr) return false;
  // A column of 10 amounts accepts levels 0 to 9; level 10 is refused with goldCount still 0.
  if (level < 0 || static_cast<size_t>(level) >= row->listGold.size()) return false;
  goldCount = row->listGold[static_cast<size_t>(level)];
  return true;
}

UpGoldValueDataTableAsset::~UpGoldValueDataTableAsset() = default;

std::string UpGoldValueDataTableAsset::GetDataString(UpGoldValueData& row) {
  // Wrapping sums, as the stored keys were made: unsigned arithmetic wraps without overflow.
  uint64_t sum = 0;
  // The order of the amounts leaves no trace: 100, 200 and 200, 100 both end in "|300".
  for (int64_t gold : row.listGold) sum += static_cast<uint64_t>(gold);
  return platform::EnumToString(row.id) + "|" + std::to_string(static_cast<int64_t>(sum));
}

}  // namespace ZELRA::Data

// These definitions pair with the extern template lines in the header; dropping one can leave
// unresolved symbols at link time.
template class Table<ZELRA::Data::UpGoldData>;
template class TableAsset<ZELRA::Data::UpGoldData, ZELRA::Data::UpGoldDataTable>;
template class KeyedTableAsset<ZELRA::Data::UpGoldData, ZELRA::Data::UpGoldDataTable, &ZELRA::Data::UpGoldData::id>;
template class Table<ZELRA::Data::UpGoldValueData>;
template class TableAsset<ZELRA::Data::UpGoldValueData, ZELRA::Data::UpGoldValueDataTable>;

void RegisterUpGoldTableTypes() {
  TableTypes::Add<ZELRA::Data::UpGoldDataTableAsset>("UpGoldDataTableAsset");
  TableTypes::Add<ZELRA::Data::UpGoldValueDataTableAsset>("UpGoldValueDataTableAsset");
}
