#pragma once
// Every item of the hero in one table keyed by item number, all item types together, saved as
// seven parts of the saved document, one per item type.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/items/bag_category_type.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "net/log_goods_data.h"
#include "net/save_type.h"

// The owned items keyed by number, with the entries of each item type listed beside in the order
// they entered, and those whose row has charm rows, so that a saved part, a load or a charm refresh
// walks only the entries it concerns. A held record's number never changes and rows never change
// after loading, so an entry stays filed where it entered.
class InventoryItemTable {
 public:
  using Map = std::unordered_map<int32_t, std::unique_ptr<Item::ItemData>>;
  using const_iterator = Map::const_iterator;
  struct Entry {
    int32_t no;
    ItemType type;
    // The row has charm rows.
    bool charmed;
    Item::ItemData* item;
  };

  const_iterator begin() const { return map_.begin(); }
  const_iterator end() const { return map_.end(); }
  const_iterator find(int32_t no) const { return map_.find(no); }
  bool contains(int32_t no) const { return map_.contains(no); }
  size_t count(int32_t no) const { return map_.count(no); }
  size_t size() const { return map_.size(); }
  bool empty() const { return map_.empty(); }

  // Files the item under no, unless no is held (then the item is dropped, as a map's emplace
  // does); its row gives its type.
  std::pair<const_iterator, bool> emplace(int32_t no, std::unique_ptr<Item::ItemData> item);
  // The same with the item's row already at hand (null for an item without a row).
  std::pair<const_iterator, bool> emplace(int32_t no, std::unique_ptr<Item::ItemData> item, const Item::ItemInfo* row);
  size_t erase(int32_t no);
  const_iterator erase(const_iterator it);
  // Takes the entry of no out of the table, unfiled; null without one.
  std::unique_ptr<Item::ItemData> extract(int32_t no);
  void clear();
  // Takes the list of one type out into entries (swapped, so both keep their room), for a load
  // that files the type again: the entries stay held until each is filed again with File or
  // removed with EraseUnfiled.
  void Unfile(ItemType type, std::vector<Entry>& entries);
  void File(const Entry& entry);
  void EraseUnfiled(int32_t no) { map_.erase(no); }
  Item::ItemData* Find(int32_t no) const {
    const auto it = map_.find(no);
    return it == map_.end() ? nullptr : it->second.get();
  }

  // The entries of one type, in the order they entered.
  const std::vector<Entry>& OfType(ItemType type) const { return byType_[Slot(type)]; }
  // Whether an entry may carry the new mark. A record gets the mark only as it enters (a held
  // record's mark is only ever cleared), so the table remembers an entry entering with it until a
  // walk over every entry found none.
  bool MayHoldNewMarks() const { return mayHoldNewMarks_; }
  void NoNewMarksFound() { mayHoldNewMarks_ = false; }

  // The entries whose row has charm rows, in the order they entered.
  const std::vector<Entry>& WithCharms() const { return withCharms_; }
  // Every entry, type by type, each type's in the order they entered.
  template <class F>
  void ForEachByType(F&& visit) const {
    for (const std::vector<Entry>& entries : byType_)
      for (const Entry& entry : entries) visit(entry);
  }

 private:
  static constexpr size_t kTypes = static_cast<size_t>(ItemType::Costume) + 1;
  // Values outside the enumeration share one last list.
  static size_t Slot(ItemType type) {
    const auto slot = static_cast<size_t>(type);
    return slot < kTypes ? slot : kTypes;
  }
  void Unfile(int32_t no, const Item::ItemData* item);

