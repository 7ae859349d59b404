/*
 * Finds store products by row id or by a store's product id, and holds the instantiations of the
 * table templates that the header declares extern.
 */
#include "data/iap_data.h"

#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

const IAPData* IAPDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist IAPData id : {0}");
}

const IAPData* IAPDataTable::GetValue(StoreType storeType, std::string_view storeSpecificId) const {
  // Past this check the store is GOOGLE or IOS, so the choice below can treat whatever is not IOS
  // as Google.
  if (storeType != StoreType::GOOGLE && storeType != StoreType::IOS) return nullptr;
  for (const auto& entry : Entries()) {
    const IAPData& row = *entry.row;
    const std::string& code = storeType == StoreType::IOS ? row.appleCode : row.googleCode;
    if (code == storeSpecificId) return &row;
  }
  return nullptr;
}

IAPDataTableAsset::~IAPDataTableAsset() = default;

template class Table<IAPData>;
template class TableAsset<IAPData, IAPDataTable>;
template class KeyedTableAsset<IAPData, IAPDataTable, &IAPData::id>;

void RegisterIAPDataTableTypes() { TableTypes::Add<IAPDataTableAsset>("IAPDataTableAsset"); }
