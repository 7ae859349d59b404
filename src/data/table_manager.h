#pragma once
// The one door to game data: rows by integer key or string key, whole tables by type. Created on
// first use, it lives for the whole run.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "core/type_name.h"
#include "data/table.h"
#include "data/table_by_string_key.h"
#include "data/table_set.h"
#include "model/items/items/goods_type.h"
#include "model/items/items/item_charm_info.h"
#include "ui/windows/inventory/item_switch_info.h"
#include "platform/routine.h"

namespace Item {
class ItemData;
class ItemInfo;
class RewardItemData;
}  // namespace Item
namespace Game::Drop {
class DropGroup;
class DropInfo;
}  // namespace Game::Drop

class TableManager {
 public:
  static TableManager* Instance();
  static bool HasInstance();

  // The start-up load over several frames. The caller is not told whether it succeeded.
  platform::Routine Initialize();

  // The row of a key; null when the table is missing (logged) or the key is absent (not logged).
  template <class TABLEDATA>
  const TABLEDATA* Get(int32_t key) {
    Table<TABLEDATA>* table = GetTableByDataType<TABLEDATA>();
    return table ? table->TryGetValue(key) : nullptr;
  }

  // The row of a string key, for string-keyed tables; any other table logs an error and gives null.
  template <class TABLEDATA>
  const TABLEDATA* Get(std::string_view stringKey) {
    Table<TABLEDATA>* table = GetTableByDataType<TABLEDATA>();
    if (!table) return nullptr;
    auto* byString = dynamic_cast<TableByStringKey<TABLEDATA>*>(table);
    if (!byString) {
      LogUtil::LogError("Table<" + core::TypeName<TABLEDATA>() + "> has not string key");
      return nullptr;
    }
    return byString->TryGetValue(stringKey);
  }
  template <class TABLEDATA>
  const TABLEDATA* Get(const char* stringKey) {
    return Get<TABLEDATA>(std::string_view(stringKey));
  }
  template <class TABLEDATA>
  const TABLEDATA* Get(const std::string& stringKey) {
    return Get<TABLEDATA>(std::string_view(stringKey));
  }

  template <class T>
  Table<T>* GetTableByDataType() {
    return tableSet->GetTableByData<T>();
  }

  // The table of exact type U.
  template <class U>
  U* GetTable() {
    return tableSet->GetTable<U>();
  }

  // The same table as GetTable<U>(); T names U's row type.
  template <class T, class U>
  U* GetTable() {
    return tableSet->GetTable<U>();
  }

  TableSet& GetTableSet() { return *tableSet; }

  // Item and drop helpers.
  // The charm rows of the item's sub type and grade; null for no item, no table or no rows.
  const ItemCharmInfoTable::OptionMap* GetCharmData(const Item::ItemInfo* itemInfo);
  const ItemCharmInfoTable::OptionMap* GetCharmData(SubType sub, ItemGrade grade);
  // Without a drop table each logs "not find dropTable": the shared empty group, or an emptied list.
  const Game::Drop::DropGroup& GetDropGroup(int32_t dropId);
  void GetDropItems(std::vector<const Game::Drop::DropInfo*>& list, int32_t dropId);
  void GetDropItems(std::vector<Item::RewardItemData>& list, int32_t dropId, int loopCount, bool mergeSameItem);
  void GetDropItemsPreview(core::OrderedDictionary<int32_t, Item::RewardItemData>& preveiwItems, int32_t dropId);

  // Equipment and stat-stone growth, by the item's type: weapons and sub-weapons read the weapon
  // tables, armour, accessories and boots the equipment tables, stat stones the stone tables.
  // Usable, goods, pet and title items answer false (or 0) quietly; other types log.
  // The gold (or stone pieces) of the item's next level-up.
  bool TryGetLevelUpCost(const Item::ItemData& item, GoodsType& costType, int64_t& costValue);
  // The gems of the item's next upgrade; a stat stone pays with stones of its own number.
  bool TryGetUpgradeCost(const Item::ItemData& item, bool& isGoods, GoodsType& costType, int32_t& costTypeNo,
                         int64_t& costValue);
  // The stat bonus of the upgrade step that a level of the item belongs to.
  bool TryItemUpgradeStatBonus(const Item::ItemInfo& itemInfo, int32_t currentLevel, float& bonus);
  // The rate of the next upgrade, sub gems included; 0 for no item, one not owned or at its last step.
  int32_t GetUpgradeRate(const Item::ItemData* item, int64_t useUpgradeGemSubCount);
  // Whether sub gems may raise the rate of the item's next upgrade.
  bool AvailableUpgradeGemSub(const Item::ItemData* item);
  // Whether the failure gauge counts at the item's upgrade step.
  bool AvailableEnhanceMemory(const Item::ItemData* item);

  // The price of switching the item for one of the target grade, from the table of the item's
  // variant; false with the map emptied when that table is not loaded.
  bool TryGetItemSwitchPrice(const Item::ItemData& item, ItemGrade targetGrade, bool isSwitchOnly,
                             GoodsPriceMap& priceValueList);

 private:
  TableManager();

  template <class T>
  const T* GetItemLevelUpInfo(const Item::ItemData& item);
  template <class T>
  const T* GetItemUpgradeInfo(const Item::ItemData& item);

  std::unique_ptr<TableSet> tableSet;
};
