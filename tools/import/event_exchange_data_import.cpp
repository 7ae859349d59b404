#include <memory>
#include <vector>

#include "core/log_util.h"
#include "data/event_exchange_data.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"

namespace {

using ZELRA::Data::EventExchangeData;
using ZELRA::Data::EventExchangeDataTableAsset;
using ZELRA::Data::OriginEventExchangeData;

void ImportEventExchange(EventExchangeDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginEventExchangeData>(
          asset, textAsset, [](const OriginEventExchangeData& o) { return std::make_shared<EventExchangeData>(o); }, lines))
    return;
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterEventExchangeImporters() {
  TableImporters::Register<EventExchangeDataTableAsset, &ImportEventExchange>();
}
