/*
 * Answers what it costs to grow an item, how likely an upgrade is, which bonus it gives and what
 * an item switch costs. Apart from the switch price, each query sorts the item into a Growth
 * group, fetches one table row by level or upgrade step and reads its answer there. Weapons and
 * sub-weapons share one set of tables, armor, accessories and boots another, and stones have their
 * own. Nothing is cached or changed on the item, so the calls need no order among themselves.
 */
#include <algorithm>
#include <cstdint>

#include "core/composite_format.h"
#include "platform/enum_names.h"
#include "data/item_level_up_gold_data.h"
#include "data/item_switch_info.h"
#include "data/item_upgrade_gem_data.h"
#include "data/stone_upgrade_info.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"

using ZELRA::Data::EquipLevelUpGoldData;
using ZELRA::Data::EquipUpgradeGemData;
using ZELRA::Data::StoneUpgradeInfo;
using ZELRA::Data::WeaponLevelUpGoldData;
using ZELRA::Data::WeaponUpgradeGemData;
using ZELRA::Data::Stone::StoneLevelUpInfo;

namespace {

// The item kinds that grow: Weapon 1 to Boot 5 by gems, Stone 10 by stones. The kinds 6 to 9 have
// no growth and answer quietly.
enum class Growth { Weapon, Equip, Stone, None, Undefined };

// None and Undefined both lead to a refusal, but only Undefined is logged. A new ItemType
// therefore shows up as an error in the log until it gets a case here.
Growth GrowthOf(ItemType type) {
  switch (type) {
    case ItemType::Weapon:
    case ItemType::SubWeapon: return Growth::Weapon;
    case ItemType::Armor:
    case ItemType::Accessory:
    case ItemType::Boot: return Growth::Equip;
    case ItemType::Stone: return Growth::Stone;
    case ItemType::Usable:
    case ItemType::Goods:
    case ItemType::Pet:
    case ItemType::Title: return Growth::None;
    default: return Growth::Undefined;
  }
}

void LogUndefinedLevelUp(ItemType type) {
  LogUtil::LogError(core::Format("this item type is not defined level up![{0}]", platform::EnumToString(type)));
}

}  // namespace

// The item's current level is the row key: an item at level 7 reads row 7, which prices the step
// away from level 7. The lookup by upgrade below works the same way.
template <class T>
const T* TableManager::GetItemLevelUpInfo(const Item::ItemData& item) {
  return Get<T>(item.level);
}

template <class T>
const T* TableManager::GetItemUpgradeInfo(const Item::ItemData& item) {
  return Get<T>(item.upgrade);
}

// Both outputs are reset before the kind is looked at, so a refused kind or a missing row leaves
// None and 0 rather than values from an earlier call.
bool TableManager::TryGetLevelUpCost(const Item::ItemData& item, GoodsType& costType, int64_t& costValue) {
  costType = GoodsType::None;
  costValue = 0;
  const ItemType type = item.Type();
  switch (GrowthOf(type)) {
    case Growth::Weapon:
    case Growth::Equip: {
      // The two row types are different classes, so one branch is cast to the shared base to give
      // the conditional a common pointer type; the other then converts by itself. The same pattern
      // returns in the upgrade queries.
      const ZELRA::Data::ItemLevelUpGoldData* row =
          GrowthOf(type) == Growth::Weapon
              ? static_cast<const ZELRA::Data::ItemLevelUpGoldData*>(GetItemLevelUpInfo<WeaponLevelUpGoldData>(item))
              : GetItemLevelUpInfo<EquipLevelUpGoldData>(item);
      if (row == nullptr) return false;
      costType = GoodsType::Gold;
      costValue = row->GetPrice(item.Grade());
      return true;
    }
    case Growth::Stone: {
      const StoneLevelUpInfo* row = GetItemLevelUpInfo<StoneLevelUpInfo>(item);
      if (row == nullptr) return false;
      // The stone row chooses the goods type as well as the amount, whereas weapons and equipment
      // always pay gold.
      return row->TryGetPrice(item.Grade(), costType, costValue);
    }
    case Growth::None:
      return false;
    default:
      LogUndefinedLevelUp(type);
      return false;
  }
}

