#pragma once
// The older shop's rows: text ids, grouped by category tab, each selling a list of products with
// optional bonus and daily parts. The older shop window still lists them; nothing buys through them.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "model/items/goods_type.h"
#include "model/items/legacy/shop_info_product.h"
#include "model/items/price_value.h"
#include "model/items/reward_item_data.h"
#include "platform/data_asset.h"

namespace Game::Shop::Legacy {

class ShopInfo {
 public:
  using Product = ShopInfoProduct;
  enum class ListSize : int32_t { Big = 0, Small = 1 };

  // Extra products with a limit of their own. An empty list or limit type is a part the row does
  // not have; a row has a bonus part when it names products or a limit type.
  struct Bonus {
    std::vector<Product> product;
    std::string limit_type;
    int32_t limit = 0;

    template <class Self = Bonus>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("product", &Self::product),
                             platform::Field("limit_type", &Self::limit_type), platform::Field("limit", &Self::limit));
    }
  };
  // Products given daily for a number of days. A row has a daily part when it names products or
  // days.
  struct Daily {
    std::vector<Product> product;
    int32_t day = 0;

    template <class Self = Daily>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("product", &Self::product), platform::Field("day", &Self::day));
    }
  };

  std::string id;
  std::string name;
  // Rows with an empty tab belong to no category.
  std::string tap;
  std::string section;
  // "Big" or "Small".
  std::string show_type;
  // A GoodsType name.
  std::string price_type;
  int32_t price = 0;
  int32_t sale = 0;
  int32_t grade = 0;
  bool countable = false;
  // Replaces the first product's icon when set.
  std::string img;
  float img_scale = 0.0f;
  std::string color;
  bool consume = false;
  // "none", "daily", "weekly", "hero" or "user".
  std::string limit_type;
  int32_t limit = 0;
  std::vector<Product> product;
  Bonus bonus;
  Daily daily;
  float rate = 0.0f;
  // The hero level range of the row; 0 or less is no bound on that side.
  int32_t level = 0;
  int32_t max_level = 0;
  std::string explain;

  bool HasLimitCondition() const { return limit_type != "none"; }
  bool HasDailyProduct() const { return daily.day > 0 && !daily.product.empty(); }
  bool HasBonusPart() const { return !bonus.product.empty() || !bonus.limit_type.empty(); }
  bool HasDailyPart() const { return !daily.product.empty() || daily.day != 0; }
  // show_type as a ListSize name of any case, once; any other text warns and gives Big.
  ListSize Size() const;
  // price_type as a GoodsType name of any case, once; None when it names none.
  GoodsType PriceType() const;
  // The row's display record: a copy of the first product's reward record, its icon replaced by
  // the UI sprite of img when set (and not looping). imgScale = img_scale.
  const Item::RewardItemData& GetShopDisplayData(float& imgScale) const;

  template <class Self = ShopInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(
        platform::Field("id", &Self::id), platform::Field("name", &Self::name), platform::Field("tap", &Self::tap),
        platform::Field("section", &Self::section), platform::Field("show_type", &Self::show_type),
        platform::Field("price_type", &Self::price_type), platform::Field("price", &Self::price),
        platform::Field("sale", &Self::sale), platform::Field("grade", &Self::grade),
        platform::Field("countable", &Self::countable), platform::Field("img", &Self::img),
        platform::Field("img_scale", &Self::img_scale), platform::Field("color", &Self::color),
        platform::Field("consume", &Self::consume), platform::Field("limit_type", &Self::limit_type),
        platform::Field("limit", &Self::limit), platform::Field("product", &Self::product),
        platform::Field("bonus", &Self::bonus), platform::Field("daily", &Self::daily),
        platform::Field("rate", &Self::rate), platform::Field("level", &Self::level),
        platform::Field("max_level", &Self::max_level), platform::Field("explain", &Self::explain));
  }

 private:
  mutable std::optional<ListSize> size_;
  mutable std::optional<GoodsType> priceType_;
  mutable std::optional<Item::RewardItemData> shopDisplayData_;
  mutable float shopImgScale_ = 1.0f;
};

template <class = void>
constexpr auto DescribeEnum(ShopInfo::ListSize) {
  using enum ShopInfo::ListSize;
  return platform::MakeEnumTable<ShopInfo::ListSize>("ListSize", {{"Big", Big}, {"Small", Small}});
}

// The CSV row: product lists are written "[type,value,count][type,value,count]".
class OriginShopInfo {
 public:
  static constexpr CSVData CSV_DATA{"ShopTable", "id"};

