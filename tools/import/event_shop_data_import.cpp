#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/event_shop_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::EventShopData;
using ZELRA::Data::EventShopDataTableAsset;
using ZELRA::Data::OriginEventShopData;

void ImportEventShop(EventShopDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginEventShopData>(
          asset, textAsset, [](const OriginEventShopData& o) { return std::make_shared<EventShopData>(o); }, lines))
    return;
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterEventShopImporters() {
  TableImporters::Register<EventShopDataTableAsset, &ImportEventShop>();
}
