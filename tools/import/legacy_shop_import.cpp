/*
 * Registers the two legacy shop tables and gives the shop table an import whose row conversion can
 * fail. ImportShopRows parses the lines, converts them one by one, and reports duplicate ids once
 * the new list is in place.
 */
#include "data/table/table_importers.h"
#include "model/items/legacy/shop_category_info.h"
#include "model/items/legacy/shop_info.h"

namespace {

using Game::Shop::Legacy::OriginShopInfo;
using Game::Shop::Legacy::ShopCategoryTableInAsset;
using Game::Shop::Legacy::ShopInfo;
using Game::Shop::Legacy::ShopTableInAsset;

// One row per CSV line; a product list that does not read stops the import at its line.
void ImportShopRows(ShopTableInAsset& asset, const platform::TextAsset* textAsset) {
  asset.LoadFromTextAsset();
  std::vector<std::shared_ptr<OriginShopInfo>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList<OriginShopInfo>(origins, textAsset, &lines)) return;
  // Entries gather here first, so this list replaces asset.list only after every line has
  // converted.
  std::vector<ShopTableInAsset::Entry> made;
  made.reserve(origins.size());
  const auto convert = [&](size_t i) { made.push_back(row_import::MakeEntry(asset, origins[i]->ToData())); };
  if (!row_import::ConvertRows(origins.size(), lines, textAsset->name, convert)) return;
  asset.list = std::move(made);
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterLegacyShopImporters() {
  TableImporters::Register<ShopTableInAsset, &ImportShopRows>();
  TableImporters::Register<ShopCategoryTableInAsset>();
}
