/*
 * Holds the state of an item and derives the rest from its table row. Most queries go through
 * Info, which finds the row by number and remembers it, and answer with a neutral value when there
 * is none. Saved arrays are read and written by item type, with upgrade before level. Option and
 * charm values are built on request and cached, the first checked against level and number, the
 * second against the upgrade step.
 */
#include "model/items/item_charm_info.h"
#include "model/items/item_data.h"

#include "core/game_context.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_sub_info.h"
#include "model/player/hero_data.h"

namespace Item {

// The members already hold their defaults here, so the assignment can run on them. Charm values
// are not carried over; the copy builds its own on request.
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

ItemData::ItemData(const std::vector<int32_t>& response, const ItemInfo* row) {
  // The number must be set before Type() is called, because the type decides how the array is read
  // and is looked up through it.
  no = GetItemNo(response);
  if (row != nullptr && row->id == no) info_ = row;
  ReadServerData(response, Type());
}

// For a stone, [501, 3, 2, 17, 400, 1] gives count 3, upgrade 2, level 17, gauge 400 and locked.
// With fewer than 5 elements the growth fields are all reset, and a stone array of 5 reads as
// unlocked.
void ItemData::ReadServerData(const std::vector<int32_t>& response, ItemType type) {
  no = GetItemNo(response);
  count = response.size() > 1 ? response[1] : 0;
  const bool grows = type != ItemType::Usable && response.size() >= 5;
  upgrade = grows ? response[2] : 0;
  level = grows ? response[3] : 0;
  failCount = grows ? response[4] : 0;
  lockDecompose = grows && type == ItemType::Stone && response.size() > 5 && response[5] == 1;
}

size_t ItemData::ServerDataLength(ItemType type) {
  if (type == ItemType::Usable) return 2;
  if (type == ItemType::Stone) return 6;
  return 5;
}

int32_t ItemData::GetItemNo(const std::vector<int32_t>& response) { return response.empty() ? 0 : response[0]; }

std::vector<int32_t> ItemData::ToServerData() const {
  std::array<int32_t, kMaxServerDataLength> array;
  const size_t length = ToServerData(array);
  return std::vector<int32_t>(array.begin(), array.begin() + static_cast<std::ptrdiff_t>(length));
}

size_t ItemData::ToServerData(std::array<int32_t, kMaxServerDataLength>& array, ItemType type) const {
  // All six slots are written whatever the type; only the returned length tells how many belong to
  // the saved form.
  array = {no, count, upgrade, level, failCount, lockDecompose ? 1 : 0};
  return ServerDataLength(type);
}

void ItemData::CopyTo(ItemData& target) const {
  target.no = no;
  target.count = count;
  target.upgrade = upgrade;
  target.level = level;
  target.failCount = failCount;
  target.lockDecompose = lockDecompose;
  // Without a cache here the target keeps its own, which EquipOption rebuilds if level or number
  // no longer match.
  if (equipOption) equipOption->CopyTo(target.equipOption);
}

// Going through the saved array means the clone is marked as owned and not new, whatever this
// item's flags are. Passing info_ spares a second row lookup.
std::unique_ptr<ItemData> ItemData::Clone() const {
  auto clone = std::make_unique<ItemData>(ToServerData(), info_);
  if (equipOption) equipOption->CopyTo(clone->equipOption);
  return clone;
}

// With 10 levels per step, upgrade 0 allows level 10 and upgrade 2 allows level 30.
int32_t ItemData::MaxLevel() const { return ConstantDataTable::EquipMaxLevelByUpgradeStep() * (upgrade + 1); }

bool ItemData::EnoughPromotionCount() const {
  if (Type() == ItemType::Usable) return false;
  return count > ConstantDataTable::EquipPromotionConsumeCount(no);
}

// The same map is cleared and refilled when the upgrade step changes, so a pointer from an earlier
// call then shows the new values. A base of 1.5 and an up value of 0.5 give 3.0 at step 3.
const ItemOptionFloatMap* ItemData::CharmStats() const {
  const ItemInfo* info = Info();
  if (info == nullptr) return nullptr;
  const ItemCharmInfoTable::OptionMap* rows = info->CharmInfo();
  if (rows == nullptr) return nullptr;
  if (charmStats && charmUpgrade == upgrade) return charmStats.get();
  if (charmStats)
    charmStats->clear();
  else
    charmStats = std::make_unique<ItemOptionFloatMap>(rows->size());
  const float step = static_cast<float>(upgrade);
  for (const auto& [option, row] : *rows) {
    // Single precision, product then sum, as the charm rows are stored.
    const float product = row->up_value * step;
    (*charmStats)[option] = upgrade == 0 ? row->base_value : row->base_value + product;
  }
  charmUpgrade = upgrade;
  return charmStats.get();
}

namespace {
const UseableItemInfo* UsableRow(const ItemInfo* info) {
  if (info == nullptr || info->itemType != ItemType::Usable) return nullptr;
  return dynamic_cast<const UseableItemInfo*>(info->GetSubInfo());
}
}  // namespace

float ItemData::Cooltime() const {
  const UseableItemInfo* usable = UsableRow(Info());
  return usable != nullptr ? usable->ctm : 0.0f;
}

bool ItemData::IsSelectBox() const {
  const ItemInfo* info = Info();
  UseableFunctionSubType subType = UseableFunctionSubType::None;
  return info != nullptr && info->TryUseableFunctionSubType(subType) && subType == UseableFunctionSubType::SelectBox;
}

std::optional<std::string> ItemData::GetProjectileName() const {
  const ItemInfo* info = Info();
  return info != nullptr ? info->GetProjectileName() : std::nullopt;
}

const std::vector<ItemOption>* ItemData::GetMainOptions() const {
  const ItemInfo* info = Info();
  if (info == nullptr || info->itemType == ItemType::Goods) return nullptr;
  if (info->itemType == ItemType::Usable) {
    const UseableItemInfo* usable = UsableRow(info);
    return usable != nullptr ? &usable->GetMainOptions() : nullptr;
  }
  const ItemSubInfo* kind = info->GetSubInfo();
  const EquipItemStatInfo* stat = kind != nullptr ? kind->GetEquipStatInfo() : nullptr;
  return stat != nullptr ? &stat->GetMainOptions() : nullptr;
}

float ItemData::GetBaseSpeed() const {
  const ItemInfo* info = Info();
  if (info == nullptr || !info->IsWeapon) return 0.0f;
  const ItemSubInfo* kind = info->GetSubInfo();
  const EquipItemStatInfo* stat = kind != nullptr ? kind->GetEquipStatInfo() : nullptr;
  return stat != nullptr ? stat->speed : 0.0f;
}

std::optional<std::string> ItemData::GetAttackSound() const {
  const ItemInfo* info = Info();
  if (info == nullptr) return std::nullopt;
  // The sub info's class and the row's item type must both match before a sound is returned.
  if (const auto* weapon = dynamic_cast<const WeaponItemInfo*>(info->GetSubInfo()); weapon && info->itemType == ItemType::Weapon)
    return weapon->sound;
  if (const auto* sub = dynamic_cast<const SubWeaponItemInfo*>(info->GetSubInfo()); sub && info->itemType == ItemType::SubWeapon)
    return sub->sound;
  return std::nullopt;
}

// The slot is filled in even when the answer is false, as when another record is worn there. The
// comparison is by address, so a copy with the same number does not count as worn.
bool ItemData::IsEquipItem(EquipSlot& equipSlot) const {
  equipSlot = EquipSlot::None;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return false;
  equipSlot = hero->equip.GetEquipSlot(Info());
  return equipSlot != EquipSlot::None && hero->GetEquipItem(static_cast<int>(equipSlot)) == this;
}

FakeItemData::FakeItemData(const ItemData& origin) : ItemData(origin.no, 0, false) {
  userHave = false;
  upgrade = origin.upgrade;
  level = origin.level;
  failCount = origin.failCount;
  lockDecompose = origin.lockDecompose;
}

// Only the step moves: an item at upgrade 2 and level 17 previews as upgrade 3, still level 17,
// with count 0.
std::unique_ptr<FakeItemData> FakeItemData::CreateUpgradePrivewItem(const ItemData& item) {
  auto preview = std::make_unique<FakeItemData>(item);
  preview->upgrade += 1;
  return preview;
}

const ItemInfo* ItemData::Info() const {
  if (no < 1) return nullptr;
  // The number is a public field that can change, so the remembered row is used only while its id
  // still matches. A failed lookup is not remembered and is tried and logged again on the next
  // call.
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

// At upgrade 4 the sum is 50, so a maximum level of 50 counts as reached; at upgrade 3 it is 40
// and does not.
bool ItemData::isMaxUpgrade() const {
  // 64-bit so that no saved step can wrap the product.
  return static_cast<int64_t>(upgrade) * 10 + 10 >= ConstantDataTable::GetItemMaxLevel(Type(), Grade());
}

// The cache is rebuilt in place of the old one, so do not hold the returned reference across a
// change of level or number.
const ItemOptionDataCache& ItemData::EquipOption() const {
  if (!equipOption || equipOption->Level != level || equipOption->ID != no)
    EquipItemStatInfo::GetEquiopOptions(this, equipOption, level);
  return *equipOption;
}

}  // namespace Item
