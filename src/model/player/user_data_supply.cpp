// The player's supply grants: a drop group's roll or one item row, by the row's item type.
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/player/user_data.h"
#include "net/log_define.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

using Item::ItemInfo;

// Looks up the row, lets its type choose the grant, and fills a log record with the quantity
// before, the change and the quantity after. Each branch that grants something also marks the
// matching part for saving; without that mark the change would stay in memory only until some
// other save covered it.
std::optional<LogGoodsData> UserData::SupplyItemWithItemId(int32_t itemId, int32_t itemCount,
                                                           std::set<int32_t>& addNewItem, std::set<int32_t>& addPet,
                                                           std::set<int32_t>& addTitle,
                                                           std::map<GoodsType, AddWealthInfo>& addWealth,
                                                           const std::string& logEtc) {
  const ItemInfo* row = TableManager::Instance()->Get<ItemInfo>(itemId);
  if (row == nullptr) return std::nullopt;
  HeroData& hero = *CurrentHero();
  NetworkManager* network = NetworkManager::Instance();
  LogGoodsData record;
  record.etc = logEtc;
  // Item and stone types differ only in their log code, so the switch sets this flag and the
  // shared inventory step after it does the rest.
  bool toInventory = false;

  switch (row->itemType) {
    case ItemType::Weapon:
    case ItemType::SubWeapon:
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Boot:
    case ItemType::Usable:
      record.code = "Item_" + row->itemCode;
      toInventory = true;
      break;
    case ItemType::Stone:
      record.code = LogDefine::Log_Grade(row->Grade()) + "_item_" + row->itemCode;
      toInventory = true;
      break;
    case ItemType::Goods: {
      GoodsType goods = GoodsType::None;
      // The ad-free right is told apart by its item code and has to be tested before the code is
      // tried as a goods type. The old flag goes into the record before it is set, so a repeated
      // grant shows 1 as the previous quantity.
      if (row->itemCode == ItemInfo::AD_FREE) {
        // Built whole: GCC 12 at -O3 warns falsely on assigning these short literals one by one.
        record = LogGoodsData("AdFree", info.AdFree ? 1 : 0, 1, 1, logEtc);
        info.AdFree = true;
        network->AddSaveDataType({UserSheetType::AdFree});
      } else if (row->TryGoodsType(goods)) {
        record.code = LogDefine::Log_Goods(goods);
        record.prevQty = std::to_string(hero.wealth.Get(goods));
        record.incDecQty = std::to_string(itemCount);
        // Add stops at the purse's limit, so nowQty is read back afterwards and can be less than
        // prevQty plus incDecQty.
        const int64_t balance = hero.wealth.Add(goods, itemCount);
        // Several rows may grant the same goods. The first creates the entry; later ones add to
        // its count and replace its balance: grants of 100 and 50 leave addCount 150 and the
        // balance after the second.
        const auto [entry, added] = addWealth.try_emplace(goods, goods, itemCount, balance);
        if (!added) {
          entry->second.addCount += itemCount;
          entry->second.currCount = balance;
        }
        network->AddSaveDataType({goods});
        record.nowQty = std::to_string(hero.wealth.Get(goods));
      }
      break;
    }
    case ItemType::Pet:
    case ItemType::Title: {
      // Owned once: the record tells whether it was owned before and is now.
      const std::optional<int32_t> number = core::ParseInvariantInteger<int32_t>(row->itemCode);
      // A code that is no number leaves the record without a code, which SupplyItem then drops.
      if (!number) break;
      const bool pet = row->itemType == ItemType::Pet;
      // Called before and after the grant, so it must read the hero afresh each time. itemCount
      // plays no part here: a duplicate shows 1 before and 1 after.
      const auto owned = [&] { return pet ? hero.petInfo.HasPet(*number) : hero.titleInfo.HaveTitle(*number); };
      record.code = (pet ? "PET_" : "TITLE_") + std::to_string(*number);
      record.prevQty = owned() ? "1" : "0";
      record.incDecQty = "1";
      if (pet ? hero.petInfo.Add(*number) : hero.titleInfo.AddTitle(*number)) (pet ? addPet : addTitle).insert(*number);
      if (pet)
        network->AddSaveDataType({SaveType::pet});
      else
        network->AddSaveDataType({UserSheetType::titHold});
      record.nowQty = owned() ? "1" : "0";
      break;
    }
    default:
      LogUtil::LogError(core::Format("not defined supply item type : {0}", platform::EnumToString(row->itemType)));
      break;
  }

  if (toInventory) {
    record.prevQty = std::to_string(hero.inventory.GetItemCount(itemId));
    // Has to be read before AddItem, after which the item would count as held. Only an item not
    // held before and flagged isNew is reported as new.
    const bool held = hero.inventory.HasItem(itemId);
    Item::ItemData* item = hero.AddItem(itemId, itemCount);
    if (item != nullptr && !held && item->isNew) addNewItem.insert(itemId);
    network->AddSaveDataType({row->itemType});
    record.incDecQty = std::to_string(itemCount);
    record.nowQty = std::to_string(hero.inventory.GetItemCount(itemId));
  }
  return record;
}

// The group is rolled once and dropCount multiplies each row's amount: a row worth 3 with
// dropCount 4 becomes a single grant of 12, not four rolls.
std::optional<std::vector<LogGoodsData>> UserData::SupplyItem(int32_t dropId, int32_t dropCount,
                                                              std::set<int32_t>& addNewItem, std::set<int32_t>& addPet,
                                                              std::set<int32_t>& addTitle,
                                                              std::map<GoodsType, AddWealthInfo>& addWealth,
                                                              const std::string& logEtc) {
  std::vector<const Game::Drop::DropInfo*> rows;
  TableManager::Instance()->GetDropItems(rows, dropId);
  if (rows.empty()) return std::nullopt;
  std::vector<LogGoodsData> records;
  records.reserve(rows.size());
  for (const Game::Drop::DropInfo* row : rows) {
    // The product in 64 bits, kept within the int range the grant counts in.
    const int64_t amount = static_cast<int64_t>(dropCount) * row->GetRealValue();
    // For example 100000 times 50000 is 5000000000, which is cut to 2147483647 instead of
    // wrapping.
    const auto count = static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    std::optional<LogGoodsData> record =
        SupplyItemWithItemId(row->dropItem, count, addNewItem, addPet, addTitle, addWealth, logEtc);
    // Rows without item data and grants without a code are left out, so the list can be empty even
    // though the roll gave rows.
    if (record && !record->code.empty()) records.push_back(std::move(*record));
  }
  return records;
}