  Map map_;
  std::array<std::vector<Entry>, kTypes + 1> byType_;
  std::vector<Entry> withCharms_;
  bool mayHoldNewMarks_ = false;
};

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
  // More copies of a held number, or a new entry with the new mark; null without an item row, and
  // with an error for a count below 1. A count that would pass the int32 maximum stops there.
  Item::ItemData* AddItem(int32_t itemNo, int32_t count, std::vector<LogGoodsData>* logRecords = nullptr);
  // Takes count copies; an entry left without copies leaves the table. A count below 1 is refused
  // with an error.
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
  // The part's arrays as JSON text appended to out, the very text nlohmann's dump gives of
  // ToServerData(saveType); false, with nothing written, for a part that is no inventory part.
  bool WriteServerData(SaveType saveType, std::string& out) const;
  // The numbers of ToServerData(saveType) flat into out, each array after its length: two equal
  // keys give the same part. False, with out emptied, for a part that is no inventory part.
  bool WriteServerDataKey(SaveType saveType, std::vector<int64_t>& out) const;
  // A part's JSON text read into arrays, which are reused (the loads pool them); the same arrays
  // as nlohmann's parse and get would give. False, with arrays emptied, for a text that is no
  // array of integer arrays.
  static bool ReadServerData(std::string_view json, std::vector<std::vector<int32_t>>& arrays);
  // Recomputes HasNewItem and the charm totals.
  void OnLoad();
  void CopyTo(InventoryData& target) const;
  // Recomputes the charm totals from every entry.
  void RefreshCharmStats();

  // Growth of copies (inventory_data_growth.cpp).
  // Turns consumeCount / need promotions' worth of copies into as many copies of itemNo + 1; the
  // next item's entry, or null. An entry left without copies leaves the table. A consume count of
  // the constants below 1 refuses with an error log.
  Item::ItemData* PromotionItem(int32_t itemNo, int32_t consumeCount, std::vector<LogGoodsData>* logRecords);
  // The owned numbers of the type with enough copies and a next row, ascending; true when any.
  bool TryPromotionItmes(ItemType itemType, std::vector<int32_t>& itemNoList) const;
  // Opens useCount select boxes for as many copies of the chosen item; the chosen item's entry.
  Item::ItemData* UseSelectBox(int32_t boxNo, int32_t selctNo, int32_t useCount);
  // Takes copies that may be decomposed; the entry, or null. When its last copy left, the entry is
  // no longer in the table but stays readable until the next decomposition that empties one.
  Item::ItemData* DecomposeItem(int32_t itemNo, int32_t decomposeCount, std::vector<LogGoodsData>* logRecords);
  // The stones that may be decomposed, as display copies holding the available count, highest
  // value first.
  void GetDecomposeStoneList(std::vector<Item::ItemData>& resuiltList, SubType subType,
                             const std::vector<ItemGrade>& includeGrades) const;
  static int SortCompairDecomposeStone(const Item::ItemData& a, const Item::ItemData& b);
  // level x 10000 + grade x 100 + the first main option's number.
  static int64_t GetSortCompairDecomposeStoneValue(const Item::ItemData& stone);

  // The inventory owns its items; everyone else holds them by pointer.
  InventoryItemTable itemTable;

 private:
  // False for an item without charm values.
  bool AddCharm(const Item::ItemData& item);

  bool hasNewItem_ = false;
  ItemOptionFloatMap charmStat_;
  // The entries charmStat_ was summed over, in order, each with its upgrade step then. A refresh
  // whose entries begin with these, at the same steps, resumes the sum after them: the same
  // additions in the same order, so the same totals as summing from the start.
  struct CharmTerm {
    int32_t no;
    int32_t upgrade;
  };
  std::vector<CharmTerm> charmTerms_;
  // The last entry a decomposition emptied, kept so the pointer it answered stays readable.
  std::unique_ptr<Item::ItemData> lastDecomposed_;
  // The entries a load replaces, kept between loads for their room.
  std::vector<InventoryItemTable::Entry> previousEntries_;
  // Display-only items of collection lists, one per row number, reused between calls.
  std::unordered_map<int32_t, std::unique_ptr<Item::FakeItemData>> fakeItems_;
};
