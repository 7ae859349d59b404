/*
 * Indexes the loaded price rows in two ways, from type and count to the row and from type to its
 * offered counts, and answers price queries from those indexes. OnLoad fills both from the entries
 * the base table has loaded, so before a load every lookup comes back empty. The row index belongs
 * to one table object, while the counts are static and are replaced by whichever load ran last.
 */
#include "data/summon_price_table.h"

#include <algorithm>

#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"

namespace ZELRA::Data {

// The result is cached in the row on the first call. A failed lookup is cached as None too and is
// not tried again for this row.
GoodsType SummonPriceInfo::PriceType() const {
  if (!priceType) {
    GoodsType goods = GoodsType::None;
    const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(priceTypeId);
    // Resets goods, so that nothing a failed TryGoodsType may have written into it gets cached.
    if (!item || !item->TryGoodsType(goods)) goods = GoodsType::None;
    priceType = goods;
  }
  return *priceType;
}

std::shared_ptr<SummonPriceInfo> OriginSummonPriceInfo::ToData() {
  auto row = std::make_shared<SummonPriceInfo>();
  row->id = id;
  row->summonType = summon_type;
  row->summonCount = summon_count;
  row->priceTypeId = price_type;
  row->priceValue = price_value;
  return row;
}

std::string OriginSummonPriceInfo::GetDataCheckString(SummonPriceInfo& data) {
  return IOriginTableDataExtension::GetJsonStringCommmon(
      &data, {{"id", platform::AssetJson(data.id)},
              {"summonType", platform::ToAssetJson(data.summonType)},
              {"summonCount", platform::AssetJson(data.summonCount)},
              {"priceTypeId", platform::AssetJson(data.priceTypeId)},
              {"priceValue", platform::AssetJson(data.priceValue)}});
}

void SummonPriceTable::OnLoad() {
  Table<SummonPriceInfo>::OnLoad();
  groupTable.clear();
  SummonCount.clear();
  // Enters the offered types up front, even those without a row, so the row loop only has to find
  // them. Rows of other types end up in neither index.
  for (const ItemType type : kSummonTypes) {
    groupTable.try_emplace(type, type);
    SummonCount.try_emplace(type);
  }
  for (const Entry& entry : Entries()) {
    const SummonPriceInfo& row = *entry.row;
    const auto group = groupTable.find(row.summonType);
    // The first row of a type and count wins, because try_emplace ignores later duplicates. The
    // stored pointer is borrowed from the table's entry and is valid only as long as that row
    // lives.
    if (group != groupTable.end()) group->second.table.try_emplace(row.summonCount, &row);
    // Rows for counts 1, 10 and 30 give the offered list 10, 30, while GetSummonPrice still finds
    // the row of count 1.
    if (row.summonCount < 2) continue;
    const auto counts = SummonCount.find(row.summonType);
    // A row of another type has no list of counts.
    if (counts == SummonCount.end()) continue;
    if (std::find(counts->second.begin(), counts->second.end(), row.summonCount) == counts->second.end())
      counts->second.push_back(row.summonCount);
  }
  for (auto& [type, counts] : SummonCount) std::sort(counts.begin(), counts.end());
}

const SummonPriceInfo* SummonPriceTable::GetSummonPrice(ItemType itemType, int32_t count) const {
  const auto group = groupTable.find(itemType);
  if (group == groupTable.end()) return nullptr;
  const auto row = group->second.table.find(count);
  return row == group->second.table.end() ? nullptr : row->second;
}

// Needs no table object, since it reads the static lists; a count of 1 is refused for each type.
bool SummonPriceTable::IsValidSummonCount(ItemType summonType, int32_t summonCount) {
  const auto counts = SummonCount.find(summonType);
  return counts != SummonCount.end() &&
         std::find(counts->second.begin(), counts->second.end(), summonCount) != counts->second.end();
}

SummonPriceTableInAsset::~SummonPriceTableInAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::SummonPriceInfo>;
template class TableAsset<ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable>;
template class TableAssetHasConvertClass<ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable,
                                         ZELRA::Data::OriginSummonPriceInfo>;
template class KeyedTableAsset<
    ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable, &ZELRA::Data::SummonPriceInfo::id,
    TableAssetHasConvertClass<ZELRA::Data::SummonPriceInfo, ZELRA::Data::SummonPriceTable,
                              ZELRA::Data::OriginSummonPriceInfo>>;

void RegisterSummonPriceTableTypes() {
  TableTypes::Add<ZELRA::Data::SummonPriceTableInAsset>("SummonPriceTableInAsset");
}

const ZELRA::Data::SummonPriceInfo* TableManager::GetSummonPrice(ItemType itemType, int32_t count) {
  const auto* table = GetTable<ZELRA::Data::SummonPriceTable>();
  // A null result means either no table, which is logged here, or no matching row, which is not
  // logged.
  if (!table) {
    LogUtil::LogError("SummonPriceTable이 로드되어 있지 않습니다.");
    return nullptr;
  }
  return table->GetSummonPrice(itemType, count);
}
