/*
 * Converts parsed summon rows into runtime rows keyed by summon type, and finds the reward that a
 * summon total has reached. The reward record is built from the row's item and count when first
 * asked for, then kept in the row.
 */
#include "data/summon_item_table.h"

#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "platform/enum_names.h"

namespace Game::Summon {

// Constructor and destructor are defined here because the header only forward-declares
// RewardItemData, and unique_ptr needs the complete type to delete it.
SummonItemInfo::SummonItemInfo() = default;
SummonItemInfo::~SummonItemInfo() = default;

const Item::RewardItemData& SummonItemInfo::RewardItem() const {
  // The record is built once, so later changes to fixReward or fixRewardValue would not reach it.
  if (!rewardItem) {
    rewardItem = std::make_unique<Item::RewardItemData>();
    rewardItem->Unknown();
    rewardItem->Refresh<Item::ItemInfo>(fixReward, fixRewardValue, false);
  }
  return *rewardItem;
}

std::shared_ptr<SummonItemInfo> OriginSummonItemInfo::ToData() {
  auto row = std::make_shared<SummonItemInfo>();
  row->summonType = summon_type;
  row->fixValue = fix_value;
  row->fixReward = fix_reward;
  row->fixRewardValue = fix_reward_value;
  row->summonId = summon_id;
  return row;
}

std::string OriginSummonItemInfo::GetDataCheckString(SummonItemInfo& data) {
  return std::to_string(static_cast<int32_t>(data.summonType)) + "|" + std::to_string(data.fixValue) + "|" +
         std::to_string(data.fixReward) + "|" + std::to_string(data.fixRewardValue) + "|" +
         std::to_string(data.summonId);
}

SummonItemTableAsset::~SummonItemTableAsset() = default;

std::string SummonItemTableAsset::GetAssetKey(SummonItemInfo& row) { return platform::EnumToString(row.summonType); }

}  // namespace Game::Summon

template class Table<Game::Summon::SummonItemInfo>;
template class TableAsset<Game::Summon::SummonItemInfo, Game::Summon::SummonItemTable>;
template class TableAssetHasConvertClass<Game::Summon::SummonItemInfo, Game::Summon::SummonItemTable,
                                         Game::Summon::OriginSummonItemInfo>;

void RegisterSummonItemTableTypes() { TableTypes::Add<Game::Summon::SummonItemTableAsset>("SummonItemTableAsset"); }

const Item::RewardItemData* TableManager::GetSummonRewardItem(ItemType itemType, int32_t totalSummonCount) {
  const auto* row = Get<Game::Summon::SummonItemInfo>(static_cast<int32_t>(itemType));
  // The threshold itself qualifies: with fixValue 100, a total of 99 gives null and 100 gives the
  // reward.
  if (!row || totalSummonCount < row->fixValue) return nullptr;
  // The record belongs to the row, so the pointer must not be deleted or kept beyond the row's
  // life.
  return &row->RewardItem();
}
