/*
 * Turns price rows for costumes into a lookup by kind, grade and rank, and builds the lists of
 * dress items a hero can wear. At load the hidden rows go first, then the remaining ones are
 * indexed by pointer into the table. A costume item asks the table for its own price, which leads
 * through the item's row to a grade and rank, and then translates the paying item into a goods
 * type. The dress lists come from the item table instead of the price rows; they are sorted once
 * per kind, kept, and filtered again on each request.
 */
#include "data/costume_price_info.h"

#include <algorithm>

#include "core/log_util.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"

std::shared_ptr<CostumePriceInfo> OriginCostumePriceInfo::ToData() const {
  auto row = std::make_shared<CostumePriceInfo>();
  row->id = id;
  row->type = type;
  row->grade = grade;
  row->rank = rank;
  row->show = show;
  row->priceType = price_type;
  row->priceValue = price_value;
  return row;
}

// Reads the converted row, not this object's own fields, and writes enumerations as their numbers.
// A shown Cloth row with id 7, grade 3, rank 2 and a price of 900 in item 5 gives
// "7,2,3,2,1,5,900".
std::string OriginCostumePriceInfo::GetDataCheckString(CostumePriceInfo& row) const {
  return std::to_string(row.id) + "," + std::to_string(static_cast<int32_t>(row.type)) + "," +
         std::to_string(static_cast<int32_t>(row.grade)) + "," + std::to_string(row.rank) + "," +
         (row.show ? "1" : "0") + "," + std::to_string(row.priceType) + "," + std::to_string(row.priceValue);
}

bool CostumeItemData::TryEquipCost(GoodsType& costType, int64_t& costValue) const {
  // Both outputs are reset before the first return, so a caller never sees old values after a
  // false.
  costType = GoodsType::None;
  costValue = 0;
  CostumePriceTable* table = TableManager::Instance()->GetTable<CostumePriceTable>();
  const CostumePriceInfo* price = table != nullptr ? table->GetDressChangeCost(type, id) : nullptr;
  if (price == nullptr) return false;
  const Item::ItemInfo* goods = TableManager::Instance()->Get<Item::ItemInfo>(price->priceType);
  GoodsType goodsType = GoodsType::None;
  if (goods != nullptr && goods->TryGoodsType(goodsType)) {
    costType = goodsType;
    costValue = price->priceValue;
    return true;
  }
  if (goods != nullptr)
    LogUtil::LogError(core::Format("item no : {0} is not goodsType!!", price->priceType));
  else
    LogUtil::LogError(core::Format("not find item info. no : {0}", price->priceType));
  return false;
}

void CostumeItemData::TransRewardItemData(Item::RewardItemData& rewardData) const {
  if (type != CostumeType::Cloth) {
    LogUtil::LogError("error!");
    return;
  }
  rewardData.Refresh<Item::ItemInfo>(id, 1, false);
}

CostumePriceTable::CostumePriceTable(int capacity) : Table<CostumePriceInfo>(capacity) {
  priceTable.reserve(3);
}

void CostumePriceTable::OnLoad() {
  Table<CostumePriceInfo>::OnLoad();
  // The keys are gathered first because Remove changes the table that Entries() is walking.
  std::vector<int32_t> hidden;
  for (const auto& entry : Entries())
    if (!entry.row->show) hidden.push_back(entry.key);
  for (int32_t id : hidden) Remove(id);

  // The index holds plain pointers to the table's rows, so it is emptied on every load and
  // refilled only after the removals; otherwise it could point at rows that are gone.
  priceTable.clear();
  for (const auto& entry : Entries()) {
    const CostumePriceInfo& row = *entry.row;
    auto [inner, created] = priceTable.try_emplace(row.type);
    if (created) inner->second.reserve(4);
    // emplace keeps the row already there: of two rows with the same type, grade and rank, the
    // first one walked sets the price and the later one is only logged.
    if (!inner->second.emplace(Key{row.grade, row.rank}, &row).second) {
      LogUtil::LogError(core::Format("중복된 키가 있습니다. {0}::{1}::{2}", platform::EnumToString(row.type),
                                     platform::EnumToString(row.grade), row.rank));
    }
  }
}

// Finds a Hair row only if its grade is None and its rank is 0.
const CostumePriceInfo* CostumePriceTable::GetHairChangeCost() const {
  return GetDressChangeCost(CostumeType::Hair, emptyKey.grade, emptyKey.rank);
}

const CostumePriceInfo* CostumePriceTable::GetDressChangeCost(CostumeType type, ItemGrade grade, int32_t rank) const {
  // Uses find instead of operator[], so asking for an unpriced type adds no empty inner map.
  const auto outer = priceTable.find(type);
  if (outer == priceTable.end()) return nullptr;
  const auto inner = outer->second.find(Key{grade, rank});
  return inner == outer->second.end() ? nullptr : inner->second;
}