// When isGoods is true, costType names the currency and costTypeNo stays 0. When it is false,
// costTypeNo is an item number and costType stays None. Callers have to test isGoods before
// reading either.
bool TableManager::TryGetUpgradeCost(const Item::ItemData& item, bool& isGoods, GoodsType& costType,
                                     int32_t& costTypeNo, int64_t& costValue) {
  isGoods = true;
  costType = GoodsType::None;
  costTypeNo = 0;
  costValue = 0;
  const ItemType type = item.Type();
  switch (GrowthOf(type)) {
    case Growth::Weapon:
    case Growth::Equip: {
      const bool weapon = GrowthOf(type) == Growth::Weapon;
      const ZELRA::Data::ItemUpgradeGemData* row =
          weapon ? static_cast<const ZELRA::Data::ItemUpgradeGemData*>(GetItemUpgradeInfo<WeaponUpgradeGemData>(item))
                 : GetItemUpgradeInfo<EquipUpgradeGemData>(item);
      if (row == nullptr) return false;
      costType = weapon ? GoodsType::UpgradeGem : GoodsType::EquipUpgradeGem;
      costValue = row->GetPrice(item.Grade());
      return true;
    }
    case Growth::Stone: {
      const StoneUpgradeInfo* row = GetItemUpgradeInfo<StoneUpgradeInfo>(item);
      if (row == nullptr) return false;
      // The price is checked before isGoods and costTypeNo are written, so a refused stone still
      // reports isGoods true and number 0.
      if (!row->TryGetPrice(item.Grade(), costValue)) return false;
      // A stone pays with stones of its own number.
      isGoods = false;
      costTypeNo = item.no;
      return true;
    }
    case Growth::None:
      return false;
    default:
      LogUndefinedLevelUp(type);
      return false;
  }
}

// Works from the item's static info and a level, so no owned item is needed. The row key comes
// from GetMinimumUpgrade, not from currentLevel itself.
bool TableManager::TryItemUpgradeStatBonus(const Item::ItemInfo& itemInfo, int32_t currentLevel, float& bonus) {
  bonus = 0.0f;
  const int32_t key = itemInfo.GetMinimumUpgrade(currentLevel);
  // A pointer instead of a float keeps a missing row apart from a row whose bonus is 0: the first
  // returns false, the second true with 0.
  const float* statBonus = nullptr;
  switch (GrowthOf(itemInfo.itemType)) {
    case Growth::Weapon:
      if (const auto* row = Get<WeaponUpgradeGemData>(key)) statBonus = &row->stat_bonus;
      break;
    case Growth::Equip:
      if (const auto* row = Get<EquipUpgradeGemData>(key)) statBonus = &row->stat_bonus;
      break;
    case Growth::Stone:
      if (const auto* row = Get<StoneUpgradeInfo>(key)) statBonus = &row->stat_bonus;
      break;
    case Growth::None:
      return false;
    default:
      LogUtil::LogError(
          core::Format("this item type is not defined upgrade![{0}]", platform::EnumToString(itemInfo.itemType)));
      return false;
  }
  if (statBonus == nullptr) return false;
  bonus = *statBonus;
  return true;
}

