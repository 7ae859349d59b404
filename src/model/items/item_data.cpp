#include "model/items/item_data.h"

#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/equip_item_stat_info.h"

namespace Item {

ItemData::ItemData(const ItemData& other) { *this = other; }

ItemData& ItemData::operator=(const ItemData& other) {
  if (this == &other) return *this;
  no = other.no;
  userHave = other.userHave;
  count = other.count;
  level = other.level;
  isNew = other.isNew;
  upgrade = other.upgrade;
  failCount = other.failCount;
  lockDecompose = other.lockDecompose;
  info_ = other.info_;
  if (other.equipOption)
    other.equipOption->CopyTo(equipOption);
  else
    equipOption.reset();
  return *this;
}

const ItemInfo* ItemData::Info() const {
  if (no < 1) return nullptr;
  if (info_ != nullptr && info_->id == no) return info_;
  info_ = TableManager::Instance()->Get<ItemInfo>(no);
  if (info_ == nullptr) LogUtil::LogError(core::Format("아이템 정보를 찾을 수 없습니다. no:[{0}]", no));
  return info_;
}

ItemType ItemData::Type() const {
  const ItemInfo* info = Info();
  if (info == nullptr) {
    LogUtil::LogError(core::Format("테이블에 존재하지 않는 아이템 입니다. no : {0}", no));
    return ItemType::None;
  }
  return info->itemType;
}

bool ItemData::isWeapon() const {
  const ItemInfo* info = Info();
  if (info == nullptr) {
    LogUtil::LogError(core::Format("테이블에 존재하지 않는 아이템 입니다. no : {0}", no));
    return false;
  }
  return info->IsWeapon;
}

SubType ItemData::GetSubType() const {
  const ItemInfo* info = Info();
  return info != nullptr ? info->sub_type : SubType::None;
}

ItemGrade ItemData::Grade() const {
  const ItemInfo* info = Info();
  return info != nullptr ? info->Grade() : ItemGrade::None;
}

int32_t ItemData::Rank() const {
  const ItemInfo* info = Info();
  return info != nullptr ? info->Rank() : 0;
}

bool ItemData::isMaxUpgrade() const {
  // 64-bit so that no saved step can wrap the product.
  return static_cast<int64_t>(upgrade) * 10 + 10 >= ConstantDataTable::GetItemMaxLevel(Type(), Grade());
}

const ItemOptionDataCache& ItemData::EquipOption() const {
  if (!equipOption || equipOption->Level != level || equipOption->ID != no)
    EquipItemStatInfo::GetEquiopOptions(this, equipOption, level);
  return *equipOption;
}

}  // namespace Item
