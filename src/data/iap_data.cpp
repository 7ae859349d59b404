#include "data/iap_data.h"

#include "data/csv_reader.h"
#include "data/table_lookup.h"

const IAPData* IAPDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist IAPData id : {0}");
}

const IAPData* IAPDataTable::GetValue(StoreType storeType, std::string_view storeSpecificId) const {
  if (storeType != StoreType::GOOGLE && storeType != StoreType::IOS) return nullptr;
  for (const auto& entry : Entries()) {
    const IAPData& row = *entry.row;
    const std::string& code = storeType == StoreType::IOS ? row.appleCode : row.googleCode;
    if (code == storeSpecificId) return &row;
  }
  return nullptr;
}

void IAPDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginIAPData>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList<OriginIAPData>(origins, textAsset, &lines)) return;
  list.clear();
  list.reserve(origins.size());
  for (const auto& origin : origins) {
    auto row = std::make_shared<IAPData>(*origin);
    std::string n = GetAssetKey(*row);
    std::string c = MakeCheckKey(*row);
    list.push_back(Entry{std::move(n), std::move(row), std::move(c)});
  }
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}
