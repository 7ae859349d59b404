#pragma once
// The shop catalogue: every product of the shop pages, the mileage page and the pass tickets. A
// product holds its page, group and section, price, purchase limit and the drop group it grants.
// The break-stone, stat-stone and event shop rows derive from it and its CSV row.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/shop_package_type.h"
#include "data/shop_restriction_type.h"
#include "data/shop_type.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "platform/data_asset.h"

class ShopData {
 public:
  int32_t id = 0;
  // Text key of the product's name.
  std::string name;
  ShopType shopType = ShopType::None;
  // Group (tab) within the page.
  std::string groupName;
  // Section within the group.
  std::string sectionName;
  int32_t sort = 0;
  ShopPackageType packageType = ShopPackageType::None;
  // For an Event package: the event id.
  int32_t packageTypeValue = 0;
  // Closed rows are not shown.
  bool open = false;
  ItemGrade grade = ItemGrade::None;
  // AD: watch an advertisement; Free: free; Cash: a store purchase.
  GoodsType priceType = GoodsType::None;
  // For a Cash row, the id of its purchase product.
  int32_t priceValue = 0;
  std::string img;
  float imgScale = 0.0f;
  std::string imgOther;
  ShopRestrictionType limitType = ShopRestrictionType::None;
  // Purchases allowed per period; 0 or less is no limit.
  int32_t limitCount = 0;
  int32_t rate = 0;
  int32_t post = 0;
  // Several may be bought at once.
  bool serveral = false;
  // The drop group granted on purchase.
  int32_t dropId = 0;
  // Text key of the tooltip; empty for none.
  std::string tooltipName;

  template <class Self = ShopData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(
        platform::Field("id", &R::id), platform::Field("name", &R::name), platform::Field("shopType", &R::shopType),
        platform::Field("groupName", &R::groupName), platform::Field("sectionName", &R::sectionName),
        platform::Field("sort", &R::sort), platform::Field("packageType", &R::packageType),
        platform::Field("packageTypeValue", &R::packageTypeValue), platform::Field("open", &R::open),
        platform::Field("grade", &R::grade), platform::Field("priceType", &R::priceType),
        platform::Field("priceValue", &R::priceValue), platform::Field("img", &R::img),
        platform::Field("imgScale", &R::imgScale), platform::Field("imgOther", &R::imgOther),
        platform::Field("limitType", &R::limitType), platform::Field("limitCount", &R::limitCount),
        platform::Field("rate", &R::rate), platform::Field("post", &R::post), platform::Field("serveral", &R::serveral),
        platform::Field("dropId", &R::dropId), platform::Field("tooltipName", &R::tooltipName));
  }
};

// The CSV row of the shop tables, in column order.
class OriginShopData {
 public:
  static constexpr CSVData CSV_DATA{"", "id"};

  OriginShopData() = default;
  // The row's values written back, open and several as 1 or 0.
  explicit OriginShopData(const ShopData& row);

  int32_t id = 0;
  std::string name;
  int32_t shop_type = 0;
  std::string group_name;
  std::string section_name;
  int32_t sort = 0;
  int32_t package_type = 0;
  int32_t package_type_value = 0;
  int32_t open = 0;
  int32_t grade = 0;
  int32_t price_type = 0;
  int32_t price_value = 0;
  std::string img;
  float img_scale = 0.0f;
  std::string img_other;
  int32_t limit_type = 0;
  int32_t limit_count = 0;
  int32_t rate = 0;
  int32_t post = 0;
  int32_t several = 0;
  int32_t drop_id = 0;
  std::string tooltip_name;

  // Fills the shop fields of a row (or of a row derived from it); open and several hold for 1 only.
  void FillData(ShopData& row) const;
  std::shared_ptr<ShopData> ToData() const;
  // The row written back into an origin row, as compact JSON in column order.
  std::string GetDataCheckString(ShopData& row) const;

  template <class Self = OriginShopData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(
        platform::Field("id", &R::id), platform::Field("name", &R::name), platform::Field("shop_type", &R::shop_type),
        platform::Field("group_name", &R::group_name), platform::Field("section_name", &R::section_name),
        platform::Field("sort", &R::sort), platform::Field("package_type", &R::package_type),
        platform::Field("package_type_value", &R::package_type_value), platform::Field("open", &R::open),
        platform::Field("grade", &R::grade), platform::Field("price_type", &R::price_type),
        platform::Field("price_value", &R::price_value), platform::Field("img", &R::img),
        platform::Field("img_scale", &R::img_scale), platform::Field("img_other", &R::img_other),
        platform::Field("limit_type", &R::limit_type), platform::Field("limit_count", &R::limit_count),
        platform::Field("rate", &R::rate), platform::Field("post", &R::post), platform::Field("several", &R::several),
        platform::Field("drop_id", &R::drop_id), platform::Field("tooltip_name", &R::tooltip_name));
  }
};

class ShopDataExtension {
 public:
  ShopDataExtension() = delete;
  static bool IsEventShop(ShopType shopType) { return shopType == ShopType::EventShop || shopType == ShopType::EventShop2; }
};

// The rows of one page and group by section, sections in order of their first row.
using ShopSectionMap = core::OrderedDictionary<std::string, std::vector<const ShopData*>>;

// Every lookup walks the rows in table order; no secondary index is kept.
class ShopDataTable : public Table<ShopData> {
 public:
  using Table<ShopData>::Table;

  // The row, or null after "Not exist ShopData id : {0}".
  const ShopData* GetValue(int32_t id) const;
  // The distinct group names of a shop type, in order of first appearance.
  std::vector<std::string> GetGroupList(ShopType shopType) const;
  // The rows of a page by section: those of the named group, or with an empty name those of every
  // available group. Closed rows are included.
  ShopSectionMap GetValue(ShopType shopType, std::string_view groupName) const;
  // False only when the group's first open Event-package row belongs to an event that is not running.
  bool AvailableGroup(ShopType shopType, std::string_view groupName) const;
  // The first Cash-priced row of that purchase product, or null.
  const ShopData* GetValueWithIAPDataId(int32_t iapDataId) const;

  // Whether any of the Normal, Gem, Event and Mileage pages has a product free to take now.
  bool NotiBadge() const;
  bool NotiBadge(ShopType shopType) const;
  bool NotiBadge(ShopType shopType, std::string_view groupName) const;

  // Free (or ad-priced for an ad-free player), open, its event running, and within its limit.
  static bool AvailableFreeSale(const ShopData& data);
  // Whether the purchase limit still allows a purchase by the current hero.
  static bool SalesRestriction(const ShopData& data);
};

class ShopDataTableAsset
    : public KeyedTableAsset<ShopData, ShopDataTable, &ShopData::id,
                             TableAssetHasConvertClass<ShopData, ShopDataTable, OriginShopData>> {
 public:
  ~ShopDataTableAsset() override;
  std::string_view CsvAddress() const override { return "ShopDataTable"; }
};

extern template class Table<ShopData>;
extern template class TableAsset<ShopData, ShopDataTable>;
extern template class TableAssetHasConvertClass<ShopData, ShopDataTable, OriginShopData>;
extern template class KeyedTableAsset<ShopData, ShopDataTable, &ShopData::id,
                                      TableAssetHasConvertClass<ShopData, ShopDataTable, OriginShopData>>;
