#include "model/items/items/item_sub_info.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"

template <class Stat>
const EquipItemStatInfo* ItemSubInfo::FindStatInfo() const {
  if (!statInfo_) statInfo_ = TableManager::Instance()->Get<Stat>(id);
  return statInfo_;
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

// The cached stat row and option list are rebuilt by the copy on first use.
UseableItemInfo::UseableItemInfo(const UseableItemInfo& other)
    : ItemSubInfo(other),
      use_1(other.use_1),
      use1_value(other.use1_value),
      ctm(other.ctm),
      explain(other.explain),
      limit_level(other.limit_level),
      category_type(other.category_type) {
  statInfo_ = nullptr;
}

UseableItemInfo& UseableItemInfo::operator=(const UseableItemInfo& other) {
  if (this == &other) return *this;
  ItemSubInfo::operator=(other);
  use_1 = other.use_1;
  use1_value = other.use1_value;
  ctm = other.ctm;
  explain = other.explain;
  limit_level = other.limit_level;
  category_type = other.category_type;
  statInfo_ = nullptr;
  useStat_.reset();
  mainOptions_.clear();
  return *this;
}

const EquipItemStatInfo* UseableItemInfo::GetEquipStatInfo() const {
  if (!useStat_) {
    auto stat = std::make_unique<EquipItemStatInfo>();
    stat->id = id;
    stat->stat1 = use_1;
    stat->stat1_value = use1_value;
    useStat_ = std::move(stat);
  }
  return useStat_.get();
}

const std::vector<ItemOption>& UseableItemInfo::GetMainOptions() const {
  if (mainOptions_.empty()) mainOptions_.push_back(use_1);
  return mainOptions_;
}
