#pragma once
// Every item of the hero in one table keyed by item number, all item types together, saved as
// seven parts of the saved document, one per item type.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "model/items/bag_category_type.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "net/log_goods_data.h"
#include "net/save_type.h"

class InventoryData {
 public:
  // The owned item of that number, or null.
  Item::ItemData* Get(int32_t itemNo) const {
    const auto it = itemTable.find(itemNo);
    return it == itemTable.end() ? nullptr : it->second.get();
  }
  bool HasItem(int32_t itemNo) const { return itemTable.contains(itemNo); }
  // Copies held; 0 without an entry.
  int32_t GetItemCount(int32_t itemNo) const {
    const Item::ItemData* item = Get(itemNo);
    return item != nullptr ? item->count : 0;
  }

  // True once a new entry was added in this run or found with its new mark at load.
  bool HasNewItem() const { return hasNewItem_; }
  // The charm totals of every owned item, as of the last refresh.
  const ItemOptionFloatMap& CharmStat() const { return charmStat_; }

  void Reset();
  // More copies of a held number, or a new entry with the new mark; null without an item row.
  // A count that would pass the int32 maximum stops there.
  Item::ItemData* AddItem(int32_t itemNo, int32_t count, std::vector<LogGoodsData>* logRecords = nullptr);
  // Takes count copies; an entry left without copies leaves the table.
  bool UseItem(int32_t itemNo, int32_t count);

  std::set<ItemType> GetHasNewItemTypes() const;
  bool HasNewItemTypes(ItemType itemType) const;
  // Clears the new mark of every entry up to that grade.
  void RemoveNewMark(ItemGrade maxGrade);

  static bool IsShowInvenItem(const Item::ItemInfo* itemInfo, ItemType itemType, SubType subType);
  static bool IsShowInvenItem(const Item::ItemData* item, ItemType itemType, SubType subType);
  static bool IsShowInvenItem(const Item::ItemInfo* itemInfo, BagCategoryType bagCategory);
  // No list, an empty one or one starting with None accepts every sub type.
  static bool IsShowInvenItem(const Item::ItemInfo* itemInfo, ItemType itemType, const std::vector<SubType>* subTypes);

  // A collection view (one sub type of a type other than Usable) lists every shown row, unowned
  // ones as display-only items; otherwise the owned entries. Sorted with SortCompairAll.
  void GetShowItemList(std::vector<Item::ItemData*>& itemList, ItemType itemType, SubType subType,
                       ItemGrade moreThanGrade);
  void GetShowUsableItemList(std::vector<Item::ItemData*>& itemList, BagCategoryType category) const;
  void GetUsableRandomBoxList(std::vector<Item::ItemData*>& itemList, SubType subType) const;
  // Higher grade, then higher rank, then higher sub type first; equal keys have no defined order.
  static int SortCompairAll(const Item::ItemData* a, const Item::ItemData* b);
  // Higher grade first, then lower rank first.
  static int SortCompair(const Item::ItemData* a, const Item::ItemData* b);

  // The item type of a saved inventory part; none for any other part.
  static std::optional<ItemType> SaveTypeToItemType(SaveType saveType);
  // Replaces the entries of the part's type with the part's arrays.
  void CopyFrom(SaveType loadType, const std::vector<std::vector<int32_t>>* data);
  // The arrays of the part's type; none for a part that is no inventory part.
  std::optional<std::vector<std::vector<int32_t>>> ToServerData(SaveType saveType) const;
  // Recomputes HasNewItem and the charm totals.
  void OnLoad();
  void CopyTo(InventoryData& target) const;
  // Recomputes the charm totals from every entry.
  void RefreshCharmStats();

  // The inventory owns its items; everyone else holds them by pointer.
  std::unordered_map<int32_t, std::unique_ptr<Item::ItemData>> itemTable;

 private:
  void AddCharm(const Item::ItemData& item);

  bool hasNewItem_ = false;
  ItemOptionFloatMap charmStat_;
  // Display-only items of collection lists, one per row number, reused between calls.
  std::unordered_map<int32_t, std::unique_ptr<Item::FakeItemData>> fakeItems_;
};
