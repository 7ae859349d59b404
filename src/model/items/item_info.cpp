/*
 * Answers questions about one item row by joining it with the kind row that matches its type.
 * GetSubInfo fetches that kind row and keeps it, and grade, rank, category, projectile and
 * usable-item classification are all read through it. For usable items the function type comes
 * from sub_type, and the finer sub-type is then chosen from that type and the kind row's main
 * options. Goods rows instead have their item code parsed into a goods type. The Try methods reset
 * their out value first, so a false return still leaves it defined.
 */
#include "model/items/item_info.h"

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "model/items/item_charm_info.h"
#include "model/items/item_sub_info.h"
#include "model/items/reward_item_data.h"
#include "platform/enum_names.h"

namespace Item {

// The argument is not read; the row's own itemType decides.
bool ItemInfo::HasSubInfo(ItemType) const {
  return IsEquipment(itemType) || itemType == ItemType::Usable || itemType == ItemType::Stone;
}

// Only a found row is kept. A failed lookup is repeated, with its warning, on the next call, while
// a type that has no kind row returns nullptr silently.
const ItemSubInfo* ItemInfo::GetSubInfo() const {
  if (subInfo_.has_value()) return *subInfo_;
  if (!HasSubInfo(itemType)) return nullptr;
  TableManager* tables = TableManager::Instance();
  const ItemSubInfo* sub = nullptr;
  switch (itemType) {
    case ItemType::Weapon: sub = tables->Get<WeaponItemInfo>(id); break;
    case ItemType::SubWeapon: sub = tables->Get<SubWeaponItemInfo>(id); break;
    case ItemType::Armor: sub = tables->Get<ArmorItemInfo>(id); break;
    case ItemType::Accessory: sub = tables->Get<AccessoryItemInfo>(id); break;
    case ItemType::Boot: sub = tables->Get<BootItemInfo>(id); break;
    case ItemType::Usable: sub = tables->Get<UseableItemInfo>(id); break;
    case ItemType::Stone: sub = tables->Get<StoneItemInfo>(id); break;
    // A type that HasSubInfo accepts but that has no case above ends in the warning below.
    default: break;
  }
  if (!sub) {
    LogUtil::LogWarning(core::Format("not find item sub info data ! id : [{0}] itemType : [{1}]", id,
                                     platform::EnumToString(itemType)));
    return nullptr;
  }
  subInfo_.Set(sub);
  return sub;
}

ItemGrade ItemInfo::Grade() const {
  const ItemSubInfo* sub = GetSubInfo();
  // Types without a kind row, goods among them, therefore read as None and fall below every real
  // grade in comparisons.
  return sub ? sub->grade : ItemGrade::None;
}

int32_t ItemInfo::Rank() const {
  const ItemSubInfo* sub = GetSubInfo();
  return sub ? sub->rank : 0;
}

CategoryType ItemInfo::Category() const {
  if (itemType == ItemType::Weapon) {
    if (const auto* weapon = dynamic_cast<const WeaponItemInfo*>(GetSubInfo())) return weapon->category;
  } else if (itemType == ItemType::SubWeapon) {
    if (const auto* subWeapon = dynamic_cast<const SubWeaponItemInfo*>(GetSubInfo())) return subWeapon->category;
  }
  return CategoryType::None;
}

std::optional<std::string> ItemInfo::GetProjectileName() const {
  // Points into the table row, so the name is copied only when there is one to return.
  const std::string* projectile = nullptr;
  if (itemType == ItemType::Weapon) {
    if (const auto* weapon = dynamic_cast<const WeaponItemInfo*>(GetSubInfo())) projectile = &weapon->projectile;
  } else if (itemType == ItemType::SubWeapon) {
    if (const auto* subWeapon = dynamic_cast<const SubWeaponItemInfo*>(GetSubInfo()))
      projectile = &subWeapon->projectile;
  }
  if (!projectile || projectile->empty()) return std::nullopt;
  return *projectile;
}

const ItemCharmInfoTable::OptionMap* ItemInfo::CharmInfo() const {
  return charmInfo_.Get([this] { return TableManager::Instance()->GetCharmData(this); });
}

// The lowest upgrade step that belongs to a level, when each step opens a fixed number of levels.
// With 10 levels per step, level 10 gives 9 / 10 = 0, level 11 gives 1 and level 25 gives 2.
int32_t ItemInfo::GetMinimumUpgrade(int32_t currentLevel) const {
  const int32_t maxLevel = ConstantDataTable::GetItemMaxLevel(itemType, Grade());
  int32_t level = currentLevel;
  // A level above the maximum is logged and then treated as the maximum, so the result cannot
  // exceed the step of the highest level.
  if (level > maxLevel) {
    LogUtil::LogError(core::Format("this item level is overflow!. no: {0}", id));
    level = maxLevel;
  }
  const int32_t step = ConstantDataTable::EquipMaxLevelByUpgradeStep();
  // Guards the division below.
  if (step == 0) return 0;
  // The 1 is subtracted so that a level that exactly fills a step still counts to that step and
  // not to the next.
  return (level - 1) / step;
}

bool ItemInfo::TryUpgradeStatBonus(int32_t level, float& bonus) const {
  return TableManager::Instance()->TryItemUpgradeStatBonus(*this, level, bonus);
}

bool ItemInfo::TryGoodsType(GoodsType& goods) const {
  goods = GoodsType::None;
  if (itemType != ItemType::Goods) return false;
  // An empty optional stands for a code that names no goods type; the caller then gets false and
  // None.
  const std::optional<GoodsType>& parsed = goodsType_.Get([this]() -> std::optional<GoodsType> {
    GoodsType value = GoodsType::None;
    if (EnumHelper<GoodsType>::TryParse(itemCode, value)) return value;
    LogUtil::LogWarning("itemCode to GoodsType parse error! itemCode : " + itemCode);
    return std::nullopt;
  });
  if (!parsed) return false;
  goods = *parsed;
  return true;
}

bool ItemInfo::TryBagCategoryType(BagCategoryType& category) const {
  category = BagCategoryType::None;
  if (itemType != ItemType::Usable) return false;
  const auto* usable = dynamic_cast<const UseableItemInfo*>(GetSubInfo());
  if (!usable) return false;
  category = usable->category_type;
  return true;
}

// Equipment sub-types on a usable item classify it as a box, like a chest, and Buff counts as a
// potion; ComputeUseableFunctionSubType separates these again.
UseableFunctionType ItemInfo::ComputeUseableFunctionType() const {
  switch (sub_type) {
    case SubType::Scroll: return UseableFunctionType::Scroll;
    case SubType::Posion: return UseableFunctionType::Potion;
    case SubType::Weapon:
    case SubType::Sub_wpn:
    case SubType::Armor:
    case SubType::Accessory: return UseableFunctionType::Box;
    case SubType::Buff: return UseableFunctionType::Potion;
    case SubType::Goods: return UseableFunctionType::None;
    case SubType::Chest: return UseableFunctionType::Box;
    default: return UseableFunctionType::None;
  }
}

bool ItemInfo::TryUseableFunctionType(UseableFunctionType& type) const {
  type = UseableFunctionType::None;
  if (itemType != ItemType::Usable) return false;
  type = useableFunctionType_.Get([this] { return ComputeUseableFunctionType(); });
  // True for every usable item, even when the type found is None; TryUseableFunctionSubType, in
  // contrast, returns false for None.
  return true;
}

UseableFunctionSubType ItemInfo::ComputeUseableFunctionSubType() const {
  UseableFunctionType type = UseableFunctionType::None;
  TryUseableFunctionType(type);
  const auto* usable = dynamic_cast<const UseableItemInfo*>(GetSubInfo());
  // Without a kind row no option matches, so only sub_type can still decide: Buff gives BuffPotion
  // and Chest gives ClearRewardBox.
  auto has = [usable](ItemOption option) {
    if (!usable) return false;
    for (const ItemOption main : usable->GetMainOptions())
      if (main == option) return true;
    return false;
  };
  // The first match wins, so the order of the tests is a priority. A scroll with both StatReset
  // and LevelUp is a StatResetScroll, a Buff item that has HPUp is an HPPotion, and a chest is a
  // ClearRewardBox whatever its options.
  switch (type) {
    case UseableFunctionType::Scroll:
      if (has(ItemOption::SkillReset)) return UseableFunctionSubType::SkillResetScroll;
      if (has(ItemOption::StatReset)) return UseableFunctionSubType::StatResetScroll;
      if (has(ItemOption::LevelUp)) return UseableFunctionSubType::LevelUpScroll;
      return UseableFunctionSubType::None;
    case UseableFunctionType::Potion:
      if (has(ItemOption::HPUp) || has(ItemOption::HPUpRate)) return UseableFunctionSubType::HPPotion;
      if (has(ItemOption::MPUp) || has(ItemOption::MPUpRate)) return UseableFunctionSubType::MPPotion;
      if (sub_type == SubType::Buff) return UseableFunctionSubType::BuffPotion;
      return UseableFunctionSubType::None;
    case UseableFunctionType::Box:
      if (sub_type == SubType::Chest) return UseableFunctionSubType::ClearRewardBox;
      if (has(ItemOption::RandomItem)) return UseableFunctionSubType::RandomBox;
      if (has(ItemOption::SelectItem)) return UseableFunctionSubType::SelectBox;
      return UseableFunctionSubType::None;
    default:
      return UseableFunctionSubType::None;
  }
}

bool ItemInfo::TryUseableFunctionSubType(UseableFunctionSubType& subType) const {
  subType = UseableFunctionSubType::None;
  if (itemType != ItemType::Usable) return false;
  subType = useableFunctionSubType_.Get([this] { return ComputeUseableFunctionSubType(); });
  return subType != UseableFunctionSubType::None;
}

float ItemInfo::GetUIZAngle(const ItemInfo* item) {
  if (!item) return 0;
  if (item->itemType != ItemType::Weapon && item->itemType != ItemType::SubWeapon) return 0;
  // Only weapons and sub-weapons get this far, and of those only attackable sub-types are tilted.
  return IsAttackableEquipItem(item->sub_type) ? -20.0f : 0.0f;
}

float ItemInfo::GetUIZAngle(const RewardItemData& reward) {
  if (reward.type() != RewardItemType::Item || reward.no == 0) return 0;
  // A number without a row yields a null item, which the other overload answers with 0.
  return GetUIZAngle(TableManager::Instance()->Get<ItemInfo>(reward.no));
}

}  // namespace Item
