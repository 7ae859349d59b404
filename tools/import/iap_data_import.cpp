#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/iap_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

// One row per line, made from its CSV row; the check key is taken over the row itself.
void ImportIAPRows(IAPDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  const auto make = [](const OriginIAPData& origin) { return std::make_shared<IAPData>(origin); };
  if (!row_import::ImportOneRowPerLine<OriginIAPData>(asset, textAsset, make, lines)) return;
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterIAPDataImporters() { TableImporters::Register<IAPDataTableAsset, &ImportIAPRows>(); }
