/*
 * Turns imported shop rows into the rows used at run time and answers questions about them.
 * OriginShopInfo::ToData parses the bracketed product lists and moves the flat bonus and daily
 * columns into their parts. ShopInfo works out its size, price type and display record on first
 * use and keeps them. ShopTable groups the rows by tab into lists of ShopProduct, each of which
 * holds only an id and fetches its row when asked. ShopTableInAsset assigns the keys and writes a
 * row out as text.
 */
#include "model/items/legacy/shop_info.h"

#include <cctype>

#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/table/row_import_error.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"

namespace Game::Shop::Legacy {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// which bytes of non-ASCII text can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The value is written only on a match, so on false the caller's value is unchanged.
template <class E>
bool TryParseIgnoreCase(std::string_view text, E& value) {
  for (const auto& member : platform::kEnumTable<E>.members) {
    if (EqualsIgnoreCase(member.name, text)) {
      value = member.value;
      return true;
    }
  }
  return false;
}

void AppendProducts(std::string& text, const std::vector<ShopInfo::Product>& products) {
  for (const ShopInfo::Product& product : products)
    text += "[" + product.type + "," + product.value + "," + std::to_string(product.count) + "]";
}

}  // namespace

const Item::RewardItemData& ShopInfoProduct::GetRewardItemData() const {
  // Built from the product on first use and then kept, so later edits to the product do not reach
  // a record already made.
  if (!reward_) reward_ = std::make_shared<Item::RewardItemData>(*this);
  return *reward_;
}

std::string ShopInfoProduct::ToJsonText() const {
  ShopInfoProduct copy = *this;
  return platform::ToAssetJson(copy).dump();
}

ShopInfo::ListSize ShopInfo::Size() const {
  // The result is kept even when the text is unknown, so a row warns once and not on each call. An
  // empty show_type matches no name and also ends as Big.
  if (!size_) {
    ListSize value = ListSize::Big;
    if (!TryParseIgnoreCase(show_type, value)) {
      LogUtil::LogWarning("알 수 없는 show_type 값(" + show_type + ")입니다. 임시로 Big으로 설정하였습니다.");
      value = ListSize::Big;
    }
    size_ = value;
  }
  return *size_;
}

GoodsType ShopInfo::PriceType() const {
  if (!priceType_) {
    GoodsType value = GoodsType::None;
    // Unlike Size, an unknown name is not logged; None is kept as the answer.
    if (!TryParseIgnoreCase(price_type, value)) value = GoodsType::None;
    priceType_ = value;
  }
  return *priceType_;
}

const Item::RewardItemData& ShopInfo::GetShopDisplayData(float& imgScale) const {
  if (!shopDisplayData_) {
    // A copy: the product's own reward record keeps its icons.
    shopDisplayData_.emplace();
    // A row without products keeps the default record, which can still get the icon of img below.
    if (!product.empty()) shopDisplayData_->Refresh(product.front().GetRewardItemData());
    if (!img.empty()) {
      shopDisplayData_->icons = Item::RewardItemData::SpriteList{{Item::RewardItemData::UI_ATLAS, img}};
      shopDisplayData_->isLoopIcon = false;
    }
  }
  // The scale is set outside the cached part, because imgScale has to be filled on each call, not
  // only on the one that builds the record.
  shopImgScale_ = img_scale;
  imgScale = img_scale;
  return *shopDisplayData_;
}

// Traced on "[Pet,3,1]": the closing bracket is at 8, the cell is "Pet,3,1" with commas at 3 and
// 5, the count is 1, and the scan goes on at 9, which is the end. On false, products may already
// hold the cells read before the bad one.
bool OriginShopInfo::TryParseProducts(std::string_view text, std::vector<ShopInfo::Product>& products) {
  products.clear();
  size_t at = 0;
  while (at < text.size()) {
    // Cells must follow each other directly; a space or comma between two of them fails the whole
    // text.
    if (text[at] != '[') return false;
    const size_t close = text.find(']', at);
    if (close == std::string_view::npos) return false;
    const std::string_view cell = text.substr(at + 1, close - at - 1);
    const size_t first = cell.find(',');
    // Without a first comma the search is skipped, since npos + 1 would wrap to 0 and search from
    // the start again.
    const size_t second = first == std::string_view::npos ? first : cell.find(',', first + 1);
    if (second == std::string_view::npos) return false;
    // Everything after the second comma is taken as the count, so a missing number fails the list
    // instead of becoming 0.
    const auto count = core::ParseInvariantInteger<int32_t>(cell.substr(second + 1));
    if (!count) return false;
    products.push_back(ShopInfo::Product{std::string(cell.substr(0, first)),
                                         std::string(cell.substr(first + 1, second - first - 1)), *count});
    at = close + 1;
  }
  return true;
}

std::shared_ptr<ShopInfo> OriginShopInfo::ToData() const {
  auto row = std::make_shared<ShopInfo>();
  row->id = id;
  row->name = name;
  row->tap = tap;
  row->section = section;
  row->show_type = show_type;
  row->price_type = price_type;
  row->price = price;
  row->sale = sale;
  row->grade = grade;
  row->countable = countable;
  row->img = img;
  row->img_scale = img_scale;
  row->color = color;
  row->consume = consume;
  row->limit_type = limit_type;
  row->limit = limit;
  // The column name goes into the error, so a failed import tells which of the three lists is
  // malformed. The throw leaves ToData without a row, not with a half-filled one.
  const auto products = [](const char* column, const std::string& cell, std::vector<ShopInfo::Product>& out) {
    if (!TryParseProducts(cell, out))
      throw RowImportError(column, "a product list is written [type,value,count][type,value,count]: " + cell);
  };
  products("product", product, row->product);
  row->bonus.limit_type = bonus_limit_type;
  row->bonus.limit = bonus_limit;
  products("bonus_product", bonus_product, row->bonus.product);
  row->daily.day = daily_day;
  products("daily_product", daily_product, row->daily.product);
  row->rate = rate;
  row->level = level;
  row->max_level = max_level;
  row->explain = explain;
  return row;
}

