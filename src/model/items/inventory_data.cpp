#include "model/items/inventory_data.h"

#include <algorithm>
#include <limits>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/item_sub_info.h"
#include "model/items/item_table.h"
#include "platform/enum_names.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/new_mark_type.h"

namespace {

using Item::ItemData;
using Item::ItemInfo;

std::optional<NewMarkType> NewItemBadge(ItemType type) {
  switch (type) {
    case ItemType::Weapon: return NewMarkType::BottomInventoryWeapon;
    case ItemType::SubWeapon: return NewMarkType::BottomInventorySubWeapon;
    case ItemType::Armor: return NewMarkType::BottomInventoryArmor;
    case ItemType::Accessory: return NewMarkType::BottomInventoryAccessory;
    case ItemType::Boot: return NewMarkType::BottomInventoryBoot;
    case ItemType::Usable: return NewMarkType::TopBag;
    case ItemType::Stone: return NewMarkType::TopStone;
    default: return std::nullopt;
  }
}

std::string NameText(const ItemInfo& row) { return StringManager::Instance()->GetText(row.name); }

int GradeOf(const ItemData* item) { return static_cast<int>(item->Grade()); }
int SubTypeOf(const ItemData* item) { return static_cast<int>(item->GetSubType()); }

bool GradeAtLeast(ItemGrade grade, ItemGrade moreThanGrade) {
  return moreThanGrade == ItemGrade::None || static_cast<int>(grade) >= static_cast<int>(moreThanGrade);
}

}  // namespace

void InventoryData::Reset() {
  itemTable.clear();
  hasNewItem_ = false;
  charmStat_.clear();
}

Item::ItemData* InventoryData::AddItem(int32_t itemNo, int32_t count, std::vector<LogGoodsData>* logRecords) {
  const ItemInfo* row = TableManager::Instance()->Get<ItemInfo>(itemNo);
  if (row == nullptr) {
    LogUtil::LogError("아이템 정보를 찾을 수 없습니다.");
    return nullptr;
  }
  if (ItemData* entry = Get(itemNo)) {
    const int32_t prev = entry->count;
    int64_t next = static_cast<int64_t>(prev) + count;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    if (next > kMax) {
      // A wrapped count would turn negative; the count stops at the maximum instead.
      LogUtil::LogWarning(core::Format("item count limit reached. no : {0} count : {1} add : {2}", itemNo, prev, count));
      next = kMax;
    }
    entry->count = static_cast<int32_t>(next);
    if (logRecords != nullptr) logRecords->emplace_back(NameText(*row), prev, next - prev, next);
    EquipSlot slot = EquipSlot::None;
    if (entry->IsEquipItem(slot)) UIManager::SendEventEquipItemChange(slot, entry);
    return entry;
  }
  auto created = std::make_unique<ItemData>(itemNo, count, true);
  ItemData* entry = created.get();
  itemTable.emplace(itemNo, std::move(created));
  hasNewItem_ = true;
  if (const auto badge = NewItemBadge(row->itemType))
    UIManager::SendEventNewMark(*badge, true);
  else
    LogUtil::LogWarning(core::Format("not define send noti. itemType : {0}", platform::EnumToString(row->itemType)));
  AddCharm(*entry);
  if (logRecords != nullptr) logRecords->emplace_back(NameText(*row), 0, count, count);
  return entry;
}

bool InventoryData::UseItem(int32_t itemNo, int32_t count) {
  ItemData* entry = Get(itemNo);
  if (entry == nullptr || entry->count < count) return false;
  entry->count -= count;
  if (entry->count == 0) itemTable.erase(itemNo);
  return true;
}

std::set<ItemType> InventoryData::GetHasNewItemTypes() const {
  std::set<ItemType> types;
  for (const auto& [no, item] : itemTable)
    if (item->isNew) types.insert(item->Type());
  return types;
}

bool InventoryData::HasNewItemTypes(ItemType itemType) const {
  for (const auto& [no, item] : itemTable)
    if (item->isNew && item->Type() == itemType) return true;
  return false;
}

