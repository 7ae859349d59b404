/*
 * Joins each kind row to its stat row. The equipment kinds pass their stat type to FindStatInfo,
 * which looks the row up by the shared id and keeps the pointer, while a usable item builds a stat
 * row from its own fields. The rest provides the single compiled copy of the kind tables.
 */
#include "model/items/item_sub_info.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"

template <class Stat>
const EquipItemStatInfo* ItemSubInfo::FindStatInfo() const {
  if (statInfo_.has_value()) return *statInfo_;
  // A miss is not stored, so asking before the stat row is available does not fix the answer at
  // null. A found pointer is never refreshed, so the stat row must outlive its use here.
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
  // The pointer leads into this row's own cache and is valid no longer than the row. Changes to
  // use_1 or use1_value after the first call do not reach the built stat.
  return &useStat_.Get([this] {
    EquipItemStatInfo stat;
    stat.id = id;
    stat.stat1 = use_1;
    stat.stat1_value = use1_value;
    return stat;
  });
}

const std::vector<ItemOption>& UseableItemInfo::GetMainOptions() const {
  return mainOptions_.Get([this] { return std::vector<ItemOption>{use_1}; });
}

WeaponItemTableInAsset::~WeaponItemTableInAsset() = default;
SubWeaponItemTableInAsset::~SubWeaponItemTableInAsset() = default;
ArmorItemTableInAsset::~ArmorItemTableInAsset() = default;
AccessoryItemTableInAsset::~AccessoryItemTableInAsset() = default;
BootItemTableInAsset::~BootItemTableInAsset() = default;
StoneItemTableInAsset::~StoneItemTableInAsset() = default;
UseableItemTableInAsset::~UseableItemTableInAsset() = default;

// These definitions pair with the extern template lines in the header, which keep other sources
// from instantiating the same classes. A new kind needs its lines in both places; an extern line
// alone leaves symbols unresolved at link time.
template class Table<WeaponItemInfo>;
template class TableAsset<WeaponItemInfo, Table<WeaponItemInfo>>;
template class KeyedTableAsset<WeaponItemInfo, Table<WeaponItemInfo>, &ItemSubInfo::id>;
template class Table<SubWeaponItemInfo>;
template class TableAsset<SubWeaponItemInfo, Table<SubWeaponItemInfo>>;
template class KeyedTableAsset<SubWeaponItemInfo, Table<SubWeaponItemInfo>, &ItemSubInfo::id>;
template class Table<ArmorItemInfo>;
template class TableAsset<ArmorItemInfo, Table<ArmorItemInfo>>;
template class KeyedTableAsset<ArmorItemInfo, Table<ArmorItemInfo>, &ItemSubInfo::id>;
template class Table<AccessoryItemInfo>;
template class TableAsset<AccessoryItemInfo, Table<AccessoryItemInfo>>;
template class KeyedTableAsset<AccessoryItemInfo, Table<AccessoryItemInfo>, &ItemSubInfo::id>;
template class Table<BootItemInfo>;
template class TableAsset<BootItemInfo, Table<BootItemInfo>>;
template class KeyedTableAsset<BootItemInfo, Table<BootItemInfo>, &ItemSubInfo::id>;
template class Table<StoneItemInfo>;
template class TableAsset<StoneItemInfo, Table<StoneItemInfo>>;
template class KeyedTableAsset<StoneItemInfo, Table<StoneItemInfo>, &ItemSubInfo::id>;
template class Table<UseableItemInfo>;
template class TableAsset<UseableItemInfo, Table<UseableItemInfo>>;
template class KeyedTableAsset<UseableItemInfo, Table<UseableItemInfo>, &ItemSubInfo::id>;
