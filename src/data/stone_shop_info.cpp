/*
 * Builds stone shop rows from parsed ones, joins a row's values into a check string and drops
 * closed products once the table has loaded. The explicit instantiations near the end match the
 * extern template declarations in the header, so units that include it link to the copy made here.
 */
#include "data/stone_shop_info.h"

#include <vector>

#include "core/composite_format.h"
#include "data/table/table_types.h"
#include "model/items/goods_type.h"
#include "platform/enum_names.h"

namespace ZELRA::Data {

std::shared_ptr<StoneShopInfo> OriginStoneShopInfo::ToData() {
  auto row = std::make_shared<StoneShopInfo>();
  FillData(*row);
  return row;
}

std::string OriginStoneShopInfo::GetDataCheckString(StoneShopInfo& data) {
  // The array order is the order of the text, so moving an entry changes the check string of each
  // row.
  const core::FormatArg values[] = {
      data.id,
      data.name,
      platform::EnumToString(data.shopType),
      data.groupName,
      data.sectionName,
      data.sort,
      platform::EnumToString(data.packageType),
      data.packageTypeValue,
      data.open,
      data.groupName,
      platform::EnumToString(data.priceType),
      data.priceValue,
      data.img,
      data.imgScale,
      data.imgOther,
      platform::EnumToString(data.limitType),
      data.limitCount,
      data.rate,
      data.post,
      data.serveral,
      data.dropId,
      data.tooltipName,
  };
  std::string text;
  for (size_t i = 0; i < std::size(values); ++i) {
    // The comma goes in front of every value but the first, which leaves none at the end.
    if (i > 0) text += ',';
    text += core::ToText(values[i]);
  }
  return text;
}

void StoneShopTable::OnLoad() {
  Table<StoneShopInfo>::OnLoad();
  // Keys are gathered first and removed afterwards, so Entries() is not changed while it is being
  // walked. With 1 open and 2 and 3 closed, closed becomes {2, 3} and only 1 stays.
  std::vector<int32_t> closed;
  for (const auto& entry : Entries())
    if (!entry.row->open) closed.push_back(entry.key);
  for (int32_t id : closed) Remove(id);
}

StoneShopTableAsset::~StoneShopTableAsset() = default;

}  // namespace ZELRA::Data

template class IOriginTableData<ZELRA::Data::StoneShopInfo>;
template class Table<ZELRA::Data::StoneShopInfo>;
template class TableAsset<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable>;
template class TableAssetHasConvertClass<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable,
                                         ZELRA::Data::OriginStoneShopInfo>;
template class KeyedTableAsset<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable, &ZELRA::Data::StoneShopInfo::id,
                               TableAssetHasConvertClass<ZELRA::Data::StoneShopInfo, ZELRA::Data::StoneShopTable,
                                                         ZELRA::Data::OriginStoneShopInfo>>;

void RegisterStoneShopTableTypes() { TableTypes::Add<ZELRA::Data::StoneShopTableAsset>("StoneShopTableAsset"); }