void InventoryData::RemoveNewMark(ItemGrade maxGrade) {
  for (auto& [no, item] : itemTable)
    if (static_cast<int>(item->Grade()) <= static_cast<int>(maxGrade)) item->isNew = false;
}

bool InventoryData::IsShowInvenItem(const ItemInfo* itemInfo, ItemType itemType, SubType subType) {
  if (itemInfo == nullptr || itemInfo->itemType == ItemType::None || itemInfo->itemType != itemType) return false;
  const ItemSubInfo* kind = itemInfo->GetSubInfo();
  if (kind == nullptr || !kind->show) return false;
  return subType == SubType::None || subType == itemInfo->sub_type;
}

bool InventoryData::IsShowInvenItem(const ItemData* item, ItemType itemType, SubType subType) {
  return item != nullptr && IsShowInvenItem(item->Info(), itemType, subType);
}

bool InventoryData::IsShowInvenItem(const ItemInfo* itemInfo, BagCategoryType bagCategory) {
  if (itemInfo == nullptr || itemInfo->itemType != ItemType::Usable) return false;
  if (bagCategory == BagCategoryType::None) return true;
  BagCategoryType category = BagCategoryType::None;
  return itemInfo->TryBagCategoryType(category) && category == bagCategory;
}

bool InventoryData::IsShowInvenItem(const ItemInfo* itemInfo, ItemType itemType, const std::vector<SubType>* subTypes) {
  if (!IsShowInvenItem(itemInfo, itemType, SubType::None)) return false;
  if (subTypes == nullptr || subTypes->empty() || subTypes->front() == SubType::None) return true;
  return std::find(subTypes->begin(), subTypes->end(), itemInfo->sub_type) != subTypes->end();
}

void InventoryData::GetShowItemList(std::vector<ItemData*>& itemList, ItemType itemType, SubType subType,
                                    ItemGrade moreThanGrade) {
  itemList.clear();
  if (itemType != ItemType::Usable && subType != SubType::None) {
    if (const ItemTable* table = TableManager::Instance()->GetTable<ItemTable>()) {
      for (const auto& entry : table->Entries()) {
        const ItemInfo& row = *entry.row;
        if (!IsShowInvenItem(&row, itemType, subType) || !GradeAtLeast(row.Grade(), moreThanGrade)) continue;
        if (ItemData* owned = Get(row.id)) {
          itemList.push_back(owned);
          continue;
        }
        std::unique_ptr<Item::FakeItemData>& fake = fakeItems_[row.id];
        if (!fake) fake = std::make_unique<Item::FakeItemData>(row.id);
        itemList.push_back(fake.get());
      }
    }
  } else {
    for (const auto& [no, item] : itemTable)
      if (IsShowInvenItem(item.get(), itemType, subType) && GradeAtLeast(item->Grade(), moreThanGrade))
        itemList.push_back(item.get());
  }
  std::sort(itemList.begin(), itemList.end(),
            [](const ItemData* a, const ItemData* b) { return SortCompairAll(a, b) < 0; });
}

void InventoryData::GetShowUsableItemList(std::vector<ItemData*>& itemList, BagCategoryType category) const {
  itemList.clear();
  for (const auto& [no, item] : itemTable)
    if (IsShowInvenItem(item->Info(), category)) itemList.push_back(item.get());
}

void InventoryData::GetUsableRandomBoxList(std::vector<ItemData*>& itemList, SubType subType) const {
  itemList.clear();
  for (const auto& [no, item] : itemTable) {
    const ItemInfo* row = item->Info();
    if (row == nullptr || row->itemType != ItemType::Usable || row->sub_type != subType) continue;
    BagCategoryType category = BagCategoryType::None;
    UseableFunctionSubType function = UseableFunctionSubType::None;
    if (row->TryBagCategoryType(category) && category == BagCategoryType::Box &&
        row->TryUseableFunctionSubType(function) && function == UseableFunctionSubType::RandomBox)
      itemList.push_back(item.get());
  }
}

