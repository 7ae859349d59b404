#pragma once
// The store products behind the shop's cash-priced rows.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "data/store_type.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class OriginIAPData {
 public:
  static constexpr CSVData CSV_DATA{"", "id"};

  int32_t id = 0;
  std::string google_code;
  std::string apple_code;
  std::string onestore_code;
  int32_t android_price = 0;
  int32_t apple_price = 0;

  template <class Self = OriginIAPData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("google_code", &R::google_code),
                           platform::Field("apple_code", &R::apple_code),
                           platform::Field("onestore_code", &R::onestore_code),
                           platform::Field("android_price", &R::android_price),
                           platform::Field("apple_price", &R::apple_price));
  }
};

class IAPData {
 public:
  IAPData() = default;
  explicit IAPData(const OriginIAPData& origin)
      : id(origin.id),
        googleCode(origin.google_code),
        appleCode(origin.apple_code),
        onestoreCode(origin.onestore_code),
        androidPrice(origin.android_price),
        applePrice(origin.apple_price) {}

  int32_t GetPrice() const { return androidPrice; }
  const std::string& specific_id() const { return googleCode; }

  int32_t id = 0;
  // Store product ids of the three stores.
  std::string googleCode;
  std::string appleCode;
  std::string onestoreCode;
  int32_t androidPrice = 0;
  int32_t applePrice = 0;

  template <class Self = IAPData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("googleCode", &R::googleCode),
                           platform::Field("appleCode", &R::appleCode), platform::Field("onestoreCode", &R::onestoreCode),
                           platform::Field("androidPrice", &R::androidPrice),
                           platform::Field("applePrice", &R::applePrice));
  }
};

class IAPDataTable : public Table<IAPData> {
 public:
  using Table<IAPData>::Table;
  // The row, or null after "Not exist IAPData id : {0}".
  const IAPData* GetValue(int32_t id) const;
  // The first row whose product id of that store is storeSpecificId; null for NONE or any other store.
  const IAPData* GetValue(StoreType storeType, std::string_view storeSpecificId) const;
};

// Its rows are made from OriginIAPData lines; the check key is taken over the row itself.
class IAPDataTableAsset : public KeyedTableAsset<IAPData, IAPDataTable, &IAPData::id> {
 public:
  ~IAPDataTableAsset() override;
  std::string_view CsvAddress() const override { return "IAPDataTable"; }
};

extern template class Table<IAPData>;
extern template class TableAsset<IAPData, IAPDataTable>;
extern template class KeyedTableAsset<IAPData, IAPDataTable, &IAPData::id>;
