#pragma once
// An owned item: an item number, the key of its item row, plus the player's state of that item.
// The hero holds one record per number; its copies share the level, upgrade step and failure gauge.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/guide_quest_type.h"
#include "model/items/available_code.h"
#include "model/items/goods_price_map.h"
#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/equip_slot.h"
#include "model/items/item_info.h"
#include "model/items/item_option_data_cache.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "net/log_goods_data.h"

namespace ZELRA::Data {
class ItemLevelTransData;
class ItemLevelConvertData;
}  // namespace ZELRA::Data

namespace Item {

class ItemData {
 public:
  ItemData() = default;
  // A copy of the state; the option cache, when there is one, is copied too.
  ItemData(const ItemData& other);
  ItemData& operator=(const ItemData& other);
  // An owned item at level 0, upgrade step 0, not locked.
  ItemData(int32_t itemNo, int32_t count, bool isNew) : no(itemNo), count(count), isNew(isNew) {}
  // An owned item from its saved item array (see ToServerData); the caller checks the length.
  explicit ItemData(const std::vector<int32_t>& response) : ItemData(response, nullptr) {}
  // The same with the row of the array's number already at hand, so it is not looked up again;
  // a null row, or the row of another number, is looked up as above.
  ItemData(const std::vector<int32_t>& response, const ItemInfo* row);
  // The saved state an item array of that item type gives (number, count and, by type, upgrade,
  // level, gauge and lock); the fields its form lacks are reset. The caller checks the length.
  void ReadServerData(const std::vector<int32_t>& response, ItemType type);
  virtual ~ItemData() = default;

  // The saved length of an item array of this type: 2 Usable, 6 Stone, 5 otherwise.
  static size_t ServerDataLength(ItemType type);
  // Element 0; 0 for an empty array.
  static int32_t GetItemNo(const std::vector<int32_t>& response);
  // Usable [no, count]; Stone [no, count, upgrade, level, failCount, locked]; others
  // [no, count, upgrade, level, failCount].
  std::vector<int32_t> ToServerData() const;
  // The same into a fixed buffer, for writers that pool; returns the length used.
  static constexpr size_t kMaxServerDataLength = 6;
  size_t ToServerData(std::array<int32_t, kMaxServerDataLength>& array) const { return ToServerData(array, Type()); }
  // The same for a caller that knows the item's type.
  size_t ToServerData(std::array<int32_t, kMaxServerDataLength>& array, ItemType type) const;
  // Copies the saved state and the option cache; not the ownership, the new mark or the charms.
  void CopyTo(ItemData& target) const;
  // A new owned item from this item's array, given a copy of its option cache.
  std::unique_ptr<ItemData> Clone() const;

  // The item row of `no`, kept once found; null for a number below 1, logged when missing.
  const ItemInfo* Info() const;
  // The row's item type; None, logged, without a row.
  ItemType Type() const;
  // Weapon or sub-weapon row; false, logged, without a row.
  bool isWeapon() const;
  SubType GetSubType() const;
  ItemGrade Grade() const;
  int32_t Rank() const;
  // At the last upgrade step: upgrade x 10 + 10 reaches the grade's maximum level. The step size
  // is the fixed 10 of the growth rules.
  bool isMaxUpgrade() const;
  // The option values at the current level; rebuilt when there is none yet or its level or row
  // differs from the item's level or number.
  const ItemOptionDataCache& EquipOption() const;
  // Each upgrade step opens EquipMaxLevelByUpgradeStep more levels.
  int32_t MaxLevel() const;
  // More copies than one promotion consumes; never for usable items.
  bool EnoughPromotionCount() const;
  // The charm values at the current upgrade step; null without charm rows.
  const ItemOptionFloatMap* CharmStats() const;
  // A usable item's cool time in seconds; 0 otherwise.
  float Cooltime() const;
  float CooltimeSec() const { return Cooltime(); }
  bool HasCooltime() const { return Cooltime() > 0.0f; }
  bool IsSelectBox() const;
  std::optional<std::string> GetProjectileName() const;
  // Null for goods; a usable item's one effect; otherwise the stat row's main options.
  const std::vector<ItemOption>* GetMainOptions() const;
  float GetBaseSpeed() const;
  std::optional<std::string> GetAttackSound() const;
  // Whether the current hero wears this very record, with the slot it goes to.
  bool IsEquipItem(EquipSlot& equipSlot) const;