int InventoryData::SortCompairAll(const ItemData* a, const ItemData* b) {
  return (b->Rank() - a->Rank()) * 100 + (GradeOf(b) - GradeOf(a)) * 10000 + (SubTypeOf(b) - SubTypeOf(a));
}

int InventoryData::SortCompair(const ItemData* a, const ItemData* b) {
  return (GradeOf(b) - GradeOf(a)) * 10000 + a->Rank() - b->Rank();
}

std::optional<ItemType> InventoryData::SaveTypeToItemType(SaveType saveType) {
  switch (saveType) {
    case SaveType::invtWpn: return ItemType::Weapon;
    case SaveType::invtSwpn: return ItemType::SubWeapon;
    case SaveType::invtArm: return ItemType::Armor;
    case SaveType::invtBoot: return ItemType::Boot;
    case SaveType::invtAcc: return ItemType::Accessory;
    case SaveType::invtUse: return ItemType::Usable;
    case SaveType::statStone: return ItemType::Stone;
    default: return std::nullopt;
  }
}

void InventoryData::CopyFrom(SaveType loadType, const std::vector<std::vector<int32_t>>* data) {
  const std::optional<ItemType> type = SaveTypeToItemType(loadType);
  if (!type) return;
  std::erase_if(itemTable, [&](const auto& entry) { return entry.second->Type() == *type; });
  if (data != nullptr) {
    TableManager* tables = TableManager::Instance();
    for (const std::vector<int32_t>& array : *data) {
      const int32_t no = ItemData::GetItemNo(array);
      const ItemInfo* row = tables->Get<ItemInfo>(no);
      if (row != nullptr && row->itemType != *type) {
        LogUtil::LogError(core::Format("다른 타입의 아이템 데이터가 있습니다!! item.no:{0}", no));
        continue;
      }
      // A short array would be read past its end; it is skipped with the part and the number.
      const ItemType kind = row != nullptr ? row->itemType : *type;
      if (array.size() < ItemData::ServerDataLength(kind)) {
        LogUtil::LogWarning(
            core::Format("item data too short, skipped. part : {0} item.no : {1}", platform::EnumToString(loadType), no));
        continue;
      }
      auto item = std::make_unique<ItemData>(array);
      if (item->Type() != *type) {
        LogUtil::LogError(core::Format("다른 타입의 아이템 데이터가 있습니다!! item.no:{0}", no));
        continue;
      }
      if (itemTable.contains(item->no)) {
        LogUtil::LogError(core::Format("중복된 키값을 가진 아이템이 있습니다. item.no : {0}", item->no));
        continue;
      }
      itemTable.emplace(item->no, std::move(item));
    }
  }
  OnLoad();
}

std::optional<std::vector<std::vector<int32_t>>> InventoryData::ToServerData(SaveType saveType) const {
  const std::optional<ItemType> type = SaveTypeToItemType(saveType);
  if (!type) return std::nullopt;
  std::vector<std::vector<int32_t>> arrays;
  for (const auto& [no, item] : itemTable)
    if (item->Type() == *type) arrays.push_back(item->ToServerData());
  return arrays;
}

void InventoryData::OnLoad() {
  hasNewItem_ = std::any_of(itemTable.begin(), itemTable.end(), [](const auto& entry) { return entry.second->isNew; });
  RefreshCharmStats();
}

void InventoryData::CopyTo(InventoryData& target) const {
  target.itemTable.clear();
  for (const auto& [no, item] : itemTable) target.itemTable.emplace(no, item->Clone());
  target.hasNewItem_ = hasNewItem_;
  target.charmStat_ = charmStat_;
}

void InventoryData::AddCharm(const ItemData& item) {
  const ItemOptionFloatMap* charms = item.CharmStats();
  if (charms == nullptr) return;
  for (const auto& [option, value] : *charms) charmStat_[option] += value;
}

void InventoryData::RefreshCharmStats() {
  charmStat_.clear();
  for (const auto& [no, item] : itemTable) AddCharm(*item);
}
