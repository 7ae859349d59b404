/*
 * Finds the stat row that belongs to an item. The equipment kinds look it up by the item's own id
 * in their stat table through FindStatInfo, while usable items build a small stat record from
 * their own columns.
 */
#include "model/items/items/item_sub_info.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"

// Only a row that was found is kept. A miss returns null and is looked up again on the next call,
// so a row that appears later is still picked up.
template <class Stat>
const EquipItemStatInfo* ItemSubInfo::FindStatInfo() const {
  if (statInfo_.has_value()) return *statInfo_;
  const EquipItemStatInfo* stat = TableManager::Instance()->Get<Stat>(id);
  if (stat) statInfo_.Set(stat);
  return stat;
}

const EquipItemStatInfo* WeaponItemInfo::GetEquipStatInfo() const { return FindStatInfo<WeaponItemStatInfo>(); }

const EquipItemStatInfo* SubWeaponItemInfo::GetEquipStatInfo() const {
  return FindStatInfo<SubWeaponItemStatInfo>();
}

const EquipItemStatInfo* ArmorItemInfo::GetEquipStatInfo() const { return FindStatInfo<ArmorItemStatInfo>(); }

const EquipItemStatInfo* AccessoryItemInfo::GetEquipStatInfo() const {
  const EquipItemStatInfo* stat = FindStatInfo<AccessoryStatInfo>();
  if (!stat)
    LogUtil::LogError(core::Format("아이템 옵션 정보를 찾을 수 없습니다. {0} id : {1}", "AccessoryStatInfo", id));
  return stat;
}

const EquipItemStatInfo* BootItemInfo::GetEquipStatInfo() const { return FindStatInfo<BootItemStatInfo>(); }

const EquipItemStatInfo* StoneItemInfo::GetEquipStatInfo() const { return FindStatInfo<StoneItemStatInfo>(); }

const EquipItemStatInfo* UseableItemInfo::GetEquipStatInfo() const {
  // The pointer leads into this item's own useStat_, not into a table, so it must not outlive the
  // item.
  return &useStat_.Get([this] {
    EquipItemStatInfo stat;
    stat.id = id;
    stat.stat1 = use_1;
    stat.stat1_value = use1_value;
    return stat;
  });
}

const std::vector<ItemOption>& UseableItemInfo::GetMainOptions() const {
  // The list has one entry even when use_1 is None.
  return mainOptions_.Get([this] { return std::vector<ItemOption>{use_1}; });
}