const ShopInfo* ShopProduct::Info() const {
  // id is a public field and may change, so the kept row is used only while its id still matches.
  // A failed lookup leaves null and is tried again on the next call.
  if (info_ == nullptr || info_->id != id) info_ = TableManager::Instance()->Get<ShopInfo>(id);
  return info_;
}

std::string ShopProduct::Name() const {
  const ShopInfo* row = Info();
  return row ? row->name : std::string();
}

std::string ShopProduct::Section() const {
  const ShopInfo* row = Info();
  return row ? row->section : std::string();
}

int32_t ShopProduct::Price() const {
  const ShopInfo* row = Info();
  // A missing row costs 0 here and has the price type None, so callers who must tell it from a
  // free row should check Info.
  return row ? row->price : 0;
}

GoodsType ShopProduct::PriceType() const {
  const ShopInfo* row = Info();
  return row ? row->PriceType() : GoodsType::None;
}

bool ShopProduct::HasDailyProduct() const {
  const ShopInfo* row = Info();
  return row != nullptr && row->HasDailyProduct();
}

bool ShopProduct::HasLimitCondition() const {
  const ShopInfo* row = Info();
  return row != nullptr && row->HasLimitCondition();
}

bool ShopProduct::HasPetItem(int32_t petNo) const {
  const ShopInfo* row = Info();
  if (row == nullptr) return false;
  // Product values are text, so the number is compared in its plain decimal form: pet 7 matches
  // "7" but not "07".
  const std::string number = std::to_string(petNo);
  for (const ShopInfo::Product& product : row->product)
    if (product.IsPet() && product.value == number) return true;
  return false;
}

const std::vector<ShopProduct> ShopTable::empty;

// Clearing destroys the old lists, so references from GetProductList and pointers from
// TryGetPetProduct must not be kept across this call.
void ShopTable::InitCategoryTable() {
  if (categoryTable) categoryTable->clear();
  else categoryTable.emplace();
  for (const auto& entry : Entries()) {
    if (entry.row->tap.empty()) continue;
    (*categoryTable)[entry.row->tap].emplace_back(entry.row->id);
  }
}

const std::vector<ShopProduct>& ShopTable::GetProductList(std::string_view category) {
  // The lists are built once and not refreshed here; rows added later show up only after another
  // InitCategoryTable.
  if (!categoryTable) InitCategoryTable();
  const auto it = categoryTable->find(category);
  return it == categoryTable->end() ? empty : it->second;
}

bool ShopTable::TryGetPetProduct(int32_t petNo, const ShopProduct*& product) {
  for (const ShopProduct& candidate : GetProductList("pet")) {
    if (candidate.HasPetItem(petNo)) {
      // The pointer leads into the stored category list and is not owned by the caller.
      product = &candidate;
      return true;
    }
  }
  product = nullptr;
  return false;
}

ShopTableInAsset::~ShopTableInAsset() = default;

// Remembered keys and the generator's state are cleared together, so numbering starts afresh with
// no old id still mapped.
void ShopTableInAsset::LoadFromTextAsset() {
  keyTable.clear();
  idGenerator.Clear();
}

int32_t ShopTableInAsset::GetKey(ShopInfo& row) { return RememberedStringKey(keyTable, idGenerator, row.id); }

// The 20 plain fields joined by "||", "||p||" and the products, "||bonus||[" with the bonus part's
// limit type and limit, "||bonus_p||" and its products, "]", then "||daily||" with the daily
// part's day, ",||daily_p||" and its products. Products are "[type,value,count]".
std::string ShopTableInAsset::GetDataString(ShopInfo& row) {
  std::string text = core::Format("{0}||{1}||{2}||{3}||{4}||{5}||{6}||{7}||{8}||{9}", row.id, row.name, row.tap,
                                  row.section, row.show_type, row.price_type, row.price, row.sale, row.grade,
                                  row.countable);
  text += core::Format("||{0}||{1}||{2}||{3}||{4}||{5}||{6}||{7}||{8}||{9}", row.img, row.img_scale, row.color,
                       row.consume, row.limit_type, row.limit, row.rate, row.level, row.max_level, row.explain);
  text += "||p||";
  AppendProducts(text, row.product);
  text += "||bonus||[";
  // The brackets are written even without a bonus part, so such a row reads ||bonus||[]||daily||.
  if (row.HasBonusPart()) {
    text += row.bonus.limit_type + "," + std::to_string(row.bonus.limit) + "||bonus_p||";
    AppendProducts(text, row.bonus.product);
  }
  text += "]||daily||";
  // The test is for a daily part, not HasDailyProduct, so a row with days but no products still
  // writes its day count.
  if (row.HasDailyPart()) {
    text += std::to_string(row.daily.day) + ",||daily_p||";
    AppendProducts(text, row.daily.product);
  }
  return text;
}

}  // namespace Game::Shop::Legacy

// These definitions match the extern declarations in the header, and other files link against
// them.
template class Table<Game::Shop::Legacy::ShopInfo>;
template class TableByStringKey<Game::Shop::Legacy::ShopInfo>;
template class TableAsset<Game::Shop::Legacy::ShopInfo, Game::Shop::Legacy::ShopTable>;

// The asset type is registered under this text name, so the string has to stay equal to the name
// used to look it up.
void RegisterLegacyShopTableTypes() {
  TableTypes::Add<Game::Shop::Legacy::ShopTableInAsset>("ShopTableInAsset");
}
