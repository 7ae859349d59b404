/*
 * Passes charm and drop queries on to the tables that hold the data. A missing drop table is
 * logged and answered with an empty result, while a missing charm table gives null without a log.
 */
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/item_charm_info.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"

const ItemCharmInfoTable::OptionMap* TableManager::GetCharmData(const Item::ItemInfo* itemInfo) {
  if (!itemInfo) return nullptr;
  return GetCharmData(itemInfo->sub_type, itemInfo->Grade());
}

const ItemCharmInfoTable::OptionMap* TableManager::GetCharmData(SubType sub, ItemGrade grade) {
  const ItemCharmInfoTable* table = GetTable<ItemCharmInfoTable>();
  return table ? table->Get(sub, grade) : nullptr;
}

// The result is a reference and cannot be null, so the shared empty group stands in when the table
// is missing. Only the log tells the two cases apart.
const Game::Drop::DropGroup& TableManager::GetDropGroup(int32_t dropId) {
  const Game::Drop::DropTable* table = GetTable<Game::Drop::DropTable>();
  if (!table) {
    LogUtil::LogError("not find dropTable");
    return Game::Drop::DropGroup::Empty();
  }
  return table->GetDropGroup(dropId);
}

void TableManager::GetDropItems(std::vector<const Game::Drop::DropInfo*>& list, int32_t dropId) {
  Game::Drop::DropTable* table = GetTable<Game::Drop::DropTable>();
  if (!table) {
    // Cleared so that a list reused from an earlier call does not pass its old drops off as this
    // result. The other overload and the preview do the same.
    list.clear();
    LogUtil::LogError("not find dropTable");
    return;
  }
  table->GetDropItems(list, dropId);
}

void TableManager::GetDropItems(std::vector<Item::RewardItemData>& list, int32_t dropId, int loopCount,
                                bool mergeSameItem) {
  Game::Drop::DropTable* table = GetTable<Game::Drop::DropTable>();
  if (!table) {
    list.clear();
    LogUtil::LogError("not find dropTable");
    return;
  }
  table->GetDropItems(list, dropId, loopCount, mergeSameItem);
}

void TableManager::GetDropItemsPreview(core::OrderedDictionary<int32_t, Item::RewardItemData>& preveiwItems,
                                       int32_t dropId) {
  const Game::Drop::DropTable* table = GetTable<Game::Drop::DropTable>();
  if (!table) {
    preveiwItems.clear();
    LogUtil::LogError("not find dropTable");
    return;
  }
  table->GetDropItemsPreview(preveiwItems, dropId);
}
