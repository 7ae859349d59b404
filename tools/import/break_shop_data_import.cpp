#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/break_shop_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::BreakShopData;
using ZELRA::Data::BreakShopDataTableAsset;
using ZELRA::Data::OriginBreakShopData;

// Every line becomes a row, none merged; the check key is taken over the row itself.
void ImportBreakShopRows(BreakShopDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  const auto make = [](const OriginBreakShopData& origin) { return std::make_shared<BreakShopData>(origin); };
  if (!row_import::ImportOneRowPerLine<OriginBreakShopData>(asset, textAsset, make, lines)) return;
  // The load keeps the first of two lines of one id; the data build refuses the second.
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterBreakShopImporters() { TableImporters::Register<BreakShopDataTableAsset, &ImportBreakShopRows>(); }