  // Growth (item_data_growth.cpp). Each operation answers an empty text on success and a refusal
  // text otherwise; the calling window pays, marks the saved parts and sends the game log.
  // One level more, within MaxLevel; the record list is not used.
  std::string LevelUp(std::vector<LogGoodsData>* logRecords);
  bool TryGetLevelUpCost(GoodsType& costType, int64_t& costValue) const;
  // A stat stone pays with copies of itself: isGoods false and costTypeNo its own number.
  bool TryGetUpgradeCost(bool& isGoods, GoodsType& costType, int32_t& costTypeNo, int64_t& costValue) const;
  // Out of 10000, sub gems included; 0 for an item not owned or at its last step.
  int32_t GetUpgradeRate(int64_t useUpgradeGemSubCount) const;
  bool AvailableUpgradeGemSub() const;
  bool AvailableEnhanceMemory() const;
  // Applies the drawn result of an equipment upgrade; records go to logRecords when given.
  std::string UpgradeEquipment(bool upgradeSuccess, int64_t upgradeGemSubCount, std::vector<LogGoodsData>* logRecords);
  // Applies the drawn result of a stat-stone upgrade; its records go to the game-log collector.
  std::string UpgradeStone(bool upgradeSuccess);
  // The shared step: success raises the step and empties the gauge, failure adds rate / 2 to it.
  void UpgradeCmd(bool isSuccess, int64_t upgradeGemSubCount, std::vector<LogGoodsData>& logRecords,
                  std::optional<ZELRA::Data::GuideQuestType> guidQuestType);
  // The transfer row of the item's grade and step: the weapon table for weapon-class items.
  const ZELRA::Data::ItemLevelTransData* GetItemLevelTransData() const;
  AvailableCode AvailableLevelTransfer() const;
  // Gold, the upgrade gem of the item's class and S gems of the row's price for targetGrade.
  GoodsPriceMap GetDicInfoForSpendWithTransfer(ItemGrade targetGrade) const;
  // Moves level and upgrade step to the target; this item drops to 0/0. Four records.
  std::string Transfer(ItemData* targetItemData, std::vector<LogGoodsData>& logRecords);
  const ZELRA::Data::ItemLevelConvertData* GetItemLevelConvertData() const;
  // Boots answer GoTrans: they only transfer.
  AvailableCode AvailableLevelConvert() const;
  GoodsPriceMap GetDicInfoForSpendWithConvert(ItemGrade targetGrade) const;
  std::string Convert(ItemData* targetItemData, std::vector<LogGoodsData>& logRecords);

  int32_t no = 0;
  // False for a display-only item.
  bool userHave = true;
  int32_t count = 0;
  int32_t level = 0;
  // Set when the item enters the inventory as a new entry; never saved.
  bool isNew = false;
  int32_t upgrade = 0;
  // Upgrade failure gauge, out of 10000.
  int32_t failCount = 0;
  bool lockDecompose = false;

 private:
  mutable const ItemInfo* info_ = nullptr;
  mutable std::unique_ptr<ItemOptionDataCache> equipOption;
  // The upgrade step charmStats was computed for.
  mutable int32_t charmUpgrade = 0;
  mutable std::unique_ptr<ItemOptionFloatMap> charmStats;
};

// A display-only item: not owned, count 0.
class FakeItemData : public ItemData {
 public:
  explicit FakeItemData(int32_t itemNo) : ItemData(itemNo, 0, false) { userHave = false; }
  // The origin's growth state without its copies.
  explicit FakeItemData(const ItemData& origin);
  // The preview of the next upgrade step.
  static std::unique_ptr<FakeItemData> CreateUpgradePrivewItem(const ItemData& item);
};

}  // namespace Item
