#include "data/break_shop_data.h"

#include "data/csv_reader.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

BreakShopData::BreakShopData(const OriginBreakShopData& origin) : breakGroup(origin.break_group), rank(origin.rank) {
  origin.FillData(*this);
}

const BreakShopData* BreakShopDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist BreakShopData id : {0}");
}

std::vector<const ShopData*> BreakShopDataTable::GetListDataInGroup(int32_t eventGroupId) const {
  std::vector<const ShopData*> list;
  for (const auto& entry : Entries())
    if (entry.row->breakGroup == eventGroupId) list.push_back(entry.row.get());
  return list;
}

void BreakShopDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginBreakShopData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList<OriginBreakShopData>(origins, textAsset, &lines)) return;
  list.clear();
  list.reserve(origins.size());
  for (const auto& origin : origins) {
    auto row = std::make_shared<BreakShopData>(*origin);
    std::string n = GetAssetKey(*row);
    std::string c = MakeCheckKey(*row);
    list.push_back(Entry{std::move(n), std::move(row), std::move(c)});
  }
  // The load keeps the first of two lines of one id; the data build refuses the second.
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