  std::string id, name, tap, section, show_type, price_type;
  int32_t price = 0, sale = 0, grade = 0;
  bool countable = false;
  std::string img;
  float img_scale = 0.0f;
  std::string color;
  bool consume = false;
  std::string limit_type;
  int32_t limit = 0;
  std::string product;
  std::string bonus_limit_type;
  int32_t bonus_limit = 0;
  std::string bonus_product;
  int32_t daily_day = 0;
  std::string daily_product;
  float rate = 0.0f;
  int32_t level = 0, max_level = 0;
  std::string explain;

  // Throws RowImportError for a product list that is not of the bracket form.
  std::shared_ptr<ShopInfo> ToData() const;
  // "[a,b,c][d,e,f]" into products; false for any other text. The empty text is no product.
  static bool TryParseProducts(std::string_view text, std::vector<ShopInfo::Product>& products);

  template <class Self = OriginShopInfo>
  static constexpr auto AssetFields() {
    using O = Self;
    return std::make_tuple(
        platform::Field("id", &O::id), platform::Field("name", &O::name), platform::Field("tap", &O::tap),
        platform::Field("section", &O::section), platform::Field("show_type", &O::show_type),
        platform::Field("price_type", &O::price_type), platform::Field("price", &O::price), platform::Field("sale", &O::sale),
        platform::Field("grade", &O::grade), platform::Field("countable", &O::countable), platform::Field("img", &O::img),
        platform::Field("img_scale", &O::img_scale), platform::Field("color", &O::color),
        platform::Field("consume", &O::consume), platform::Field("limit_type", &O::limit_type),
        platform::Field("limit", &O::limit), platform::Field("product", &O::product),
        platform::Field("bonus_limit_type", &O::bonus_limit_type), platform::Field("bonus_limit", &O::bonus_limit),
        platform::Field("bonus_product", &O::bonus_product), platform::Field("daily_day", &O::daily_day),
        platform::Field("daily_product", &O::daily_product), platform::Field("rate", &O::rate),
        platform::Field("level", &O::level), platform::Field("max_level", &O::max_level),
        platform::Field("explain", &O::explain));
  }
};

// One listed row of a category, found again by its text id.
class ShopProduct {
 public:
  ShopProduct() = default;
  explicit ShopProduct(std::string id) : id(std::move(id)) {}

  // The row of id, looked up again when the kept row's id differs.
  const ShopInfo* Info() const;
  std::string Name() const;
  std::string Section() const;
  int32_t Price() const;
  GoodsType PriceType() const;
  PriceValue GetPriceValue() const { return PriceValue(PriceType(), Price()); }
  bool HasDailyProduct() const;
  bool HasLimitCondition() const;
  // One of the row's products is the pet of that number.
  bool HasPetItem(int32_t petNo) const;

  std::string id;

 private:
  mutable const ShopInfo* info_ = nullptr;
};

class ShopTable : public TableByStringKey<ShopInfo> {
 public:
  using TableByStringKey<ShopInfo>::TableByStringKey;

  std::string GetStringKey(const ShopInfo& row) const override { return row.id; }

  // The category lists afresh: every row with a tab, in table order, under its tab.
  void InitCategoryTable();
  // A tab's list, the category lists built on first use; an unknown tab gives the shared empty
  // list, which no caller can change.
  const std::vector<ShopProduct>& GetProductList(std::string_view category);
  // The first product of the "pet" category that sells that pet.
  bool TryGetPetProduct(int32_t petNo, const ShopProduct*& product);

 private:
  std::optional<std::map<std::string, std::vector<ShopProduct>, std::less<>>> categoryTable;
  static const std::vector<ShopProduct> empty;
};

class ShopTableInAsset : public TableAsset<ShopInfo, ShopTable> {
 public:
  ~ShopTableInAsset() override;
  // Empties the key memory before the CSV import, so the same rows get the same keys.
  void LoadFromTextAsset();
  std::unique_ptr<ShopTable> CreateTable(int capacity) override { return std::make_unique<ShopTable>(capacity); }
  // The key remembered for the row's text id, else a new one from the id, remembered.
  int32_t GetKey(ShopInfo& row) override;
  std::string GetAssetKey(ShopInfo& row) override { return row.id; }
  // The row's check text (see the .cpp).
  std::string GetDataString(ShopInfo& row) override;
  std::string_view CsvAddress() const override { return OriginShopInfo::CSV_DATA.TableAddress; }

  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

}  // namespace Game::Shop::Legacy

extern template class Table<Game::Shop::Legacy::ShopInfo>;
extern template class TableByStringKey<Game::Shop::Legacy::ShopInfo>;
extern template class TableAsset<Game::Shop::Legacy::ShopInfo, Game::Shop::Legacy::ShopTable>;