const CostumePriceInfo* CostumePriceTable::GetDressChangeCost(CostumeType type, int32_t id) const {
  switch (type) {
    // A hair change is not priced by item number; its price comes from GetHairChangeCost.
    case CostumeType::Hair:
      return nullptr;
    case CostumeType::Costume:
      LogUtil::LogError("코스튬 아이템에 대한 데이터 정의가 필요합니다.");
      return nullptr;
    case CostumeType::Cloth: {
      const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(id);
      if (item == nullptr) return nullptr;
      return GetDressChangeCost(CostumeType::Cloth, item->Grade(), item->Rank());
    }
    default:
      LogUtil::LogWarning(core::Format("not defined costumeType : {0}", platform::EnumToString(type)));
      return nullptr;
  }
}

void CostumePriceTable::GetCustomDataList(CostumeType type, std::vector<CostumeItemData>& list) {
  list.clear();
  if (!customDataTable) {
    customDataTable = std::make_unique<typename decltype(customDataTable)::element_type>();
    customDataTable->reserve(2);
  }
  auto found = customDataTable->find(type);
  // An empty map is kept as well, so the item table has to be available before the first request
  // for Cloth.
  if (found == customDataTable->end()) found = customDataTable->emplace(type, CreateTypeTable(type)).first;
  for (const auto& [id, costume] : found->second) list.push_back(costume);
}

CostumePriceTable::ItemMap CostumePriceTable::CreateTypeTable(CostumeType type) const {
  ItemMap map;
  if (type != CostumeType::Cloth) return map;
  const ItemTable* items = TableManager::Instance()->GetTable<ItemTable>();
  if (items == nullptr) return map;
  std::vector<const Item::ItemInfo*> rows;
  // Sorting comes before the inserts because the map's order is the display order.
  items->GetItemList(rows, ItemType::Armor, SubType::None);
  // Rows equal in grade, rank and sub type end on the item number, so every run lists them alike.
  std::sort(rows.begin(), rows.end(), [](const Item::ItemInfo* a, const Item::ItemInfo* b) {
    const int64_t order = SortCompairAll(*a, *b);
    return order != 0 ? order < 0 : a->id < b->id;
  });
  for (const Item::ItemInfo* row : rows) map.try_emplace(row->id, CostumeItemData{CostumeType::Cloth, row->id});
  return map;
}

void CostumePriceTable::GetCostumeDataList(const HeroData* heroData, SubType subType, bool isAll,
                                           std::vector<CostumeItemData>& list) {
  std::vector<CostumeItemData> costumes;
  GetCustomDataList(CostumeType::Cloth, costumes);
  list.clear();
  for (const CostumeItemData& costume : costumes) {
    const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(costume.id);
    if (item == nullptr) {
      LogUtil::LogError(core::Format("item not find! .id:{0}", costume.id));
      continue;
    }
    if (subType != SubType::None && subType != item->sub_type) continue;
    // isAll is tested first, so a null hero is accepted when everything is listed.
    if (!isAll && (heroData == nullptr || !heroData->inventory.HasItem(costume.id))) continue;
    list.push_back(costume);
  }
}

// Negative puts a first. With a at grade 3, rank 1 and b at grade 2, rank 4 and equal sub types,
// 300 - 10000 = -9700, so the higher grade wins over the higher rank. The weights keep this
// priority as long as ranks and sub types each differ by less than 100. Widening to 64 bits before
// subtracting keeps the products from overflowing.
int64_t CostumePriceTable::SortCompairAll(const Item::ItemInfo& a, const Item::ItemInfo& b) {
  return (static_cast<int64_t>(b.Rank()) - a.Rank()) * 100 +
         (static_cast<int64_t>(b.Grade()) - static_cast<int64_t>(a.Grade())) * 10000 +
         (static_cast<int64_t>(b.sub_type) - static_cast<int64_t>(a.sub_type));
}

CostumePriceTableInAsset::~CostumePriceTableInAsset() = default;

// The header declares these instantiations extern, so the other sources that include it rely on
// the definitions made here to link.
template class Table<CostumePriceInfo>;
template class TableAsset<CostumePriceInfo, CostumePriceTable>;
template class TableAssetHasConvertClass<CostumePriceInfo, CostumePriceTable, OriginCostumePriceInfo>;
template class KeyedTableAsset<CostumePriceInfo, CostumePriceTable, &CostumePriceInfo::id,
                               TableAssetHasConvertClass<CostumePriceInfo, CostumePriceTable, OriginCostumePriceInfo>>;

void RegisterCostumePriceTableTypes() { TableTypes::Add<CostumePriceTableInAsset>("CostumePriceTableInAsset"); }
