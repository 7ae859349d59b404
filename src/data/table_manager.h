#pragma once
// The one door to game data: rows by integer key or string key, whole tables by type. Created on
// first use, it lives for the whole run.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "core/type_name.h"
#include "data/table/table.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_set.h"
#include "model/items/goods_price_map.h"
#include "model/items/goods_type.h"
#include "model/items/item_charm_option_map.h"
#include "model/items/item_grade.h"
#include "model/items/sub_type.h"
#include "platform/math_types.h"
#include "platform/routine.h"

enum class MapDifficulty : int32_t;
enum class MapType : int32_t;
class ActiveSkillInfo;
class MapInfo;
class MonsterInfo;
enum class ItemType : int32_t;
namespace ZELRA::Data {
class SummonPriceInfo;
}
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

  // Maps. Town and field maps are field map rows; the mode map rows come with their modes.
  // The row of a map number by map type; null for another type or a missing row.
  const MapInfo* GetMapInfo(MapType mapType, int32_t mapId);
  // The open map of a level and difficulty by map type; null (logged) for an unknown type.
  const MapInfo* GetMapInfoByLevel(MapType mapType, int32_t mapLevel, MapDifficulty difficulty);

  template <class TMapInfo, class TMapTable>
  const TMapInfo* GetMapInfoByLevel(int32_t mapLevel, MapDifficulty difficulty) {
    TMapTable* table = GetTable<TMapInfo, TMapTable>();
    return table ? table->GetByLevel(mapLevel, difficulty) : nullptr;
  }

  template <class TMapInfo, class TMapTable>
  std::optional<std::vector<const TMapInfo*>> GetMapList(MapDifficulty difficulty, int32_t record) {
    TMapTable* table = GetTable<TMapInfo, TMapTable>();
    if (!table) return std::nullopt;
    return table->GetMapList(difficulty, record);
  }

  template <class TMapInfo, class TMapTable>
  const TMapInfo* GetOpenConditionMap(MapDifficulty difficulty, int32_t currentLevel) {
    TMapTable* table = GetTable<TMapInfo, TMapTable>();
    return table ? table->GetOpenConditionMap(difficulty, currentLevel) : nullptr;
  }

  template <class TMapInfo, class TMapTable>
  int32_t GetMapMaxLevel(MapDifficulty difficulty) {
    TMapTable* table = GetTable<TMapInfo, TMapTable>();
    if (!table) {
      LogUtil::LogError("not find table!! " + core::TypeName<TMapTable>());
      return 0;
    }
    return table->GetMaxLevel(difficulty);
  }

  template <class TMapInfo, class TMapTable>
  bool IsMaxLevel(MapDifficulty difficulty, int32_t currentLevel) {
    TMapTable* table = GetTable<TMapTable>();
    if (!table) {
      LogUtil::LogError("not find table!! " + core::TypeName<TMapTable>());
      return false;
    }
    return table->IsMaxLevel(difficulty, currentLevel);
  }

  template <class TMapInfo, class TMapTable>
  bool IsNextMap(const TMapInfo& pivot, int32_t nextMapId) {
    TMapTable* table = GetTable<TMapInfo, TMapTable>();
    return table && table->IsNextMap(pivot, nextMapId);
  }

  template <class TMapInfo, class TMapTable>
  bool IsPrevMap(const TMapInfo& pivot, int32_t prevMapId) {
    TMapTable* table = GetTable<TMapInfo, TMapTable>();
    return table && table->IsPrevMap(pivot, prevMapId);
  }

  // Monsters. The monster of a mob id on a map: the field monster row on town and field maps.
  const MonsterInfo* GetModeMonsterInfo(const MapInfo& mapInfo, int32_t mobId);

  // A mode map's monster from its mode table, by the map's level as floor and its difficulty; null
  // when the table is missing.
  template <class TMonsterTable>
  const MonsterInfo* GetModeMonsterInfo(const MapInfo& mapInfo, int32_t mobId);

  // Hero experience.
  // Whether the level is the highest of the experience table; false (logged) without the table.
  bool IsMaxLevel(int32_t level);
  // The highest level; -1 (logged) without the table.
  int32_t GetMaxLevel();
  // Applies gathered experience to the hero's level; nothing changes (logged) without the table.
  void UpdateHeroLevel(int32_t& level, uint64_t& exp);

  // Summons.
  // The summon-level reward of a type once the summon count reaches its goal; null below it or
  // without the row.
  const Item::RewardItemData* GetSummonRewardItem(ItemType itemType, int32_t totalSummonCount);
  // Empties the list, then rolls the rate group of the type's summon row; false (list empty) when
  // the row, the table or a result is missing.
  bool GetSummonResult(std::vector<Item::RewardItemData>& summonList, ItemType summonType, int32_t summonCount,
                       bool mergeList);
  // Empties the list, then rolls the rate group; false (list empty) without the table or a result.
  bool GetSummonItems(std::vector<Item::RewardItemData>& list, int32_t summonDropId, int32_t summonItemCount,
                      bool mergeList);
  // The price row of a type and count; null (logged) without the table.
  const ZELRA::Data::SummonPriceInfo* GetSummonPrice(ItemType itemType, int32_t count);
  // The shadow size of an image at a drawing scale, with the target point's scale; without the
  // shadow table (logged) (200, 200) and (1, 1).
  platform::Vector2 GetShadowSize(const std::string& skinImg, float scale, platform::Vector2& targetScale);

  TableSet& GetTableSet() { return *tableSet; }

  // The active skill rows grouped by class for the skill window; null without the table.
  const core::OrderedDictionary<int32_t, std::vector<const ActiveSkillInfo*>>* hero_active_skill_data();

  // Item and drop helpers.
  // The charm rows of the item's sub type and grade; null for no item, no table or no rows.
  const ItemCharmOptionMap* GetCharmData(const Item::ItemInfo* itemInfo);
  const ItemCharmOptionMap* GetCharmData(SubType sub, ItemGrade grade);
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