// The sub gem count matters only for weapons and equipment; a stone's rate is its row's prob
// alone. A null, unowned or fully upgraded item gives 0 before any table is read.
int32_t TableManager::GetUpgradeRate(const Item::ItemData* item, int64_t useUpgradeGemSubCount) {
  if (item == nullptr || !item->userHave || item->isMaxUpgrade()) return 0;
  const ItemType type = item->Type();
  switch (GrowthOf(type)) {
    case Growth::Weapon:
    case Growth::Equip: {
      const ZELRA::Data::ItemUpgradeGemData* row =
          GrowthOf(type) == Growth::Weapon
              ? static_cast<const ZELRA::Data::ItemUpgradeGemData*>(GetItemUpgradeInfo<WeaponUpgradeGemData>(*item))
              : GetItemUpgradeInfo<EquipUpgradeGemData>(*item);
      if (row == nullptr) return 0;
      // A 64-bit sum: a rate near the top plus the sub gems' share cannot wrap.
      const int64_t rate = static_cast<int64_t>(row->prob) + row->GetPlusPercent(useUpgradeGemSubCount);
      // The clamp protects only the narrowing to 32 bits: a prob of 2147483000 plus 1000 returns
      // 2147483647. It is no cap at certain success, and a negative sum is passed on too.
      return static_cast<int32_t>(std::clamp<int64_t>(rate, INT32_MIN, INT32_MAX));
    }
    case Growth::Stone: {
      const StoneUpgradeInfo* row = GetItemUpgradeInfo<StoneUpgradeInfo>(*item);
      return row != nullptr ? row->prob : 0;
    }
    case Growth::None:
      return 0;
    default:
      LogUndefinedLevelUp(type);
      return 0;
  }
}

// Stones are refused without a log, in step with GetUpgradeRate, which ignores sub gems for them.
bool TableManager::AvailableUpgradeGemSub(const Item::ItemData* item) {
  if (item == nullptr || !item->userHave) return false;
  const ItemType type = item->Type();
  switch (GrowthOf(type)) {
    case Growth::Weapon: {
      const WeaponUpgradeGemData* row = GetItemUpgradeInfo<WeaponUpgradeGemData>(*item);
      return row != nullptr && row->use_sub == 1;
    }
    case Growth::Equip: {
      const EquipUpgradeGemData* row = GetItemUpgradeInfo<EquipUpgradeGemData>(*item);
      return row != nullptr && row->use_sub == 1;
    }
    case Growth::Stone:
    case Growth::None:
      return false;
    default:
      LogUndefinedLevelUp(type);
      return false;
  }
}

// Unlike sub gems, this is open to stones too. Weapon and equipment rows must hold exactly 1 to
// allow it, while the stone row's flag is tested for truth.
bool TableManager::AvailableEnhanceMemory(const Item::ItemData* item) {
  if (item == nullptr || !item->userHave) return false;
  const ItemType type = item->Type();
  switch (GrowthOf(type)) {
    case Growth::Weapon: {
      const WeaponUpgradeGemData* row = GetItemUpgradeInfo<WeaponUpgradeGemData>(*item);
      return row != nullptr && row->use_up_me == 1;
    }
    case Growth::Equip: {
      const EquipUpgradeGemData* row = GetItemUpgradeInfo<EquipUpgradeGemData>(*item);
      return row != nullptr && row->use_up_me == 1;
    }
    case Growth::Stone: {
      const StoneUpgradeInfo* row = GetItemUpgradeInfo<StoneUpgradeInfo>(*item);
      return row != nullptr && row->use_up_me;
    }
    case Growth::None:
      return false;
    default:
      LogUndefinedLevelUp(type);
      return false;
  }
}

bool TableManager::TryGetItemSwitchPrice(const Item::ItemData& item, ItemGrade targetGrade, bool isSwitchOnly,
                                         GoodsPriceMap& priceValueList) {
  // These braces decide the pairing: without them the else would bind to the inner if, and a
  // weapon without its table would be priced from the equipment table. As written, a missing table
  // of either sort falls through to the clear below. Every item that is not a weapon takes the
  // equipment path, whatever its Growth.
  if (item.isWeapon()) {
    if (const WeaponSwitchTable* table = GetTable<WeaponSwitchTable>())
      return table->TryGetPrice(item, targetGrade, isSwitchOnly, priceValueList);
  } else if (const EquipSwitchTable* table = GetTable<EquipSwitchTable>()) {
    return table->TryGetPrice(item, targetGrade, isSwitchOnly, priceValueList);
  }
  priceValueList.clear();
  return false;
}
