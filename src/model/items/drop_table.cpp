/*
 * Groups drop rows by drop id at load and rolls rewards from them. DropGroup::Add separates
 * certain rows from weighted ones; a roll yields every certain row plus at most one weighted row.
 * RollIntoRewards repeats such rolls, then draws amounts and builds the reward items. The rolls
 * share the table's random picker and scratch lists, which are refilled each time.
 */
#include "model/items/drop_table.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/wide_range.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"

namespace Game::Drop {

int32_t DropInfo::GetRealValue() const {
  // A maximum of 0 marks a fixed amount. Otherwise 2 and 5 are passed on as the bounds 2 and 6.
  if (maxValue == 0) return minValue;
  // maxValue + 1 in 64 bits: the row's maximum may be the int maximum.
  return static_cast<int32_t>(core::WideRange(minValue, static_cast<int64_t>(maxValue) + 1));
}

const DropGroup& DropGroup::Empty() {
  static const DropGroup empty(0);
  return empty;
}

// Rows with a prob below 1 can never drop and are left out. Those at STATIC_PROB or above drop on
// every roll and add nothing to the weight sum.
void DropGroup::Add(const DropInfo* drop) {
  if (!drop || drop->prob < 1) return;
  if (drop->prob >= STATIC_PROB) {
    staticList.push_back(drop);
    return;
  }
  randomList.push_back(drop);
  randomSumProb_ += drop->prob;
}

const std::vector<const DropInfo*>& DropTable::EmptyList() {
  static const std::vector<const DropInfo*> list;
  return list;
}

void DropTable::OnLoad() {
  // The base load must come first, as the groups are built from its entries and keep bare pointers
  // to their rows. Clearing the groups stops a reload from keeping old pointers.
  Table<DropInfo>::OnLoad();
  dropGroupTable_.clear();
  for (const auto& entry : Entries()) {
    const DropInfo* row = entry.row.get();
    dropGroupTable_.try_emplace(row->drop, row->drop).first->second.Add(row);
  }
}

const DropGroup& DropTable::GetDropGroup(int32_t dropId) const {
  const auto it = dropGroupTable_.find(dropId);
  if (it != dropGroupTable_.end()) return it->second;
  // Id 0 quietly yields the empty group; any other unknown id is logged as well.
  if (dropId != 0) LogUtil::LogError(core::Format("not find droup group information. dropID : {0}", dropId));
  return DropGroup::Empty();
}

void DropTable::GetDropItems(std::vector<const DropInfo*>& resultList, int32_t dropId) {
  GetDropItems(resultList, &GetDropGroup(dropId));
}

void DropTable::GetDropItems(std::vector<const DropInfo*>& resultList, const DropGroup* dropGroup) {
  resultList.clear();
  if (!dropGroup || dropGroup->Count() == 0) return;
  resultList.insert(resultList.end(), dropGroup->staticList.begin(), dropGroup->staticList.end());
  // The picker is shared between groups, so it is loaded with this group's weights right before
  // each pick, and the index is valid for this list only.
  random.Refresh(dropGroup->randomList, &DropTable::GetRate);
  const int index = random.GetRandomIndex();
  // A negative index means nothing was picked, and the certain rows alone remain.
  if (index < 0) return;
  resultList.push_back(dropGroup->randomList[static_cast<size_t>(index)]);
}

void DropTable::GetDropItems(std::vector<Item::RewardItemData>& resultList, int32_t dropId, int loopCount,
                             bool mergeSameItem) {
  RollIntoRewards(resultList, dropId, nullptr, loopCount, mergeSameItem);
}

void DropTable::GetDropItems(std::vector<Item::RewardItemData>& resultList, const DropGroup* droupGroup,
                             int loopCount, bool mergeSameItem) {
  // Null is swapped for the empty group because RollIntoRewards takes null as a request to look up
  // dropId.
  RollIntoRewards(resultList, 0, droupGroup ? droupGroup : &DropGroup::Empty(), loopCount, mergeSameItem);
}

// With no group given, the group of dropId is looked up again for every roll.
void DropTable::RollIntoRewards(std::vector<Item::RewardItemData>& resultList, int32_t dropId,
                                const DropGroup* group, int loopCount, bool mergeSameItem) {
  resultList.clear();
  rolledRows_.clear();
  // A loopCount of 0 or less leaves the result empty.
  for (int i = 0; i < loopCount; ++i) {
    GetDropItems(oneRoll_, group ? group : &GetDropGroup(dropId));
    rolledRows_.insert(rolledRows_.end(), oneRoll_.begin(), oneRoll_.end());
  }
  for (const DropInfo* row : rolledRows_) {
    // The amount is drawn per rolled row, so a row that came up twice can give two different
    // amounts.
    const int32_t amount = row->GetRealValue();
    if (mergeSameItem) {
      Item::RewardItemData* same = nullptr;
      for (Item::RewardItemData& reward : resultList) {
        if (reward.no == row->dropItem) {
          same = &reward;
          break;
        }
      }
      if (same) {
        // Merging adds to the first reward with the same item number: rolls of 3 and 4 become a
        // single reward of 7.
        same->count += amount;
        continue;
      }
    }
    Item::RewardItemData& reward = resultList.emplace_back();
    reward.Refresh<Item::ItemInfo>(row->dropItem, amount, false);
  }
}

// Shows only certain drops at their minimum amounts, summed by item: two rows with minimums 2 and
// 3 show 5. Rows whose item has no table entry are skipped.
void DropTable::GetDropItemsPreview(PreviewMap& previewItems, int32_t dropId) const {
  previewItems.clear();
  const DropGroup& group = GetDropGroup(dropId);
  TableManager* tables = TableManager::Instance();
  for (const DropInfo* row : group.staticList) {
    if (!tables->Get<Item::ItemInfo>(row->dropItem)) continue;
    auto [it, made] = previewItems.try_emplace(row->dropItem);
    // A new entry starts at amount 0 because the line below adds the minimum for new and existing
    // entries alike.
    if (made) it->second.Refresh<Item::ItemInfo>(row->dropItem, 0, false);
    it->second.count += row->minValue;
  }
}

DropTableInAsset::~DropTableInAsset() = default;

}  // namespace Game::Drop

template class Table<Game::Drop::DropInfo>;
template class TableAsset<Game::Drop::DropInfo, Game::Drop::DropTable>;
template class KeyedTableAsset<Game::Drop::DropInfo, Game::Drop::DropTable, &Game::Drop::DropInfo::no>;

// TableTypes learns of the asset type under this text name only once this function has run.
void RegisterDropTableTypes() { TableTypes::Add<Game::Drop::DropTableInAsset>("DropTableInAsset"); }
