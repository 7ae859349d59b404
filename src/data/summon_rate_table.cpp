/*
 * Rolls summon results by weight. GetSummonResult maps a summon type to its rate group's id, and
 * the table then picks a row of that group for each roll and a count from the row's range. The
 * groups are built from the table's entries on the first lookup and dropped by each load. All
 * groups share one generator, which therefore has to be refreshed with the group's weights before
 * a batch of rolls.
 */
#include "data/summon_rate_table.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/wide_range.h"
#include "data/summon_item_table.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"

// With a minimum of 1 and a maximum of 3 the range is asked for as 1 to 4, whose upper end is
// exclusive, so the result is 1, 2 or 3.
int32_t SummonRateInfo::GetRealValue() const {
  if (maxValue == 0) return minValue;
  // maxValue + 1 in 64 bits: the row's maximum may be the int maximum.
  return static_cast<int32_t>(core::WideRange(minValue, static_cast<int64_t>(maxValue) + 1));
}

std::shared_ptr<SummonRateInfo> OriginSummonRateInfo::ToData() {
  return std::make_shared<SummonRateInfo>(SummonRateInfo{id, summon_id, summon_item, summon_prob, minValue, maxValue});
}

std::string OriginSummonRateInfo::GetDataCheckString(SummonRateInfo& data) {
  return IOriginTableDataExtension::GetJsonStringCommmon(
      &data, {{"summonId", platform::AssetJson(data.summonId)},
              {"summonItem", platform::AssetJson(data.summonItem)},
              {"summonProb", platform::AssetJson(data.summonProb)},
              {"minValue", platform::AssetJson(data.minValue)},
              {"maxValue", platform::AssetJson(data.maxValue)}});
}

void SummonRateTable::OnLoad() {
  Table<SummonRateInfo>::OnLoad();
  // The groups hold raw pointers to the rows of the previous load, so they must go. The empty
  // dictionary also tells GetGroup to build again.
  groupTable.clear();
}

void SummonRateTable::MakeSummonGroupTable() {
  groupTable.clear();
  // try_emplace returns the existing group or a new one. A group is created even when Add leaves
  // its row out, so a group can exist with nothing to roll.
  for (const Entry& entry : Entries())
    groupTable.try_emplace(entry.row->summonId, entry.row->summonId).first->second.Add(entry.row.get());
}

const SummonGroup* SummonRateTable::GetGroup(int32_t summonId) {
  if (groupTable.empty()) MakeSummonGroupTable();
  const auto it = groupTable.find(summonId);
  return it == groupTable.end() ? nullptr : &it->second;
}

bool SummonRateTable::GetSummonItems(std::vector<Item::RewardItemData>& list, int32_t summonDropId,
                                     int32_t summonCount, bool mergeList) {
  list.clear();
  const SummonGroup* group = GetGroup(summonDropId);
  if (!group) {
    LogUtil::LogError(core::Format("not found summon id : {0}", summonDropId));
    return false;
  }
  random.Refresh(group->randomList, [](const SummonRateInfo* row) { return row->summonProb; });
  if (group->randomList.empty()) {
    // Every row of the group weighs less than 1: there is nothing to roll.
    LogUtil::LogError(core::Format("summon id {0} has no row to roll", summonDropId));
    return false;
  }
  // A summonCount of 0 or less rolls nothing, yet the call still returns true with an empty list.
  for (int32_t i = 0; i < summonCount; ++i) {
    const int index = random.GetRandomIndex();
    // The generator's index is a position in the same randomList that was passed to Refresh, so
    // the list must not change between the two.
    const SummonRateInfo& row = *group->randomList[static_cast<size_t>(index)];
    // Rolls of items 5, 7 and 5 with counts 1, 2 and 1 merge into two rewards: item 5 with 2 and
    // item 7 with 2. Without merging they stay three entries.
    if (mergeList) {
      Item::RewardItemData* same = nullptr;
      for (Item::RewardItemData& reward : list) {
        if (reward.no == row.summonItem) {
          same = &reward;
          break;
        }
      }
      if (same) {
        same->count += row.GetRealValue();
        continue;
      }
    }
    Item::RewardItemData& reward = list.emplace_back();
    reward.Refresh<Item::ItemInfo>(row.summonItem, row.GetRealValue(), false);
  }
  return true;
}

SummonRateTableInAsset::~SummonRateTableInAsset() = default;

bool TableManager::GetSummonItems(std::vector<Item::RewardItemData>& list, int32_t summonDropId,
                                  int32_t summonItemCount, bool mergeList) {
  // Cleared here as well, so the caller gets an empty list even when the table is missing.
  list.clear();
  auto* table = GetTable<SummonRateTable>();
  return table && table->GetSummonItems(list, summonDropId, summonItemCount, mergeList);
}

bool TableManager::GetSummonResult(std::vector<Item::RewardItemData>& summonList, ItemType summonType,
                                   int32_t summonCount, bool mergeList) {
  summonList.clear();
  summonList.reserve(100);
  // The row id of the summon item table is the numeric value of the summon type.
  const auto* row = Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(summonType));
  if (!row) return false;
  return GetSummonItems(summonList, row->summonId, summonCount, mergeList);
}

template class Table<SummonRateInfo>;
template class TableAsset<SummonRateInfo, SummonRateTable>;
template class TableAssetHasConvertClass<SummonRateInfo, SummonRateTable, OriginSummonRateInfo>;
template class KeyedTableAsset<SummonRateInfo, SummonRateTable, &SummonRateInfo::id,
                               TableAssetHasConvertClass<SummonRateInfo, SummonRateTable, OriginSummonRateInfo>>;

void RegisterSummonRateTableTypes() { TableTypes::Add<SummonRateTableInAsset>("SummonRateTableInAsset"); }
